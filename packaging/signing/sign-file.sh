#!/bin/sh
# Gives a Windows program or DLL its Authenticode signature, in place:
#   sign-file.sh CONFIG NAME FILE
# CONFIG is the build's signing configuration (written by cmake/Signing.cmake; it names the key
# material and the file that holds the PIN or password, never the secret itself). NAME is the
# file's published name (Jestomat.vst3, Uninstall.exe, Jestomat-<version>-win64-setup.exe); its
# signature is NAME.p7s, a DER-encoded PKCS #7 SignedData.
#   mode=sign    signs FILE with osslsigncode: SHA-256, the program's name and URL, and an
#                RFC 3161 time stamp when a server is configured. osslsigncode reads the PIN or
#                password from its file itself, so that it is on no command line.
#   mode=attach  attaches the published signature NAME.p7s instead, and only if it was made for
#                exactly these bytes.
# Either way the signature is then written, detached, into the configured output folder.
# Every setting reaches osslsigncode as one argument; none goes through a shell.
# On failure FILE is removed, so that no unsigned or wrongly signed file stays behind for the
# next build to take as finished.
set -u
config=$1
name=$2
file=$3

fail() {
    echo "Signing $name: $*" >&2
    if [ -s "${work:-}/log" ]; then
        sed 's/^/  | /' "$work/log" >&2
    fi
    rm -f "$file"
    exit 1
}

setting() { sed -n "s/^$1=//p" "$config" | head -n 1; }
mode=$(setting mode)
ossl=$(setting osslsigncode)
out=$(setting signatures_out)
case $name in
*/* | "" | .*) fail "unexpected name '$name'" ;;
esac
[ -f "$file" ] || fail "$file does not exist"

work=$(mktemp -d) || fail "cannot make a scratch folder"
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# osslsigncode extracts a signature as DER, or in older versions (Debian 12's 2.5) as the
# certificate table's entry: an 8-byte WIN_CERTIFICATE header (the entry's length in 4 bytes,
# revision 0x0200 and type 0x0002, PKCS #7 SignedData, in 2 bytes each, all little-endian) before
# the DER, and zeros after it up to the table's 8-byte alignment. Each form is told by its own
# header, not by the first byte: the entry's is its length's low byte, a multiple of 8 that can be
# 0x30 as well, the DER SEQUENCE's tag. The published form is the DER alone.
bytes() { od -An -tu1 -j "$2" -N "$3" "$1"; }
file_size() { echo $(($(wc -c <"$1"))); }
# der_at FILE OFFSET: the length of the DER SEQUENCE at OFFSET, its header with it, if it ends
# where FILE ends or fewer than 8 zero bytes before.
der_at() {
    source=$1 at=$2 total=$(file_size "$1")
    # shellcheck disable=SC2046 # one argument per byte
    set -- "$1" $(bytes "$1" "$2" 6)
    [ "${2:-}" = 48 ] && [ -n "${3:-}" ] || return 1
    if [ "$3" -lt 128 ]; then
        size=$((2 + $3))
    else
        count=$(($3 - 128)) size=0 i=0
        [ $count -ge 1 ] && [ $count -le 4 ] && [ $# -ge $((3 + count)) ] || return 1
        shift 3
        while [ $i -lt $count ]; do
            size=$((size * 256 + $1))
            shift
            i=$((i + 1))
        done
        size=$((2 + count + size))
    fi
    rest=$((total - at - size))
    [ $rest -ge 0 ] && [ $rest -lt 8 ] || return 1
    [ $rest -eq 0 ] || [ -z "$(tail -c $rest "$source" | od -An -tu1 | tr -d ' 0\n')" ] || return 1
    echo $size
}
# to_der EXTRACTED DER: DER is the signature that EXTRACTED holds in either form.
to_der() {
    # shellcheck disable=SC2046 # one argument per byte
    set -- "$1" "$2" $(bytes "$1" 0 8)
    if [ $# -eq 10 ] && [ "$7 $8 $9 ${10}" = "0 2 2 0" ] &&
        [ $(($3 + ($4 << 8) + ($5 << 16) + ($6 << 24))) -eq "$(file_size "$1")" ]; then
        size=$(der_at "$1" 8) && tail -c +9 "$1" | head -c "$size" >"$2"
    else
        size=$(der_at "$1" 0) && head -c "$size" "$1" >"$2"
    fi
}
# The certificate-table form of a DER signature, for versions that attach only that form.
# shellcheck disable=SC2059 # the format is made of the bytes' octal escapes
le32() {
    printf "\\$(printf %03o $(($1 & 255)))\\$(printf %03o $(($1 >> 8 & 255)))"
    printf "\\$(printf %03o $(($1 >> 16 & 255)))\\$(printf %03o $(($1 >> 24 & 255)))"
}
to_certificate_entry() {
    size=$(wc -c <"$1")
    { le32 $((size + 8)) && printf '\000\002\002\000' && cat "$1"; } >"$2"
}

# attach UNSIGNED SIGNATURE OUTPUT: OUTPUT is UNSIGNED with SIGNATURE (DER) attached, exactly.
# osslsigncode's own status also reflects whether it trusts the certificate chain, which the
# build machine need not: what counts is checked here instead.
attach() {
    rm -f "$3"
    "$ossl" attach-signature -sigin "$2" -in "$1" -out "$3" >>"$work/log" 2>&1
    if [ ! -s "$3" ]; then
        to_certificate_entry "$2" "$work/entry"
        rm -f "$3"
        "$ossl" attach-signature -sigin "$work/entry" -in "$1" -out "$3" >>"$work/log" 2>&1
    fi
    [ -s "$3" ] || return 1
    rm -f "$work/back" "$work/back.der"
    "$ossl" extract-signature -in "$3" -out "$work/back" >>"$work/log" 2>&1 &&
        to_der "$work/back" "$work/back.der" && cmp -s "$2" "$work/back.der"
}

# digests FILE: the digest that FILE's signature signs and the digest of FILE itself, as
# osslsigncode verify reports them; they are equal when the signature was made for these bytes.
digests() {
    options=""
    if "$ossl" verify --help 2>&1 | grep -q -- -ignore-cdp; then
        options=-ignore-cdp
    fi
    "$ossl" verify $options -in "$1" >"$work/verify" 2>&1
    signed=$(sed -n 's/^Current message digest *: *\([0-9A-Fa-f]*\).*/\1/p' "$work/verify")
    actual=$(sed -n 's/^Calculated message digest *: *\([0-9A-Fa-f]*\).*/\1/p' "$work/verify")
    [ -n "$signed" ] && [ -n "$actual" ] || {
        cat "$work/verify" >>"$work/log"
        fail "osslsigncode verify reports no message digests for $file"
    }
}

case $mode in
sign)
    pkcs12=$(setting pkcs12)
    timestamp_url=$(setting timestamp_url)
    set -- sign -h sha256 -n "$(setting description)" -i "$(setting url)"
    if [ -n "$pkcs12" ]; then
        set -- "$@" -pkcs12 "$pkcs12"
    else
        set -- "$@" -pkcs11module "$(setting pkcs11_module)" -certs "$(setting certs)" \
            -key "$(setting key)"
    fi
    set -- "$@" -readpass "$(setting password_file)"
    if [ -n "$timestamp_url" ]; then
        set -- "$@" -ts "$timestamp_url"
    fi
    "$ossl" "$@" -in "$file" -out "$work/signed" >>"$work/log" 2>&1 && [ -s "$work/signed" ] ||
        fail "osslsigncode could not sign $file"
    "$ossl" extract-signature -in "$work/signed" -out "$work/extracted" >>"$work/log" 2>&1 &&
        to_der "$work/extracted" "$work/signature" ||
        fail "osslsigncode could not extract the signature it made"
    # What users will do with the published signature must give these very bytes.
    attach "$file" "$work/signature" "$work/again" && cmp -s "$work/again" "$work/signed" ||
        fail "the signature, attached to the unsigned file again, does not give the signed file"
    digests "$work/signed"
    [ "$signed" = "$actual" ] || fail "the signed file's digest $actual is not the signed $signed"
    done="Signed $name (Authenticode, SHA-256${timestamp_url:+, time-stamped by $timestamp_url})"
    ;;
attach)
    published=$(setting signatures_in)/$name.p7s
    [ -f "$published" ] || fail "no published signature $published"
    to_der "$published" "$work/signature" || fail "$published is not a DER-encoded signature"
    attach "$file" "$work/signature" "$work/signed" ||
        fail "osslsigncode could not attach $published to $file"
    digests "$work/signed"
    if [ "$signed" != "$actual" ]; then
        # A plain verdict: osslsigncode's own report would only bury it.
        : >"$work/log"
        fail "$published was made for other bytes than $file (it signs the digest $signed," \
            "this build's file has $actual): the signatures belong to another commit or" \
            "another build, and this file is removed rather than left unsigned"
    fi
    done="Attached the published signature $published to $name"
    ;;
*)
    fail "the configuration $config has no mode sign or attach"
    ;;
esac

mkdir -p "$out" && cp "$work/signature" "$out/$name.p7s" ||
    fail "cannot write the signature into $out"
# Written in place, so that the file keeps its permissions.
cat "$work/signed" >"$file" || fail "cannot write $file"
echo "$done"
