#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# grafolin-render against gnuplot, whole processes as a user starts them: both draw the
# parabola y = x^2 over -3..3 at 657x441 into a PNG. hyperfine times them in turn after a few
# warm-up runs; then the two files' sizes and the renderer's peak memory.
# Targets: the renderer at least 4 times as fast, its PNG no larger than gnuplot's, and at
# most about 7.3 MB resident (a third of the 22 MB it took on Qt).
# Usage: bench/render_vs_gnuplot.sh [BUILD_DIR] [RUNS]   (defaults: build, 50)
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-50}
render=$build/grafolin-render
[[ -x $render ]] || { echo "no $render: build it first" >&2; exit 1; }
for tool in hyperfine gnuplot /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

ours="$render -o grafolin.png 2 1 -3 3"
theirs="gnuplot -e \"set terminal png size 657,441; set output 'gnuplot.png'; unset key; \
set xzeroaxis; set yzeroaxis; plot [-3:3] [-9:9] x**2 linewidth 3 linecolor rgb 'black'\""

hyperfine --shell=none --warmup 5 --runs "$runs" --export-csv times.csv \
  --command-name grafolin-render "$ours" --command-name gnuplot "$theirs"

# times.csv: command,mean,stddev,median,user,system,min,max (seconds)
awk -F, 'NR == 2 { ours = $4 } NR == 3 { theirs = $4 }
  END { printf "median: grafolin-render %.2f ms, gnuplot %.2f ms: %.1f times as fast (target 4)\n",
        ours * 1000, theirs * 1000, theirs / ours }' times.csv
printf 'PNG size: grafolin-render %d bytes, gnuplot %d bytes\n' \
  "$(stat -c %s grafolin.png)" "$(stat -c %s gnuplot.png)"

/usr/bin/time -v $ours 2>memory.txt
awk -F': ' '/Maximum resident set size/ {
  printf "peak memory of one renderer run: %.1f MB (target at most 7.3 MB)\n", $2 / 1024 }' memory.txt
