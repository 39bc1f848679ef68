#!/bin/sh
# Finds Steinberg's VST 3 SDK for a build folder and prints the SDK's root:
#   vst3sdk.sh BUILD_DIR
# It takes, in this order:
#   VST3_SDK_ROOT     an unpacked SDK, used where it is (the build only reads it);
#   VST3_SDK_ARCHIVE  a .tar.* archive of one, unpacked into BUILD_DIR/vst3sdk once per archive;
#   BUILD_DIR/vst3sdk as an earlier run left it;
#   otherwise a clone of Steinberg's public repository at the release's tag, with only the four
#   submodules the build needs, into BUILD_DIR/vst3sdk, checked against the release's commits.
# The release is the one cmake/vst3sdk-pin.txt names. Anything that fails stops the run with one
# message that says how to give the SDK, and leaves no half-made SDK folder behind.
set -eu
[ $# -eq 1 ] || { echo "usage: vst3sdk.sh BUILD_DIR" >&2; exit 2; }
pin=$(cd "$(dirname "$0")/.." && pwd)/cmake/vst3sdk-pin.txt
mkdir -p "$1"
build=$(cd "$1" && pwd)
sdk=$build/vst3sdk
partial=$build/vst3sdk.partial
# What BUILD_DIR/vst3sdk holds: "archive SHA256" or "clone COMMIT".
origin=$build/vst3sdk.origin

pinned() { sed -n "s/^$1 //p" "$pin"; }
version=$(pinned version)
url=$(pinned url)
tag=$(pinned tag)
# The pin's "commit FOLDER COMMIT" lines: the folder "." is the repository itself, the others
# its submodules.
pinned_commit() { awk -v folder="$1" '$1 == "commit" && $2 == folder { print $3 }' "$pin"; }
release_commit=$(pinned_commit .)
submodules=$(awk '$1 == "commit" && $2 != "." { print $2 }' "$pin")

fail() {
    rm -rf "$partial"
    cat >&2 <<EOF
$*
No VST 3 SDK for the build. Give Steinberg's VST 3 SDK $version in one of three ways:
  1. an unpacked SDK: a clone of the repository below at its tag, with its submodules base,
     cmake, pluginterfaces and public.sdk:
       VST3_SDK_ROOT=/path/to/vst3sdk sh scripts/test.sh
  2. a .tar.* archive of such a folder, unpacked once into the build folder:
       VST3_SDK_ARCHIVE=/path/to/vst3sdk-$version.tar.xz sh scripts/test.sh
  3. neither, on a machine with network access: the scripts clone
       $url at $tag
scripts/demo.sh and scripts/bench.sh take them in the same way.
EOF
    exit 1
}

# An SDK folder with what the build compiles, including Steinberg's programs.
has_sdk() {
    [ -f "$1/pluginterfaces/base/funknown.h" ] &&
        [ -f "$1/public.sdk/source/main/dllmain.cpp" ] &&
        [ -f "$1/public.sdk/samples/vst-hosting/validator/CMakeLists.txt" ] &&
        [ -f "$1/public.sdk/samples/vst-utilities/moduleinfotool/CMakeLists.txt" ]
}

from_root() {
    [ -d "$VST3_SDK_ROOT" ] && has_sdk "$VST3_SDK_ROOT" ||
        fail "VST3_SDK_ROOT='$VST3_SDK_ROOT' is not a VST 3 SDK with its hosting programs."
    (cd "$VST3_SDK_ROOT" && pwd)
}

from_archive() {
    archive=$VST3_SDK_ARCHIVE
    [ -f "$archive" ] || fail "VST3_SDK_ARCHIVE='$archive' is not a file."
    mark="archive $(sha256sum "$archive" | cut -d' ' -f1)"
    if [ "$(cat "$origin" 2>/dev/null || true)" != "$mark" ] || ! has_sdk "$sdk"; then
        echo "Unpacking $archive into $sdk" >&2
        rm -rf "$partial" "$sdk" "$origin"
        mkdir -p "$partial"
        tar -xf "$archive" -C "$partial" || fail "Cannot unpack VST3_SDK_ARCHIVE='$archive'."
        unpacked=$(find "$partial" -maxdepth 4 -path '*/pluginterfaces/base/funknown.h' |
            head -n 1 | sed 's|/pluginterfaces/base/funknown.h$||')
        [ -n "$unpacked" ] && has_sdk "$unpacked" ||
            fail "VST3_SDK_ARCHIVE='$archive' holds no VST 3 SDK with its hosting programs."
        mv "$unpacked" "$sdk"
        rm -rf "$partial"
        echo "$mark" >"$origin"
    fi
    echo "$sdk"
}

# Fails unless the checkout in FOLDER of the clone is at COMMIT.
check_commit() {
    got=$(git -C "$partial/$1" rev-parse HEAD 2>/dev/null || true)
    [ "$got" = "$2" ] ||
        fail "The clone of $url at $tag is not Steinberg's release $version: $1 is at commit ${got:-(none)}, the release's is $2."
}

# Runs git without prompting for credentials, giving up on a stalled transfer instead of waiting
# for ever; on failure, $said holds git's first error, for the run's one message.
git_quietly() {
    if said=$(GIT_TERMINAL_PROMPT=0 git -c advice.detachedHead=false -c http.lowSpeedLimit=1000 \
        -c http.lowSpeedTime=60 "$@" 2>&1); then
        return 0
    fi
    said=$(printf '%s\n' "$said" | grep -m 1 -E '^(fatal|error):' || printf '%s\n' "$said" | head -n 1)
    return 1
}

from_clone() {
    command -v git >/dev/null || fail "git is needed to clone the SDK (Debian package git)."
    # shellcheck disable=SC2086,SC2116 # the words of a list on one line
    echo "Cloning Steinberg's VST 3 SDK $version: $url at $tag, with $(echo $submodules)" >&2
    rm -rf "$partial" "$sdk" "$origin"
    git_quietly clone --quiet --depth 1 --branch "$tag" "$url" "$partial" ||
        fail "Cannot clone $url at $tag ($said)."
    check_commit . "$release_commit"
    # Submodule URLs are relative to the repository's, so they come from beside it.
    # shellcheck disable=SC2086,SC2116 # one argument per submodule; their words on one line
    git_quietly -C "$partial" submodule --quiet update --init --depth 1 -- $submodules ||
        fail "Cannot fetch the submodules $(echo $submodules) of $url at $tag ($said)."
    for folder in $submodules; do
        check_commit "$folder" "$(pinned_commit "$folder")"
    done
    has_sdk "$partial" || fail "The clone of $url at $tag lacks parts of the SDK."
    mv "$partial" "$sdk"
    echo "clone $release_commit" >"$origin"
    echo "$sdk"
}

if [ -n "${VST3_SDK_ROOT:-}" ]; then
    from_root
elif [ -n "${VST3_SDK_ARCHIVE:-}" ]; then
    from_archive
else
    case $(cat "$origin" 2>/dev/null || true) in
    # An SDK unpacked or cloned by an earlier run, unless it is a clone of another release.
    "clone $release_commit" | archive\ *)
        if has_sdk "$sdk"; then
            echo "$sdk"
            exit 0
        fi
        ;;
    esac
    from_clone
fi
