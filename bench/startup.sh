#!/usr/bin/env bash
# How fast virmon-calc starts, against an empty C++ program built alike: each command's mean
# time and its ratio to the empty program. virmon-calc loads no Qt, and its start alone (no
# command: it prints its usage) should stay within about 3x; the commands add their work on
# the one-span example (the steel check reads the whole 0.5 MB catalogue).
# virmon-calc-report, which loads Qt to paint the report's pictures, is shown for comparison.
#
#   bash bench/startup.sh [BIN_DIR] [RUNS]      # BIN_DIR: build/bin by default; RUNS: 300
#
# Uses hyperfine (started without a shell, after warm-up runs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/bin}
runs=${2:-300}
scheme=$root/examples/one-span.txt
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

commands=(
  "$bin/empty_program"
  "$bin/virmon-calc"
  "$bin/virmon-calc forces $scheme"
  "$bin/virmon-calc deflection $scheme"
  "$bin/virmon-calc check concrete $scheme"
  "$bin/virmon-calc check timber $scheme"
  "$bin/virmon-calc check steel $scheme 'CBTypeProkat=Двутавры с уклоном полок по ГОСТ 8239-89' CBMarkaProkat=20"
)
[ -x "$bin/virmon-calc-report" ] && commands+=("$bin/virmon-calc-report")
# Each check fails the beam (status 1); without a command both print their usage (2).
hyperfine --shell=none --ignore-failure --warmup 20 --runs "$runs" --style none \
  --export-json "$work/times.json" "${commands[@]}" >"$work/log" 2>&1 || {
  cat "$work/log"
  exit 1
}

python3 - "$work/times.json" "$root/" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
empty = results[0]["mean"]
print(f"{'command':66} {'mean, ms':>9} {'x empty':>8}")
for r in results:
    name = r["command"].replace(sys.argv[2], "")
    print(f"{name[:66]:66} {r['mean'] * 1000:9.2f} {r['mean'] / empty:8.1f}")
start = results[1]["mean"] / empty
print(f"virmon-calc starts in {start:.1f}x the time of the empty program"
      + (" (within 3x)" if start <= 3 else " (more than the 3x it should stay within)"))
PY
