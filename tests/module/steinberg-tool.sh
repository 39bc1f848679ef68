#!/bin/sh
# Runs one of Steinberg's checking tools on the bundle, keeps its whole output in LOG and prints
# one line of result, which it also writes to LOG.result for the test command's summary:
#   steinberg-tool.sh TITLE LOG RUN...
# RUN is the tool's command line (under Wine when cross-compiling). A run that reports
# "Result: N tests passed, M tests failed" (the validator) passes when M is 0 and the exit code
# too; any other run passes on exit code 0 with no error in its output.
set -u
title=$1
log=$2
shift 2
mkdir -p "$(dirname "$log")"
rm -f "$log.result"

code=0
"$@" >"$log" 2>&1 || code=$?
summary=$(grep -a "Result: " "$log" | tail -n 1 | tr -d '\r')
passed=no
if [ -n "$summary" ]; then
    result=$summary
    case $summary in
    *" 0 tests failed") [ $code -eq 0 ] && passed=yes ;;
    esac
elif [ $code -eq 0 ] && ! grep -qai "error" "$log"; then
    result="valid (exit code 0)"
    passed=yes
else
    result="exit code $code"
fi

echo "$title: $result" | tee "$log.result"
[ $passed = yes ] && exit 0
echo "FAILED; from $log:"
grep -a -B 12 "\[Failed\]" "$log" || tail -n 40 "$log"
exit 1
