#!/bin/sh
# Checks the built Windows binaries:
#   check-binaries.sh OBJDUMP PLUGIN_DLL [PROGRAM...]
# Every binary must import system DLLs only (the C++ runtime, libgcc and winpthread are linked
# in statically), and the plug-in must export exactly GetPluginFactory, InitDll and ExitDll.
set -u
# objdump's headings are read below, in English.
export LC_ALL=C
objdump=$1
shift
plugin=$1
status=0

for binary in "$@"; do
    dlls=$("$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p')
    if [ -z "$dlls" ]; then
        echo "FAIL: $binary: no import table found"
        status=1
    fi
    bad=$(printf '%s\n' "$dlls" | grep -iE 'libstdc|libgcc|winpthread|pthread|mingw' || true)
    if [ -n "$bad" ]; then
        # shellcheck disable=SC2086,SC2116 # the words of a list on one line
        echo "FAIL: $binary imports $(echo $bad)"
        status=1
    else
        # shellcheck disable=SC2086,SC2116 # the words of a list on one line
        echo "ok: $(basename "$binary") imports $(echo $dlls)"
    fi
done

# The export name table lists "[ordinal] name" lines after its heading.
exports=$("$objdump" -p "$plugin" |
    sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
    sed -n 's/^[[:space:]]*\[[[:space:]]*[0-9]*\] //p' | sort | tr '\n' ' ')
if [ "$exports" != "ExitDll GetPluginFactory InitDll " ]; then
    echo "FAIL: $plugin exports '$exports'"
    status=1
else
    echo "ok: exports $exports"
fi
exit $status
