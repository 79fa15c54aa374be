#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# grafolin-render against gnuplot, whole processes as a user starts them: both draw the
# parabola y = x^2 over -3..3 at 657x441 into a PNG. hyperfine times them in turn after a few
# warm-up runs, beside the limit no renderer can beat, copying the finished PNG with cp; then
# the two files' sizes, the renderer's page faults beside those of its --help, and its peak
# memory, at --scale 3 too, above that of --help.
# Targets: the renderer at least 4 times as fast as gnuplot and within 1.4 times the copy, at most
# 100 page faults more than --help, its PNG no larger than gnuplot's, and at most about 7.3 MB
# resident (a third of the 22 MB it took on Qt).
# Usage: bench/render_vs_gnuplot.sh [BUILD_DIR] [RUNS]   (defaults: build, 50)
set -euo pipefail

source "$(dirname "$0")/renderer_bench_setup.sh" "$@" -- gnuplot /usr/bin/time

ours="$render -o grafolin.png 2 1 -3 3"
theirs="gnuplot -e \"set terminal png size 657,441; set output 'gnuplot.png'; unset key; \
set xzeroaxis; set yzeroaxis; plot [-3:3] [-9:9] x**2 linewidth 3 linecolor rgb 'black'\""

"$render" -o limit.png 2 1 -3 3
hyperfine --shell=none --warmup 5 --runs "$runs" --export-csv times.csv \
  --command-name grafolin-render "$ours" --command-name gnuplot "$theirs" \
  --command-name "cp (the limit)" "cp limit.png copy.png"

# times.csv: command,mean,stddev,median,user,system,min,max (seconds)
awk -F, 'NR == 2 { ours = $4 } NR == 3 { theirs = $4 } NR == 4 { limit = $4 }
  END { printf "median: grafolin-render %.2f ms, gnuplot %.2f ms: %.1f times as fast (target 4)\n",
        ours * 1000, theirs * 1000, theirs / ours
        printf "median: cp of the PNG %.2f ms: grafolin-render takes %.2f times the limit (target 1.4)\n",
        limit * 1000, ours / limit }' times.csv
printf 'PNG size: grafolin-render %d bytes, gnuplot %d bytes\n' \
  "$(stat -c %s grafolin.png)" "$(stat -c %s gnuplot.png)"

# Minor page faults and peak resident memory of one run, as /usr/bin/time reports them.
measure() { /usr/bin/time -f '%R %M' "$@" 2>&1 >/dev/null | tail -n 1; }
read -r help_faults help_kb < <(measure "$render" --help)
read -r faults kb < <(measure $ours)
read -r _ scaled_kb < <(measure "$render" --scale 3 -o scaled.png 2 1 -3 3)
printf 'page faults: grafolin-render %d, its --help %d: %d more (target at most 100)\n' \
  "$faults" "$help_faults" $((faults - help_faults))
awk -v kb="$kb" -v help="$help_kb" -v scaled="$scaled_kb" 'BEGIN {
  printf "peak memory of one renderer run: %.1f MB (target at most 7.3 MB); --help %.1f MB\n",
    kb / 1024, help / 1024
  printf "peak memory at --scale 3: %.1f MB, %.1f MB above --help\n",
    scaled / 1024, (scaled - help) / 1024 }'
