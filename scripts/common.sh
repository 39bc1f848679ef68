# Shared by the project's scripts: paths and the cross build.
root=${JESTOMAT_ROOT:-$(cd "$(dirname "$0")/.." && pwd)}
build=${JESTOMAT_BUILD_DIR:-$root/build}
prefix=$build/wineprefix
wineserver=/usr/lib/wine/wineserver

configure_and_build() {
    sh "$root/scripts/setup.sh"
    cmake -S "$root" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j"$(nproc)" "$@"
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
