#!/usr/bin/env bash
# virmon-calc check steel on the shipped one-span example (6 m, 1 т/м.п.) against the test
# catalogue: the report and summary on stdout, boxes on stderr, the exit status.
set -u
calc=$1
src=$2
. "$(dirname "$0")/lib/expect_status.sh"
export VIRMON_CATALOGUE=$src/tests/data/steel_catalogue.xml
export LANG=C LC_ALL=C
scheme=$src/examples/one-span.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect STATUS STDOUT-PATTERN STDERR-PATTERN -- ARGS...
expect() {
    local status=$1 outPattern=$2 errPattern=$3
    shift 4
    "$calc" check steel "$scheme" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    expect_status "$*: $(head -c 200 "$work/err")" "$status" "$got" || failures=$((failures + 1))
    [ -z "$outPattern" ] || grep -qF -- "$outPattern" "$work/out" ||
        fail "$* -> stdout lacks «$outPattern»"
    [ -z "$errPattern" ] || grep -qF -- "$errPattern" "$work/err" ||
        fail "$* -> stderr lacks «$errPattern»"
}

I20=(CBTypeProkat="Двутавры с уклоном полок по ГОСТ 8239-89" CBMarkaProkat=20)
ANGLE=(CBTypeProkat="Уголки неравнополчные по ГОСТ 8510-86")

# Bending fails for No 20 under 4.5 т*м: status 1, the red line marked.
expect 1 "! Несущая способность на изгиб не обеспечена, 4.50 т*м > 3.81 т*м." "" -- "${I20[@]}"
# С345 with Yc = 1 carries it: status 0, headings marked.
expect 0 "# Расчет по прогибам." "" -- "${I20[@]}" CBSteel=С345 EYc=1
expect 0 "Md = Yc*Ry*W = 1*335*184.00 = 6.16 т*м." "" -- "${I20[@]}" CBSteel=С345 EYc=1
# Without a designation the type's first one is taken ("10").
expect 1 "Номер профиля - 10." "" -- CBTypeProkat="Двутавры с уклоном полок по ГОСТ 8239-89"
# The start-up type is the first of the list, and the fixture's first designation of it.
expect 1 "Номер профиля - 50x5." "" --
# The turned angle has no Sy: unanswered, the dialog leaves S = 0 and the shear fails.
expect 1 "! Несущая способность по поперечной силе не обеспечена" "SyUser не задан" -- \
    "${ANGLE[@]}" ProfileTurn=2
# Answered with 12,5 (the dialog turns the comma into the locale's point).
expect 1 "Статический момент полусечения, Sx = 12.50 см3." "" -- "${ANGLE[@]}" ProfileTurn=2 SyUser=12,5
# The Ry fallback is a box: stderr, and the check goes on.
expect 1 "Ry = 200 МПа." "Ry будет принято равным 200 МПа." -- \
    CBTypeProkat="Двутавры нормальные (Б) по ГОСТ 26020-83" CBMarkaProkat=t1.5
# Refusals: status 2 and the message on stderr.
expect 2 "" "Задайте величину коэффициента Yc." -- "${I20[@]}" EYc=
expect 2 "" "Yn" -- "${I20[@]}" EYnMet=0
expect 2 "" "нет профиля «99»" -- CBTypeProkat="Двутавры с уклоном полок по ГОСТ 8239-89" CBMarkaProkat=99
expect 2 "" "нет в списке" -- CBSteel=C235
expect 2 "" "нет поля «LEH»" -- LEH=500
VIRMON_CATALOGUE=$work/none.xml expect 2 "" "Не найден каталог профилей" -- "${I20[@]}"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "steel check: all cases passed"
