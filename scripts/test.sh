#!/bin/sh
# Builds everything and runs every test, on Steinberg's VST 3 SDK as scripts/vst3sdk.sh finds or
# fetches it (VST3_SDK_ROOT, VST3_SDK_ARCHIVE or a clone). First the cross build of the plug-in,
# its tools and tests. Then the portable code, built natively on the same SDK: its unit tests
# under AddressSanitizer with UndefinedBehaviorSanitizer, under ThreadSanitizer and in a plain
# build with the system compiler, then each fuzzer for a bounded time (JESTOMAT_FUZZ_SECONDS, 60
# by default). Then the main run, inside one virtual X display: CTest of the cross build, with the
# Windows programs (Steinberg's validator among them) under Wine; then the results of Steinberg's
# tools on the bundle and a host's scan of the plug-in timed against an empty module and
# Steinberg's sample plug-in (printed, not checked). JOBS sets the builds' parallel jobs (one per
# processor by default).
# Failures of the other runs are repeated after the main run's summary.
set -eu
# The tests read the tools' messages, and Wine takes its locale from here: every run gets the
# same one, whatever the user's.
export LC_ALL=C.UTF-8
# shellcheck source=SCRIPTDIR/common.sh
. "$(dirname "$0")/common.sh"

prepare
# The build only reads the SDK's folder: every file's size and time, compared at the end (not
# against the clock, which may be behind the SDK's own dates).
sdk_listing() { find "$sdk" -printf '%s %T@ %P\n' | LC_ALL=C sort -k3; }
untouched=$build/sdk-listing.txt
sdk_listing >"$untouched"
# shellcheck disable=SC2119 # no extra build arguments
configure_and_build

native=$build/native
native_build() {
    dir=$1
    shift
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVST3_SDK_ROOT="$sdk" "$@" \
        >/dev/null &&
        cmake --build "$dir" -j"$jobs" >/dev/null
}
sanitized_tests() {
    native_build "$native/$1" -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
        -DJESTOMAT_SANITIZE="$2" &&
        ctest --test-dir "$native/$1" --output-on-failure -j2
}
# The portable code as anyone builds it: the system compiler, no sanitizer, the default build
# type. The allocation test runs here, where the heap is the C library's own.
plain_tests() {
    cmake -S "$root" -B "$native/plain" -DVST3_SDK_ROOT="$sdk" >/dev/null &&
        cmake --build "$native/plain" -j"$jobs" >/dev/null &&
        ctest --test-dir "$native/plain" --output-on-failure -j2
}
fuzzers() {
    cmake -S "$root" -B "$native/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF \
        -DVST3_SDK_ROOT="$sdk" -DJESTOMAT_SANITIZE=address,undefined -DJESTOMAT_FUZZ=ON \
        >/dev/null &&
        cmake --build "$native/fuzz" -j"$jobs" --target fuzzers >/dev/null &&
        sh "$root/fuzz/run.sh" "$native/fuzz" "${JESTOMAT_FUZZ_SECONDS:-60}"
}
failed=""
echo "== Native unit tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
sanitized_tests asan address,undefined || failed="$failed asan"
echo "== Native unit tests under ThreadSanitizer =="
sanitized_tests tsan thread || failed="$failed tsan"
echo "== Native unit tests, plain build =="
plain_tests || failed="$failed native-plain"
echo "== Fuzzers =="
fuzzers || failed="$failed fuzzers"
echo "== Steinberg's sample plug-in again-sample-accurate, the scan's baseline =="
sample=$(build_sdk_sample) || failed="$failed sdk-sample"

echo "== Cross build under Wine =="
export JESTOMAT_ROOT="$root" JESTOMAT_SAMPLE="${sample:-}"
rm -f "$build"/steinberg-tools/*.result
status=0
xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    set -eu
    . "$JESTOMAT_ROOT/scripts/common.sh"
    main_run() {
        status=0
        ctest --test-dir "$build" --output-on-failure -j2 "$@" || status=$?
        echo "== Steinberg'"'"'s tools on $(bundle_dir) =="
        cat "$build"/steinberg-tools/*.result 2>/dev/null || echo "(not run in this selection)"
        if [ -n "$JESTOMAT_SAMPLE" ]; then
            echo "== Scan against an empty module and again-sample-accurate (printed, not checked) =="
            scan_benchmark "$JESTOMAT_SAMPLE" || status=1
        fi
        return $status
    }
    with_wine main_run "$@"
' test.sh "$@" || status=$?

changed=$(sdk_listing | diff "$untouched" - | sed -n 's/^[<>] [^ ]* [^ ]* //p' | uniq |
    head -n 5)
if [ -n "$changed" ]; then
    echo "The build wrote into the SDK's folder $sdk:" >&2
    echo "$changed" | sed 's/^/  /' >&2
    failed="$failed sdk-folder"
fi
if [ -n "$failed" ]; then
    echo "Other runs that failed:$failed" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
