#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# grafolin-render writing 1, 10, 100 and 1000 graphs over one another as a PDF and as an SVG,
# whole processes as a user starts them: each file's peak memory (GNU time's maximum resident
# set), its median time (hyperfine, after a warm-up run) and its size, and what each further
# graph adds to them. Given a second build (another commit's renderer), the same beside it, and
# both builds' files of 1, 10 and 100 graphs drawn at 600 dpi (pdftoppm, rsvg-convert) and
# compared (differing_pixels.py): the pixels that differ, and those that differ by more than a
# quarter of the grey.
# The groups differ one from another: n from 1 to 7, a from 0.04 up by 0.01, |x| up to 1 to 5.
# Usage: bench/render_vectors.sh [BUILD_DIR] [RUNS] [BEFORE_BUILD_DIR]   (defaults: build, 10)
set -euo pipefail

bench_dir=$(cd "$(dirname "$0")" && pwd)
before=${3:+$(cd "$3" && pwd)/grafolin-render}
source "$bench_dir/renderer_bench_setup.sh" "${1:-build}" "${2:-10}" -- /usr/bin/time
renderers=("$render")
if [[ -n $before ]]; then
  [[ -x $before ]] || { echo "no $before: build it first" >&2; exit 1; }
  renderers=("$before" "$render")
fi

groups() {
  for ((i = 0; i < $1; i++)); do
    printf '%d %de-2 -%d %d ' $((i % 7 + 1)) $((4 + i)) $((i % 5 + 1)) $((i % 5 + 1))
  done
}

printf '%-6s %6s %-7s %12s %12s %12s\n' format graphs build "peak KB" "median ms" bytes
for format in pdf svg; do
  for count in 1 10 100 1000; do
    for r in "${!renderers[@]}"; do
      name=after
      ((${#renderers[@]} == 2 && r == 0)) && name=before
      command="${renderers[r]} -o g-$name-$count.$format $(groups "$count")"
      peak=$(/usr/bin/time -f %M $command 2>&1 >/dev/null | tail -1)
      hyperfine --shell=none --warmup 1 --runs "$runs" --export-csv times.csv "$command" >/dev/null 2>&1
      median=$(awk -F, 'NR == 2 { printf "%.2f", $4 * 1000 }' times.csv)
      printf '%-6s %6d %-7s %12d %12s %12d\n' "$format" "$count" "$name" "$peak" "$median" \
        "$(stat -c %s "g-$name-$count.$format")"
    done
  done
done | tee table.txt

# What each graph adds from 1 to 100 and from 100 to 1000: memory and bytes.
awk '{ key = $1 " " $3; peak[key, $2] = $4; size[key, $2] = $6; keys[key] = 1 }
  END { for (key in keys)
          printf "%s: a graph adds %.1f KB of memory and %.1f KB of file from 1 to 100, %.1f KB and %.1f KB from 100 to 1000\n",
            key, (peak[key, 100] - peak[key, 1]) / 99, (size[key, 100] - size[key, 1]) / 99 / 1024,
            (peak[key, 1000] - peak[key, 100]) / 900, (size[key, 1000] - size[key, 100]) / 900 / 1024 }' \
  <(tail -n +2 table.txt) | sort

((${#renderers[@]} == 2)) || exit 0
for tool in pdftoppm rsvg-convert convert python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
# At 600 dpi, in grey: the PDF's page at that resolution, the SVG's 96-dpi pixels zoomed to it.
draw() {
  case $1 in
    *.pdf) pdftoppm -r 600 -gray -singlefile "$1" "${1%.pdf}" ;;
    *.svg) rsvg-convert -z 6.25 -b white -o "${1%.svg}.png" "$1" &&
      convert "${1%.svg}.png" -colorspace Gray -depth 8 "${1%.svg}.pgm" ;;
  esac
}
for format in pdf svg; do
  for count in 1 10 100; do
    draw "g-before-$count.$format"
    draw "g-after-$count.$format"
    printf '600 dpi, %s of %d graphs: ' "$format" "$count"
    "$bench_dir/differing_pixels.py" "g-before-$count.pgm" "g-after-$count.pgm"
  done
done
