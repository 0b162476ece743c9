#!/usr/bin/env bash
# A scheme with loads that is not calculated: every check refuses with the reason (status 2,
# the reason on stderr), as `deflection` and `forces` give it; without loads a check still
# asks for a load.
set -u
calc=$1
. "$(dirname "$0")/lib/expect_status.sh"
export LC_ALL=C VIRMON_CATALOGUE=$2/tests/data/steel_catalogue.xml
fail=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# scheme NAME LINE...: a scheme file of the given lines.
scheme() {
  local name=$1
  shift
  printf '%s\r\n' "$@" >"$work/$name.txt"
}
# One load row: span 0, q = 1 over 0 .. 6.
scheme mechanism 1 0 q 1 0 6 '' 1 6 0 2
scheme long_span 1 0 q 1 0 6 '' 2 6 10001 0 0
scheme overflow 1 0 q 300000000000000000000000000000000000000 0 1000 '' 2 1000 1000 0 0
scheme unloaded_mechanism 0 1 6 0 2

mechanism="Схема геометрически изменяема: при таких условиях закрепления концов балка не может нести нагрузку."
long_span="Длина участка 2 должна быть больше нуля и не больше 10000 м."
overflow="Слишком большие значения: усилия не помещаются в разрядную сетку расчета."

# expect_refusal NAME MESSAGE COMMAND...
expect_refusal() {
  local name=$1 message=$2
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  expect_status "$name: $*" 2 "$?" || fail=1
  if [ "$(cat "$work/err")" != "$message" ]; then
    echo "FAIL: $name: $*: stderr is «$(cat "$work/err")», expected «$message»"
    fail=1
  fi
  if [ -s "$work/out" ]; then
    echo "FAIL: $name: $*: printed a report"
    fail=1
  fi
}

for name in mechanism long_span overflow; do
  message=${!name}
  for material in concrete steel timber; do
    expect_refusal "$name" "$message" "$calc" check "$material" "$work/$name.txt"
  done
  expect_refusal "$name" "$message" "$calc" deflection "$work/$name.txt"
  out=$("$calc" forces "$work/$name.txt"); rc=$?
  expect_status "$name: forces" 0 "$rc" || fail=1
  if [[ "$out" != *"\"message\": \"$message\""* ]]; then
    echo "FAIL: $name: forces lacks the message"
    fail=1
  fi
done
for material in concrete steel timber; do
  expect_refusal unloaded_mechanism "Задайте нагрузку." \
    "$calc" check "$material" "$work/unloaded_mechanism.txt"
done

[ $fail -eq 0 ] && echo "cli uncalculated scheme: all checks passed"
exit $fail
