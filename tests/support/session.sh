# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the window, or a probe of it, among servers of their own: a
# private X display, a window manager, a PulseAudio server without hardware whose one sink
# ($sink) is a null sink. open_session makes their folder ($work); every process started in it
# is kept in `started` and ended by its own id when the script ends, however it ends. The caller
# defines fail().

# skip_without TOOL...: exit status 77, which CTest counts as skipped, for a tool not installed.
skip_without() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is not installed (make deps installs it)"
      exit 77
    fi
  done
}

# skip_without_python MODULE PACKAGE: the same for a module of the system's python3.
skip_without_python() {
  if ! /usr/bin/python3 -c "import $1" 2>/dev/null; then
    echo "$2 is not installed (make deps installs it)"
    exit 77
  fi
}

# The last started is ended first, so the servers outlive their clients.
end_session() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill "${started[i]}" 2>/dev/null || true
    wait "${started[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}

open_session() {
  work=$(mktemp -d)
  started=()
  trap end_session EXIT
}

# Waits up to 30 s (a loaded machine) for a command to succeed.
wait_for() {
  for ((i = 0; i < 300; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# The X server picks a free display and writes its number once it accepts clients; DISPLAY names
# it.
start_x_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  started+=($!)
  wait_for test -s "$work/display" || fail "Xvfb did not start"
  DISPLAY=:$(head -n1 "$work/display")
  export DISPLAY
}

start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  started+=($!)
  wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "#"' || fail "openbox did not start"
}

# The sound server's runtime folder, cookie and socket in $work, so that it meets no other server
# and no client of the desktop's meets it; PULSE_SERVER names it.
sink=grafolin_null
start_sound_server() {
  mkdir -m 700 "$work/runtime"
  local socket=$work/runtime/native
  env HOME="$work" XDG_RUNTIME_DIR="$work/runtime" PULSE_RUNTIME_PATH="$work/runtime/pulse" \
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-target=stderr \
    --load="module-null-sink sink_name=$sink rate=44100 channels=2" \
    --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
    2>"$work/pulseaudio.log" &
  started+=($!)
  export PULSE_SERVER=unix:$socket
  wait_for pactl info || { cat "$work/pulseaudio.log"; fail "the sound server did not start"; }
}
