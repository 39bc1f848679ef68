#!/bin/sh
# Builds everything and runs every test. First the portable code, built natively: its unit tests
# under AddressSanitizer with UndefinedBehaviorSanitizer and under ThreadSanitizer, then each
# fuzzer for a bounded time (JESTOMAT_FUZZ_SECONDS, 60 by default). Then the main run: CTest of
# the cross build, with the Windows programs under Wine, inside one virtual X display. Last, when
# an official VST 3 SDK is given (VST3_SDK_ROOT or VST3_SDK_ARCHIVE), the build against it and
# Steinberg's validator (scripts/official-sdk.sh). Failures of the other runs are repeated after
# the main run's summary.
set -eu
. "$(dirname "$0")/common.sh"

configure_and_build

native=$build/native
native_build() {
    dir=$1
    shift
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
        cmake --build "$dir" -j"$(nproc)" >/dev/null
}
sanitized_tests() {
    native_build "$native/$1" -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
        -DJESTOMAT_SANITIZE="$2" &&
        ctest --test-dir "$native/$1" --output-on-failure -j2
}
fuzzers() {
    cmake -S "$root" -B "$native/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF \
        -DJESTOMAT_SANITIZE=address,undefined -DJESTOMAT_FUZZ=ON >/dev/null &&
        cmake --build "$native/fuzz" -j"$(nproc)" --target fuzzers >/dev/null &&
        sh "$root/fuzz/run.sh" "$native/fuzz" "${JESTOMAT_FUZZ_SECONDS:-60}"
}
failed=""
echo "== Native unit tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
sanitized_tests asan address,undefined || failed="$failed asan"
echo "== Native unit tests under ThreadSanitizer =="
sanitized_tests tsan thread || failed="$failed tsan"
echo "== Fuzzers =="
fuzzers || failed="$failed fuzzers"

echo "== Cross build under Wine =="
export JESTOMAT_ROOT=$root
status=0
xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    set -eu
    . "$JESTOMAT_ROOT/scripts/common.sh"
    with_wine ctest --test-dir "$build" --output-on-failure -j2 "$@"
' test.sh "$@" || status=$?

sh "$root/scripts/official-sdk.sh" || failed="$failed official-sdk"

if [ -n "$failed" ]; then
    echo "Other runs that failed:$failed" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
