# SPDX-License-Identifier: MIT
# Sourced by the renderer's whole-process benchmarks: their two arguments, the renderer they
# time, the tools they need (given as this script's arguments, hyperfine always), and a
# scratch folder to work in, removed on exit.
# Usage: source bench/renderer_bench_setup.sh "$@" -- [TOOL ...]
build_arg=${1:-build}
runs_arg=${2:-50}
while (($#)) && [[ $1 != -- ]]; do shift; done
(($#)) && shift

build=$(cd "$build_arg" && pwd)
runs=$runs_arg
render=$build/grafolin-render
[[ -x $render ]] || { echo "no $render: build it first" >&2; exit 1; }
for tool in hyperfine "$@"; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
