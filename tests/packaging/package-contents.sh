#!/bin/sh
# The packages hold the files that the build puts into the bundle, and nothing else. With files
# and a folder left in the bundle's folder (a snapshot under another class ID, as an earlier
# build may leave, and what a user may put there by hand), packing again gives the zip and the
# installer of before, byte for byte, and neither lists them. Then, with the strays gone, packing
# again gives back the packages and the checksum list of before.
#   package-contents.sh CMAKE BUILD STAMP VERSION WORK
# CMAKE the cmake program, BUILD the build folder, whose packages this test brings up to date
# first and makes again (so it runs alone), STAMP the file that marks the packages' staging as
# done, WORK a scratch folder (removed at the end).
set -u
cmake=$1
build=$2
stamp=$3
version=$4
work=$5

# shellcheck source=SCRIPTDIR/checks.sh
. "$(dirname "$0")/checks.sh"

bundle=$build/Jestomat.vst3
zip=Jestomat-$version-win64.zip
setup=Jestomat-$version-win64-setup.exe
strays="Contents/Resources/Snapshots/0123456789ABCDEF0123456789ABCDEF_snapshot.png
Contents/Resources/notes.txt
Desktop.ini.bak
Contents/x86_64-win.old/Jestomat.vst3"
stray_folder=$bundle/Contents/x86_64-win.old

# Brings the packages up to date; pack, as the next build after a change of the bundle does,
# packs again.
up_to_date() {
    "$cmake" --build "$build" --target checksums >"$work/log" 2>&1 || {
        tail -n 30 "$work/log"
        return 1
    }
}
pack() { rm -f "$stamp" && up_to_date; }
remove_strays() {
    echo "$strays" | while read -r stray; do rm -f "$bundle/$stray"; done
    rmdir "$stray_folder" 2>/dev/null || true
}
trap 'rm -rf "$work"' EXIT
rm -rf "$work"
mkdir -p "$work/before"
if ! command -v 7zz >/dev/null; then
    check "7-Zip (7zz) lists the packages: run scripts/setup.sh" false
    exit 1
fi
# The packages of this tree as it is (a commit made since the last build gives others).
up_to_date || {
    echo "FAIL: the packages cannot be built"
    exit 1
}
for package in "$zip" "$setup" SHA256SUMS; do
    cp "$build/$package" "$work/before/" || exit 1
done
# A failure before the end leaves neither the strays nor packages made with them.
restored=no
finish() {
    if [ $restored = no ]; then
        remove_strays
        pack
    fi
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

echo "== Strays in the bundle's folder =="
mkdir -p "$stray_folder"
echo "$strays" | while read -r stray; do echo "left here" >"$bundle/$stray"; done
check "packing again with them" pack
# What 7-Zip lists in an archive, the zip or the installer; the installer names its files by the
# folders they are installed into.
listing() { 7zz l -slt "$1" | sed -n 's/^Path = //p' | tail -n +2; }
for package in "$zip" "$setup"; do
    listing "$build/$package" >"$work/listing"
    check "$package lists the bundle's DLL" \
        grep -q 'Jestomat\.vst3/Contents/x86_64-win/Jestomat\.vst3$' "$work/listing"
    echo "$strays" | while read -r stray; do grep -F "Jestomat.vst3/$stray" "$work/listing"; done \
        >"$work/shipped"
    sed 's/^/    shipped: /' "$work/shipped"
    check "  ... but none of the strays" test ! -s "$work/shipped"
    check "  ... the same bytes as without them" cmp -s "$work/before/$package" "$build/$package"
done

echo "== Without them again =="
remove_strays
check "packing again" pack
restored=yes
for package in "$zip" "$setup" SHA256SUMS; do
    check "$package: the one of before" cmp -s "$work/before/$package" "$build/$package"
done

checks_summary
