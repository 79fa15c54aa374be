# SPDX-License-Identifier: MIT
# Sourced by the sound's test and benchmark: a PulseAudio server without hardware, whose one
# sink ($sink) is a null sink, in a folder of the caller's. The caller keeps the processes it
# must end in its array `started` and defines fail().

# Waits up to 30 s (a loaded machine) for a command to succeed.
wait_for() {
  for ((i = 0; i < 300; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# start_sound_server FOLDER: the server's runtime folder, cookie and socket in FOLDER, so that it
# meets no other server and no client of the desktop's meets it; PULSE_SERVER names it.
sink=grafolin_null
start_sound_server() {
  local folder=$1
  mkdir -m 700 "$folder/runtime"
  local socket=$folder/runtime/native
  env HOME="$folder" XDG_RUNTIME_DIR="$folder/runtime" PULSE_RUNTIME_PATH="$folder/runtime/pulse" \
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --log-target=stderr \
    --load="module-null-sink sink_name=$sink rate=44100 channels=2" \
    --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
    2>"$folder/pulseaudio.log" &
  started+=($!)
  export PULSE_SERVER=unix:$socket
  wait_for pactl info || { cat "$folder/pulseaudio.log"; fail "the sound server did not start"; }
}
