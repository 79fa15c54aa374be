#!/usr/bin/env bash
# Start-up time to the first shown main window on Qt's offscreen platform, beside a plain Qt
# window with the same controls (bench/reference_window.cpp): hyperfine runs the two side by
# side, interleaved warm-up included, and the ratio of their medians is the figure to keep
# within 1.2.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-60}
probe=$build/bench/grafolin_startup_probe
reference=$build/bench/grafolin_startup_reference
export QT_QPA_PLATFORM=offscreen

results=$(mktemp)
trap 'rm -f "$results"' EXIT
hyperfine -N --style basic --warmup 10 --runs "$runs" --export-json "$results" \
  -n "plain Qt window" "$reference" -n grafolin "$probe"
python3 - "$results" <<'PY'
import json, sys
results = {r["command"]: r["median"] * 1000 for r in json.load(open(sys.argv[1]))["results"]}
plain, ours = results["plain Qt window"], results["grafolin"]
print(f"median start-up: grafolin {ours:.1f} ms, plain Qt window {plain:.1f} ms, "
      f"ratio {ours / plain:.2f}")
PY
