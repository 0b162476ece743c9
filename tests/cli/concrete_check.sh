#!/usr/bin/env bash
# virmon-calc check concrete: the report and summary on stdout, exit status by the verdict.
set -u
calc=$1; src=$2
. "$(dirname "$0")/lib/expect_status.sh"
fail=0
check() { # description, text, expected fragment
  if [[ "$2" != *"$3"* ]]; then echo "FAIL: $1: expected '$3'"; echo "$2" | head -20; fail=1; fi
}
export LC_ALL=C
one=$src/examples/one-span.txt   # 6 m, hinged, q = 1

out=$("$calc" check concrete "$one"); rc=$?
expect_status "failing beam" 1 "$rc" || fail=1
check "heading mark" "$out" "# Исходные данные."
check "subheading mark" "$out" "## Бетон."
check "design strength" "$out" "Расчетное сопротивление бетона сжатию, fcd = 10.667 МПа."
check "separator line" "$out" $'\n----\n'
check "red verdict" "$out" "! Некоторые критические проверки не выполняются."
check "red bottom moment" "$out" "! Несущая способность по нижним моментам не обеспечена, 4.50 т*м > 3.80 т*м."

out=$("$calc" check concrete "$one" LEH=600 SBTavr=1 CBClassBeton=C20/25); rc=$?
check "inputs by name" "$out" "Класс C20/25."
check "T-section" "$out" "Правая часть:"
expect_status "passing beam" 0 "$rc" || fail=1
check "black verdict" "$out" "## Все необходимые проверки выполняются."

err=$("$calc" check concrete "$one" LEH= 2>&1 >/dev/null); rc=$?
expect_status "refusal" 2 "$rc" || fail=1
check "refusal message" "$err" "Укажите высоту сечения."

err=$("$calc" check concrete "$one" LEX=1 2>&1 >/dev/null); rc=$?
expect_status "unknown input" 2 "$rc" || fail=1
check "unknown input named" "$err" "«LEX»"

err=$("$calc" check concrete "$one" CBClassBeton=C30/37 CBKolN=8 CBDiametrN=25 CBClassN=S500 2>&1 >/dev/null); rc=$?
expect_status "over-reinforced" 2 "$rc" || fail=1
check "over-reinforced message" "$err" "Не выполняется условие п.7.1.2.8 СНБ 5.03.01-02."

if [ $fail -eq 0 ]; then echo "cli concrete: all checks passed"; fi
exit $fail
