#!/bin/sh
# Checks where the build's sources and headers come from, from the compile commands that CMake
# exported:
#   check-sdk-sources.sh COMPILE_COMMANDS SDK_ROOT ALLOWED_ROOT...
# The SDK's own main pieces (AudioEffect, the class factory, the Windows main module) must be
# compiled from SDK_ROOT, and every compiled file and include folder must lie in SDK_ROOT or one
# of the other allowed folders (the project, its build, GoogleTest's sources): no second SDK, nor
# any copy of one, takes part.
set -u
commands=$1
sdk=$2
shift 2
pieces="public.sdk/source/vst/vstaudioeffect.cpp public.sdk/source/main/pluginfactory.cpp
public.sdk/source/main/dllmain.cpp"
status=0

if [ ! -s "$commands" ]; then
    echo "FAIL: no compile commands at $commands"
    exit 1
fi
compiled=$(sed -n 's/^[[:space:]]*"file": "\(.*\)",\{0,1\}$/\1/p' "$commands" | sort -u)

for piece in $pieces; do
    if printf '%s\n' "$compiled" | grep -qxF "$sdk/$piece"; then
        echo "ok: $piece from the SDK"
    else
        echo "FAIL: the SDK's $piece is not compiled"
        status=1
    fi
done

# Include folders as the compiler is given them: -I<dir>, -isystem <dir>.
includes=$(sed -n 's/^[[:space:]]*"command": "\(.*\)",\{0,1\}$/\1/p' "$commands" |
    grep -oE '(-I|-isystem )[^ ]+' | sed -E 's/^(-I|-isystem )//' | sort -u)

allowed() {
    for root in "$sdk" "$@"; do
        case $path in
        "$root" | "$root"/*) return 0 ;;
        esac
    done
    return 1
}
outside=""
for path in $compiled $includes; do
    allowed "$@" || outside="$outside $path"
done
if [ -n "$outside" ]; then
    echo "FAIL: sources or include folders from outside the project, its build, GoogleTest and $sdk:"
    # shellcheck disable=SC2086 # one path a word
    printf '  %s\n' $outside | sort -u
    status=1
else
    echo "ok: $(printf '%s\n' "$compiled" | wc -l) sources and $(printf '%s\n' "$includes" | wc -l)" \
        "include folders, all from the project, its build, GoogleTest or the SDK"
fi
exit $status
