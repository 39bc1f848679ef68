#!/bin/sh
# The signing step (packaging/signing/sign-file.sh) at every size of signature that matters, with
# the machine's osslsigncode and with Debian 12's own, 2.5, which extracts a signature as the PE
# certificate table's entry rather than as the DER alone.
#   sign-file-test.sh SIGN_SCRIPT PE WORK
# PE is an unsigned Windows module of the build; WORK is this test's folder, which keeps the
# unpacked osslsigncode 2.5 for the next run. A throwaway certificate in a PKCS #12 file signs.
# The entry is 8 bytes of header and the signature, padded to a multiple of 8, so its length's low
# byte takes 32 values: the program's address (inside the signed attributes) is lengthened until
# the signature's table has each of them, with 0 to 7 bytes of padding. At each size, each version
#  - signs a copy of PE, which then holds exactly the published signature, the DER alone, and
#  - attaches that published signature, with each version, to another copy, which gives the
#    signed file byte for byte.
# Then published signatures of other shapes: padded, as the table's entry, cut or longer.
# When osslsigncode 2.5 can be had neither as the machine's nor from Debian 12's package (apt-get
# download), its half is left out and the test reports itself skipped (exit code 77).
set -u
script=$1
pe=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/checks.sh
. "$here/checks.sh"

run=$work/run
rm -rf "$run"
mkdir -p "$run"
if [ ! -f "$pe" ]; then
    echo "FAIL: $pe does not exist"
    exit 1
fi

version_of() { "$1" --version 2>/dev/null | sed -n '1s/^osslsigncode \([0-9][0-9.]*\).*/\1/p'; }
machine=$(command -v osslsigncode) || {
    echo "FAIL: osslsigncode is not installed (scripts/setup.sh installs it)"
    exit 1
}
machine_version=$(version_of "$machine")
debian=$work/osslsigncode-2.5/usr/bin/osslsigncode
missing=""
if [ "$machine_version" = 2.5 ]; then
    debian=$machine
elif [ "$(version_of "$debian")" != 2.5 ]; then
    rm -rf "$work/osslsigncode-2.5" "$work/download"
    mkdir -p "$work/download"
    # Debian 12's own version, whatever its Debian revision.
    package=$(apt-cache madison osslsigncode 2>/dev/null |
        awk -F'|' '$2 ~ /^ *2\.5-/ { gsub(/ /, "", $2); print $2; exit }')
    (cd "$work/download" && apt-get download "osslsigncode=${package:-2.5-4}" &&
        dpkg -x osslsigncode_*.deb "$work/osslsigncode-2.5") >"$work/download.log" 2>&1
    if [ "$(version_of "$debian")" != 2.5 ]; then
        sed 's/^/  | /' "$work/download.log"
        missing="the machine has osslsigncode $machine_version, and Debian 12's 2.5 could not be"
        missing="$missing downloaded (apt-get download osslsigncode=${package:-2.5-4}) and unpacked"
    fi
fi
tools=machine
if [ -z "$missing" ] && [ "$debian" != "$machine" ]; then
    tools="machine debian"
fi
tool() { if [ "$1" = machine ]; then echo "$machine"; else echo "$debian"; fi; }
label() { version_of "$(tool "$1")"; }
for which in $tools; do
    echo "osslsigncode $(label "$which"): $(tool "$which")"
done

password=$(od -An -tx1 -N12 /dev/urandom | tr -d ' \n')
(umask 077 && printf '%s\n' "$password" >"$run/password")
if ! {
    openssl req -x509 -newkey rsa:2048 -nodes -keyout "$run/signer.key" -out "$run/signer.pem" \
        -days 30 -subj "/CN=Zanyforge test signer/O=Zanyforge" \
        -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" &&
        openssl pkcs12 -export -inkey "$run/signer.key" -in "$run/signer.pem" \
            -passout "file:$run/password" -out "$run/signer.p12"
} >"$run/material.log" 2>&1; then
    tail -n 20 "$run/material.log"
    echo "FAIL: the test's key and certificate"
    exit 1
fi

# The PE file's numbers, little-endian.
number() {
    # shellcheck disable=SC2046 # one argument per byte
    set -- $(od -An -tu1 -j "$2" -N "$3" "$1")
    value=0 bits=0
    for byte; do
        value=$((value + (byte << bits)))
        bits=$((bits + 8))
    done
    echo $value
}
# table FILE: the offset and the length of FILE's certificate table (the fifth data directory).
table() {
    header=$(number "$1" 60 4)
    directories=$((header + 24 + 96))
    [ "$(number "$1" $((header + 24)) 2)" -ne 523 ] || directories=$((header + 24 + 112))
    echo "$(number "$1" $((directories + 32)) 4) $(number "$1" $((directories + 36)) 4)"
}
# measure FILE: sets offset, length (the table's, a multiple of 8), signature (the DER's length,
# from its own header, 30 82 and two bytes) and padding.
measure() {
    file=$1
    # shellcheck disable=SC2046 # one argument per number
    set -- $(table "$file")
    offset=$1 length=$2
    # shellcheck disable=SC2046 # one argument per byte
    set -- $(od -An -tu1 -j $((offset + 8)) -N4 "$file")
    [ "${1:-}" = 48 ] && [ "${2:-}" = 130 ] || return 1
    signature=$((4 + $3 * 256 + $4))
    padding=$((length - 8 - signature))
}
# in_table SIGNED DER: DER is the signature in SIGNED's certificate table, exactly.
in_table() {
    measure "$1" && [ "$(wc -c <"$2")" -eq "$signature" ] &&
        tail -c +$((offset + 8 + 1)) "$1" | head -c "$signature" | cmp -s - "$2"
}

base=https://zanyforge.example/
# url N: the program's address, N characters after the base.
url() { printf "%s%s" "$base" "$(printf "%$1s" "" | tr ' ' x)"; }
# probe WHICH N: signs PE with that version and address directly and measures the signature.
probe() {
    file=$run/probe.dll
    rm -f "$file"
    "$(tool "$1")" sign -h sha256 -n Jestomat -i "$(url "$2")" -pkcs12 "$run/signer.p12" \
        -readpass "$run/password" -in "$pe" -out "$file" >"$run/probe.log" 2>&1
    [ -s "$file" ] && measure "$file"
}
# size WHICH TARGET: the address length (in n) that gives a signature of TARGET bytes, from the
# last probe (n, signature); the signature grows by a byte a character, and by one more where a
# length in its header needs another byte, so a size can be skipped.
size() {
    tries=0
    while [ $tries -lt 4 ]; do
        n=$((n + $2 - signature))
        [ "$n" -ge 0 ] || n=0
        probe "$1" "$n" || return 1
        [ "$signature" -ne "$2" ] || return 0
        tries=$((tries + 1))
    done
    return 1
}
# configuration FILE MODE SIGNATURES_IN SIGNATURES_OUT WHICH N
configuration() {
    printf '%s\n' "mode=$2" "osslsigncode=$(tool "$5")" "description=Jestomat" "url=$(url "$6")" \
        "pkcs12=$run/signer.p12" "pkcs11_module=" "key=" "certs=" "password_file=$run/password" \
        "timestamp_url=" "signatures_in=$3" "signatures_out=$4" >"$1"
}
# signs DIR WHICH N: sign-file.sh signs DIR/signed.dll, which then holds the signature that it
# publishes as DIR/out/Jestomat.vst3.p7s.
signs() {
    cp "$pe" "$1/signed.dll"
    configuration "$1/sign.conf" sign "" "$1/out" "$2" "$3"
    sh "$script" "$1/sign.conf" Jestomat.vst3 "$1/signed.dll" >"$1/sign.log" 2>&1 || {
        sed 's/^/  | /' "$1/sign.log" | head -n 8
        return 1
    }
    in_table "$1/signed.dll" "$1/out/Jestomat.vst3.p7s" ||
        { echo "  the published signature is not the one in the signed file's table"; return 1; }
}
# attaches DIR WHICH: sign-file.sh attaches the published signature with that version to a copy of
# PE, which gives the signed file, and publishes the same signature again.
attaches() {
    cp "$pe" "$1/attached-$2.dll"
    configuration "$1/attach-$2.conf" attach "$1/out" "$1/out-$2" "$2" 0
    sh "$script" "$1/attach-$2.conf" Jestomat.vst3 "$1/attached-$2.dll" \
        >"$1/attach-$2.log" 2>&1 || {
        sed 's/^/  | /' "$1/attach-$2.log" | head -n 8
        return 1
    }
    cmp "$1/attached-$2.dll" "$1/signed.dll" &&
        cmp "$1/out-$2/Jestomat.vst3.p7s" "$1/out/Jestomat.vst3.p7s"
}
hex() { printf '0x%02x' $(($1 % 256)); }

for which in $tools; do
    version=$(label "$which")
    echo "== Signed with osslsigncode $version =="
    n=16
    if ! probe "$which" $n; then
        tail -n 20 "$run/probe.log"
        echo "FAIL: osslsigncode $version does not sign $pe"
        failed=$((failed + 1))
        continue
    fi
    first=$length
    lows="" failing=""
    k=0
    while [ $k -lt 32 ]; do
        # The k-th table length from the first, by the low byte; padding k mod 8 where it can be.
        want=$((first + (8 * k - first % 256 + 256) % 256))
        pad=$((k % 8))
        if ! size "$which" $((want - 8 - pad)); then
            # Skipped: one byte more padding, or less.
            [ $pad -lt 7 ] && pad=$((pad + 1)) || pad=$((pad - 1))
            size "$which" $((want - 8 - pad))
        fi
        dir=$run/$which-$k
        mkdir -p "$dir"
        what="osslsigncode $version, table $length bytes ($(hex "$length")): signature"
        what="$what $signature bytes + $padding of padding, address $((${#base} + n)) characters"
        lows="$lows $(hex "$length")"
        before=$failed
        check "$what: signs" signs "$dir" "$which" "$n"
        if [ $failed -eq $before ]; then
            for other in $tools; do
                check "  ... attached again by osslsigncode $(label "$other")" \
                    attaches "$dir" "$other"
            done
        fi
        [ $failed -eq $before ] || failing="$failing $(hex "$length")"
        k=$((k + 1))
    done
    # shellcheck disable=SC2086 # one length a word
    check "osslsigncode $version: the tables' lengths took all 32 low bytes" \
        test "$(printf '%s\n' $lows | sort -u | wc -l)" -eq 32
    echo "osslsigncode $version's signatures, signing or attaching, failed at the low" \
        "bytes:${failing:- none}"
done

echo "== Published signatures in other shapes, attached by osslsigncode $machine_version =="
# The signature of the machine's case 6, whose table length's low byte is 0x30, the DER's tag.
dir=$run/machine-6
der=$dir/out/Jestomat.vst3.p7s
# shape NAME: the published signature, changed, in DIR/NAME/Jestomat.vst3.p7s.
shape() {
    mkdir -p "$dir/$1"
    case $1 in
    padded) cat "$der" && printf '\000\000\000\000\000\000\000' ;;
    entry) measure "$dir/signed.dll" && tail -c +$((offset + 1)) "$file" | head -c "$length" ;;
    cut) head -c $(($(wc -c <"$der") - 1)) "$der" ;;
    longer) cat "$der" && printf '\000\000\000\000\000\000\000\000' ;;
    trailing) cat "$der" && printf x ;;
    esac >"$dir/$1/Jestomat.vst3.p7s"
}
# attach_shape NAME: sign-file.sh attaches that signature to a copy of PE.
attach_shape() {
    shape "$1" || return 1
    cp "$pe" "$dir/attached-$1.dll"
    configuration "$dir/attach-$1.conf" attach "$dir/$1" "$dir/out-$1" machine 0
    sh "$script" "$dir/attach-$1.conf" Jestomat.vst3 "$dir/attached-$1.dll" \
        >"$dir/attach-$1.log" 2>&1
}
attached() {
    attach_shape "$1" || { sed 's/^/  | /' "$dir/attach-$1.log" | head -n 8; return 1; }
    cmp "$dir/attached-$1.dll" "$dir/signed.dll"
}
refused() {
    if attach_shape "$1"; then
        echo "  attached"
        return 1
    fi
    sed 's/^/  | /' "$dir/attach-$1.log" | head -n 2
    says "$dir/attach-$1.log" "is not a DER-encoded signature" && test ! -e "$dir/attached-$1.dll"
}
check "the DER with 7 zero bytes of padding attaches, giving the signed file" attached padded
check "the table's entry (as osslsigncode 2.5 extracts it) attaches, giving the signed file" \
    attached entry
check "the DER short of its last byte is refused, and the file removed" refused cut
check "the DER with 8 zero bytes after it is refused, and the file removed" refused longer
check "the DER with a byte other than zero after it is refused, and the file removed" \
    refused trailing

checks_summary || exit 1
if [ -n "$missing" ]; then
    echo "SKIPPED (osslsigncode 2.5): $missing; only $machine_version was tested"
    exit 77
fi
