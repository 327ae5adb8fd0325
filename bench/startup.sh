#!/usr/bin/env bash
# Start-up time to the first painted window and peak memory of the program, against a bare Qt
# window, in the same X server run (Xvfb). Usage: bench/startup.sh [build-dir] [runs]
# Prints the medians and the two ratios (program / bare window); exits with 1 when a ratio is
# over its limit (1.25 for the time, 1.10 for the memory).
set -euo pipefail
build="${1:-build}"
runs="${2:-5}"
cd "$(dirname "$0")/.."

if [ -z "${KAZNEL_STARTUP_IN_X:-}" ]; then
  export KAZNEL_STARTUP_IN_X=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs"
fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# One run: prints "<ms to first paint> <peak RSS in kB>".
measure() {
  local out start paint rss
  out=$(mktemp)
  start=$(date +%s%N)
  /usr/bin/time -f "rss %M" "$1" >"$out" 2>&1
  paint=$(awk '/^first-paint/ {print $2}' "$out")
  rss=$(awk '/^rss/ {print $2}' "$out")
  rm -f "$out"
  echo "$(( (paint - start) / 1000 )) $rss"
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

declare -a kaznel_ms kaznel_kb bare_ms bare_kb
# A warm-up run of each, then the runs interleaved so that both see the same machine load.
measure "$build/startup_kaznel" >/dev/null
measure "$build/bare_window" >/dev/null
for ((i = 0; i < runs; i++)); do
  read -r ms kb < <(measure "$build/startup_kaznel"); kaznel_ms+=("$ms"); kaznel_kb+=("$kb")
  read -r ms kb < <(measure "$build/bare_window"); bare_ms+=("$ms"); bare_kb+=("$kb")
done

k_us=$(printf '%s\n' "${kaznel_ms[@]}" | median)
b_us=$(printf '%s\n' "${bare_ms[@]}" | median)
k_kb=$(printf '%s\n' "${kaznel_kb[@]}" | median)
b_kb=$(printf '%s\n' "${bare_kb[@]}" | median)
awk -v ku="$k_us" -v bu="$b_us" -v kk="$k_kb" -v bk="$b_kb" -v n="$runs" 'BEGIN {
  printf "medians of %d runs under Xvfb\n", n
  printf "first paint:  kaznel %.1f ms, bare window %.1f ms, ratio %.3f (target <= 1.25)\n", ku / 1000, bu / 1000, ku / bu
  printf "peak memory:  kaznel %.1f MB, bare window %.1f MB, ratio %.3f (target <= 1.10)\n", kk / 1024, bk / 1024, kk / bk
  exit (ku / bu > 1.25 || kk / bk > 1.10) ? 1 : 0
}'
