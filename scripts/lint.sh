#!/usr/bin/env bash
# The code's form and the core's static checks, as the test command runs them:
# - clang-format --dry-run -Werror over src/, tests/, bench/, fuzz/, tools/ (.clang-format);
# - clang-tidy over the core (src/text, scheme, analysis, graphics, design, report) with the
#   checks of .clang-tidy, every warning an error, one file per core at a time.
# Needs a configured build (build/ or $VIRMON_BUILD_DIR) for its compile_commands.json.
#   bash scripts/lint.sh [FILE...]     # FILE: only these core .cpp files for clang-tidy
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${VIRMON_BUILD_DIR:-$root/build}
cd "$root"

mapfile -d '' sources < <(find src tests bench fuzz tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  sort -z)
if ! clang-format --dry-run -Werror "${sources[@]}"; then
  echo "lint: the files above differ from .clang-format (clang-format -i FILE fixes them)" >&2
  exit 1
fi
echo "lint: ${#sources[@]} files formatted"

if [ ! -f "$dir/compile_commands.json" ]; then
  echo "lint: no $dir/compile_commands.json: build first (scripts/build.sh)" >&2
  exit 1
fi
if [ $# -gt 0 ]; then
  core=("$@")
else
  mapfile -d '' core < <(find src/text src/scheme src/analysis src/graphics src/design src/report \
    -name '*.cpp' -print0 | sort -z)
fi
# Prints one file's findings only when it has any, so that parallel runs do not interleave.
tidy_one() {
  local out
  out=$(clang-tidy -p "$1" --quiet --use-color=false "$2" 2>&1) && return 0
  printf '%s\n' "$out" | grep -v ' warnings\? generated\.$' >&2
  return 1
}
export -f tidy_one
started=$(date +%s)
if ! printf '%s\0' "${core[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'tidy_one "$0" "$1"' "$dir"; then
  echo "lint: clang-tidy found the faults above (.clang-tidy says which checks run)" >&2
  exit 1
fi
echo "lint: clang-tidy clean over ${#core[@]} core files in $(($(date +%s) - started)) s"
