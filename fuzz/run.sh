#!/bin/sh
# Runs every fuzzer of a native fuzz build for a bounded time, each starting from its seed corpus:
#   sh fuzz/run.sh BUILD_DIR [SECONDS]
# New inputs go to BUILD_DIR/fuzz/corpus/, failing inputs to BUILD_DIR/fuzz/crashes/, each
# fuzzer's output to BUILD_DIR/fuzz/<target>.log; the seed corpora here are only read.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$1/fuzz
seconds=${2:-60}

failed=""
# Every target has its seed corpus in <target>/corpus/.
for corpus in "$here"/*/corpus; do
    target=$(basename "$(dirname "$corpus")")
    mkdir -p "$out/corpus/$target" "$out/crashes"
    log=$out/$target.log
    if "$out/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$out/crashes/$target-" \
        "$out/corpus/$target" "$corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "$target: $runs executions in ${seconds} s, no failure"
    else
        echo "$target: FAILED (log: $log)"
        tail -n 40 "$log"
        failed="$failed $target"
    fi
done
[ -z "$failed" ]
