#!/usr/bin/env bash
# Checks the program's layers from its #include lines (a test of ./test):
#   - the folders that the web page compiles (web/CMakeLists.txt's add_subdirectory(../FOLDER))
#     and the shared layer (core/ files/ render/ app/) include no Qt header and no emscripten
#     header, and their CMakeLists.txt link no Qt;
#   - each folder includes only the folders below it (the table below).
#   tools/check_layers.sh [SOURCE_DIR]
# Prints one line for each include that breaks a rule, naming the file, the line and the
# include, and exits non-zero when there is one.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

# What each folder may include besides itself. The shared layer: core < files, render < app;
# the desktop's face on top of it: render_qt (render's Qt adapters), widgets, dialogs, ui; the
# web page (web/) beside the desktop's face, on the shared layer only.
declare -A allowed=(
  [core]=""
  [files]="core"
  [render]="core"
  [app]="core files render"
  [render_qt]="core render"
  [widgets]="core files render app"
  [dialogs]="core files render app render_qt widgets"
  [ui]="core files render app render_qt widgets dialogs"
  [web]="core files render app"
)
shared=(core files render app)
# Whatever else the page's build compiles must be as free of Qt as the shared layer.
while read -r folder; do
  [[ " ${shared[*]} " == *" ${folder} "* ]] || shared+=("$folder")
done < <(sed -nE 's/^[[:space:]]*add_subdirectory\(\.\.\/([A-Za-z0-9_]+).*/\1/p' web/CMakeLists.txt)

failures=0
fail() {
  echo "$*"
  failures=$((failures + 1))
}

# sources FOLDER: the folder's C++ files, one a line.
sources() {
  find "$1" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \
    -o -name '*.inc' \) | sort
}

for folder in "${shared[@]}"; do
  if [ ! -d "$folder" ]; then
    fail "web/CMakeLists.txt: the page compiles ${folder}/, which does not exist"
    continue
  fi
  while IFS=: read -r file line text; do
    header="$(sed -E 's/.*(<[^>]*>).*/\1/' <<<"$text")"
    fail "${file}:${line}: includes ${header}, but ${folder}/ is shared with the web page and" \
      "holds no Qt and no emscripten (a Qt adapter belongs in render_qt/, ui/ or" \
      "widgets/; the page's own code in web/)"
  done < <(sources "$folder" | xargs -r grep -nE \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9_]*/[^>]*|q[a-z0-9_]*\.h|emscripten[^>]*)>' \
    /dev/null || true)
  while IFS=: read -r file line text; do
    fail "${file}:${line}: ${text## } links Qt, but ${folder}/ is shared with the web page"
  done < <(grep -nE 'Qt[56]?::|find_package\(Qt' "${folder}/CMakeLists.txt" /dev/null || true)
done

for folder in core files render app render_qt widgets dialogs ui web; do
  [ -d "$folder" ] || continue
  while IFS=: read -r file line text; do
    target="$(sed -E 's/.*"([A-Za-z0-9_]+)\/.*/\1/' <<<"$text")"
    [ "$target" = "$folder" ] && continue
    # Only the program's own folders are layers; a library's own folders (fmt/) are not.
    [ -n "${allowed[$target]+set}" ] || continue
    [[ " ${allowed[$folder]} " == *" ${target} "* ]] && continue
    include="$(sed -E 's/.*("[^"]*").*/\1/' <<<"$text")"
    below="${allowed[$folder]:+ and ${allowed[$folder]// //, }/}"
    fail "${file}:${line}: includes ${include}, but ${folder}/ may include only itself${below}:" \
      "${target}/ is a layer above it or beside it"
  done < <(sources "$folder" | xargs -r grep -nE \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/' /dev/null || true)
done

if [ "$failures" -gt 0 ]; then
  echo "${failures} include(s) break the layers (tools/check_layers.sh, README's Folders)"
  exit 1
fi
echo "Layers hold: ${shared[*]} without Qt or emscripten; every include points down"
