#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one fuzz target for a number of seconds, starting from its committed seeds and growing
# its corpus in WORK_DIR/corpus. A crash, a sanitizer report, a leak, an input taking over a
# second or needing over 2 GB fails the run, and the input is kept in WORK_DIR/artifacts.
# libFuzzer writes what it finds to the first corpus it is given only, so the seeds are never
# written to.
#
#   fuzz/run_fuzzer.sh [--fresh] FUZZER SECONDS WORK_DIR [libFuzzer options...]
#
# --fresh empties WORK_DIR/corpus first, so that the run starts from the seeds alone: a short
# run then tries the same ground each time instead of going on where the last one stopped.
set -euo pipefail

fresh=false
if [[ ${1-} == --fresh ]]; then
  fresh=true
  shift
fi
fuzzer=$1
seconds=$2
work=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
name=$(basename "$fuzzer")

if $fresh; then rm -rf "$work/corpus"; fi
mkdir -p "$work/corpus" "$work/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
exec "$fuzzer" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -detect_leaks=1 \
  -print_final_stats=1 -dict="$here/readers.dict" -artifact_prefix="$work/artifacts/" \
  "$@" "$work/corpus" "$here/corpus/$name"
