#!/bin/sh
# Builds Jestomat.vst3 and runs the demo host on it: the editor opens in a window, a screenshot
# and a recording of a BA-DUM-TSS are written to the build's demo folder.
#   demo.sh [--interactive | --batch] [--scale F]
# With a display of its own the window stays open until it is closed; on a virtual display (used
# when none is set) the demo ends once the files are written. An option given here decides
# instead. --scale sends the editor the display scale factor F (the demo host's option).
set -eu
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"

configure_and_build --target demohost
export JESTOMAT_ROOT="$root"
run='set -eu
    . "$JESTOMAT_ROOT/scripts/common.sh"
    demo() {
        # Wine is run directly rather than through wine-run.sh, whose output appears only at
        # the end: the summary should show while the window is still open.
        WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=" \
            "${JESTOMAT_WINE:-/usr/lib/wine/wine64}" "$build/tools/demohost/demohost.exe" \
            "$(bundle_dir)" --out "$build/demo" "$@"
    }
    with_wine demo "$@"'
if [ -n "${DISPLAY:-}" ]; then
    exec sh -c "$run" demo.sh --interactive "$@"
else
    exec xvfb-run -a -s "-screen 0 1920x1080x24" sh -c "$run" demo.sh --batch "$@"
fi
