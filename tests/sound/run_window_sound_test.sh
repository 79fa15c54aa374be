#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window playing into a PulseAudio server of the test's own, which has no hardware but a
# null sink: its monitor is recorded with parec while the window plays the defaults, chosen as a
# user chooses them (the picture's menu, H in explore mode, Space or Esc to silence it), and each
# recording is compared with the renderer's WAV of the same graph. The server, the X server and
# the window run in a folder of the test's and are ended with it, however it ends.
# Usage: run_window_sound_test.sh GRAFOLIN GRAFOLIN_RENDER. Exit status 77, which CTest counts as
# skipped, when a tool is missing; scripts/install-deps.sh installs them all.
set -euo pipefail
here=$(dirname "$0")
grafolin=$1
render=$2
. "$here/../support/session.sh"
skip_without pulseaudio pactl pacat parec Xvfb openbox xdotool
skip_without_python numpy python3-numpy

fail() {
  echo "window_sound_test: $*" >&2
  exit 1
}

open_session
start_sound_server
# An idle null sink's monitor gives next to nothing: a stream of zeros keeps it running, so that
# the recordings run at the sink's clock from their first moment, and adds nothing to the mix.
pacat --playback --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 </dev/zero &
started+=($!)
# And a fresh server's monitor gives its first recordings next to nothing, for a second or so:
# the test records once one of half a second (88,200 bytes) holds most of its time.
monitor_records() {
  timeout 0.5 parec -d "$sink.monitor" --raw --format=s16le --rate=44100 --channels=2 \
    --latency-msec=20 >"$work/probe.raw" || true
  [[ $(stat -c %s "$work/probe.raw") -gt 60000 ]]
}
wait_for monitor_records || fail "the null sink's monitor records nothing"

start_x_display
start_window_manager

"$render" --format wav -o "$work/graph.wav" 2 1 -3 3

# The window with the defaults drawn, at its opening focus (the n field).
env LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb HOME="$work" XDG_RUNTIME_DIR="$work/runtime" \
  "$grafolin" 2 1 -3 3 2>"$work/grafolin.log" &
started+=($!)
window_pid=${started[-1]}
wait_for xdotool search --onlyvisible --name '^Grafolin$' || fail "the window did not open"
window=$(xdotool search --onlyvisible --name '^Grafolin$' | head -n1)
xdotool windowactivate --sync "$window"

# Records the null sink for `seconds` while `keys...` are given to the window, into `name`.raw.
record() {
  local name=$1 seconds=$2
  shift 2
  parec -d "$sink.monitor" --raw --format=s16le --rate=44100 --channels=2 \
    --latency-msec=20 >"$work/$name.raw" &
  local recorder=$!
  sleep 0.5
  "$@"
  sleep "$seconds"
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  kill -0 "$window_pid" 2>/dev/null || { cat "$work/grafolin.log"; fail "the window ended"; }
}

# "Přehrát graf" from the picture's menu, opened over the picture: the last item but one.
record menu 4.5 xdotool mousemove --window "$window" 400 250 click 3 sleep 0.5 \
  key --delay 100 Up Up Return
# Explore mode, the marker at the left end (its tone), then H: the graph from there.
record explore 4 xdotool key --delay 150 F2 Home h
# H again, silenced by Space a second in.
record silenced 2.5 xdotool key h sleep 1 key space
# Fifteen steps to the right of the left end, 30 ms apart, each tone (100 ms) in place of the one
# before: about half a second, where a queue of them would last one and a half.
record steps 1.5 xdotool key --delay 30 Right Right Right Right Right Right Right Right Right \
  Right Right Right Right Right Right
xdotool key Escape
# Played from the menu again, outside explore mode, and silenced by Esc a second in.
record escaped 2.5 xdotool mousemove --window "$window" 400 250 click 3 sleep 0.5 \
  key --delay 100 Up Up Return sleep 1 key Escape

/usr/bin/python3 "$here/compare_recording.py" "$work/graph.wav" "$work/menu.raw" "$work/explore.raw" \
  --lasting "$work/silenced.raw" 0.8 1.5 --lasting "$work/steps.raw" 0.3 1.2 \
  --lasting "$work/escaped.raw" 0.8 1.9
