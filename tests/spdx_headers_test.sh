#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file the repository tracks names its licence in its first lines, as
# "SPDX-License-Identifier: MIT" in the file's own comment syntax, so that a file copied out of
# the project still says under which terms. Names the files that do not.
# Usage: spdx_headers_test.sh CHECKOUT_DIR   (exits 77, skipped, outside a git checkout)
set -euo pipefail

cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || {
  echo "spdx_headers_test: $1 is not a git checkout"
  exit 77
}

sources=('*.cpp' '*.h' '*.js' '*.mjs' '*.py' '*.sh' '*.cmake' '*CMakeLists.txt' '*.css'
  '*.css.in' '*.html' '*.html.in' '*.1' '*Makefile' '.ci/run')
# Within its first three lines: after a #! line, and after an XML or HTML declaration.
unmarked=$(git ls-files -z -- "${sources[@]}" | while IFS= read -r -d '' file; do
  [[ -f $file ]] || continue  # deleted in the working tree, not yet committed
  head -n 3 -- "$file" | grep -q 'SPDX-License-Identifier:' || echo "$file"
done)
if [[ -n $unmarked ]]; then
  echo "spdx_headers_test: these files lack SPDX-License-Identifier in their first lines:" >&2
  echo "$unmarked" >&2
  exit 1
fi
