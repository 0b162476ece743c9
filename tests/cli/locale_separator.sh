#!/usr/bin/env bash
# virmon-calc takes the decimal separator from the locale's name, as the window does, also
# where that locale is not installed (the C library would answer "." for it).
set -u
calc=$1; src=$2
. "$(dirname "$0")/lib/expect_status.sh"
fail=0
scheme=$src/examples/one-span.txt
unset LC_ALL LC_NUMERIC

# run LOCALE A B: the deflection with rigidity factors A and B typed in that locale
# (16.875 т*м3 * 1e9 / 1.5 is about 1.125e10)
run() {
  out=$(LANG=$1 "$calc" deflection "$scheme" "$2" "$3" 2>&1)
  rc=$?
}
for locale in uk_UA.UTF-8 de_DE.UTF-8 ru_RU.UTF-8; do
  run "$locale" 1,5 1
  expect_status "$locale: 1,5 is a number" 0 "$rc" || fail=1
  [[ "$out" == *'"value": 112499999'* ]] || { echo "FAIL: $locale: value of 1,5: $out"; fail=1; }
  run "$locale" 1.5 1
  expect_status "$locale: 1.5 is not" 2 "$rc" || fail=1
done
for locale in en_US.UTF-8 C ""; do
  run "$locale" 1.5 1
  expect_status "'$locale': 1.5 is a number" 0 "$rc" || fail=1
  run "$locale" 1,5 1
  expect_status "'$locale': 1,5 is not" 2 "$rc" || fail=1
done
# LC_ALL names the locale before LC_NUMERIC, and LC_NUMERIC before LANG.
LC_NUMERIC=de_DE.UTF-8 LANG=en_US.UTF-8 "$calc" deflection "$scheme" 1,5 1 >/dev/null 2>&1
expect_status "LC_NUMERIC before LANG" 0 "$?" || fail=1
LC_ALL=en_US.UTF-8 LC_NUMERIC=de_DE.UTF-8 "$calc" deflection "$scheme" 1,5 1 >/dev/null 2>&1
expect_status "LC_ALL before LC_NUMERIC" 2 "$?" || fail=1

[ $fail -eq 0 ] && echo "cli locale separator: all checks passed"
exit $fail
