#!/bin/sh
# The installer in a fresh 64-bit Wine prefix of this test's own, as a Windows user and a
# studio's deployment script use it:
#   installer-test.sh INSTALLER BUNDLE VERSION EPOCH PROBE PAGES SCREENSHOTS WORK
# INSTALLER the built setup program, BUNDLE the built Jestomat.vst3 folder, EPOCH the source
# date its files carry (seconds since 1970), PROBE and PAGES the
# helper programs (installed_plugin_probe, installer_pages), SCREENSHOTS where the pictures of
# the installer's windows go, WORK a scratch folder (removed at the end).
# Needs a display (the README's test command runs CTest inside a virtual one).
set -u
installer=$1
bundle=$2
version=$3
epoch=$4
probe=$5
pages=$6
shots=$7
work=$8

WINE=${JESTOMAT_WINE:-/usr/lib/wine/wine64}
WINESERVER=${JESTOMAT_WINESERVER:-/usr/lib/wine/wineserver}
WINEPREFIX=$work/prefix
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES

vst3="$WINEPREFIX/drive_c/Program Files/Common Files/VST3"
installed="$vst3/Jestomat.vst3"
installed_dll='C:\Program Files\Common Files\VST3\Jestomat.vst3\Contents\x86_64-win\Jestomat.vst3'
installed_info='C:\Program Files\Common Files\VST3\Jestomat.vst3\Contents\Resources\moduleinfo.json'
uninstaller="$WINEPREFIX/drive_c/Program Files/Zanyforge/Jestomat/Uninstall.exe"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zanyforge Jestomat'

. "$(dirname "$0")/checks.sh"

server_started=no
finish() {
    if [ -n "${holder:-}" ]; then
        touch "$work/release"
        wait "$holder" 2>/dev/null
    fi
    # Only this prefix's server, which this script started, and with it the prefix's programs.
    if [ $server_started = yes ]; then
        "$WINESERVER" -k 2>/dev/null
        "$WINESERVER" -w 2>/dev/null
    fi
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

# Wine's helper processes outlive the programs and inherit their output, so every Wine run
# writes to files rather than to a pipe that someone waits on.
run() {
    "$WINE" "$@" </dev/null >"$work/out" 2>"$work/err"
}

rm -rf "$work"
mkdir -p "$WINEPREFIX" "$shots"
"$WINESERVER" -p && server_started=yes
"$WINE" wineboot -i >/dev/null 2>&1 </dev/null
if [ ! -d "$WINEPREFIX/drive_c/Program Files" ]; then
    echo "FAIL: the Wine prefix could not be created"
    exit 1
fi

# A value of the entry, as the 64-bit registry view holds it; REG_DWORD values in decimal.
value() {
    run reg query "$key" /v "$1" /reg:64 || return 1
    line=$(tr -d '\r' <"$work/out" | grep -E "^ +$1 +REG_")
    type=$(echo "$line" | awk '{print $2}')
    data=$(echo "$line" | sed -E "s/^ +$1 +REG_[A-Z_]+ +//")
    if [ "$type" = REG_DWORD ]; then
        printf '%d\n' "$data"
    else
        printf '%s\n' "$data"
    fi
}
is() { [ "$1" = "$2" ] || { echo "  got '$1', expected '$2'"; return 1; }; }
entries_named_jestomat() {
    run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /v DisplayName /reg:64
    tr -d '\r' <"$work/out" | grep -cE '^ +DisplayName +REG_SZ +Jestomat$'
}
same_tree() { diff -r "$1" "$2" >/dev/null; }
# The uninstaller runs a copy of itself from the temporary folder and returns at once, as NSIS
# uninstallers do; wait (at most a minute) for that copy to finish its work.
wait_uninstalled() {
    i=0
    while [ $i -lt 120 ]; do
        if [ ! -e "$uninstaller" ] && ! run reg query "$key" /reg:64; then
            sleep 1
            return 0
        fi
        sleep 0.5
        i=$((i + 1))
    done
    return 1
}
quiet_uninstall() {
    command=$(value QuietUninstallString) || return 1
    program=$(echo "$command" | sed -E 's/^"([^"]*)".*/\1/')
    arguments=$(echo "$command" | sed -E 's/^"[^"]*" *//')
    # shellcheck disable=SC2086
    run "$program" $arguments
    wait_uninstalled
}

winpath() { printf 'Z:%s' "$1" | tr '/' '\\'; }
files_in() { (cd "$1" && find . -type f | sort); }

echo "== The installer's windows (screenshots in $shots) =="
for lang in 1033:en 1036:fr; do
    check "welcome page in language ${lang%%:*}, texts fit" \
        run "$pages" welcome "$installer" "$(winpath "$shots/installer-welcome-${lang#*:}.png")" \
        "${lang%%:*}"
    cat "$work/out"
done
check "an interactive run offers English and French" \
    run "$pages" language "$installer" "$(winpath "$shots/installer-language.png")"
cat "$work/out"
check "nothing installed by the stopped interactive runs" test ! -e "$installed"

echo "== Silent install =="
mkdir -p "$vst3/Other.vst3/Contents"
echo other >"$vst3/Other.vst3/Contents/other.txt"
check "silent install exits with 0" run "$installer" /S
check "the installed bundle is the built one, file for file" same_tree "$bundle" "$installed"
check "the licence and the notice are installed in it" \
    test -s "$installed/Contents/Resources/LICENSE" -a -s "$installed/Contents/Resources/NOTICE.txt"
check "  ... and the third-party notice" \
    test -s "$installed/Contents/Resources/THIRD-PARTY-NOTICES.txt"
check "the installed DLL is byte-identical to the built one" \
    cmp -s "$bundle/Contents/x86_64-win/Jestomat.vst3" "$installed/Contents/x86_64-win/Jestomat.vst3"
# File times are stored to the two seconds.
dated=$(stat -c %Y "$installed/Contents/x86_64-win/Jestomat.vst3")
check "the installed files are dated from the source ($dated, source date $epoch)" \
    test $((dated - epoch)) -le 2 -a $((epoch - dated)) -le 2
check "the installed plug-in loads through its factory" run "$probe" load "$installed_dll"
tr -d '\r' <"$work/out" >"$work/probe"
sed 's/^/  /' "$work/probe"
check "its factory reports the vendor Zanyforge" \
    grep -qx 'vendor=Zanyforge' "$work/probe"
check "  ... with two classes" grep -qx 'classes=2' "$work/probe"
check "  ... of version $version" grep -qx "class0=Audio Module Class|Jestomat|$version" "$work/probe"
url=$(sed -n 's/^url=//p' "$work/probe")
check "the uninstaller is in Program Files\\Zanyforge\\Jestomat" test -f "$uninstaller"

echo "== The Apps & features entry (64-bit view) =="
program_files='C:\Program Files\Zanyforge\Jestomat'
check "DisplayName" is "$(value DisplayName)" "Jestomat"
check "DisplayVersion" is "$(value DisplayVersion)" "$version"
check "Publisher" is "$(value Publisher)" "Zanyforge"
check "URLInfoAbout is the factory's URL" is "$(value URLInfoAbout)" "$url"
check "DisplayIcon is the uninstaller's icon" is "$(value DisplayIcon)" "$program_files\\Uninstall.exe,0"
check "UninstallString" is "$(value UninstallString)" "\"$program_files\\Uninstall.exe\""
check "QuietUninstallString" is "$(value QuietUninstallString)" "\"$program_files\\Uninstall.exe\" /S"
size_kb=$(find "$installed" "$uninstaller" -type f -printf '%s\n' | awk '{s += $1} END {print int(s / 1024)}')
estimated=$(value EstimatedSize)
check "EstimatedSize ($estimated KiB) is the installed files' size ($size_kb KiB, within 4 KiB)" \
    test "${estimated:-0}" -gt 0 -a "$((estimated - size_kb))" -le 4 -a "$((size_kb - estimated))" -le 4
check "the entry is not in the 32-bit view" sh -c "! \"$WINE\" reg query '$key' /reg:32 >/dev/null 2>&1 </dev/null"
check "the installer's icon is the bundle's PlugIn.ico" \
    run "$probe" icon "$(winpath "$installer")" "$(winpath "$bundle/PlugIn.ico")"
check "the uninstaller's icon, shown in Apps & features, too" \
    run "$probe" icon "$(winpath "$uninstaller")" "$(winpath "$bundle/PlugIn.ico")"

echo "== In use: a host holds the plug-in loaded =="
echo stale >"$installed/Contents/Resources/stale.txt"
"$WINE" "$probe" hold "$installed_dll" "$(winpath "$work/ready")" "$(winpath "$work/release")" \
    </dev/null >"$work/holder.out" 2>&1 &
holder=$!
i=0
while [ ! -e "$work/ready" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
check "a second process has the plug-in loaded" test -e "$work/ready"
run "$installer" /S
rc=$?
check "a silent install fails with a non-zero exit code (got $rc)" test $rc -ne 0
check "  ... and leaves the installed bundle as it was" \
    sh -c "test -f '$installed/Contents/Resources/stale.txt' && cmp -s '$bundle/Contents/x86_64-win/Jestomat.vst3' '$installed/Contents/x86_64-win/Jestomat.vst3'"
check "an interactive install offers Retry and Cancel, and Cancel aborts" \
    run "$pages" in-use "$installer" "$(winpath "$shots/installer-in-use.png")"
cat "$work/out"
check "  ... leaving the installed bundle as it was" test -f "$installed/Contents/Resources/stale.txt"
touch "$work/release"
wait "$holder"
holder=

echo "== In use: a file of the bundle held open (a host's scanner) =="
rm -f "$work/ready" "$work/release"
"$WINE" "$probe" hold-file "$installed_info" "$(winpath "$work/ready")" "$(winpath "$work/release")" </dev/null >"$work/holder.out" 2>&1 &
holder=$!
i=0
while [ ! -e "$work/ready" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
check "a second process holds moduleinfo.json open" test -e "$work/ready"
echo stale >"$installed/Contents/Resources/stale.txt"
run "$installer" /S
rc=$?
# Windows refuses to move a folder with an open file: the install stops and changes nothing.
# Wine allows it: the install goes through and leaves the old bundle aside as
# Jestomat.vst3.old (not a .vst3 folder, so hosts skip it) until the next install or uninstall.
# Either way there is no half-installed bundle.
no_half_install() {
    if [ $rc -ne 0 ]; then
        test -f "$installed/Contents/Resources/stale.txt"
    else
        same_tree "$bundle" "$installed"
    fi
}
check "the install either stops with the old bundle whole or completes (exit code $rc)" \
    no_half_install
touch "$work/release"
wait "$holder"
holder=

echo "== Install over an earlier version =="
run reg add "$key" /v DisplayVersion /t REG_SZ /d 0.9.0 /f /reg:64
mkdir -p "$installed/Contents/x86-win"
echo stale >"$installed/Contents/x86-win/Old.vst3"
check "silent install over it exits with 0" run "$installer" /S
check "no stale file of the old bundle is left" same_tree "$bundle" "$installed"
check "no old bundle is left aside" test ! -e "$vst3/Jestomat.vst3.old"
check "one entry in Apps & features" is "$(entries_named_jestomat)" 1
check "DisplayVersion is the new version" is "$(value DisplayVersion)" "$version"
check "install over the same version exits with 0" run "$installer" /S
check "  ... and still one entry" is "$(entries_named_jestomat)" 1

echo "== Silent uninstall =="
check "the quiet uninstall command removes the bundle, the uninstaller and the entry" quiet_uninstall
check "the bundle is gone" test ! -e "$installed"
check "  ... and the licence and the notice with it" \
    test ! -e "$installed/Contents/Resources/LICENSE" -a ! -e "$installed/Contents/Resources/NOTICE.txt"
check "  ... and the third-party notice" \
    test ! -e "$installed/Contents/Resources/THIRD-PARTY-NOTICES.txt"
check "Program Files\\Zanyforge is gone with its empty folders" \
    test ! -e "$WINEPREFIX/drive_c/Program Files/Zanyforge"
check "the other plug-in and the VST3 folder stay" test -f "$vst3/Other.vst3/Contents/other.txt"

echo "== Uninstall after the bundle was deleted by hand =="
check "silent install exits with 0" run "$installer" /S
rm -rf "$installed"
check "the quiet uninstall command still removes the uninstaller and the entry" quiet_uninstall
check "the other plug-in stays" test -f "$vst3/Other.vst3/Contents/other.txt"

checks_summary
