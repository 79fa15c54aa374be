#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# grafolin-render writing the tables of values as CSV beside the same groups' picture as a PNG,
# whole processes as a user starts them, for the default parabola and for the heaviest powers
# (n = 2147483647 over -1..1): hyperfine times them in turn after a few warm-up runs; then each
# CSV's time as a multiple of its PNG's, which should stay within 1.2.
# Usage: bench/render_csv.sh [BUILD_DIR] [RUNS]   (defaults: build, 50)
set -euo pipefail

source "$(dirname "$0")/renderer_bench_setup.sh" "$@" --

hyperfine --shell=none --warmup 5 --runs "$runs" --export-csv times.csv \
  --command-name png-parabola "$render -o graph.png 2 1 -3 3" \
  --command-name csv-parabola "$render -o values.csv 2 1 -3 3" \
  --command-name png-largest-n "$render -o graph.png 2147483647 1 -1 1" \
  --command-name csv-largest-n "$render -o values.csv 2147483647 1 -1 1"

# times.csv: command,mean,stddev,median,user,system,min,max (seconds)
awk -F, 'NR > 1 { median[NR - 1] = $4 }
  END {
    printf "median, parabola: PNG %.2f ms, CSV %.2f ms: the CSV takes %.2f times as long\n",
           median[1] * 1000, median[2] * 1000, median[2] / median[1]
    printf "median, largest n: PNG %.2f ms, CSV %.2f ms: the CSV takes %.2f times as long\n",
           median[3] * 1000, median[4] * 1000, median[4] / median[3]
  }' times.csv
