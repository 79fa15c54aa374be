#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# grafolin-render writing the parabola y = x^2 over -3..3 as a PDF beside the same picture as
# a PNG, whole processes as a user starts them: hyperfine times them in turn after a few
# warm-up runs; then the PDF's time as a multiple of the PNG's (target: within 2 times), and
# both files' sizes (the PDF carries the subset of DejaVu Sans its labels and caption use).
# Usage: bench/render_pdf.sh [BUILD_DIR] [RUNS]   (defaults: build, 50)
set -euo pipefail

source "$(dirname "$0")/renderer_bench_setup.sh" "$@" --

hyperfine --shell=none --warmup 5 --runs "$runs" --export-csv times.csv \
  --command-name png "$render -o graph.png 2 1 -3 3" \
  --command-name pdf "$render --format pdf -o graph.pdf 2 1 -3 3"

# times.csv: command,mean,stddev,median,user,system,min,max (seconds)
awk -F, 'NR == 2 { png = $4 } NR == 3 { pdf = $4 }
  END { printf "median: PNG %.2f ms, PDF %.2f ms: the PDF takes %.1f times as long (target 2)\n",
        png * 1000, pdf * 1000, pdf / png }' times.csv
printf 'size: PNG %d bytes, PDF %d bytes\n' "$(stat -c %s graph.png)" "$(stat -c %s graph.pdf)"
