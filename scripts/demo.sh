#!/bin/sh
# Builds Jestomat.vst3 and runs the demo host on it.
set -eu
. "$(dirname "$0")/common.sh"

configure_and_build
export JESTOMAT_ROOT=$root
run='set -eu
    . "$JESTOMAT_ROOT/scripts/common.sh"
    with_wine "$root/scripts/wine-run.sh" "$prefix" "$build/tools/demohost/demohost.exe" \
        "$build/Jestomat.vst3" "$@"'
if [ -n "${DISPLAY:-}" ]; then
    exec sh -c "$run" demo.sh "$@"
else
    exec xvfb-run -a -s "-screen 0 1920x1080x24" sh -c "$run" demo.sh "$@"
fi
