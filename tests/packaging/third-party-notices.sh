#!/bin/sh
# THIRD-PARTY-NOTICES.txt against what is really inside the packages: every library or object
# that gave the plug-in's DLL code (its link map) has an entry, and every entry's file is still
# linked; the versions are the toolchain's; the NSIS parts named are those the installer and its
# uninstaller hold (7-Zip lists them); every licence comes with its text. A library linked
# without an entry stops the build's notice step.
#   third-party-notices.sh BUILD VERSION MAP CXX MAKENSIS LINK_MAP_READER NOTICES OBJDUMP AR WORK
# BUILD the build folder, MAP the DLL's link map, CXX the cross compiler, LINK_MAP_READER
# packaging/third-party/link-map.awk, NOTICES the notice's writer packaging/third-party/notices.sh,
# OBJDUMP and AR the cross binutils it uses, WORK a scratch folder (removed at the end).
set -u
build=$1
version=$2
map=$3
cxx=$4
makensis=$5
reader=$6
notices=$7
objdump=$8
ar=$9
work=${10}

# shellcheck source=SCRIPTDIR/checks.sh
. "$(dirname "$0")/checks.sh"

export LC_ALL=C
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
rm -rf "$work"
mkdir -p "$work"
name=THIRD-PARTY-NOTICES.txt
notice=$build/Jestomat.vst3/Contents/Resources/$name
setup=$build/Jestomat-$version-win64-setup.exe
tr -d '\r' <"$notice" >"$work/notice"

check "the zip holds $name, as the bundle does" sh -c \
    'cd "$1" && cmake -E tar xf "$2" && cmp -s "$3" "Jestomat.vst3/Contents/Resources/$4"' \
    sh "$work" "$build/Jestomat-$version-win64.zip" "$notice" "$name"
check "  ... as Windows text (CR LF)" \
    test "$(grep -c "$(printf '\r')\$" "$notice")" -eq "$(wc -l <"$notice")"

# Each entry in a file of its own, entry.1, entry.2, ..., its heading on the first line.
awk -v dir="$work" '
    /^=+$/ && length($0) == 90 { rule++; if (rule % 2) n++; next }
    n { print > (dir "/entry." n) }' "$work/notice"
# shellcheck disable=SC2012 # awk names them entry.N
entries=$(ls "$work"/entry.* 2>/dev/null | wc -l)
check "it has entries ($entries)" test "$entries" -gt 0
# FILE FIELD: the field's value, its continuation lines joined.
field() {
    awk -v f="$2:" 'index($0, f) == 1 { on = 1; print substr($0, length(f) + 1); next }
        on && /^ / { print; next } { on = 0 }' "$1" | tr -s ' \n' '  ' | sed 's/^ //; s/ $//'
}
heading_of() { head -n 1 "$1"; }
entry_linking() { grep -l "^Linked from:.* $1\( \|\$\)" "$work"/entry.* 2>/dev/null | head -n 1; }

# The libraries and objects outside the build folder that gave the DLL code, by file name.
linked_names() { awk -v own="$build/" -f "$reader" "$1" | cut -f1 | sed 's#.*/##' | sort -u; }
named_names() { sed -n 's/^Linked from: *//p' "$1" | tr ' ' '\n' | grep . | sort -u; }
# MAP NOTICE: prints what MAP links without an entry in NOTICE, and what NOTICE names that MAP
# does not link.
uncovered() {
    linked_names "$1" >"$work/linked"
    named_names "$2" >"$work/named"
    comm -23 "$work/linked" "$work/named" | sed 's/^/linked without an entry: /'
    comm -13 "$work/linked" "$work/named" | sed 's/^/an entry for what is not linked: /'
}
covered() {
    uncovered "$@" >"$work/uncovered"
    cat "$work/uncovered"
    test ! -s "$work/uncovered"
}
reports() { "$@" | grep -qxF -- "$expected"; }

echo "== The plug-in's link map =="
check "the link map names the DLL's third-party code ($(linked_names "$map" | wc -l) files)" \
    test -n "$(linked_names "$map")"
check "every library and object that gave the DLL code has an entry, every entry's is linked" \
    covered "$map" "$work/notice"
# The same check on maps that differ from the real one by one library.
sed '/^Archive member included/a\
/usr/lib/gcc/x86_64-w64-mingw32/12-posix/libquadmath.a(quadmath-printf.o)\
                              libstdc++.a(x.o) (quadmath_snprintf)' "$map" >"$work/extra.map"
expected="linked without an entry: libquadmath.a"
check "  ... which fails for a library linked without an entry" \
    reports uncovered "$work/extra.map" "$work/notice"
# The build's notice step on that map: it stops, names the library, and writes no notice.
nsis_folder=$("$makensis" -HDRINFO | sed -n 's/.*NSISDIR=\([^,]*\).*/\1/p' | head -n 1)
write_notice() {
    sh "$notices" "$1" "$build" "$objdump" "$ar" "$nsis_folder" "$version" "$work/written.txt" \
        >"$work/written.log" 2>&1
}
check "  ... and the notice step fails for it" test "$(write_notice "$work/extra.map"; echo $?)" = 1
check "  ... saying which library has no entry" \
    says "$work/written.log" "no third-party notice for libquadmath.a, which gave the plug-in code"
check "  ... and writes no notice" test ! -e "$work/written.txt" -a ! -e "$work/written.txt.new"
sed 's/^/    /' "$work/written.log"
grep -v 'libpthread\.a' "$map" >"$work/without.map"
expected="an entry for what is not linked: libpthread.a"
check "  ... and for an entry of a library no longer linked" \
    reports uncovered "$work/without.map" "$work/notice"
# How the map is read: members with the reason on their own line or on the next, objects loaded
# whole; not the build's own (in its folder, or named relative to it), nor an archive loaded
# without giving a member.
cat >"$work/small.map" <<EOF
Archive member included to satisfy reference by file (symbol)

/usr/lib/a/libone.a(one.o)    $build/x.obj (one)
/usr/lib/b/../a/libtwo.a(two.o)
                              /usr/lib/a/libone.a(one.o) (two)
$build/src/libown.a(own.o)
                              $build/x.obj (own)
../editor/libeditor.a(editor.cpp.obj)
                              CMakeFiles/x.dir/objects.a(x.obj) (editor)

Discarded input sections

LOAD /usr/lib/a/crt.o
LOAD $build/x.obj
LOAD CMakeFiles/x.dir/y.obj
LOAD /usr/lib/a/libthree.a
EOF
check "the link map's reader finds members and whole objects, only third-party ones" test \
    "$(linked_names "$work/small.map" | tr '\n' ' ')" = "crt.o libone.a libtwo.a "

echo "== Versions, from the toolchain =="
dpkg_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null; }
upstream() { echo "$1" | sed 's/^[0-9]*://; s/-[^-]*$//'; }
package_of() { dpkg-query -S "$1" 2>/dev/null | sed -n '1s/: .*//p' | cut -d, -f1; }
# ENTRY PACKAGE VERSION: the entry is built from PACKAGE (any, if empty) at VERSION, and its
# heading gives the upstream version.
built_from() {
    [ -n "$3" ] && field "$1" "Built from" | grep -qF "$2 $3" &&
        test "$(heading_of "$1" | sed 's/.* //')" = "$(upstream "$3")"
}
awk -v own="$build/" -f "$reader" "$map" | cut -f1 | sort -u >"$work/linked-paths"
while read -r path; do
    entry=$(entry_linking "$(basename "$path")")
    [ -n "$entry" ] || continue
    package=$(package_of "$path")
    installed=$(dpkg_version "$package")
    check "$(basename "$path"): Debian package $package $installed, as its entry says" \
        built_from "$entry" "$package" "$installed"
done <"$work/linked-paths"
compiler=$("$cxx" -dumpversion)
gcc_entry=$(entry_linking libstdc++.a)
check "the GCC runtime's version is the compiler's ($compiler)" test "$(heading_of \
    "${gcc_entry:-/dev/null}" | sed 's/.* //; s/\..*//')" = "${compiler%%[!0-9]*}"
nsis=$("$makensis" -VERSION | sed 's/^v//')
# shellcheck disable=SC2013 # file names, one a word
for entry in $(grep -l '^Parts:' "$work"/entry.*); do
    check "$(heading_of "$entry" | cut -d' ' -f2-): NSIS $nsis, as makensis reports it" \
        built_from "$entry" "" "$nsis"
done

echo "== What NSIS puts into the installer and its uninstaller =="
if command -v 7zz >/dev/null; then
    mkdir -p "$work/installer"
    7zz e -y -o"$work/installer" "$setup" Uninstall.exe '$PLUGINSDIR/*.dll' >/dev/null
    for program in "$setup" "$work/installer/Uninstall.exe"; do
        7zz l -slt "$program"
    done >"$work/listing"
    sed -n 's#^Path = \$PLUGINSDIR/\(.*\)\.dll$#\1#p' "$work/listing" | sort -u >"$work/plug-ins"
    sed -n 's/^Method = \([A-Za-z0-9]*\).*/\1/p' "$work/listing" | sort -u >"$work/compressors"
    parts() {
        sed -n 's/^Parts: *//p' "$work/notice" | tr ';' '\n' | sed -n "s/^ *$1 //p" |
            tr ' ' '\n' | grep . | sort -u
    }
    # shellcheck disable=SC2005,SC2046 # the lines on one line
    check "the plug-ins packed ($(echo $(cat "$work/plug-ins"))) are those the notice names" \
        test "$(parts plug-ins)" = "$(cat "$work/plug-ins")"
    # shellcheck disable=SC2005,SC2046 # the lines on one line
    check "the compressor ($(echo $(cat "$work/compressors"))) is the one the notice names" \
        test "$(parts compressor)" = "$(cat "$work/compressors")"
    # Every object of the mingw-w64 runtime carries the name of the compiler that built it, which
    # is not the one that built NSIS: where that name is, parts of the runtime are.
    runtime_entry=$(entry_linking dllcrt2.o)
    start_up=$(grep '/dllcrt2\.o$' "$work/linked-paths")
    runtime_compiler=$(strings -a "${start_up:-/dev/null}" | grep -m 1 '^GCC: ')
    named_also_in() { field "${runtime_entry:-/dev/null}" "Also in" | grep -qF "$1"; }
    holds_runtime() { strings -a "$1" | grep -qxF "$runtime_compiler"; }
    check "the mingw-w64 runtime's objects name their compiler ($runtime_compiler)" \
        test -n "$runtime_compiler"
    for program in "$setup" "$work/installer/Uninstall.exe"; do
        if holds_runtime "$program"; then
            stub="the NSIS stub of $(basename "$program")"
            check "$stub holds parts of mingw-w64's runtime, as the notice says" \
                named_also_in "NSIS stub"
        fi
    done
    for dll in "$work"/installer/*.dll; do
        if holds_runtime "$dll"; then
            plugin=$(basename "$dll" .dll)
            check "the $plugin plug-in holds parts of mingw-w64's runtime, as the notice says" \
                named_also_in "$plugin plug-in"
        fi
    done
else
    check "7-Zip (7zz) lists the installer's parts: run scripts/setup.sh" false
fi

echo "== Licences =="
# Each entry names its licence and gives texts: after each "--- LICENCE" heading of a
# machine-readable copyright file, a text after the first blank line; otherwise lines of text
# after the copyright heading.
for entry in "$work"/entry.*; do
    check "$(heading_of "$entry" | cut -d' ' -f2-): its licence, with the texts" awk '
        /^Licence: +[^ ]/ { licence = 1 }
        /^--- / { sections++; blank = 0; counted = 0; next }
        sections && /^$/ { blank = 1; next }
        sections && blank && !counted { texts++; counted = 1 }
        !sections && /^Copyright, / { copyright = 1; next }
        !sections && copyright && /[a-z]/ { plain++ }
        END { exit !(licence && (sections ? texts == sections : plain > 3)) }' "$entry"
done

checks_summary
