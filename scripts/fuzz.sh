#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, AddressSanitizer + UBSan, the core without Qt)
# into build-fuzz/ (or $VIRMON_FUZZ_BUILD_DIR) and runs each for SECONDS (default 45).
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]      # TARGET: scheme, numbers, ...
#
# Fails when any target crashes, hangs on one input for more than 5 s, runs out of memory,
# leaks, trips a sanitizer or breaks one of its properties. The input at fault is kept in
# build-fuzz/crashes/<target>/ and the log in build-fuzz/logs/<target>.log; replay it with
# build-fuzz/bin/fuzz_<target> FILE. New inputs found go to build-fuzz/corpus/<target>/;
# the seeds in fuzz/corpus/ are never changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-45}
shift || true
dir=${VIRMON_FUZZ_BUILD_DIR:-$root/build-fuzz}

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIRMON_FUZZ=ON \
  -DVIRMON_GUI=OFF -DVIRMON_TESTS=OFF -DVIRMON_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for bin in "$dir"/bin/fuzz_*; do targets+=("${bin##*/fuzz_}"); done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
printf '%-16s %12s %8s  %s\n' target executions seconds result
for name in "${targets[@]}"; do
  bin=$dir/bin/fuzz_$name
  work=$dir/corpus/$name
  crashes=$dir/crashes/$name
  log=$dir/logs/$name.log
  mkdir -p "$work" "$crashes" "$dir/logs"
  seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds+=("$root/fuzz/corpus/$name")
  start=$(date +%s)
  status=0
  "$bin" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "${seeds[@]}" >"$log" 2>&1 ||
    status=$?
  elapsed=$(($(date +%s) - start))
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  result=ok
  if [ "$status" -ne 0 ] || grep -qE 'runtime error:|ERROR: (Address|Leak|libFuzzer)Sanitizer|fuzz property broken' "$log"; then
    result="FAILED (exit $status): see $log and $crashes/"
    failed+=("$name")
  fi
  printf '%-16s %12s %8s  %s\n' "$name" "${execs:-?}" "$elapsed" "$result"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  for name in "${failed[@]}"; do
    echo "---- $name" >&2
    grep -E -A 12 'runtime error:|ERROR:|fuzz property broken|Test unit written' "$dir/logs/$name.log" | head -n 40 >&2 || true
  done
  exit 1
fi
