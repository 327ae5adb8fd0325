#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer) into build-fuzz/ and runs each for SECONDS
# seconds (default 60) from its seed corpus in fuzz/corpus/<target>/.
#   tools/fuzz.sh [SECONDS]
# The seeds are only read: what a run discovers goes to a temporary corpus that is removed
# afterwards. Exits non-zero when any target finds a crash, leak, hang or broken property,
# and prints the path of the input that reproduces it (kept under build-fuzz/findings/).
# A finding becomes a seed in fuzz/corpus/<target>/ and a unit test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
source tools/setup.sh
kaznel_install_packages

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DKAZNEL_BUILD_FUZZ=ON -DKAZNEL_BUILD_TESTS=OFF -DKAZNEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_targets

# The targets write their inputs to files; memory is the faster place for that when there is one.
scratch_root="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_root=/dev/shm
work="$(mktemp -d "${scratch_root}/kaznel-fuzz-XXXXXX")"
trap 'rm -rf "$work"' EXIT
findings="build-fuzz/findings"
mkdir -p "$findings"

export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

failed=()
summary=()
for source in fuzz/*_fuzz.cpp; do
  target="$(basename "$source" .cpp)"
  seeds="fuzz/corpus/${target}"
  mkdir -p "${work}/${target}/corpus" "${work}/${target}/tmp"
  options=(-max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="${findings}/${target}-")
  [ -f "fuzz/${target}.dict" ] && options+=(-dict="fuzz/${target}.dict")
  log="${work}/${target}/log"
  echo "== ${target}: ${seconds} s"
  # The working corpus comes first: libFuzzer adds new inputs only to the first folder.
  if TMPDIR="${work}/${target}/tmp" "build-fuzz/${target}" "${options[@]}" \
      "${work}/${target}/corpus" "$seeds" >"$log" 2>&1; then
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    summary+=("$(printf '%-20s %10s runs %8s exec/s' "$target" "${runs:-?}" "${rate:-?}")")
  else
    tail -n 60 "$log"
    reproducer="$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)"
    echo "FINDING in ${target}: reproduce with  build-fuzz/${target} ${reproducer:-<see log above>}"
    failed+=("${target}: ${reproducer:-?}")
    summary+=("$(printf '%-20s FINDING' "$target")")
  fi
done

printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  printf 'Findings:\n'
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
