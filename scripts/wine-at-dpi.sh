#!/bin/sh
# Runs a command with a Wine prefix of its own whose display has the given DPI, for tests of the
# editor at a display scale other than the 96 DPI (100 %) of the build's own prefix:
#   wine-at-dpi.sh PREFIX DPI COMMAND [ARGS...]
# The prefix is made on first use, as scripts/wine-run.sh makes one. Wine reads the DPI
# (LogPixels under HKCU\Control Panel\Desktop) when a process starts, so it is set before the
# command runs; the command finds the DPI in JESTOMAT_DISPLAY_DPI and WINEPREFIX set. The
# prefix's Wine server is started here and stopped at the end, with whatever still runs in it.
set -eu
prefix=$1
dpi=$2
shift 2

WINE=${JESTOMAT_WINE:-/usr/lib/wine/wine64}
WINESERVER=${JESTOMAT_WINESERVER:-/usr/lib/wine/wineserver}
sh "$(dirname "$0")/wine-run.sh" "$prefix" --prepare
WINEPREFIX=$prefix
JESTOMAT_DISPLAY_DPI=$dpi
export WINEPREFIX JESTOMAT_DISPLAY_DPI

# A server that runs already for this prefix (a run that was stopped) is used and left alone.
started=no
if "$WINESERVER" -p 2>/dev/null; then
    started=yes
fi
set +e
WINEDEBUG=-all "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "$dpi" /f >/dev/null 2>&1
rc=$?
if [ $rc -eq 0 ]; then
    "$@"
    rc=$?
else
    echo "wine-at-dpi.sh: cannot set the display's DPI in $prefix" >&2
fi
if [ "$started" = yes ]; then
    "$WINESERVER" -k 2>/dev/null
    "$WINESERVER" -w
fi
exit $rc
