#!/bin/sh
# Writes THIRD-PARTY-NOTICES.txt, which names the third-party code inside the packages:
#   notices.sh MAP BUILD OBJDUMP AR NSIS_FOLDER VERSION OUTPUT
# MAP is the plug-in DLL's link map; BUILD the build folder, whose libraries and objects are the
# project's own and the SDK's; OBJDUMP and AR the cross binutils; NSIS_FOLDER makensis's data
# folder (its stubs and plug-ins); VERSION Jestomat's version; OUTPUT the notice, Windows text.
#
# The entries are components.sh's. What each says comes from the build machine: the members the
# link took (the link map) and their source files (their debugging information), the Debian
# packages they come from (version, source package) and those packages' copyright files
# (copyright lines, licence texts).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
map=$1
build=$2
objdump=$3
ar=$4
nsis_folder=$5
version=$6
output=$7

export LC_ALL=C
tab=$(printf '\t')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# "PACKAGE<TAB>PATH" for each file that a Debian package holds (the first package if several).
owners() {
    dpkg-query -S "$@" 2>/dev/null |
        sed -n '/^diversion /d; s#^\([^,]*\)\(, [^:]*\)\{0,1\}: /#\1\t/#p' || true
}
awk -v own="$build/" -f "$here/link-map.awk" "$map" >"$work/inputs"
# dpkg reads its lists once for all the linked files.
# shellcheck disable=SC2046
owners $(cut -f1 "$work/inputs" | sort -u) >"$work/packages"
: >"$work/entries"
: >"$work/contents"
count=0
title=""

fail() {
    echo "notices.sh: $*" >&2
    exit 1
}

# Where the link map found a library or object of this name.
linked_path() {
    awk -F'\t' -v name="$1" '{ n = $1; sub(/.*\//, "", n) } n == name { print $1; exit }' \
        "$work/inputs"
}

# The Debian package that holds a file.
package_of() {
    grep -q "	$1\$" "$work/packages" || owners "$1" >>"$work/packages"
    awk -F'\t' -v path="$1" '$2 == path { print $1; found = 1; exit } END { exit !found }' \
        "$work/packages" || fail "no Debian package holds $1"
}

# Upstream version: the Debian version without its epoch and its Debian revision.
upstream() { echo "$1" | sed 's/^[0-9]*://; s/-[^-]*$//'; }

# Lines from the first one matching START through the next one matching END, trailing blank
# lines left out.
block() {
    awk -v start="$2" -v end="$3" '
        !on && $0 ~ start { on = 1 }
        on { lines[++n] = $0; if (n > 1 && $0 ~ end) exit }
        END {
            while (n > 0 && lines[n] ~ /^[ \t]*$/) n--
            for (i = 1; i <= n; i++) print lines[i]
            if (n == 0) exit 1
        }' "$1" || fail "$1 has no text from '$2' to '$3'"
}

# "Label: a, b, c" from the lines of FILE, wrapped at 90 columns, continued under the first.
wrapped_lines() {
    awk '{ printf "%s%s", (NR > 1 ? ", " : ""), $0 } END { print "" }' "$2" |
        fold -s -w $((90 - ${#1})) | sed "1s/^/$1/; 1!s/^/$(printf '%*s' ${#1} '')/; s/ *\$//"
}
wrapped() {
    printf '%s\n' "$2" >"$work/wrapped"
    wrapped_lines "$1" "$work/wrapped"
}

# Appends to SOURCES the sources of what the link took from FILE, one per line; members without
# debugging information are described.
debug_sources() {
    path=$(linked_path "$1")
    [ -n "$path" ] || return 0
    objects=$work/objects/$1
    mkdir -p "$objects"
    members=$(awk -F'\t' -v path="$path" '$1 == path && $2 != "" { print $2 }' "$work/inputs")
    if [ -n "$members" ]; then
        # shellcheck disable=SC2086
        (cd "$objects" && "$ar" x "$path" $members) || fail "cannot extract members of $path"
    else
        cp "$path" "$objects/"
    fi
    (cd "$objects" && "$objdump" --dwarf=rawline ./*) >"$work/rawline" ||
        fail "cannot read the debugging information of $path"
    awk -f "$here/debug-sources.awk" "$work/rawline" >"$work/sources-of-$1"
    cut -f2 "$work/sources-of-$1" >>"$2"
    # shellcheck disable=SC2012 # the members are named by ar, one plain name each
    if [ "$(cut -f1 "$work/sources-of-$1" | sort -u | wc -l)" -lt "$(ls "$objects" | wc -l)" ]; then
        echo "$1 (members without debugging information)" >>"$2"
    fi
}

# The stanzas of the Debian copyright file COPYRIGHT that apply to the sources in SOURCES, as
# notice text: a heading per licence, its copyright lines, the sources it applies to, its text.
dep5_notices() {
    sort -u "$2" >"$work/sources"
    awk -f "$here/dep5.awk" "$work/sources" "$1" >"$work/stanzas" ||
        fail "cannot read the licences of $1"
    awk '
        function flush_sources() {
            if (sources != "") print "Applies to: " substr(sources, 2)
            sources = ""
        }
        /^Licence: / { print "--- " substr($0, 10); licence = 1; next }
        licence && /^Copyright: / { print; next }
        licence && /^Applies to: / { sources = sources "\001" substr($0, 13); next }
        licence { flush_sources(); licence = 0 }
        { print }' "$work/stanzas" >"$work/stanza-lines"
    while IFS= read -r line; do
        case $line in
        "Applies to: "*)
            # One argument per source; the sources themselves may hold spaces.
            echo "${line#Applies to: }" | tr '\001' '\n' >"$work/applies"
            wrapped_lines "Applies to: " "$work/applies"
            ;;
        *) printf '%s\n' "$line" ;;
        esac
    done <"$work/stanza-lines"
}

write_entry() {
    [ -n "$title" ] || return 0
    count=$((count + 1))
    packages=""
    if [ -n "$linked" ]; then
        for f in $linked; do
            path=$(linked_path "$f")
            [ -z "$path" ] || packages="$packages $(package_of "$path")"
        done
    fi
    [ -z "$package_file" ] || packages="$packages $(package_of "$package_file")"
    # shellcheck disable=SC2086 # one package a word
    packages=$(printf '%s\n' $packages | awk '!seen[$0]++')
    [ -n "$packages" ] || fail "$title: nothing linked and no package file"
    first=$(echo "$packages" | head -n 1)
    copyright=/usr/share/doc/${first%%:*}/copyright
    [ -f "$copyright" ] || fail "$copyright is missing"
    : >"$work/built"
    : >"$work/origins"
    for p in $packages; do
        dpkg-query -W -f='${Version}\t${source:Package} ${source:Version}\n' "$p" \
            >"$work/package-info" || fail "dpkg knows no package $p"
        IFS="$tab" read -r installed origin <"$work/package-info"
        [ -s "$work/built" ] || heading="$count. $title $(upstream "$installed")"
        echo "$p $installed" >>"$work/built"
        grep -qxF "$origin" "$work/origins" || echo "$origin" >>"$work/origins"
    done
    [ "$(wc -l <"$work/built")" -eq 1 ] && kind="package" || kind="packages"
    sed -i "1s/^/Debian $kind /" "$work/built"
    [ "$(wc -l <"$work/origins")" -eq 1 ] && kind="package" || kind="packages"
    sed -i "1s/^/Debian source $kind /" "$work/origins"
    echo "  $heading" >>"$work/contents"

    {
        printf '\n%s\n%s\n%s\n\n' "$rule" "$heading" "$rule"
        if [ -n "$linked" ]; then
            # shellcheck disable=SC2028 # the backslashes are the text
            echo "Inside:       the plug-in, Jestomat.vst3\\Contents\\x86_64-win\\Jestomat.vst3"
            # shellcheck disable=SC2086,SC2116 # the words of a list on one line
            echo "Linked from:  $(echo $linked)"
        fi
        if [ -n "$parts" ]; then
            echo "Inside:       the installer Jestomat-$version-win64-setup.exe and its uninstaller"
            echo "Parts:        $parts"
        fi
        [ -z "$also" ] || wrapped "Also in:      " "$also"
        wrapped_lines "Built from:   " "$work/built"
        wrapped_lines "Source:       " "$work/origins"
        if [ -n "$dep5" ]; then
            : >"$work/entry-sources"
            if [ "$dep5" = debug-info ]; then
                for f in $linked; do debug_sources "$f" "$work/entry-sources"; done
            else
                # shellcheck disable=SC2086 # one file a word
                printf '%s\n' $dep5 >"$work/entry-sources"
            fi
            dep5_notices "$copyright" "$work/entry-sources" >"$work/notices"
            sed -n 's/^--- //p' "$work/notices" | awk '!seen[$0]++' >"$work/licences"
            wrapped_lines "Licence:      " "$work/licences"
            echo
            echo "Copyright and licence texts, from the package's copyright file:"
            echo
            cat "$work/notices"
        else
            echo "Licence:      $licence"
            [ -z "$notes" ] || echo "$notes" | fold -s -w 90 | sed 's/ *$//'
            echo
            echo "Copyright, from the package's copyright file:"
            echo
            while IFS="$tab" read -r start end; do
                block "$copyright" "$start" "$end"
            done <"$work/copyright-blocks"
            while IFS="$tab" read -r start end; do
                echo
                block "$copyright" "$start" "$end"
            done <"$work/text-blocks"
            echo
        fi
    } >>"$work/entries"
}

component() {
    write_entry
    title=$1
    linked=""
    parts=""
    package_file=""
    licence=""
    dep5=""
    also=""
    notes=""
    : >"$work/copyright-blocks"
    : >"$work/text-blocks"
}
linked() {
    linked="$linked $*"
    all_linked="$all_linked $*"
}
installer_parts() { parts=$1; }
package_file() { package_file=$1; }
licence() { licence=$1; }
copyright_from() { printf '%s\t%s\n' "$1" "$2" >>"$work/copyright-blocks"; }
text_from() { printf '%s\t%s\n' "$1" "$2" >>"$work/text-blocks"; }
sources() { dep5="$dep5 $*"; }
sources_from_debug_info() { dep5=debug-info; }
also_in() { also=$1; }
note() { notes=$1; }

rule="=========================================================================================="
all_linked=""
# shellcheck source=SCRIPTDIR/components.sh
. "$here/components.sh"
write_entry
# No package ships code without its notice: a library or object that gave the plug-in code and
# that no entry names stops the build.
missing=$(cut -f1 "$work/inputs" | sed 's#.*/##' | sort -u | while read -r f; do
    case " $all_linked " in
    *" $f "*) ;;
    *) echo "$f" ;;
    esac
done)
# shellcheck disable=SC2086,SC2116 # the words of a list on one line
[ -z "$missing" ] || fail "no third-party notice for $(echo $missing), which gave the plug-in" \
    "code: add an entry naming it to packaging/third-party/components.sh"

{
    cat <<EOF
Jestomat $version: third-party code in the packages

Besides Jestomat's own code and Steinberg's VST 3 SDK (see NOTICE.txt), Jestomat's packages
hold code of the components below, as Debian 12 builds them. Each entry gives the component's
name and version, where it is inside the packages, its licence, its copyright lines, the texts
that its licence asks every copy to reproduce, and where its source is.

The plug-in links them statically: "Linked from" names the libraries and objects that gave it
code. The installer and the uninstaller it writes are NSIS programs: "Parts" names what NSIS
puts into them.

EOF
    cat "$work/contents"
    cat "$work/entries"
} | sed 's/$/\r/' >"$output.new"
mv "$output.new" "$output"
