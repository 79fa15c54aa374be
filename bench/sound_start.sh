#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# From explore mode's H to the first samples the audio sink takes from the window
# (bench/sound_start_probe.cpp), against a PulseAudio server of its own with a null sink: the
# first play of a run, which loads the sound's module, and a later play, as medians over RUNS
# runs of the window (each with PLAYS later plays); the figure to keep within 50 ms.
# bench/sound_start.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
runs=${RUNS:-20}
plays=${PLAYS:-20}
probe=$build/bench/grafolin_sound_start_probe

. "$(dirname "$0")/../tests/support/session.sh"
fail() {
  echo "sound_start: $*" >&2
  exit 1
}
open_session
start_sound_server

for ((run = 0; run < runs; run++)); do
  env LC_ALL=C.UTF-8 "$probe" "$plays" >>"$work/times" || fail "the probe failed"
done
python3 - "$work/times" <<'PY'
import statistics, sys
rows = [tuple(map(float, line.split())) for line in open(sys.argv[1])]
first = statistics.median(row[0] for row in rows)
later = statistics.median(row[1] for row in rows)
print(f"from H to the first samples taken, medians over {len(rows)} runs: "
      f"first play {first:.1f} ms (the module loaded), later play {later:.1f} ms")
PY
