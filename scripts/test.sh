#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test, the format
# and static checks (scripts/lint.sh) and a short benchmark pass; then the hardening runs:
# the whole suite again under AddressSanitizer + UBSan, and each fuzz target for
# VIRMON_FUZZ_SECONDS seconds (40 by default). VIRMON_HARDEN=0 skips the hardening runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" -DVIRMON_WERROR=ON
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
bash "$root/scripts/lint.sh"
for b in bin/bench_* bin/gui_bench_*; do
  [ -x "$b" ] || continue
  QT_QPA_PLATFORM=offscreen "$b" --benchmark_min_time=0.05
done
bash "$root/bench/startup.sh" "$root/build/bin" 100

if [ "${VIRMON_HARDEN:-1}" != 0 ]; then
  started=$(date +%s)
  bash "$root/scripts/sanitize.sh"
  sanitized=$(date +%s)
  VIRMON_FUZZ_SEED=${VIRMON_FUZZ_SEED:-1} bash "$root/scripts/fuzz.sh" "${VIRMON_FUZZ_SECONDS:-40}"
  echo "hardening: sanitizer suite $((sanitized - started)) s, fuzzing $(($(date +%s) - sanitized)) s"
fi
