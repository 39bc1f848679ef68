#!/bin/sh
# Runs a Windows program under Wine in the build tree's own prefix:
#   wine-run.sh PREFIX PROGRAM [ARGS...]
#   wine-run.sh PREFIX --prepare      (only makes sure the prefix exists)
# The prefix is created on first use (quietly, without the Mono and Gecko installers) and set up
# so that "Segoe UI" resolves to an installed font.
set -eu
prefix=$1
shift

WINE=${JESTOMAT_WINE:-/usr/lib/wine/wine64}
WINESERVER=${JESTOMAT_WINESERVER:-/usr/lib/wine/wineserver}
WINEPREFIX=$prefix
WINEDEBUG=${WINEDEBUG:--all}
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES

if [ ! -f "$prefix/.jestomat-ready" ]; then
    mkdir -p "$(dirname "$prefix")"
    # Parallel tests may all find the prefix missing; one of them builds it.
    exec 9>"$prefix.lock"
    flock 9
    if [ ! -f "$prefix/.jestomat-ready" ]; then
        "$WINE" wineboot -i >/dev/null 2>&1
        "$WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
            /v 'Segoe UI' /t REG_SZ /d 'Noto Sans' /f >/dev/null 2>&1
        "$WINESERVER" -w
        touch "$prefix/.jestomat-ready"
    fi
    flock -u 9
fi

[ "$1" = "--prepare" ] && exit 0

# Wine starts helper processes (services, the desktop) that outlive the program and inherit its
# output descriptors; a caller that waits for the end of the output (CTest does) would wait for
# them. So the program writes to files, which are passed on once it has finished.
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
set +e
"$WINE" "$@" <"${JESTOMAT_WINE_STDIN:-/dev/null}" >"$out/stdout" 2>"$out/stderr"
rc=$?
set -e
cat "$out/stdout"
cat "$out/stderr" >&2
exit $rc
