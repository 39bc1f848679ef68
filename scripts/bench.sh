#!/bin/sh
# Builds everything and runs the benchmarks under Wine. Figures are ratios to baselines
# measured in the same run. The scan is also compared with Steinberg's sample plug-in
# again-sample-accurate, built from the same SDK.
set -eu
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"

# shellcheck disable=SC2119 # no extra build arguments
configure_and_build
sample=$(build_sdk_sample)
export JESTOMAT_ROOT="$root" JESTOMAT_SAMPLE="$sample"
exec xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    set -eu
    . "$JESTOMAT_ROOT/scripts/common.sh"
    run() { "$root/scripts/wine-run.sh" "$prefix" "$@"; }
    benchmarks() {
        echo "== Scan =="
        scan_benchmark "$JESTOMAT_SAMPLE"
        for extra in "$build"/tools/benchmarks/*_benchmark.exe "$build"/tests/*/*_benchmark.exe; do
            case "$extra" in */scan_benchmark.exe) continue ;; esac
            echo "== $(basename "$extra" .exe) =="
            run "$extra"
        done
    }
    with_wine benchmarks
'
