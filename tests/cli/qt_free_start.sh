#!/usr/bin/env bash
# virmon-calc starts like a command-line tool: it does not link Qt, and no command but
# `report` loads a Qt library while it runs. `report` goes on in virmon-calc-report beside
# it, with the same arguments, exit status and document.
set -u
. "$(dirname "$0")/lib/expect_status.sh"
calc=$1; src=$2
fail=0
failed() { echo "FAIL: $*"; fail=1; }
export LC_ALL=C
export VIRMON_CATALOGUE=$src/tests/data/steel_catalogue.xml
scheme="$src/examples/one-span.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

linked=$(ldd "$calc" | grep -i 'libqt')
[ -z "$linked" ] || failed "virmon-calc links Qt: $linked"

# Runs one command with the dynamic loader's notes on; fails when it is refused (then it
# would prove nothing) or when a Qt library was opened.
loads_no_qt() {
  LD_DEBUG=libs "$calc" "$@" >/dev/null 2>"$work/loader"
  local status=$?
  [ "$status" -le 1 ] || failed "virmon-calc $*: exit status $status"
  local loaded
  loaded=$(grep -o 'libQt6[A-Za-z]*\.so' "$work/loader" | sort -u | tr '\n' ' ')
  [ -z "$loaded" ] || failed "virmon-calc $* loads $loaded"
}
loads_no_qt forces "$scheme"
loads_no_qt deflection "$scheme" 10000 200000
loads_no_qt check concrete "$scheme"
loads_no_qt check steel "$scheme" CBTypeProkat="Двутавры с уклоном полок по ГОСТ 8239-89" \
  CBMarkaProkat=20
loads_no_qt check timber "$scheme"

# report: the document is written by the process that paints, and only that one loads Qt
# (built with the GUI only).
if [ -x "$(dirname "$calc")/virmon-calc-report" ]; then
  LD_DEBUG=libs "$calc" report timber "$scheme" "$work/probe.docx" >/dev/null 2>"$work/loader"
  grep -q 'libQt6Gui\.so' "$work/loader" || failed "report did not paint with Qt"

  docx_written() {
    python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).getinfo("word/document.xml")' "$1" \
      2>/dev/null
  }
  # The start-up section fails under this load (1), a deep one passes (0): report ends as
  # check does.
  for case in "1:" "0:cbB=200 cbH=500"; do
    expected=${case%%:*} inputs=${case#*:}
    # shellcheck disable=SC2086 # the NAME=VALUE words, none with a space
    "$calc" check timber "$scheme" $inputs >/dev/null 2>&1
    expect_status "check timber $inputs" "$expected" $? || fail=1
    rm -f "$work/timber.docx"
    # shellcheck disable=SC2086
    out=$("$calc" report timber "$scheme" "$work/timber.docx" $inputs 2>"$work/err")
    status=$?
    expect_status "report timber $inputs ($(cat "$work/err"))" "$expected" "$status" || fail=1
    docx_written "$work/timber.docx" || failed "report timber $inputs wrote no Word document"
    [ -z "$out" ] || failed "report timber $inputs printed: $out"
  done
fi

# Without virmon-calc-report beside it, report is refused and the rest still works.
cp "$calc" "$work/virmon-calc"
"$work/virmon-calc" report timber "$scheme" "$work/alone.docx" 2>"$work/err"
expect_status "report without the painting process" 2 $? || fail=1
grep -q "Отчет недоступен: программа собрана без графики." "$work/err" ||
  failed "report without the painting process: '$(cat "$work/err")'"
[ ! -e "$work/alone.docx" ] || failed "report without the painting process wrote a document"
"$work/virmon-calc" forces "$scheme" >/dev/null || failed "forces failed beside no painting process"

[ "$fail" -eq 0 ] && echo "virmon-calc starts without Qt; report paints in virmon-calc-report"
exit "$fail"
