#!/bin/sh
# Builds everything and runs the benchmarks under Wine. Figures are ratios to baselines
# measured in the same run. The scan is also compared with Steinberg's sample plug-in
# again-sample-accurate when the test run's official-SDK stage has built it.
set -eu
. "$(dirname "$0")/common.sh"

configure_and_build
export JESTOMAT_ROOT=$root
exec xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    set -eu
    . "$JESTOMAT_ROOT/scripts/common.sh"
    run() { "$root/scripts/wine-run.sh" "$prefix" "$@"; }
    benchmarks() {
        echo "== Scan =="
        sample=$(cat "$build/official-sdk/sample/sample-dll.txt" 2>/dev/null || true)
        run "$build/tools/benchmarks/scan_benchmark.exe" "$build/Jestomat.vst3/Contents/x86_64-win/Jestomat.vst3" \
            "$build/tools/benchmarks/empty_plugin.vst3" $sample
        for extra in "$build"/tools/benchmarks/*_benchmark.exe "$build"/tests/*/*_benchmark.exe; do
            case "$extra" in */scan_benchmark.exe) continue ;; esac
            echo "== $(basename "$extra" .exe) =="
            run "$extra"
        done
    }
    with_wine benchmarks
'
