# Sourced by ./run and ./test: installs the Debian packages the project needs (only those
# that are missing) and configures and builds the project into build/.
set -euo pipefail

# What building the program takes: all that tools/package.sh installs.
KAZNEL_BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libfmt-dev libfast-float-dev libpng-dev
  dpkg-dev file
)
# What the tests, the tools and the checks of the package take besides.
KAZNEL_PACKAGES=(
  "${KAZNEL_BUILD_PACKAGES[@]}"
  poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n
  xvfb xauth imagemagick xdotool openbox
  desktop-file-utils appstream shared-mime-info
  lintian devscripts
  clang-14 libclang-rt-14-dev
  strace
  emscripten chromium nodejs webkit2gtk-driver
)

# kaznel_install_packages [package...]: the named packages, or all of KAZNEL_PACKAGES.
kaznel_install_packages() {
  local wanted=("$@")
  [ ${#wanted[@]} -gt 0 ] || wanted=("${KAZNEL_PACKAGES[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # Debian's npm comes apart from its nodejs; other builds of nodejs bring their own npm and
  # conflict with Debian's.
  if [ $# -eq 0 ]; then command -v npm >/dev/null || missing+=(npm); fi
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# kaznel_build [target...]: everything, or only the named targets.
kaznel_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build build --target "$@"
  else
    cmake --build build
  fi
}

# kaznel_build_web: the browser edition (web/) with Debian's emscripten into build-web/; the
# whole site lands in build-web/site/.
kaznel_build_web() {
  # Debian's emscripten finds its JavaScript tools (acorn) there whatever node runs it.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S web -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-web
}

# kaznel_test_web: the page's tests in headless Chromium, on the site of kaznel_build_web.
kaznel_test_web() {
  # WebKit's MiniBrowser needs a display; Chromium runs headless.
  (cd web && npm ci --no-audit --no-fund --loglevel=error &&
    xvfb-run -a -s "-screen 0 1366x768x24" node --test tests/)
}
