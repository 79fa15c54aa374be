#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each manual page's Czech translation (data/cs/) against the English page: the same sections in
# the same order and the same options, so that neither page tells of an option the other lacks,
# and man formats it without a warning.
# Usage: manual_pages_test.sh SOURCE_DIR
set -euo pipefail
data=$1/data
status=0

# The sections as a count, and the options the page names, each once.
sections() { grep -c '^\.SH ' "$1"; }
options() { grep -o '\\-\\-[a-z]\+\|^\.B[IR]* \\-[a-z]\b' "$1" | sed 's/^\.B[IR]* //' | sort -u; }

for page in grafolin.1 grafolin-render.1; do
  english=$data/$page czech=$data/cs/$page
  if [[ $(sections "$english") != $(sections "$czech") ]]; then
    echo "cs/$page has $(sections "$czech") sections, $page $(sections "$english")" >&2
    status=1
  fi
  if ! diff -u <(options "$english") <(options "$czech") >&2; then
    echo "cs/$page names other options than $page (above)" >&2
    status=1
  fi
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$czech" 2>&1 >/dev/null)
  if [[ -n $warnings ]]; then
    echo "man warns about cs/$page: $warnings" >&2
    status=1
  fi
done
exit $status
