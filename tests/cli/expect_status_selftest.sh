#!/usr/bin/env bash
# The shared exit-status check itself: an exact match passes; a crash, whose status merely
# contains the expected digit, and any other status fail.
set -u
. "$(dirname "$0")/lib/expect_status.sh"
fail=0
passes() { expect_status "$1" "$2" "$3" >/dev/null || { echo "FAIL: $1 should pass"; fail=1; }; }
fails() { ! expect_status "$1" "$2" "$3" >/dev/null || { echo "FAIL: $1 should fail"; fail=1; }; }

passes "0 is 0" 0 0
passes "1 is 1" 1 1
passes "2 is 2" 2 2
fails "1 is not 0" 0 1
fails "2 is not 1" 1 2
fails "an empty status" 0 ""
fails "a text" 1 "1x"

# Real crashes of a child process: abort (134) and segmentation fault (139).
{ bash -c 'kill -ABRT $$'; aborted=$?; } 2>/dev/null
{ bash -c 'kill -SEGV $$'; crashed=$?; } 2>/dev/null
passes "an abort's status is 134" 134 "$aborted"
passes "a segmentation fault's status is 139" 139 "$crashed"
for expected in 1 2 3 4 9; do
  fails "abort is not $expected" "$expected" "$aborted"
  fails "segmentation fault is not $expected" "$expected" "$crashed"
done
out=$(expect_status "crash" 1 "$crashed")
[[ "$out" == *"signal 11, SIGSEGV"* ]] || { echo "FAIL: the signal is not named: $out"; fail=1; }

[ $fail -eq 0 ] && echo "expect_status: all checks passed"
exit $fail
