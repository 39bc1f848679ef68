#!/bin/sh
# The project's C++ files are as clang-format writes them under the root's .clang-format:
#   check-format.sh CLANG_FORMAT ROOT
# Fails naming each file that is off; `clang-format -i FILE` rewrites one in place.
set -u
clang_format=$1
root=$2
cd "$root" || exit 1
files=$(find source tests tools fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
# One run for all files; each difference is reported as FILE:LINE:COLUMN: error: ...
# shellcheck disable=SC2086 # one file a word: the project's names have no spaces
report=$("$clang_format" --dry-run -Werror $files 2>&1)
status=$?
off=$(printf '%s\n' "$report" |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*clang-format-violations.*/\1/p' | uniq)
count=$(printf '%s\n' "$files" | wc -l)
if [ -n "$off" ]; then
    version=$("$clang_format" --version | sed 's/.*version /clang-format /')
    echo "FAIL: these files are not as $version formats them:"
    printf '%s\n' "$off" | sed 's/^/  /'
    echo "(clang-format -i FILE rewrites one; CONTRIBUTING.md, \"Formatting\")"
    exit 1
elif [ $status -ne 0 ]; then
    echo "FAIL: clang-format stopped:"
    printf '%s\n' "$report" | head -n 20
    exit 1
fi
echo "ok: the $count C++ files are formatted"
