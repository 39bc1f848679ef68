#!/bin/sh
# The official-SDK stage of the test run. Given an official VST 3 SDK (VST3_SDK_ROOT: an unpacked
# SDK; or VST3_SDK_ARCHIVE: its archive, unpacked into the build tree), it
#   - builds Steinberg's validator and moduleinfotool from that SDK (build/official-sdk/programs),
#     and its sample plug-in again-sample-accurate (build/official-sdk/sample), from a copy of the
#     SDK with the two changes that mingw needs;
#   - builds the plug-in, its tests and tools against that SDK (build/official-sdk/plugin);
#   - runs the host-level suites on that bundle, and compares each bundle's moduleinfo.json with
#     what moduleinfotool writes for it;
#   - on both bundles, the main build's (Debian's SDK) and this one: checks moduleinfo.json with
#     moduleinfotool -validate, runs the validator in its default mode and with -e, and times a
#     host's scan against an empty module and the sample (printed, not checked).
# The main build must be built already. Without an SDK the stage says so and succeeds. The SDK's
# folder is only read: a check at the end fails the stage if anything in it changed.
set -eu
. "$(dirname "$0")/common.sh"

stage=$build/official-sdk
started=$(date +%s)
echo "== Official VST 3 SDK: build, host-level tests, moduleinfotool and validator =="

if [ -n "${VST3_SDK_ROOT:-}" ]; then
    sdk=$(cd "$VST3_SDK_ROOT" && pwd)
elif [ -n "${VST3_SDK_ARCHIVE:-}" ]; then
    archive=$(cd "$(dirname "$VST3_SDK_ARCHIVE")" && pwd)/$(basename "$VST3_SDK_ARCHIVE")
    unpacked=$stage/sdk
    # Unpacked once per archive: the marker records which one.
    mark=$(sha256sum "$archive" | cut -d' ' -f1)
    if [ "$(cat "$unpacked/.archive" 2>/dev/null || true)" != "$mark" ]; then
        echo "Unpacking $archive"
        rm -rf "$unpacked"
        mkdir -p "$unpacked"
        tar -xf "$archive" -C "$unpacked"
        echo "$mark" >"$unpacked/.archive"
    fi
    sdk=$(find "$unpacked" -maxdepth 4 -path '*/pluginterfaces/base/funknown.h' |
        head -n 1 | sed 's|/pluginterfaces/base/funknown.h$||')
else
    echo "Skipped: no official SDK given. Set VST3_SDK_ROOT to an unpacked official VST 3 SDK, or"
    echo "VST3_SDK_ARCHIVE to its archive, to build against it and run Steinberg's validator."
    exit 0
fi
if [ -z "$sdk" ] || [ ! -f "$sdk/public.sdk/samples/vst-hosting/validator/CMakeLists.txt" ]; then
    echo "FAILED: no official VST 3 SDK with its validator at '${sdk:-${VST3_SDK_ARCHIVE:-}}'" >&2
    exit 1
fi
echo "SDK: $sdk"

mkdir -p "$stage"
untouched=$stage/sdk-untouched.stamp
touch "$untouched"
toolchain=$root/cmake/mingw-w64-x86_64.cmake

echo "-- Steinberg's validator and moduleinfotool"
cmake -S "$root/tools/sdk-programs" -B "$stage/programs" -DVST3_SDK_ROOT="$sdk" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$stage/programs" -j"$(nproc)" >"$stage/programs.log" 2>&1 ||
    { tail -n 40 "$stage/programs.log" >&2; exit 1; }

echo "-- Steinberg's sample plug-in again-sample-accurate, the scan's baseline"
cmake -S "$root/tools/sdk-sample" -B "$stage/sample" -DVST3_SDK_ROOT="$sdk" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release >"$stage/sample.log" 2>&1 &&
    cmake --build "$stage/sample" -j"$(nproc)" >>"$stage/sample.log" 2>&1 ||
    { tail -n 40 "$stage/sample.log" >&2; exit 1; }

echo "-- The plug-in, its tests and tools against the SDK"
cmake -S "$root" -B "$stage/plugin" -DVST3_SDK_ROOT="$sdk" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DJESTOMAT_WINEPREFIX="$prefix" \
    -DJESTOMAT_MODULEINFOTOOL="$stage/programs/bin/moduleinfotool.exe" >/dev/null
cmake --build "$stage/plugin" -j"$(nproc)" >"$stage/plugin.log" 2>&1 ||
    { tail -n 40 "$stage/plugin.log" >&2; exit 1; }
grep -E 'warning:' "$stage/plugin.log" || echo "No compiler warnings."

export JESTOMAT_ROOT=$root JESTOMAT_STAGE=$stage
status=0
xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    set -eu
    . "$JESTOMAT_ROOT/scripts/common.sh"
    stage=$JESTOMAT_STAGE
    official=$stage/plugin/Jestomat.vst3
    debian=$build/Jestomat.vst3
    sample=$(cat "$stage/sample/sample-dll.txt")

    sdk_version() {
        sed -n "s/.*\"SDKVersion\": \"\(.*\)\".*/\1/p" "$1/Contents/Resources/moduleinfo.json" |
            head -n 1
    }
    # moduleinfotool, built with mingw, reads its paths with forward slashes only.
    check_moduleinfo() {
        bundle=$1 name=$2
        log=$stage/moduleinfotool-validate-$name.log
        code=0
        "$root/scripts/wine-run.sh" "$prefix" "$stage/programs/bin/moduleinfotool.exe" \
            -validate -path "Z:$bundle" >"$log" 2>&1 || code=$?
        result="moduleinfotool -validate on the $name bundle ($(sdk_version "$bundle"))"
        if [ $code -eq 0 ] && ! grep -qi "error" "$log"; then
            echo "$result: valid (exit code 0)"
            return 0
        fi
        echo "$result: FAILED (exit code $code):"
        sed "s/^/    /" "$log"
        return 1
    }
    scan() {
        bundle=$1 name=$2 empty=$3
        echo "-- Scan of the $name bundle ($(sdk_version "$bundle")), against an empty module and again-sample-accurate"
        "$root/scripts/wine-run.sh" "$prefix" "$build/tools/benchmarks/scan_benchmark.exe" \
            "$bundle/Contents/x86_64-win/Jestomat.vst3" "$empty" "$sample"
    }
    validate() {
        bundle=$1 name=$2 mode=$3
        log=$stage/validator-$name-$mode.log
        set -- "$bundle"
        [ "$mode" = default ] || set -- -e "$bundle"
        code=0
        "$root/scripts/wine-run.sh" "$prefix" "$stage/programs/bin/validator.exe" "$@" \
            >"$log" 2>&1 || code=$?
        summary=$(grep "Result: " "$log" | tail -n 1 | tr -d "\\r")
        echo "validator $mode on the $name bundle ($(sdk_version "$bundle")): ${summary:-no result}"
        case $summary in
        *" 0 tests failed") [ $code -eq 0 ] && return 0 ;;
        esac
        echo "FAILED (exit code $code); the failing tests, from $log:"
        grep -B 12 "\[Failed\]" "$log" || tail -n 30 "$log"
        return 1
    }
    checks() {
        failed=0
        echo "-- Host-level suites on the bundle built against the official SDK"
        JESTOMAT_BUNDLE=$official ctest --test-dir "$stage/plugin" -L host --output-on-failure \
            -j2 || failed=1
        echo "-- moduleinfotool on the bundle built against Debian'"'"'s SDK"
        JESTOMAT_BUNDLE=$debian ctest --test-dir "$stage/plugin" -R "^moduleinfo_tool_tests\$" \
            --output-on-failure || failed=1
        echo "-- moduleinfotool -validate"
        for name in debian official; do
            eval bundle=\$$name
            check_moduleinfo "$bundle" "$name" || failed=1
        done
        echo "-- Steinberg'"'"'s validator"
        for name in debian official; do
            eval bundle=\$$name
            for mode in default extensive; do
                validate "$bundle" "$name" "$mode" || failed=1
            done
        done
        scan "$debian" debian "$build/tools/benchmarks/empty_plugin.vst3" || failed=1
        scan "$official" official "$stage/plugin/tools/benchmarks/empty_plugin.vst3" || failed=1
        echo "DLL sizes: $(stat -c %s "$debian/Contents/x86_64-win/Jestomat.vst3") bytes" \
            "($(sdk_version "$debian")), $(stat -c %s "$official/Contents/x86_64-win/Jestomat.vst3")" \
            "bytes ($(sdk_version "$official"))"
        return $failed
    }
    with_wine checks
' || status=$?

changed=$(find "$sdk" -newer "$untouched" | head -n 5)
if [ -n "$changed" ]; then
    echo "FAILED: the build wrote into the SDK's folder:" >&2
    printf '  %s\n' $changed >&2
    status=1
fi
took="in $(($(date +%s) - started)) s"
[ $status -eq 0 ] && echo "Official SDK stage passed $took." || echo "Official SDK stage FAILED $took." >&2
exit $status
