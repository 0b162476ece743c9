#!/usr/bin/env bash
# virmon-calc forces / deflection on the shipped examples.
set -u
calc=$1; src=$2
. "$(dirname "$0")/lib/expect_status.sh"
fail=0
check() { # description, command output, expected fragment
  if [[ "$2" != *"$3"* ]]; then echo "FAIL: $1: expected '$3'"; echo "$2" | head -20; fail=1; fi
}
export LC_ALL=C

out=$("$calc" forces "$src/examples/one-span.txt"); rc=$?
expect_status "forces exit status" 0 "$rc" || fail=1
check "maxima" "$out" '"MAbsMax": 4.5, "MNegMax": 0, "MPosMax": 4.5, "QAbsMax": 3'
check "zero shear" "$out" '"XQ0": 3, "MQ0": 4.5'
check "note" "$out" '"notes": ["Участок 1"]'

out=$("$calc" deflection "$src/examples/one-span.txt" 10000 200000); rc=$?
expect_status "deflection exit status" 0 "$rc" || fail=1
check "deflection value" "$out" '"value": 8.437'
check "deflection span" "$out" '"span": 0'

out=$("$calc" forces "$src/examples/two-spans.txt"); rc=$?
expect_status "two spans exit status" 0 "$rc" || fail=1
check "two spans support moment" "$out" '"MRight": -4.725'
# Reactions: hinge, inner support, fixed end with its moment; they sum to the 11 т carried.
check "reactions" "$out" '"reactions": [
    {"node": 0, "x": 0, "R": 3.7125},
    {"node": 1, "x": 6, "R": 7.4875},
    {"node": 2, "x": 10.5, "R": -0.2000001, "M": 0.6750001}
  ],'
out=$("$calc" forces "$src/examples/one-span.txt")
check "reactions without a fixed end" "$out" '{"node": 1, "x": 6, "R": 3}
  ],'
check "a taken load has no reason" "$out" '"loadNotes": [
    {"note": "Участок 1"}
  ]'

tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
printf '1\r\n0\r\n' > "$tmp/bad.txt"
err=$("$calc" forces "$tmp/bad.txt" 2>&1 >/dev/null); rc=$?
expect_status "bad file exit status" 2 "$rc" || fail=1
check "bad file message" "$err" "Возникли ошибки. Вероятно неподходящая структура загружаемого файла."

# Loads left out: a force on the left support, a part load past the end, a missing span.
printf '3\r\n0\r\nF\r\n2\r\n0\r\n\r\nx\r\n0\r\nq\r\n1\r\n5\r\n2\r\nx\r\n3\r\nF\r\n1\r\n1\r\n\r\nx\r\n1\r\n6\r\n0\r\n0\r\n' \
  > "$tmp/left-out.txt"
out=$("$calc" forces "$tmp/left-out.txt"); rc=$?
expect_status "loads left out exit status" 0 "$rc" || fail=1
check "reasons beside the notes" "$out" '"loadNotes": [
    {"note": "не учтена", "reason": "Сила на левой опоре участка: X не больше 0.0001 м."},
    {"note": "не учтена", "reason": "Нагрузка выходит за конец участка: X + S больше длины участка 6.00 м."},
    {"note": "не учтена", "reason": "В схеме нет участка 4."}
  ]'

printf '0\r\n1\r\n6\r\n0\r\n2\r\n' > "$tmp/mechanism.txt"
out=$("$calc" forces "$tmp/mechanism.txt"); rc=$?
expect_status "excluded scheme exit status" 0 "$rc" || fail=1
check "excluded scheme" "$out" '"excluded": true'
check "no reactions for an excluded scheme" "$out" '"reactions": [],'
err=$("$calc" deflection "$tmp/mechanism.txt" 2>&1 >/dev/null); rc=$?
expect_status "deflection of an excluded scheme" 2 "$rc" || fail=1

"$calc" >/dev/null 2>&1; expect_status "usage status" 2 "$?" || fail=1
"$calc" frobnicate "$src/examples/one-span.txt" >/dev/null 2>&1
expect_status "unknown command" 2 "$?" || fail=1

if [ $fail -eq 0 ]; then echo "cli forces: all checks passed"; fi
exit $fail
