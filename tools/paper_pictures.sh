#!/usr/bin/env bash
# Makes the paper pictures under docs/ through the program's own command line, without a
# display: an exported PNG (graph and formula list, 2x) and both worksheet pages (via pdftoppm).
# Usage: tools/paper_pictures.sh [build-dir]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A lesson's worth of curves: whole parabolas, moved ones, closed domains.
cat "$build/movex.dat" "$build/domain.dat" > "$work/lesson.dat"
"$build/kaznel" --export docs/export_sample.png --scale 2 --with-list "$work/lesson.dat"
"$build/kaznel" --export docs/export_sample_bw.png --scale 2 --with-list --bw "$work/lesson.dat"
"$build/kaznel" --worksheet "$work/sheet.pdf" --title "二次関数のグラフ" "$build/ax2frac.dat"
pdftoppm -r 80 -png "$work/sheet.pdf" "$work/page"
cp "$work/page-1.png" docs/worksheet_question.png
cp "$work/page-2.png" docs/worksheet_answer.png
