#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time to the first shown main window on Qt's offscreen platform, beside the same
# window in plain Qt (bench/reference_window.cpp): hyperfine times the two side by side, in
# short rounds whose order alternates, so that a machine whose load drifts weighs on both
# alike; the ratio of their medians over all rounds is the figure to keep within 1.15, in Czech,
# the design's texts, and in English (its catalogue and Qt's translation looked up and loaded),
# which is also set beside Czech: that ratio is the figure to keep within 1.05.
# bench/startup.sh [BUILD_DIR]; PROBE=path times another build's probe (an older commit's, say)
# against this build's plain window, and BEFORE=path times one in the same rounds beside this
# build's, in both languages, for a change's before and after under the same load;
# LANGUAGES="uk pl hu de" times those languages too (LANGUAGE=ll under an English locale), each
# beside Czech.
set -euo pipefail
build=${1:-build}
rounds=${ROUNDS:-6}
runs=${RUNS:-10}
probe=${PROBE:-$build/bench/grafolin_startup_probe}
reference=$build/bench/grafolin_startup_reference
export QT_QPA_PLATFORM=offscreen

read -ra languages <<<"${LANGUAGES:-}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((round = 0; round < rounds; round++)); do
  czech=(-n grafolin "env LC_ALL=cs_CZ.UTF-8 $probe")
  english=(-n "grafolin in English" "env LC_ALL=en_US.UTF-8 $probe")
  if [[ -n ${BEFORE:-} ]]; then
    czech+=(-n "before" "env LC_ALL=cs_CZ.UTF-8 $BEFORE")
    english+=(-n "before in English" "env LC_ALL=en_US.UTF-8 $BEFORE")
  fi
  others=()
  for language in "${languages[@]}"; do
    others+=(-n "grafolin in $language" "env LC_ALL=en_US.UTF-8 LANGUAGE=$language $probe")
  done
  commands=(-n "plain Qt window" "env LC_ALL=cs_CZ.UTF-8 $reference" "${czech[@]}" "${english[@]}"
    "${others[@]}")
  ((round % 2)) && commands=("${others[@]}" "${english[@]}" "${czech[@]}" -n "plain Qt window" \
    "env LC_ALL=cs_CZ.UTF-8 $reference")
  hyperfine -N --style none --warmup 3 --runs "$runs" --export-json "$work/$round.json" \
    "${commands[@]}"
done
python3 - "$work"/*.json <<'PY'
import json, os, statistics, sys
times = {}
for path in sys.argv[1:]:
    for result in json.load(open(path))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
plain = statistics.median(times["plain Qt window"]) * 1000
ours = statistics.median(times["grafolin"]) * 1000
runs = len(times["grafolin"])
english = statistics.median(times["grafolin in English"]) * 1000
print(f"median start-up over {runs} runs each: grafolin {ours:.1f} ms, "
      f"plain Qt window {plain:.1f} ms, ratio {ours / plain:.2f}")
print(f"in English {english:.1f} ms, ratio {english / plain:.2f} to the plain window; "
      f"against Czech {english / ours:.3f}")
for command in times:
    if command.startswith("grafolin in ") and command != "grafolin in English":
        other = statistics.median(times[command]) * 1000
        print(f"{command.removeprefix('grafolin ')} {other:.1f} ms, ratio {other / plain:.2f} "
              f"to the plain window; against Czech {other / ours:.3f}")
for name in ("before", "before in English"):
    if name in times:
        before = statistics.median(times[name]) * 1000
        print(f"{name}: {before:.1f} ms, ratio {before / plain:.2f} to the plain window")
print(f"on {os.cpu_count()} cores")
PY
