#!/usr/bin/env bash
# A real word processor opens the Word reports: LibreOffice converts one report of each
# material to PDF, and the PDF's text holds the title, load table rows and the last
# report line, with the pictures in place.
# Arguments: <virmon-calc path> <source dir>. The sample reports come from docx_samples,
# built beside virmon-calc; `virmon-calc report` is converted too once it writes files.
set -uo pipefail
calc=$1
bin_dir=$(dirname "$calc")
. "$(dirname "$0")/lib/expect_status.sh"

if ! command -v soffice >/dev/null || ! command -v pdftotext >/dev/null \
    || ! command -v pdfimages >/dev/null; then
  echo "SKIP: soffice, pdftotext or pdfimages is not installed (packages libreoffice-writer-nogui, poppler-utils)"
  exit 0
fi
if [ ! -x "$bin_dir/docx_samples" ]; then
  echo "SKIP: $bin_dir/docx_samples is not built (the GUI libraries are off)"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$bin_dir/docx_samples" "$work" 2>"$work/samples.err" || {
  cat "$work/samples.err"
  fail "docx_samples did not write the reports"
}

# A scheme in the program's own file format (ASCII only; the notes are rewritten on load),
# read in the C locale, whose decimal separator is the point.
printf '%s\r\n' 3 0 q 1.5 0 6 '' 1 F 2 2.25 '' '' 1 F 3 7 '' '' 2 6 4.5 0 1 >"$work/scheme.txt"
for material in concrete steel timber; do
  LC_ALL=C "$calc" report "$material" "$work/scheme.txt" \
    "$work/calc_$material.docx" >/dev/null 2>"$work/calc_$material.err"
  # Every start-up section fails under these loads.
  expect_status "virmon-calc report $material" 1 "$?" || failures=$((failures + 1))
  if [ ! -s "$work/calc_$material.docx" ]; then
    echo "NOTE: virmon-calc report $material wrote no document: $(head -1 "$work/calc_$material.err")"
    rm -f "$work/calc_$material.docx"
  fi
done

# LibreOffice needs a writable profile of its own; HOME may be unset in CI.
export HOME=${HOME:-$work}
profile="file://$work/lo_profile"
docs=("$work"/*.docx)
if ! timeout 300 soffice -env:UserInstallation="$profile" --headless --convert-to pdf \
    --outdir "$work" "${docs[@]}" >"$work/soffice.log" 2>&1; then
  cat "$work/soffice.log"
  fail "soffice could not convert the reports"
fi

# expect FILE MIN_PICTURES TEXT... : the PDF exists, has the pictures and every text.
expect() {
  local docx=$1 pictures=$2
  shift 2
  local pdf=${docx%.docx}.pdf name text images
  name=$(basename "$docx")
  if [ ! -s "$pdf" ]; then
    fail "$name: no PDF"
    return
  fi
  text=$(pdftotext "$pdf" - | tr -s ' \n' '  ')
  for wanted in "$@"; do
    grep -qF -- "$wanted" <<<"$text" || fail "$name: no text «$wanted»"
  done
  images=$(pdfimages -list "$pdf" | tail -n +3 | wc -l)
  [ "$images" -ge "$pictures" ] || fail "$name: $images pictures, expected at least $pictures"
  echo "ok: $name"
}

common=("Расчетная схема." "Эпюра моментов в т*м, эпюра поперечных сил в т." "Таблица нагрузок."
  "Сосредоточеная сила" "2,25" "не учтена" "Все необходимые проверки выполняются.")
expect "$work/concrete.docx" 2 "Расчет железобетонной балки." "${common[@]}" "Схема сечения." \
  "Ширина полки bf = 400 мм." "Рабочая высота d = h-c = 460,0 мм."
expect "$work/concrete_rectangle.docx" 2 "Расчет железобетонной балки." "${common[@]}" \
  "Ширина сечения b = 300 мм." "Рабочая высота d1 = h-c1 = 460,0 мм."
expect "$work/steel.docx" 2 "Расчет металлической балки." "${common[@]}" "Схема сечения."
expect "$work/timber.docx" 1 "Расчет деревянной балки." "${common[@]}"
if pdftotext "$work/timber.pdf" - | grep -qF "Схема сечения."; then
  fail "timber.docx: has a section heading"
fi

# The documents of virmon-calc end with the last line the check prints before "----".
declare -A titles=([concrete]="Расчет железобетонной балки." [steel]="Расчет металлической балки."
  [timber]="Расчет деревянной балки.")
for material in concrete steel timber; do
  docx="$work/calc_$material.docx"
  [ -f "$docx" ] || continue
  last=$(LC_ALL=C "$calc" check "$material" "$work/scheme.txt" 2>/dev/null \
    | sed -n '/^----$/q;p' | grep -v '^$' | tail -1 | sed -E 's/^(# |## |! )//')
  [ -n "$last" ] || fail "virmon-calc check $material printed no report"
  section=("Схема сечения.")
  pictures=2
  if [ "$material" = timber ]; then
    section=()
    pictures=1
  fi
  expect "$docx" "$pictures" "${titles[$material]}" "Таблица нагрузок." "Сосредоточеная сила" \
    "2.25" "не учтена" "${section[@]}" "$last"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all reports converted"
