#!/bin/sh
# Signed releases, built in the two build folders that reproducible_artefacts leaves behind (the
# CTest fixture release_builds). Signing changes only the plug-in's link and the packages, so each
# configuration below links the DLL again and packs again, and compiles nothing.
#   signed-release-test.sh WORK VERSION VALIDATOR
# WORK is that test's folder: checkout/, the commit under test, built in first/, and the source
# package made from it, unpacked in unpacked-source/Jestomat-VERSION/ and built in
# second-build-folder/. VALIDATOR is Steinberg's validator from the main build.
# What is trusted or secret is made here and thrown away: a CA with a code-signing and a
# time-stamping certificate, a PKCS #12 file and a SoftHSM2 token with a key of its own, a random
# password and PIN, and an RFC 3161 time-stamp responder on 127.0.0.1.
#  1. The checkout signed with the PKCS #12 file and time-stamped: the DLL (in the bundle, the zip
#     and the installer), the installer and the uninstaller it writes under Wine verify against
#     the test CA with their time stamps; Steinberg's validator passes; SHA256SUMS, the notice and
#     the source package; the password nowhere.
#  2. The same with the token, without time stamps; the PIN nowhere.
#  3. The unpacked source package in attach mode with the signatures published in 1: the same
#     zip, installer and signatures, byte for byte.
#  4. Signatures of another commit or of a changed file: the build fails and leaves no package.
#  5. Half-given configurations fail at configure time, each with one message.
#  6. No signing option again: the unsigned packages of before, byte for byte.
set -u
work=$1
version=$2
validator=$3
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

# shellcheck source=SCRIPTDIR/checks.sh
. "$here/checks.sh"
# shellcheck source=SCRIPTDIR/release-builds.sh
. "$here/release-builds.sh"
scratch=$work/signing
material=$scratch/material

for needed in "$first/$dll" "$first/$zip" "$first/$setup" "$first/$src" "$second/$zip" \
    "$unpacked/CMakeLists.txt"; do
    if [ ! -e "$needed" ]; then
        echo "FAIL: $needed is missing: this test builds on what reproducible_artefacts leaves"
        exit 1
    fi
done

responder=""
sampler=""
finish() {
    [ -z "$sampler" ] || { touch "$scratch/stop-sampling" && wait "$sampler"; }
    [ -z "$responder" ] || { kill "$responder" && wait "$responder"; } 2>/dev/null
    if [ -d "$prefix" ]; then
        WINEPREFIX=$prefix timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null
    fi
}
trap finish EXIT
trap 'exit 1' INT TERM
rm -rf "$scratch"
mkdir -p "$material"

echo "== Throwaway keys, certificates and a time-stamp responder =="
random() { od -An -tx1 -N12 /dev/urandom | tr -d ' \n'; }
password=$(random)
pin=$(random)
(umask 077 && printf '%s\n' "$password" >"$material/password" && printf '%s\n' "$pin" >"$material/pin")
# certificate NAME SUBJECT EXTENDED_KEY_USAGE: a key and a certificate from the test CA.
certificate() {
    openssl req -newkey rsa:2048 -nodes -keyout "$material/$1.key" -out "$material/$1.csr" \
        -subj "$2" &&
        printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n%s\n' \
            "extendedKeyUsage=$3" >"$material/$1.ext" &&
        openssl x509 -req -in "$material/$1.csr" -CA "$material/ca.pem" \
            -CAkey "$material/ca.key" -CAcreateserial -days 30 -extfile "$material/$1.ext" \
            -out "$material/$1.pem"
}
make_material() {
    openssl req -x509 -newkey rsa:2048 -nodes -keyout "$material/ca.key" -out "$material/ca.pem" \
        -days 30 -subj "/CN=Jestomat test CA" -addext "basicConstraints=critical,CA:TRUE" \
        -addext "keyUsage=critical,keyCertSign,cRLSign" &&
        certificate signer "/CN=Zanyforge test signer/O=Zanyforge" codeSigning &&
        certificate token "/CN=Zanyforge test token/O=Zanyforge" codeSigning &&
        certificate tsa "/CN=Jestomat test time-stamp authority" critical,timeStamping &&
        openssl pkcs12 -export -inkey "$material/signer.key" -in "$material/signer.pem" \
            -certfile "$material/ca.pem" -passout "file:$material/password" \
            -out "$material/signer.p12" &&
        cat "$material/token.pem" "$material/ca.pem" >"$material/token-chain.pem" &&
        make_token && make_responder
}
# A SoftHSM2 token of this test's own (SOFTHSM2_CONF reaches osslsigncode through the build).
module=$(dpkg -L libsofthsm2 2>/dev/null | grep '/libsofthsm2\.so$' | head -n 1)
key_uri="pkcs11:token=jestomat-test;object=signer;type=private"
export SOFTHSM2_CONF="$material/softhsm2.conf"
make_token() {
    mkdir -p "$material/tokens" &&
        printf 'directories.tokendir = %s\nobjectstore.backend = file\nlog.level = ERROR\n' \
            "$material/tokens" >"$SOFTHSM2_CONF" &&
        softhsm2-util --init-token --free --label jestomat-test --pin "$pin" \
            --so-pin "$(random)" &&
        openssl pkcs8 -topk8 -nocrypt -in "$material/token.key" -out "$material/token.p8" &&
        softhsm2-util --import "$material/token.p8" --token jestomat-test --label signer \
            --id 01 --pin "$pin"
}
make_responder() {
    echo 01 >"$material/tsa-serial" &&
        cat >"$material/tsa.cnf" <<EOF
[ tsa ]
default_tsa = test_tsa
[ test_tsa ]
serial = $material/tsa-serial
signer_cert = $material/tsa.pem
certs = $material/ca.pem
signer_key = $material/tsa.key
signer_digest = sha256
default_policy = 1.3.6.1.4.1.4146.2.3
digests = sha256, sha384, sha512
accuracy = secs:1
ess_cert_id_alg = sha256
EOF
}
if ! make_material >"$scratch/material.log" 2>&1 || [ -z "$module" ]; then
    tail -n 20 "$scratch/material.log"
    echo "FAIL: the test's keys, certificates and token (SoftHSM2 module: '${module:-none}')"
    exit 1
fi
python3 "$here/tsa-responder.py" "$material/tsa.cnf" "$scratch/tsa-port" \
    2>"$scratch/tsa.log" &
responder=$!
i=0
while [ ! -s "$scratch/tsa-port" ] && [ $i -lt 300 ]; do sleep 0.1 && i=$((i + 1)); done
timestamp_url="http://127.0.0.1:$(cat "$scratch/tsa-port" 2>/dev/null)/"
check "the time-stamp responder listens on $timestamp_url" test -s "$scratch/tsa-port"

# The build calls osslsigncode through this wrapper, which keeps every command line it is given.
real_osslsigncode=$(command -v osslsigncode)
cat >"$scratch/osslsigncode" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$scratch/osslsigncode-command-lines"
exec "$real_osslsigncode" "\$@"
EOF
chmod +x "$scratch/osslsigncode"
touch "$scratch/osslsigncode-command-lines"
"$real_osslsigncode" --version 2>&1 | head -n 1 | sed 's/^/osslsigncode: /'

# configure SOURCE FOLDER LOG [OPTIONS...]: the folder configured with no signing option but
# OPTIONS (a configuration keeps its cache's values otherwise).
configure() {
    source=$1 folder=$2 log=$3
    shift 3
    cmake -S "$source" -B "$folder" -DJESTOMAT_SIGN_PKCS12= -DJESTOMAT_SIGN_PKCS11_MODULE= \
        -DJESTOMAT_SIGN_KEY= -DJESTOMAT_SIGN_CERTS= -DJESTOMAT_SIGN_PASSWORD_FILE= \
        -DJESTOMAT_SIGN_TIMESTAMP_URL= -DJESTOMAT_SIGNATURES= \
        -DJESTOMAT_OSSLSIGNCODE="$scratch/osslsigncode" "$@" >"$log" 2>&1
}
# release SOURCE FOLDER LOG [OPTIONS...]: configures and builds the packages; the output goes to
# LOG, and every command line seen meanwhile to LOG.ps.
release() {
    log=$3
    rm -f "$scratch/stop-sampling"
    while [ ! -e "$scratch/stop-sampling" ]; do
        ps -ww -eo args 2>/dev/null
        sleep 0.05
    done >"$log.ps" &
    sampler=$!
    start=$(date +%s)
    configure "$@" && cmake --build "$2" -j2 --target checksums >>"$log" 2>&1
    status=$?
    touch "$scratch/stop-sampling"
    wait "$sampler"
    sampler=""
    echo "built in $2 in $(($(date +%s) - start)) s (exit code $status)"
    return $status
}
must_release() {
    release "$@" || {
        tail -n 40 "$3"
        echo "FAIL: building the packages in $2"
        exit 1
    }
}

osslsigncode_verify() {
    "$real_osslsigncode" verify -CAfile "$material/ca.pem" -TSA-CAfile "$material/ca.pem" \
        -in "$1" >"$scratch/verify.log" 2>&1
}
# verifies FILE with|without: FILE's signature verifies against the test CA, with or without a
# time stamp that verifies too. Prints osslsigncode's summary.
verifies() {
    osslsigncode_verify "$1" && grep -q '^Succeeded' "$scratch/verify.log" || {
        tail -n 20 "$scratch/verify.log" | sed 's/^/  | /'
        return 1
    }
    grep -E 'Signature verification|Timestamp (time|Server)|signature is timestamped|Timestamp is not|^Succeeded' \
        "$scratch/verify.log" | tr -d '\t' | sed 's/^/  | /'
    if [ "$2" = with ]; then
        grep -q 'Timestamp Server Signature verification: ok' "$scratch/verify.log"
    else
        grep -q 'Timestamp is not available' "$scratch/verify.log"
    fi
}
unsigned() { ! "$real_osslsigncode" extract-signature -in "$1" -out "$scratch/none.p7s" >/dev/null 2>&1; }
# unpack FOLDER: the zip, the installer's payload (7-Zip), the source package and the signatures
# of FOLDER's packages, into FOLDER.unpacked.
unpack() {
    rm -rf "$1.unpacked"
    mkdir -p "$1.unpacked/zip" "$1.unpacked/installer" "$1.unpacked/source"
    (cd "$1.unpacked/zip" && cmake -E tar xf "$1/$zip") &&
        7zz x -y -o"$1.unpacked/installer" "$1/$setup" >/dev/null &&
        tar -C "$1.unpacked/source" -xJf "$1/$src" &&
        if [ -e "$1/$signatures.tar.xz" ]; then
            tar -C "$1.unpacked" -xJf "$1/$signatures.tar.xz"
        fi
}
payload_dll() { find "$1.unpacked/installer" -path '*/x86_64-win/Jestomat.vst3' | head -n 1; }
# The installer run silently under Wine, and the uninstaller it wrote.
uninstaller="$prefix/drive_c/Program Files/Zanyforge/Jestomat/Uninstall.exe"
installed_dll="$prefix/drive_c/Program Files/Common Files/VST3/$dll"
install() {
    rm -f "$uninstaller"
    "$root/scripts/wine-run.sh" "$prefix" "$1" /S >"$scratch/install.log" 2>&1 &&
        test -f "$uninstaller"
}
# holds SECRET PATH...: lists the files under PATH that hold SECRET as text; holds_utf16, those
# that hold it as UTF-16, as Windows programs and their resources keep strings.
holds() {
    secret=$1
    shift
    grep -r -a -l -F -e "$secret" "$@" 2>/dev/null
}
holds_utf16() {
    secret=$1
    shift
    find "$@" -type f -print0 | xargs -0 -r strings -a -el -f | grep -F -e "$secret" |
        sed 's/: .*/ (UTF-16)/' | sort -u
}
# nowhere SECRET PATH...: SECRET is under PATH in neither form.
nowhere() {
    found=$( { holds "$@"; holds_utf16 "$@"; } | head -n 5)
    [ -z "$found" ] || { echo "$found" | sed 's/^/  found in /'; return 1; }
}
says_not() { ! flat "$1" | grep -qF -- "$2"; }

saved=$scratch/unsigned
mkdir -p "$saved"
for f in "$dll" "$zip" "$setup" "$src" SHA256SUMS Jestomat.vst3/Contents/Resources/NOTICE.txt; do
    cp "$first/$f" "$saved/$(basename "$f")"
done

echo "== 1. The checkout signed with a PKCS #12 file, time-stamped =="
log=$scratch/pkcs12.log
lines_before=$(wc -l <"$scratch/osslsigncode-command-lines")
must_release "$checkout" "$first" "$log" -DJESTOMAT_SIGN_PKCS12="$material/signer.p12" \
    -DJESTOMAT_SIGN_PASSWORD_FILE="$material/password" \
    -DJESTOMAT_SIGN_TIMESTAMP_URL="$timestamp_url"
grep -E '^(Signed|Attached) ' "$log" | sed 's/^/  /'
check "the DLL in the bundle verifies against the test CA, time-stamped" \
    verifies "$first/$dll" with
unpack "$first"
check "  ... the DLL in the zip" verifies "$first.unpacked/zip/$dll" with
check "  ... the DLL in the installer" verifies "$(payload_dll "$first")" with
check "the installer verifies, time-stamped" verifies "$first/$setup" with
check "the installer installs silently under Wine" install "$first/$setup"
check "  ... the DLL it installs is the signed one" cmp "$first/$dll" "$installed_dll"
check "  ... the uninstaller it writes verifies, time-stamped" verifies "$uninstaller" with
# shellcheck disable=SC1003 # a backslash, quoted
check "Steinberg's validator passes on the signed bundle" sh "$root/tests/module/steinberg-tool.sh" \
    "validator default (signed bundle)" "$scratch/validator.log" \
    "$root/scripts/wine-run.sh" "$prefix" "$validator" "Z:$(echo "$first/Jestomat.vst3" | tr '/' '\\')"
check "the signed DLL without its signature is the unsigned DLL, byte for byte" sh -c \
    '"$1" remove-signature -in "$2" -out "$3" >/dev/null 2>&1 && cmp "$3" "$4"' sh \
    "$real_osslsigncode" "$first/$dll" "$scratch/signature-removed.dll" "$saved/Jestomat.vst3"
check "the source package is the unsigned build's, byte for byte" cmp "$first/$src" "$saved/$src"
check "SHA256SUMS lists the zip, the installer, the source package and the signatures" \
    test "$(listed "$first")" = "$(names "$zip" "$setup" "$src" "$signatures.tar.xz")"
check "  ... which check out" checks_out "$first"
check "the signatures unpack into $signatures/ with one signature a signed file" test \
    "$(cd "$first.unpacked" && find "$signatures" | sort)" = \
    "$(names "$signatures" "$signatures/Jestomat.vst3.p7s" "$signatures/Uninstall.exe.p7s" \
        "$signatures/$setup.p7s")"
notice=$first.unpacked/zip/Jestomat.vst3/Contents/Resources/NOTICE.txt
check "the notice says that the source builds these files only with the signatures" \
    says "$notice" "building the source gives these files without them, and building it with the signatures published beside it, $signatures.tar.xz, gives these very files."
check "  ... and not that the source alone gives them" \
    says_not "$notice" "and building it gives these very files"
check "the password is nowhere in the build folder (CMakeCache.txt too) or the build's log" \
    nowhere "$password" "$first" "$log"
check "  ... nor in the packages, the source package or the signatures, unpacked or not" \
    nowhere "$password" "$first/$zip" "$first/$setup" "$first/$src" "$first/$signatures.tar.xz" \
    "$first.unpacked"
check "  ... nor on any command line during the build ($(wc -l <"$log.ps") lines of ps)" \
    nowhere "$password" "$log.ps" "$scratch/osslsigncode-command-lines"
check "osslsigncode signed three files, reading the password from its file" test \
    "$(tail -n +$((lines_before + 1)) "$scratch/osslsigncode-command-lines" |
        grep -c "^sign .*-readpass $material/password")" -eq 3
release_files=$scratch/release
mkdir -p "$release_files"
for f in "$dll" "$zip" "$setup" "$signatures.tar.xz" SHA256SUMS; do
    cp "$first/$f" "$release_files/$(basename "$f")"
done

echo "== 2. The checkout signed with a key in a PKCS #11 token (SoftHSM2), no time stamp =="
log=$scratch/pkcs11.log
must_release "$checkout" "$first" "$log" -DJESTOMAT_SIGN_PKCS11_MODULE="$module" \
    -DJESTOMAT_SIGN_KEY="$key_uri" -DJESTOMAT_SIGN_CERTS="$material/token-chain.pem" \
    -DJESTOMAT_SIGN_PASSWORD_FILE="$material/pin"
check "the DLL in the bundle verifies, without a time stamp" verifies "$first/$dll" without
check "  ... signed by the token's certificate" \
    grep -q 'Subject: /CN=Zanyforge test token' "$scratch/verify.log"
unpack "$first"
check "  ... the DLL in the zip" verifies "$first.unpacked/zip/$dll" without
check "  ... the DLL in the installer" verifies "$(payload_dll "$first")" without
check "the installer verifies" verifies "$first/$setup" without
check "the installer installs silently under Wine" install "$first/$setup"
check "  ... the uninstaller it writes verifies" verifies "$uninstaller" without
check "the PIN is nowhere in the build folder or the build's log" nowhere "$pin" "$first" "$log"
check "  ... nor in the packages, unpacked or not" \
    nowhere "$pin" "$first/$zip" "$first/$setup" "$first/$signatures.tar.xz" "$first.unpacked"
check "  ... nor on any command line during the build ($(wc -l <"$log.ps") lines of ps)" \
    nowhere "$pin" "$log.ps" "$scratch/osslsigncode-command-lines"

echo "== 3. The unpacked source package, with the signatures published in 1 =="
published=$scratch/published
mkdir -p "$published"
tar -C "$published" -xJf "$release_files/$signatures.tar.xz"
# The reproducible test moved the unpacked tree's source date on; a release's is its commit's.
epoch=$(own_git -C "$checkout" -c log.showSignature=false log -1 --format=%ct)
touch -d "@$epoch" "$unpacked/CMakeLists.txt"
log=$scratch/attach.log
lines_before=$(wc -l <"$scratch/osslsigncode-command-lines")
must_release "$unpacked" "$second" "$log" -DJESTOMAT_SIGNATURES="$published/$signatures"
grep -E '^(Signed|Attached) ' "$log" | sed 's/^/  /'
for f in "$zip" "$setup" "$signatures.tar.xz"; do
    check "$f is the signed release's, byte for byte" cmp "$second/$f" "$release_files/$f"
done
check "  ... and so is the DLL in the bundle" cmp "$second/$dll" "$release_files/Jestomat.vst3"
check "SHA256SUMS is the release's, without the source package" sh -c \
    'grep -v "  $1\$" "$2/SHA256SUMS" | cmp -s - "$3/SHA256SUMS"' sh "$src" "$release_files" \
    "$second"
check "no file was signed with a key" test -z \
    "$(tail -n +$((lines_before + 1)) "$scratch/osslsigncode-command-lines" | grep '^sign ')"

echo "== 4. Signatures that do not belong to the files built =="
# refuses_signatures WHAT: the build in the second folder fails, naming a signature made for other
# bytes, and leaves neither that file nor a checksum list.
refuses_signatures() {
    if release "$unpacked" "$second" "$scratch/mismatch.log" \
        -DJESTOMAT_SIGNATURES="$published/$signatures"; then
        echo "  the build succeeded"
        return 1
    fi
    grep -E '^Signing .*was made for other bytes' "$scratch/mismatch.log" | sed 's/^/  /'
    grep -qE '^Signing .*was made for other bytes' "$scratch/mismatch.log" &&
        test ! -e "$second/SHA256SUMS" -a ! -e "$second/$setup"
}
# A later commit of the same files: a newer source date.
touch -d "@$((epoch + 86400))" "$unpacked/CMakeLists.txt"
check "the signatures of another commit fail the build, which leaves no installer" \
    refuses_signatures
# A changed file of the plug-in: the factory's address (the source date as published).
cp "$unpacked/CMakeLists.txt" "$scratch/CMakeLists.txt"
sed -i 's|^set(JESTOMAT_VENDOR_URL "\([^"]*\)")|set(JESTOMAT_VENDOR_URL "\1/changed")|' \
    "$unpacked/CMakeLists.txt"
touch -d "@$epoch" "$unpacked/CMakeLists.txt"
check "(the vendor's address changed in the unpacked source)" \
    grep -q '^set(JESTOMAT_VENDOR_URL ".*/changed")' "$unpacked/CMakeLists.txt"
check "the signatures of a changed plug-in fail the build" refuses_signatures
check "  ... at the DLL, which is removed rather than left unsigned" sh -c \
    'grep -q "^Signing Jestomat.vst3: .*was made for other bytes" "$1" && test ! -e "$2"' sh \
    "$scratch/mismatch.log" "$second/$dll"
cp "$scratch/CMakeLists.txt" "$unpacked/CMakeLists.txt"
touch -d "@$epoch" "$unpacked/CMakeLists.txt"

echo "== 5. Half-given configurations =="
# refused MESSAGE OPTIONS...: configuring the checkout's build with OPTIONS fails with one error,
# which says MESSAGE.
refused() {
    message=$1
    shift
    if configure "$checkout" "$first" "$scratch/refused.log" "$@"; then
        echo "  configured"
        return 1
    fi
    grep -A 3 'CMake Error' "$scratch/refused.log" | sed 's/^/  | /'
    says "$scratch/refused.log" "$message" &&
        test "$(grep -c 'CMake Error' "$scratch/refused.log")" -eq 1
}
p12=-DJESTOMAT_SIGN_PKCS12=$material/signer.p12
pass=-DJESTOMAT_SIGN_PASSWORD_FILE=$material/password
pinfile=-DJESTOMAT_SIGN_PASSWORD_FILE=$material/pin
token=-DJESTOMAT_SIGN_PKCS11_MODULE=$module
key=-DJESTOMAT_SIGN_KEY=$key_uri
chain=-DJESTOMAT_SIGN_CERTS=$material/token-chain.pem
mkdir -p "$scratch/incomplete"
cp "$published/$signatures/Jestomat.vst3.p7s" "$scratch/incomplete/"
check "a PKCS #11 module without a key" refused \
    "JESTOMAT_SIGN_PKCS11_MODULE is set but JESTOMAT_SIGN_KEY is not" "$token" "$chain" "$pinfile"
check "a key without a PKCS #11 module" refused \
    "JESTOMAT_SIGN_KEY is set but JESTOMAT_SIGN_PKCS11_MODULE is not" "$key" "$chain" "$pinfile"
check "a PKCS #11 key without its certificate chain" refused \
    "a PKCS #11 key needs its certificate chain in PEM" "$token" "$key" "$pinfile"
check "a PKCS #12 file and a PKCS #11 module at once" refused "give one key" \
    "$p12" "$token" "$key" "$chain" "$pass"
check "a key without the file of its password" refused "set JESTOMAT_SIGN_PASSWORD_FILE" "$p12"
check "a PKCS #12 file that does not exist" refused \
    "JESTOMAT_SIGN_PKCS12 names $material/missing.p12, which does not exist" \
    "-DJESTOMAT_SIGN_PKCS12=$material/missing.p12" "$pass"
check "a folder as the password's file" refused \
    "JESTOMAT_SIGN_PASSWORD_FILE names $material, which is a folder" \
    "$p12" "-DJESTOMAT_SIGN_PASSWORD_FILE=$material"
check "a PIN inside the key's URI" refused "JESTOMAT_SIGN_KEY must not carry the PIN" \
    "$token" "$key;pin-value=1234" "$chain" "$pinfile"
check "a time-stamp server without a key" refused "JESTOMAT_SIGN_TIMESTAMP_URL set, but no key" \
    "-DJESTOMAT_SIGN_TIMESTAMP_URL=$timestamp_url"
check "a time-stamp server that is no http(s) address" refused \
    "is not an http:// or https:// address" "$p12" "$pass" "-DJESTOMAT_SIGN_TIMESTAMP_URL=file:///tmp"
check "signatures to attach and a key at once" refused "cannot go with a signing key" \
    "-DJESTOMAT_SIGNATURES=$published/$signatures" "$p12" "$pass"
check "a signatures folder without the uninstaller's signature" refused \
    "holds no Uninstall.exe.p7s" "-DJESTOMAT_SIGNATURES=$scratch/incomplete"
check "the password and the PIN are nowhere in the build folder after them" \
    sh -c 'test -z "$(grep -r -a -l -F -e "$1" -e "$2" "$3")"' sh "$password" "$pin" "$first"

echo "== 6. No signing option: the unsigned build of before =="
log=$scratch/unsigned.log
must_release "$checkout" "$first" "$log"
for f in "$dll" "$zip" "$setup" "$src" SHA256SUMS Jestomat.vst3/Contents/Resources/NOTICE.txt; do
    check "$f is the unsigned build's of before, byte for byte" \
        cmp "$first/$f" "$saved/$(basename "$f")"
done
check "the DLL carries no signature" unsigned "$first/$dll"
check "  ... nor does the installer" unsigned "$first/$setup"
check "no signatures are left in the build folder" \
    test ! -e "$first/$signatures.tar.xz" -a ! -e "$first/signatures" -a ! -e "$first/signing"
check "nothing was signed or attached" sh -c '! grep -qE "^(Signed|Attached) " "$1"' sh "$log"

checks_summary
