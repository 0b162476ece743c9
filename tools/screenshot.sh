#!/usr/bin/env bash
# Builds the program and renders the main window with a two-span example scheme to
# docs/screenshot.png (offscreen, no display needed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${VIRMON_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh" >/dev/null
mkdir -p "$root/docs"
QT_QPA_PLATFORM=offscreen "$dir/bin/virmon-screenshot" "$root/docs/screenshot.png" "$@"
echo "$root/docs/screenshot.png"
