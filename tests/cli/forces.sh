#!/usr/bin/env bash
# virmon-calc forces / deflection on the shipped examples.
set -u
calc=$1; src=$2
fail=0
check() { # description, command output, expected fragment
  if [[ "$2" != *"$3"* ]]; then echo "FAIL: $1: expected '$3'"; echo "$2" | head -20; fail=1; fi
}
export LC_ALL=C

out=$("$calc" forces "$src/examples/one-span.txt"); rc=$?
check "forces exit status" "$rc" "0"
check "maxima" "$out" '"MAbsMax": 4.5, "MNegMax": 0, "MPosMax": 4.5, "QAbsMax": 3'
check "zero shear" "$out" '"XQ0": 3, "MQ0": 4.5'
check "note" "$out" '"notes": ["Участок 1"]'

out=$("$calc" deflection "$src/examples/one-span.txt" 10000 200000); rc=$?
check "deflection exit status" "$rc" "0"
check "deflection value" "$out" '"value": 8.437'
check "deflection span" "$out" '"span": 0'

out=$("$calc" forces "$src/examples/two-spans.txt")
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

tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
printf '1\r\n0\r\n' > "$tmp/bad.txt"
err=$("$calc" forces "$tmp/bad.txt" 2>&1 >/dev/null); rc=$?
check "bad file exit status" "$rc" "2"
check "bad file message" "$err" "Возникли ошибки. Вероятно неподходящая структура загружаемого файла."

printf '0\r\n1\r\n6\r\n0\r\n2\r\n' > "$tmp/mechanism.txt"
out=$("$calc" forces "$tmp/mechanism.txt")
check "excluded scheme" "$out" '"excluded": true'
check "no reactions for an excluded scheme" "$out" '"reactions": [],'
err=$("$calc" deflection "$tmp/mechanism.txt" 2>&1 >/dev/null); rc=$?
check "deflection of an excluded scheme" "$rc" "2"

"$calc" >/dev/null 2>&1; check "usage status" "$?" "2"
"$calc" frobnicate "$src/examples/one-span.txt" >/dev/null 2>&1; check "unknown command" "$?" "2"

if [ $fail -eq 0 ]; then echo "cli forces: all checks passed"; fi
exit $fail
