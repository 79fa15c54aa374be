#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a screen reader test (the script named first, given the arguments after it) on a private
# session bus (its own accessibility bus comes up on it) and a private X display. Exit status
# 77, which CTest counts as skipped, when a tool is missing; scripts/install-deps.sh installs
# them all.
set -euo pipefail
here=$(dirname "$0")
for tool in dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (make deps installs it)"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "python3-pyatspi is not installed (make deps installs it)"
  exit 77
fi

# The server picks a free display and writes its number once it accepts clients; a loaded
# machine may take seconds to start it.
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
trap 'kill "$server"; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
for ((i = 0; i < 300; i++)); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY
script=$1
shift
dbus-run-session -- /usr/bin/python3 "$here/$script" "$@"
