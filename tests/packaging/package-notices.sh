#!/bin/sh
# What the zip tells its user about the licence and the source: the GPL's text and a notice in
# the bundle's Resources (so the installer installs them too), the install note pointing to them;
# and the checksum list beside the packages naming exactly those present.
#   package-notices.sh BUILD VERSION LICENSE PIN URL WORK
# BUILD the build folder, LICENSE the repository's licence, PIN cmake/vst3sdk-pin.txt, URL the
# vendor's address, where releases are published, WORK a scratch folder (removed at the end).
set -u
build=$1
version=$2
license=$3
pin=$4
url=$5
work=$6

# shellcheck source=SCRIPTDIR/checks.sh
. "$(dirname "$0")/checks.sh"

trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
rm -rf "$work"
mkdir -p "$work"
zip=Jestomat-$version-win64.zip
setup=Jestomat-$version-win64-setup.exe
src=Jestomat-$version-src.tar.xz
resources=$work/Jestomat.vst3/Contents/Resources

check "the zip unpacks" sh -c 'cd "$1" && cmake -E tar xf "$2"' sh "$work" "$build/$zip"
check "it holds LICENSE, the repository's GPL-3.0 text" cmp -s "$license" "$resources/LICENSE"
check "  ... the same in the bundle that the installer installs" \
    cmp -s "$license" "$build/Jestomat.vst3/Contents/Resources/LICENSE"
check "it holds NOTICE.txt, as the bundle does" \
    cmp -s "$resources/NOTICE.txt" "$build/Jestomat.vst3/Contents/Resources/NOTICE.txt"
check "NOTICE.txt is Windows text (CR LF)" \
    test "$(grep -c "$(printf '\r')\$" "$resources/NOTICE.txt")" -eq "$(wc -l <"$resources/NOTICE.txt")"

notice=$resources/NOTICE.txt
gpl_or_later() {
    says "$notice" "Jestomat is free software" &&
        says "$notice" "GNU General Public License as the Free Software Foundation publishes it, version 3 or, at your choice, any later version"
}
check "the notice: Jestomat is free software under GPL-3.0-or-later" gpl_or_later
check "  ... without warranty" says "$notice" "WITHOUT ANY WARRANTY"
check "  ... its source is the source package $src" says "$notice" "the source package $src,"
sdk_version=$(sed -n 's/^version //p' "$pin")
sdk_under_gpl() {
    says "$notice" "VST 3 SDK $sdk_version (Steinberg Media Technologies GmbH)" &&
        says "$notice" "Jestomat uses it under the GPL-3.0"
}
check "  ... it contains the VST 3 SDK $sdk_version, used under the GPL-3.0" sdk_under_gpl
check "  ... from $(sed -n 's/^url //p' "$pin")" says "$notice" "$(sed -n 's/^url //p' "$pin")"
check "  ... at the tag $(sed -n 's/^tag //p' "$pin")" says "$notice" "tag $(sed -n 's/^tag //p' "$pin")"
sed -n 's/^commit //p' "$pin" | while read -r folder commit; do
    [ "$folder" = . ] && folder=vst3sdk
    grep -qE "^ +$folder +$commit$(printf '\r')\$" "$notice" || echo "$folder $commit"
done >"$work/missing-commits"
check "  ... with each commit of the pin, the repository's and the submodules'" \
    test ! -s "$work/missing-commits"
check "the notice points to THIRD-PARTY-NOTICES.txt beside it" \
    says "$notice" "The file THIRD-PARTY-NOTICES.txt beside this one names each of these components"
check "INSTALL.txt names the source package" says "$work/INSTALL.txt" "source package $src."
check "  ... and where it is published, $url" says "$work/INSTALL.txt" "$url"
check "  ... and points to LICENSE and NOTICE.txt" \
    says "$work/INSTALL.txt" "Jestomat.vst3\\Contents\\Resources holds the licence (LICENSE) and a notice (NOTICE.txt)"
check "  ... and to THIRD-PARTY-NOTICES.txt" says "$work/INSTALL.txt" \
    "THIRD-PARTY-NOTICES.txt, in the same folder, names the other third-party code"

# SHA256SUMS names the packages present and nothing else (the source package only from a clean
# checkout), and each one checks out.
present=$(cd "$build" && for f in "$zip" "$setup" "$src"; do [ -f "$f" ] && echo "$f"; done)
# shellcheck disable=SC2086,SC2116 # the words of a list on one line
check "SHA256SUMS lists exactly the packages beside it ($(echo $present))" \
    test "$(cut -d' ' -f3 "$build/SHA256SUMS" | sort)" = "$(echo "$present" | sort)"
check "  ... and they check out" sh -c 'cd "$1" && sha256sum -c --strict --quiet SHA256SUMS' \
    sh "$build"

checks_summary
