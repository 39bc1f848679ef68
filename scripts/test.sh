#!/bin/sh
# Builds everything and runs every test: CTest, with the Windows programs under Wine, inside
# one virtual X display.
set -eu
. "$(dirname "$0")/common.sh"

configure_and_build
export JESTOMAT_ROOT=$root
exec xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    set -eu
    . "$JESTOMAT_ROOT/scripts/common.sh"
    with_wine ctest --test-dir "$build" --output-on-failure -j2 "$@"
' test.sh "$@"
