#!/bin/sh
# Two builds of this source tree in two fresh, differently named folders must give the same
# bytes for everything shipped: the plug-in DLL, the zip, the installer and SHA256SUMS, which
# must check out; and no build folder may show in them.
#   reproducible-test.sh SOURCE WORK TOOLCHAIN VERSION SDK
# Builds only the targets the packages need, two jobs at a time, on the SDK at SDK; WORK is
# removed at the end.
set -u
source=$1
work=$2
toolchain=$3
version=$4
sdk=$5

. "$(dirname "$0")/checks.sh"

# Both builds share one Wine prefix for their build-time tools; its server ends by itself.
prefix=$work/wineprefix
finish() {
    if [ -d "$prefix" ]; then
        WINEPREFIX=$prefix timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null
    fi
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

rm -rf "$work"
mkdir -p "$work"
first=$work/first
second=$work/second-build-folder
for dir in "$first" "$second"; do
    start=$(date +%s)
    if ! cmake -S "$source" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DJESTOMAT_WINEPREFIX="$prefix" \
        -DVST3_SDK_ROOT="$sdk" >"$work/log" 2>&1 ||
        ! cmake --build "$dir" -j2 --target checksums >>"$work/log" 2>&1; then
        tail -n 40 "$work/log"
        echo "FAIL: build in $dir"
        exit 1
    fi
    echo "built in $dir in $(($(date +%s) - start)) s"
done

dll=Jestomat.vst3/Contents/x86_64-win/Jestomat.vst3
zip=Jestomat-$version-win64.zip
setup=Jestomat-$version-win64-setup.exe
for artefact in "$dll" "$zip" "$setup" SHA256SUMS; do
    check "$artefact is byte-identical" cmp "$first/$artefact" "$second/$artefact"
done
check "SHA256SUMS lists the zip and the installer" \
    test "$(cut -d' ' -f3 "$first/SHA256SUMS" | sort)" = "$(printf '%s\n' "$zip" "$setup" | sort)"
check "SHA256SUMS checks out with sha256sum -c" \
    sh -c 'cd "$1" && sha256sum -c --strict SHA256SUMS' sh "$first"
check "the bundles are identical, file for file" \
    diff -r "$first/Jestomat.vst3" "$second/Jestomat.vst3"

# No path of the build machine, in ASCII or UTF-16, in what is shipped (the zip's and the
# installer's own bytes, and the DLL and the bundle's files they hold).
leaks() {
    for f in "$@"; do
        { strings -a "$f"; strings -a -el "$f"; } | grep -F -e "$work" -e "$source" \
            -e "$(printf 'Z:%s' "$work" | tr '/' '\\')" -e "$(printf 'Z:%s' "$source" | tr '/' '\\')"
    done
}
check "no build or source path in the DLL, the bundle, the zip or the installer" \
    test -z "$(find "$first/Jestomat.vst3" -type f | while read -r f; do leaks "$f"; done; leaks "$first/$zip" "$first/$setup")"

checks_summary
