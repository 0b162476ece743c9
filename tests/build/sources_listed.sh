#!/usr/bin/env bash
# Each folder lists its files in its own CMakeLists.txt (no globs). This fails for a
# .cpp file, or a command-line test script (tests/cli/*.sh; helpers live in subfolders),
# that its folder's list does not name: it would not be built or run at all.
set -u
root=$1
status=0
while IFS= read -r -d '' file; do
  dir=$(dirname "$file")
  name=$(basename "$file")
  list="$dir/CMakeLists.txt"
  pattern="(^|[[:space:](])${name//./\\.}([[:space:])]|$)"
  if [ ! -f "$list" ] || ! grep -qE "$pattern" "$list"; then
    echo "not in any list: ${file#"$root"/} (add it to ${list#"$root"/})"
    status=1
  fi
done < <(find "$root/src" "$root/tests" "$root/bench" "$root/fuzz" "$root/tools" \
  \( -name '*.cpp' -o \( -path "$root/tests/cli/*.sh" ! -path "$root/tests/cli/*/*" \) \) -print0)
[ "$status" -eq 0 ] && echo "every source file is listed"
exit "$status"
