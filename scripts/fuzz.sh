#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, AddressSanitizer + UBSan, the core without Qt)
# into build-fuzz/ (or $VIRMON_FUZZ_BUILD_DIR) and runs each for SECONDS (default 45).
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]      # TARGET: scheme, numbers, ...
#
# Targets run side by side, one per core. Fails when any target crashes, hangs on one input
# for more than 5 s, runs out of memory, leaks, trips a sanitizer or breaks one of its
# properties. The input at fault is kept in
# build-fuzz/crashes/<target>/ and the log in build-fuzz/logs/<target>.log; replay it with
# build-fuzz/bin/fuzz_<target> FILE. New inputs found go to build-fuzz/corpus/<target>/;
# the seeds in fuzz/corpus/ are never changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-45}
shift || true
dir=${VIRMON_FUZZ_BUILD_DIR:-$root/build-fuzz}
# 0 lets libFuzzer pick a fresh seed each run; a fixed seed repeats the same mutations.
seed=${VIRMON_FUZZ_SEED:-0}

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
mkdir -p "$dir/logs"

# Runs one target; its result line goes to logs/<target>.result.
run_target() {
  local name=$1 bin=$dir/bin/fuzz_$1 work=$dir/corpus/$1 crashes=$dir/crashes/$1
  local log=$dir/logs/$1.log seeds=() status=0 start execs result
  mkdir -p "$work" "$crashes"
  [ -d "$root/fuzz/corpus/$name" ] && seeds+=("$root/fuzz/corpus/$name")
  start=$(date +%s)
  "$bin" -seed="$seed" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "${seeds[@]}" >"$log" 2>&1 ||
    status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  result=ok
  if [ "$status" -ne 0 ] ||
    grep -qE 'runtime error:|ERROR: (Address|Leak|libFuzzer)Sanitizer|fuzz property broken' "$log"; then
    result="FAILED (exit $status): see $log and $crashes/"
  fi
  printf '%-16s %12s %8s  %s\n' "$name" "${execs:-?}" "$(($(date +%s) - start))" "$result" \
    >"$dir/logs/$name.result"
}

# Each target is one process on one core: run as many at a time as there are cores.
jobs=$(nproc)
for name in "${targets[@]}"; do
  rm -f "$dir/logs/$name.result"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$name" &
done
wait

failed=()
printf '%-16s %12s %8s  %s\n' target executions seconds result
for name in "${targets[@]}"; do
  if [ -f "$dir/logs/$name.result" ]; then
    cat "$dir/logs/$name.result"
    grep -q ' ok$' "$dir/logs/$name.result" || failed+=("$name")
  else
    printf '%-16s %12s %8s  %s\n' "$name" '?' '?' "FAILED: no result (see $dir/logs/$name.log)"
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  for name in "${failed[@]}"; do
    echo "---- $name" >&2
    grep -E -A 12 'runtime error:|ERROR:|fuzz property broken|Test unit written' "$dir/logs/$name.log" | head -n 40 >&2 || true
  done
  exit 1
fi
