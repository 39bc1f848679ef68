#!/bin/sh
# Checks where the SDK's main pieces (AudioEffect, the class factory, the Windows main module)
# came from in this build, from the compile commands that CMake exported:
#   check-sdk-pieces.sh COMPILE_COMMANDS SDK_ROOT COMPLETION_DIR full|completed
# full:      the SDK has the pieces; its own are compiled and nothing of the stand-ins is compiled
#            or put on an include path.
# completed: the SDK lacks them; the stand-ins are compiled in their place.
set -u
commands=$1
sdk=$2
completion=$3
mode=$4
pieces="public.sdk/source/vst/vstaudioeffect.cpp public.sdk/source/main/pluginfactory.cpp
public.sdk/source/main/dllmain.cpp"
status=0

if [ ! -s "$commands" ]; then
    echo "FAIL: no compile commands at $commands"
    exit 1
fi
compiled=$(sed -n 's/^[[:space:]]*"file": "\(.*\)",\{0,1\}$/\1/p' "$commands" | sort -u)

compiles() {
    printf '%s\n' "$compiled" | grep -qxF "$1"
}

case $mode in
full)
    for piece in $pieces; do
        if compiles "$sdk/$piece"; then
            echo "ok: $piece from the SDK"
        else
            echo "FAIL: the SDK's $piece is not compiled"
            status=1
        fi
    done
    stand_ins=$(printf '%s\n' "$compiled" | grep -F "$completion/" || true)
    if [ -n "$stand_ins" ]; then
        echo "FAIL: stand-ins compiled into a build against a full SDK:"
        printf '  %s\n' $stand_ins
        status=1
    fi
    if grep -F "$completion" "$commands" >/dev/null; then
        echo "FAIL: the stand-ins' folder is on a compile command line"
        status=1
    fi
    [ $status -ne 0 ] || echo "ok: nothing of $completion is compiled or included"
    ;;
completed)
    for piece in $pieces; do
        if compiles "$completion/$piece"; then
            echo "ok: $piece from the stand-ins"
        else
            echo "FAIL: the stand-in for $piece is not compiled"
            status=1
        fi
    done
    ;;
*)
    echo "usage: check-sdk-pieces.sh COMPILE_COMMANDS SDK_ROOT COMPLETION_DIR full|completed"
    exit 2
    ;;
esac
exit $status
