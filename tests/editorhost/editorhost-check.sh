#!/bin/sh
# Opens the bundle's editor in Steinberg's editorhost under Wine and measures it from outside:
#   editorhost-check.sh PREFIX EDITORHOST PROBE BUNDLE WIDTH HEIGHT PICTURE
# The prefix's display decides the scale that editorhost sends. BUNDLE and PICTURE are paths as
# Windows names them. The probe checks that editorhost's window and the plug-in's window in it
# are WIDTH x HEIGHT, writes a picture of what editorhost shows and closes its window, which
# ends editorhost.
set -eu
prefix=$1 editorhost=$2 probe=$3 bundle=$4 width=$5 height=$6 picture=$7
run="$(dirname "$0")/../../scripts/wine-run.sh"

# A time limit for an editorhost that shows a message instead of the editor.
timeout 120 sh "$run" "$prefix" "$editorhost" "$bundle" &
host=$!
status=0
sh "$run" "$prefix" "$probe" "$width" "$height" "$picture" || status=$?
if ! wait $host; then
    echo "editorhost did not end normally" >&2
    status=1
fi
exit $status
