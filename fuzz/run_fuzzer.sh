#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one fuzz target for a number of seconds, starting from its committed seeds and growing
# its corpus in WORK_DIR/corpus. A crash, a sanitizer report, a leak, an input taking over a
# second or needing over 2 GB fails the run, and the input is kept in WORK_DIR/artifacts.
#
#   fuzz/run_fuzzer.sh FUZZER SECONDS WORK_DIR [libFuzzer options...]
set -euo pipefail

fuzzer=$1
seconds=$2
work=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
name=$(basename "$fuzzer")

mkdir -p "$work/corpus" "$work/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
exec "$fuzzer" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 -detect_leaks=1 \
  -print_final_stats=1 -dict="$here/readers.dict" -artifact_prefix="$work/artifacts/" \
  "$@" "$work/corpus" "$here/corpus/$name"
