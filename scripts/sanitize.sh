#!/usr/bin/env bash
# Builds everything with AddressSanitizer + UndefinedBehaviorSanitizer into build-asan/
# (or $VIRMON_ASAN_BUILD_DIR) and runs the whole ctest suite there, the GUI tests offscreen.
# Any memory error, leak (apart from the known ones of Qt's platform libraries in
# scripts/lsan.supp) or undefined behaviour fails the test that met it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${VIRMON_ASAN_BUILD_DIR:-$root/build-asan}

# -O1 keeps the instrumented tests quick without the long compile of -O2; -g1 is enough
# for file and line in the sanitizer reports.
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" \
  -DVIRMON_SANITIZE=ON -DVIRMON_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
