#!/usr/bin/env bash
# virmon-calc check timber: report, summary marks, exit status and the boxes on stderr.
set -u
calc=$1; src=$2
. "$(dirname "$0")/lib/expect_status.sh"
fail=0
check() { # description, actual, expected fragment
  if [[ "$2" != *"$3"* ]]; then echo "FAIL: $1: expected '$3'"; echo "$2" | head -20; fail=1; fi
}
lacks() { # description, actual, fragment that must not appear
  if [[ "$2" == *"$3"* ]]; then echo "FAIL: $1: unexpected '$3'"; fail=1; fi
}
export LC_ALL=C
scheme="$src/examples/one-span.txt" # 6 m, hinged, q = 1 т/м.п.

# The start-up section 50 x 150 fails everything under this load.
out=$("$calc" check timber "$scheme" 2>/dev/null); rc=$?
expect_status "failing status" 1 "$rc" || fail=1
check "heading mark" "$out" "# Исходные данные."
check "section as typed" "$out" "Размеры сечения bxh - 50x150 мм."
check "separator line" "$out" $'\n----\n'
check "red verdict" "$out" "! Некоторые проверки не выполняются."
check "red shear line" "$out" "! Несущая способность на сдвиг (поперечную силу) не обеспечена, 3.00 т >"

# A deep section passes: nothing red, status 0.
out=$("$calc" check timber "$scheme" cbB=200 cbH=500 2>/dev/null); rc=$?
expect_status "passing status" 0 "$rc" || fail=1
check "passing verdict" "$out" $'----\nВсе необходимые проверки выполняются.'
lacks "no red line when passing" "$out" "! "

# Service conditions, glued layers and the overrides by object name.
out=$("$calc" check timber "$scheme" cbB=200 cbH=500 RB6=1 RBKleenoe=1 LEHSloya=19 \
  CBAntipiren=1 "CBDrevesina=Дуб" lekmod=0.9 leLm=3 CBProgibDer=L/250 2>/dev/null); rc=$?
expect_status "overrides status" 0 "$rc" || fail=1
check "outdoor phrase" "$out" "постоянно соприкасающихся с грунтом."
check "glued line" "$out" "Балка клееная, толщина слоя - 19 мм."
check "fire retardant line" "$out" "Элемент подвергнут глубокой пропитке антипиренами под давлением."
check "typed kmod" "$out" "Модуль упругости, Е = 7650 МПа"
check "typed Lm" "$out" "/(1000*3.000*500)"
check "deflection limit" "$out" "Допустимый прогиб Ulim = L/250 = 24.0 мм."

# Information boxes go to stderr and the check goes on.
err=$("$calc" check timber "$scheme" cbB=120 cbH=600 2>&1 >/dev/null); rc=$?
check "height note" "$err" $'не нормируется.\nРасчет будет производиться как для элементов с высотой менее 500 мм.'
expect_status "check ran after the note (stability fails)" 1 "$rc" || fail=1

# Refusals: status 2, the message on stderr, nothing on stdout.
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
out=$("$calc" check timber "$scheme" cbB=0 2>"$tmp/err"); rc=$?
err=$(cat "$tmp/err")
expect_status "zero width status" 2 "$rc" || fail=1
check "zero width message" "$err" "Ширина сечения должна быть больше нуля."
check "nothing printed on refusal" "[$out]" "[]"
err=$("$calc" check timber "$scheme" EYnDer=1,1 2>&1 >/dev/null); rc=$?
expect_status "not a number status" 2 "$rc" || fail=1
check "not a number message" "$err" "Значение «1,1» в поле «Коэф. перехода Yn» не является числом."
err=$("$calc" check timber "$scheme" RB9=1 2>&1 >/dev/null); rc=$?
expect_status "unknown input status" 2 "$rc" || fail=1
check "unknown input message" "$err" "RB9=1"

if [ $fail -eq 0 ]; then echo "cli timber: all checks passed"; fi
exit $fail
