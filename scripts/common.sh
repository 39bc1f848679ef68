# shellcheck shell=sh
# Shared by the project's scripts: paths and the cross build.
root=${JESTOMAT_ROOT:-$(cd "$(dirname "$0")/.." && pwd)}
build=${JESTOMAT_BUILD_DIR:-$root/build}
prefix=$build/wineprefix
wineserver=/usr/lib/wine/wineserver
# Parallel jobs of the builds: JOBS when set, else one per processor.
jobs=${JOBS:-$(nproc)}

# Installs what is missing and finds Steinberg's VST 3 SDK, given or fetched (scripts/vst3sdk.sh).
# Without an SDK the run stops here, before anything is built.
prepare() {
    sh "$root/scripts/setup.sh"
    sdk=$(sh "$root/scripts/vst3sdk.sh" "$build") || exit 1
}

configure_and_build() {
    [ -n "${sdk:-}" ] || prepare
    cmake -S "$root" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DVST3_SDK_ROOT="$sdk" >/dev/null
    cmake --build "$build" -j"$jobs" "$@"
}

# The bundle's folder, as the configured build names it.
bundle_dir() { sed -n 's/^JESTOMAT_BUNDLE_DIR:INTERNAL=//p' "$build/CMakeCache.txt"; }

# The scan benchmark's baseline, Steinberg's sample plug-in again-sample-accurate, built on
# demand; prints the path of its DLL.
build_sdk_sample() {
    cmake --build "$build" --target sdk_sample >&2 &&
        cat "$build/sdk-sample/sample-dll.txt"
}

# A host's scan of the plug-in, timed against the empty module and the sample DLL given, under
# Wine (inside with_wine).
scan_benchmark() {
    bundle=$(bundle_dir)
    "$root/scripts/wine-run.sh" "$prefix" "$build/tools/benchmarks/scan_benchmark.exe" \
        "$bundle/Contents/x86_64-win/$(basename "$bundle")" \
        "$build/tools/benchmarks/empty_plugin.vst3" "$1"
}

# Runs "$@" with the build's Wine prefix ready and one Wine server kept up for the whole run,
# then stops that server (and the prefix's programs with it).
with_wine() {
    "$root/scripts/wine-run.sh" "$prefix" --prepare
    # The build's own Wine runs leave a server that ends by itself within seconds.
    WINEPREFIX=$prefix timeout 20 "$wineserver" -w || true
    # Fails when a server still runs for this prefix; that one is left alone.
    started=no
    if WINEPREFIX=$prefix "$wineserver" -p >/dev/null 2>&1; then
        started=yes
    fi
    set +e
    "$@"
    rc=$?
    set -e
    if [ $started = yes ]; then
        WINEPREFIX=$prefix "$wineserver" -k
        WINEPREFIX=$prefix "$wineserver" -w
    fi
    return $rc
}
