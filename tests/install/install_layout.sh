#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the two programs, the steel catalogue where they
# find it without any variable, a valid menu entry with the scheme files' type, the type's
# definition, the icons and the documentation; then the installed virmon-calc runs a steel
# check from elsewhere and reads the installed catalogue.
# Arguments: the build directory and the source directory. Exit 77 (skipped) without the
# desktop tools the test command installs.
set -u
build=$1
src=$2
for tool in desktop-file-validate rsvg-convert python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
prefix=$(mktemp -d "${TMPDIR:-/tmp}/virmon-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 ||
    { cat "$prefix.log"; rm -f "$prefix.log"; echo "FAIL: cmake --install"; exit 1; }
rm -f "$prefix.log"

for program in bin/virmon bin/virmon-calc bin/virmon-calc-report; do
    [ -x "$prefix/$program" ] || fail "$program is not installed"
done
for file in share/virmon/Sortament.xml share/applications/virmon.desktop \
    share/mime/packages/virmon.xml share/icons/hicolor/scalable/apps/virmon.svg \
    share/doc/virmon/README.md; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
cmp -s "$src/data/Sortament.xml" "$prefix/share/virmon/Sortament.xml" ||
    fail "the installed catalogue differs from data/Sortament.xml"

# PNG icons of the sizes a desktop asks for, each as large as its folder says.
for size in 16 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/virmon.png
    got=$(python3 -c '
import struct, sys
head = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else "not a PNG")
' "$png" 2>&1)
    [ "$got" = "${size}x${size}" ] || fail "icon $png: $got"
done

entry=$prefix/share/applications/virmon.desktop
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate warns: $out"
for line in 'Type=Application' 'Exec=virmon %f' 'Name=Virmon' 'Name[ru]=Вирмон' 'Icon=virmon' \
    'MimeType=application/x-virmon-scheme;'; do
    grep -qxF -- "$line" "$entry" || fail "virmon.desktop lacks the line «$line»"
done
# The type the entry opens is the one the installed definition declares, and the database
# the installation refreshed knows it by the name the program offers when saving.
grep -qF 'type="application/x-virmon-scheme"' "$prefix/share/mime/packages/virmon.xml" ||
    fail "virmon.xml does not define application/x-virmon-scheme"
if command -v update-mime-database >/dev/null; then
    grep -qF 'application/x-virmon-scheme:Вирмон*.txt' "$prefix/share/mime/globs2" ||
        fail "the prefix's MIME database does not know Вирмон*.txt"
fi

# The installed virmon-calc, started from another folder without VIRMON_CATALOGUE, checks
# a rolled I-beam from the installed catalogue exactly as the build tree's does.
args=(check steel "$src/examples/one-span.txt"
    CBTypeProkat="Двутавры с уклоном полок по ГОСТ 8239-89" CBSteel=С345 EYc=1)
(cd / && env -u VIRMON_CATALOGUE LANG=C LC_ALL=C "$prefix/bin/virmon-calc" "${args[@]}") \
    >"$prefix/installed.out" 2>"$prefix/installed.err"
status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 1 ] ||
    fail "installed virmon-calc: status $status: $(cat "$prefix/installed.err")"
grep -qF '# Расчет по прогибам.' "$prefix/installed.out" ||
    fail "installed virmon-calc printed no deflection check"
(cd / && env -u VIRMON_CATALOGUE LANG=C LC_ALL=C "$build/bin/virmon-calc" "${args[@]}") \
    >"$prefix/build.out" 2>/dev/null
cmp -s "$prefix/installed.out" "$prefix/build.out" ||
    fail "installed and build-tree virmon-calc differ: $(diff "$prefix/build.out" "$prefix/installed.out" | head -5)"

# Its report is painted by the installed virmon-calc-report beside it.
(cd / && env -u VIRMON_CATALOGUE LANG=C LC_ALL=C "$prefix/bin/virmon-calc" report timber \
    "$src/examples/one-span.txt" "$prefix/report.docx") >/dev/null 2>"$prefix/report.err"
status=$?
[ "$status" -eq 1 ] && [ -s "$prefix/report.docx" ] ||
    fail "installed virmon-calc report: status $status, $(cat "$prefix/report.err")"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "install layout: ok"
