#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a screen reader test (the script named first, given the arguments after it) on a private
# session bus (its own accessibility bus comes up on it) and a private X display. Exit status
# 77, which CTest counts as skipped, when a tool is missing; scripts/install-deps.sh installs
# them all.
set -euo pipefail
here=$(dirname "$0")
. "$here/../support/session.sh"
skip_without dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher
skip_without_python pyatspi python3-pyatspi

fail() {
  echo "screen_reader_test: $*" >&2
  exit 1
}

open_session
start_x_display
script=$1
shift
dbus-run-session -- /usr/bin/python3 "$here/$script" "$@"
