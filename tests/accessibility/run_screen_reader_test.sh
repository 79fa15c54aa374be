#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs screen_reader_test.py on a private session bus (its own accessibility bus comes up on
# it) and a private X display. Exit status 77, which CTest counts as skipped, when a tool is
# missing; scripts/install-deps.sh installs them all.
set -euo pipefail
here=$(dirname "$0")
for tool in dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (make deps installs it)"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "python3-pyatspi is not installed (make deps installs it)"
  exit 77
fi
exec dbus-run-session -- xvfb-run -a -s '-nolisten tcp' \
  /usr/bin/python3 "$here/screen_reader_test.py" "$1"
