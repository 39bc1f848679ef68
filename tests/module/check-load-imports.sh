#!/bin/sh
# Checks what loading the plug-in brings into a host's process:
#   check-load-imports.sh OBJDUMP PLUGIN_DLL
# The screen-reader libraries (oleacc, oleaut32) are loaded only when a reader asks, so they must
# not be in the DLL's import table: every host's scanner would load them with the plug-in.
set -u
# objdump's headings are read below, in English.
export LC_ALL=C
objdump=$1
plugin=$2

dlls=$("$objdump" -p "$plugin" | sed -n 's/^[[:space:]]*DLL Name: //p')
if [ -z "$dlls" ]; then
    echo "FAIL: $plugin: no import table found"
    exit 1
fi
# shellcheck disable=SC2086,SC2116 # the words of a list on one line
echo "imports: $(echo $dlls)"
loaded=$(printf '%s\n' "$dlls" | grep -ixE 'oleacc\.dll|oleaut32\.dll' || true)
if [ -n "$loaded" ]; then
    # shellcheck disable=SC2086,SC2116 # the words of a list on one line
    echo "FAIL: $plugin imports $(echo $loaded), which only screen readers need"
    exit 1
fi
echo "ok: no screen-reader library is loaded with the plug-in"
