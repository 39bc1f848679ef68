#!/bin/sh
# ShellCheck on every shell script of the project, with the root's .shellcheckrc:
#   check-shell.sh SHELLCHECK ROOT
# Fails with ShellCheck's findings, file by file.
set -u
shellcheck=$1
root=$2
cd "$root" || exit 1
# The scripts are the *.sh files and the CI's entry points in .ci/.
files=$(find scripts packaging tests tools fuzz cmake .ci -type f \( -name '*.sh' -o -path '.ci/*' \) |
    LC_ALL=C sort)
count=$(printf '%s\n' "$files" | wc -l)
# shellcheck disable=SC2086 # one file a word: the project's names have no spaces
if ! "$shellcheck" --format=gcc $files; then
    echo "FAIL: ShellCheck has findings (above) in the project's scripts"
    exit 1
fi
echo "ok: ShellCheck finds nothing in the $count scripts"
