#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time to the first shown main window on Qt's offscreen platform, beside the same
# window in plain Qt (bench/reference_window.cpp): hyperfine times the two side by side, in
# short rounds whose order alternates, so that a machine whose load drifts weighs on both
# alike; the ratio of their medians over all rounds is the figure to keep within 1.2. The same
# window in English (its catalogue and Qt's translation looked up and loaded) is timed beside
# it in Czech, the design's texts: that ratio is the figure to keep within 1.05.
# bench/startup.sh [BUILD_DIR]; PROBE=path times another build's probe (an older commit's, say)
# against this build's plain window; LANGUAGES="uk pl hu de" times those languages (LANGUAGE=ll
# under an English locale) beside Czech instead of English alone.
set -euo pipefail
build=${1:-build}
rounds=${ROUNDS:-6}
runs=${RUNS:-10}
probe=${PROBE:-$build/bench/grafolin_startup_probe}
reference=$build/bench/grafolin_startup_reference
export QT_QPA_PLATFORM=offscreen

read -ra languages <<<"${LANGUAGES:-en}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((round = 0; round < rounds; round++)); do
  commands=(-n "plain Qt window" "env LC_ALL=cs_CZ.UTF-8 $reference"
    -n grafolin "env LC_ALL=cs_CZ.UTF-8 $probe")
  for language in "${languages[@]}"; do
    if [[ $language == en ]]; then
      commands+=(-n "grafolin in en" "env LC_ALL=en_US.UTF-8 $probe")
    else
      commands+=(-n "grafolin in $language" "env LC_ALL=en_US.UTF-8 LANGUAGE=$language $probe")
    fi
  done
  # Every other round backwards, name and command kept together.
  if ((round % 2)); then
    reversed=()
    for ((i = ${#commands[@]} - 3; i >= 0; i -= 3)); do reversed+=("${commands[@]:i:3}"); done
    commands=("${reversed[@]}")
  fi
  hyperfine -N --style none --warmup 3 --runs "$runs" --export-json "$work/$round.json" \
    "${commands[@]}"
done
python3 - "$work"/*.json <<'PY'
import json, statistics, sys
times = {}
for path in sys.argv[1:]:
    for result in json.load(open(path))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
plain = statistics.median(times["plain Qt window"]) * 1000
ours = statistics.median(times["grafolin"]) * 1000
runs = len(times["grafolin"])
print(f"median start-up over {runs} runs each: grafolin {ours:.1f} ms, "
      f"plain Qt window {plain:.1f} ms, ratio {ours / plain:.2f}")
for command in times:
    if command.startswith("grafolin in "):
        language = command.removeprefix("grafolin in ")
        other = statistics.median(times[command]) * 1000
        print(f"in {'English' if language == 'en' else language} {other:.1f} ms against "
              f"{ours:.1f} ms in Czech, ratio {other / ours:.3f}")
PY
