#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time to the first shown main window on Qt's offscreen platform: the median of
# repeated runs of a probe that starts like the program and quits once the window is up.
set -euo pipefail
probe=${1:-build/bench/grafolin_startup_probe}
runs=${RUNS:-21}
export QT_QPA_PLATFORM=offscreen

times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$probe" 2>/dev/null
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((runs / 2))]}
printf 'start-up to the first shown window: median %d.%03d ms over %d runs (min %d.%03d ms)\n' \
  $((median / 1000)) $((median % 1000)) "$runs" $((sorted[0] / 1000)) $((sorted[0] % 1000))
