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

if [ -z "${DISPLAY:-}" ]; then
    echo "FAIL: DISPLAY is not set: the installer's windows need an X display; run the test inside one, as scripts/test.sh does with xvfb-run (see CONTRIBUTING.md)"
    exit 1
fi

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
uninstaller_win='C:\Program Files\Zanyforge\Jestomat\Uninstall.exe'
# Where the installer keeps the old bundle while it writes the new one.
aside="$WINEPREFIX/drive_c/Program Files/Zanyforge/Jestomat/Jestomat.vst3.old"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zanyforge Jestomat'

# shellcheck source=SCRIPTDIR/checks.sh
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
    # printf, not echo: dash's echo would take the backslashes of a path for escapes.
    type=$(printf '%s\n' "$line" | awk '{print $2}')
    data=$(printf '%s\n' "$line" | sed -E "s/^ +$1 +REG_[A-Z_]+ +//")
    if [ "$type" = REG_DWORD ]; then
        printf '%d\n' "$data"
    else
        printf '%s\n' "$data"
    fi
}
is() { [ "$1" = "$2" ] || { echo "  got '$1', expected '$2'"; return 1; }; }
# run, saying the exit code when it is not 0.
succeeds() {
    run "$@"
    rc=$?
    [ $rc -eq 0 ] || echo "  exit code $rc"
    return $rc
}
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
# The registered command line, run as Windows runs it (CreateProcess); its exit code.
run_registered() {
    command=$(value "$1") || return 255
    run "$probe" run "$command"
}
quiet_uninstall() {
    run_registered QuietUninstallString
    wait_uninstalled
}

# Starts the probe holding a file (hold, hold-file or lock FILE) until release_file.
hold_file() {
    rm -f "$work/ready" "$work/release"
    "$WINE" "$probe" "$1" "$2" "$(winpath "$work/ready")" "$(winpath "$work/release")" \
        </dev/null >"$work/holder.out" 2>&1 &
    holder=$!
    i=0
    while [ ! -e "$work/ready" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
    test -e "$work/ready"
}
release_file() {
    touch "$work/release"
    wait "$holder"
    holder=
}

# shellcheck disable=SC1003 # a backslash, quoted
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
check "silent install exits with 0" succeeds "$installer" /S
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
# Run in place (_?=), so that they return when the uninstall is done.
check "UninstallString" is "$(value UninstallString)" \
    "\"$program_files\\Uninstall.exe\" _?=$program_files"
check "QuietUninstallString" is "$(value QuietUninstallString)" \
    "\"$program_files\\Uninstall.exe\" /S _?=$program_files"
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
check "nothing of the old bundle is left under the VST3 folder, where hosts look" \
    test ! -e "$vst3/Jestomat.vst3.old"
touch "$work/release"
wait "$holder"
holder=

echo "== Install over an earlier version =="
run reg add "$key" /v DisplayVersion /t REG_SZ /d 0.9.0 /f /reg:64
mkdir -p "$installed/Contents/x86-win"
echo stale >"$installed/Contents/x86-win/Old.vst3"
check "silent install over it exits with 0" succeeds "$installer" /S
check "no stale file of the old bundle is left" same_tree "$bundle" "$installed"
check "no old bundle is left aside" test ! -e "$vst3/Jestomat.vst3.old"
check "  ... nor in Program Files\\Zanyforge\\Jestomat" test ! -e "$aside"
check "one entry in Apps & features" is "$(entries_named_jestomat)" 1
check "DisplayVersion is the new version" is "$(value DisplayVersion)" "$version"
check "install over the same version exits with 0" succeeds "$installer" /S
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
check "silent install exits with 0" succeeds "$installer" /S
rm -rf "$installed"
check "the quiet uninstall command still removes the uninstaller and the entry" quiet_uninstall
check "the other plug-in stays" test -f "$vst3/Other.vst3/Contents/other.txt"


echo "== A single-file Jestomat.vst3 of an earlier copy =="
echo "a single-file copy of the plug-in" >"$vst3/Jestomat.vst3"
chmod a-w "$vst3/Jestomat.vst3"
check "silent install exits with 0" succeeds "$installer" /S
check "the file is replaced by the built bundle" same_tree "$bundle" "$installed"
check "nothing of it is left aside" test ! -e "$vst3/Jestomat.vst3.old" -a ! -e "$aside"

echo "== A newer version installed: no silent downgrade =="
major=${version%%.*}
rest=${version#*.}
minor=${rest%%.*}
patch=${rest#*.}
unchanged_by_refusal() {
    test -f "$installed/Contents/Resources/stale.txt" && is "$(value DisplayVersion)" "$1"
}
echo stale >"$installed/Contents/Resources/stale.txt"
# Compared as numbers, component by component.
for newer in "$((major + 1)).0.0" "$major.$((minor + 1)).0" "$major.$minor.$((patch + 1))" \
    "$major.$minor.$((patch + 10))" "$version.1"; do
    run reg add "$key" /v DisplayVersion /t REG_SZ /d "$newer" /f /reg:64
    run "$installer" /S
    rc=$?
    check "over $newer, a silent install exits with 4 (got $rc)" test $rc -eq 4
    check "  ... and changes nothing" unchanged_by_refusal "$newer"
done
check "an interactive install asks first, naming both versions, No the default; No stops it" \
    run "$pages" downgrade "$installer" "$(winpath "$shots/installer-downgrade.png")" \
    "$version.1" "$version"
cat "$work/out"
check "  ... and changes nothing" unchanged_by_refusal "$version.1"
for older in "$version.0" 0.99.99; do
    run reg add "$key" /v DisplayVersion /t REG_SZ /d "$older" /f /reg:64
    echo stale >"$installed/Contents/Resources/stale.txt"
    check "over $older, a silent install exits with 0" succeeds "$installer" /S
    check "  ... and replaces the bundle" same_tree "$bundle" "$installed"
done

echo "== /D= does not move the uninstaller =="
check "a silent install with /D= another folder exits with 0" succeeds "$installer" /S '/D=C:\elsewhere'
check "nothing is written to that folder" test ! -e "$WINEPREFIX/drive_c/elsewhere"
check "the entry's uninstaller is the one in Program Files" \
    is "$(value DisplayIcon)" "$program_files\\Uninstall.exe,0"
check "  ... and it is there" test -f "$uninstaller"

echo "== A file that cannot be written stops the install =="
put_back() {
    test -f "$installed/Contents/Resources/stale.txt" &&
        cmp -s "$bundle/Contents/x86_64-win/Jestomat.vst3" "$installed/Contents/x86_64-win/Jestomat.vst3"
}
run reg add "$key" /v DisplayVersion /t REG_SZ /d 0.9.0 /f /reg:64
echo stale >"$installed/Contents/Resources/stale.txt"
check "a second process holds Uninstall.exe open, shared with no one" hold_file lock "$uninstaller_win"
run "$installer" /S
rc=$?
check "a silent install stops with exit code 3 (got $rc)" test $rc -eq 3
check "  ... puts the earlier bundle back" put_back
check "  ... leaves the entry as it was" is "$(value DisplayVersion)" 0.9.0
check "  ... and leaves no old bundle aside" test ! -e "$vst3/Jestomat.vst3.old" -a ! -e "$aside"
check "an interactive install names the file, offers Retry and Cancel, and Cancel stops it" \
    run "$pages" not-written "$installer" "$(winpath "$shots/installer-not-written.png")" \
    "$uninstaller_win"
cat "$work/out"
check "  ... with the earlier bundle put back" put_back
release_file
mv "$vst3" "$vst3.saved"
echo "not a folder" >"$vst3"
run "$installer" /S
rc=$?
check "with a file in the VST3 folder's place, a silent install stops with exit code 3 (got $rc)" \
    test $rc -eq 3
check "  ... and leaves the entry as it was" is "$(value DisplayVersion)" 0.9.0
rm -f "$vst3"
mv "$vst3.saved" "$vst3"

echo "== Links are removed as links, never followed =="
# Wine shows a Unix symbolic link to a folder as a folder with FILE_ATTRIBUTE_REPARSE_POINT, but
# removes or moves what it points to when asked to remove or move the link itself. So under
# Wine the installer cannot remove such a link and says so (exit code 5); Windows removes it.
mine="$WINEPREFIX/drive_c/users/Public/Mine"
mkdir -p "$mine/sub"
echo mine >"$mine/mine.txt"
echo deep >"$mine/sub/deep.txt"
mine_intact() {
    test "$(cat "$mine/mine.txt" 2>/dev/null)" = mine -a "$(cat "$mine/sub/deep.txt" 2>/dev/null)" = deep
}
dev="$work/dev/Jestomat.vst3"
mkdir -p "$work/dev"
cp -r "$bundle" "$dev"
echo dev >"$dev/dev.txt"
dev_intact() {
    test -f "$dev/dev.txt" &&
        cmp -s "$bundle/Contents/x86_64-win/Jestomat.vst3" "$dev/Contents/x86_64-win/Jestomat.vst3"
}
# Exit code 0 with the link gone and the bundle installed, or 5 with the link still there.
link_removed_or_reported() {
    case $rc in
    0) test ! -L "$1" && same_tree "$bundle" "$installed" ;;
    5) test -L "$1" ;;
    *) false ;;
    esac
}
for case in old-bundle-link bundle-link; do
    if [ $case = old-bundle-link ]; then
        link=$vst3/Jestomat.vst3.old target=$mine intact=mine_intact
    else
        link=$installed target=$dev intact=dev_intact
        rm -rf "$installed"
    fi
    ln -s "$target" "$link"
    run "$installer" /S
    rc=$?
    check "install with $(basename "$link") a link to a folder: that folder's files stay" $intact
    check "  ... the link is removed and the install completes, or it says so (exit code $rc)" \
        link_removed_or_reported "$link"
    rm -f "$link"
done
check "a silent install exits with 0" succeeds "$installer" /S
rm -rf "$installed"
ln -s "$dev" "$installed"
run_registered QuietUninstallString
rc=$?
[ $rc -ne 0 ] || wait_uninstalled
check "uninstall with the bundle a link to a folder: that folder's files stay" dev_intact
link_and_entry_removed_or_kept() {
    case $rc in
    0) test ! -L "$installed" && ! run reg query "$key" /reg:64 ;;
    5) test -L "$installed" && is "$(value DisplayName)" Jestomat ;;
    *) false ;;
    esac
}
check "  ... the link is removed with the entry, or both stay (exit code $rc)" \
    link_and_entry_removed_or_kept
rm -f "$installed"
check "a silent install exits with 0" succeeds "$installer" /S
ln -s "$mine" "$installed/Contents/Resources/linked"
check "install over a bundle with a link inside exits with 0" succeeds "$installer" /S
check "  ... the linked folder's files stay" mine_intact
check "  ... and the new bundle is installed" same_tree "$bundle" "$installed"
rm -f "$aside/Contents/Resources/linked"

echo "== The quiet uninstall command returns when it is done, with its exit code =="
whole_install() {
    test -f "$installed/Contents/x86_64-win/Jestomat.vst3" -a -f "$uninstaller" &&
        is "$(value DisplayName)" Jestomat
}
check "a host has the plug-in loaded" hold_file hold "$installed_dll"
run_registered QuietUninstallString
rc=$?
[ $rc -ne 0 ] || wait_uninstalled
check "the quiet uninstall command exits with 2, in use (got $rc)" test $rc -eq 2
check "  ... and leaves the bundle, the uninstaller and the entry" whole_install
release_file
# Windows refuses to move a bundle with an open file (2); Wine moves it out of the VST3 folder and
# then cannot delete the file (5).
check "a second process holds moduleinfo.json open" hold_file hold-file "$installed_info"
run_registered QuietUninstallString
rc=$?
[ $rc -ne 0 ] || wait_uninstalled
check "the quiet uninstall command stops with exit code 2 or 5 (got $rc)" test $rc -eq 2 -o $rc -eq 5
kept_for_rerun() { test -f "$uninstaller" && is "$(value DisplayName)" Jestomat; }
check "  ... and leaves the uninstaller and the entry, to be run again" kept_for_rerun
release_file
all_gone() {
    for left in "$installed" "$aside" "$vst3/Jestomat.vst3.old" \
        "$WINEPREFIX/drive_c/Program Files/Zanyforge"; do
        [ ! -e "$left" ] || { echo "  $left is still there"; return 1; }
    done
    ! run reg query "$key" /reg:64
}
# An old bundle left beside the bundle by an earlier version's installer goes too.
cp -r "$bundle" "$vst3/Jestomat.vst3.old"
run_registered QuietUninstallString
rc=$?
check "run again, it exits with 0 (got $rc)" test $rc -eq 0
check "  ... and when it returns, the bundle, the old one, the uninstaller and the entry are gone" \
    all_gone
check "the other plug-in stays" test -f "$vst3/Other.vst3/Contents/other.txt"

checks_summary
