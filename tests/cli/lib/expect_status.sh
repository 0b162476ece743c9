# Sourced by the command-line tests: the one comparison of an exit status.
#
# expect_status DESCRIPTION EXPECTED ACTUAL
# Passes only when ACTUAL is exactly EXPECTED. A comparison by substring would let a crash
# through (134 after an abort "contains" 1, 139 after a segmentation fault too), so every
# script compares through this. On a mismatch it prints a FAIL line, naming the signal of a
# status above 128, and returns 1; the caller counts the failure its own way:
#   expect_status "forces exit status" 0 "$rc" || fail=1
expect_status() {
  local what=$1 expected=$2 actual=$3
  if [[ "$actual" =~ ^[0-9]+$ ]] && [ "$actual" -eq "$expected" ]; then
    return 0
  fi
  local signal=""
  if [[ "$actual" =~ ^[0-9]+$ ]] && [ "$actual" -gt 128 ]; then
    signal=" (killed by signal $((actual - 128))$(kill -l "$((actual - 128))" 2>/dev/null | sed 's/^/, SIG/'))"
  fi
  echo "FAIL: $what: exit status $actual$signal, expected $expected"
  return 1
}
