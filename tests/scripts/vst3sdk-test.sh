#!/bin/sh
# How scripts/vst3sdk.sh gets the SDK, without a network: git's URL rewriting points Steinberg's
# repository and its submodules at local repositories made here from an SDK folder.
#   vst3sdk-test.sh PROJECT SDK WORK
# PROJECT is the source tree, SDK an unpacked SDK (only read), WORK a scratch folder, removed at
# the end.
set -u
project=$1
sdk=$2
work=$3

# shellcheck source=SCRIPTDIR/../packaging/checks.sh
. "$project/tests/packaging/checks.sh"

rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# git's messages are checked below, in English.
export LC_ALL=C
# Git reads only this test's configuration: local repositories stand in for Steinberg's (serve_from
# names their folder), submodules included. The SDK variables of the calling run do not apply.
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL="$work/gitconfig"
unset VST3_SDK_ROOT VST3_SDK_ARCHIVE
repos=$work/repos
steinberg=https://github.com/steinbergmedia/
serve_from() {
    cat >"$GIT_CONFIG_GLOBAL" <<EOF
[user]
	name = Jestomat tests
	email = tests@jestomat.invalid
[protocol "file"]
	allow = always
[url "file://$1/"]
	insteadOf = $steinberg
EOF
}
serve_from "$repos"

# A repository of the SDK's FOLDER, committed, with one more commit on top so that the commit a
# clone needs is not the newest one. Prints the first commit.
make_repo() {
    name=$1
    mkdir -p "$repos/$name"
    cp -R "$sdk/$2/." "$repos/$name/"
    git -C "$repos/$name" init -q -b main
    git -C "$repos/$name" add -A
    git -C "$repos/$name" commit -q -m "SDK"
    git -C "$repos/$name" rev-parse HEAD
    echo later >"$repos/$name/LATER"
    git -C "$repos/$name" add LATER
    git -C "$repos/$name" commit -q -m "later"
}
# What Steinberg's repository is like: the top-level files, seven submodules with URLs relative
# to its own, of which the build needs four, and the release's tag on a commit that is not the
# newest. The three it does not need have no repository here, so fetching one fails.
for folder in base cmake pluginterfaces public.sdk; do
    case $folder in
    public.sdk) repo=vst3_public_sdk ;;
    *) repo=vst3_$folder ;;
    esac
    eval "commit_$(echo "$folder" | tr . _)=\$(make_repo $repo $folder)"
done
super=$repos/vst3sdk.git
mkdir -p "$super"
(cd "$sdk" && cp CMakeLists.txt LICENSE.txt README.md "$super/")
git -C "$super" init -q -b master
: >"$super/.gitmodules"
gitlink() {
    git -C "$super" config -f .gitmodules "submodule.$1.path" "$1"
    git -C "$super" config -f .gitmodules "submodule.$1.url" "../$2"
    git -C "$super" update-index --add --cacheinfo "160000,$3,$1"
}
# shellcheck disable=SC2154 # the commits, which the loop above sets with eval
{
    gitlink base vst3_base "$commit_base"
    gitlink cmake vst3_cmake "$commit_cmake"
    gitlink pluginterfaces vst3_pluginterfaces "$commit_pluginterfaces"
    gitlink public.sdk vst3_public_sdk "$commit_public_sdk"
    gitlink vstgui4 vstgui "$commit_base"
    gitlink doc vst3_doc "$commit_base"
    gitlink tutorials vst3_tutorials "$commit_base"
}
git -C "$super" add CMakeLists.txt LICENSE.txt README.md .gitmodules
git -C "$super" commit -q -m "3.7.14"
release=$(git -C "$super" rev-parse HEAD)
git -C "$super" tag v3.7.14_build_55
git -C "$super" commit -q --allow-empty -m "later"
later=$(git -C "$super" rev-parse HEAD)

# A copy of the script beside a pin of the fixture's commits (or others, to see them refused).
pinned_project() {
    dir=$work/project-$1
    mkdir -p "$dir/scripts" "$dir/cmake"
    cp "$project/scripts/vst3sdk.sh" "$dir/scripts/"
    cat >"$dir/cmake/vst3sdk-pin.txt" <<EOF
version 3.7.14
url ${steinberg}vst3sdk.git
tag v3.7.14_build_55
commit . ${2:-$release}
commit base ${3:-$commit_base}
commit cmake $commit_cmake
commit pluginterfaces $commit_pluginterfaces
commit public.sdk $commit_public_sdk
EOF
    echo "$dir"
}

# Runs the script of PROJECT for BUILD; its output goes to $work/out, its status to $code.
fetch() {
    code=0
    sh "$1/scripts/vst3sdk.sh" "$2" >"$work/out" 2>&1 || code=$?
}
said() { grep -qF "$1" "$work/out"; }
names_the_three_ways() {
    said "VST3_SDK_ROOT=" && said "VST3_SDK_ARCHIVE=" && said "network access"
}
at_commit() { test "$(git -C "$1" rev-parse HEAD)" = "$2"; }
nothing_left() { test ! -e "$1/vst3sdk" && test ! -e "$1/vst3sdk.partial"; }

echo "-- the release cloned from the local repositories"
good=$(pinned_project good)
fetch "$good" "$work/build"
check "the clone succeeds and prints the SDK's folder" \
    test $code -eq 0 -a "$(tail -n 1 "$work/out")" = "$work/build/vst3sdk"
check "the repository is at the tag's commit" at_commit "$work/build/vst3sdk" "$release"
for folder in base cmake pluginterfaces public.sdk; do
    eval "expected=\$commit_$(echo "$folder" | tr . _)"
    # shellcheck disable=SC2154 # set with eval just above
    check "$folder is at the commit the tag records, not the newest" \
        at_commit "$work/build/vst3sdk/$folder" "$expected"
done
check "the submodules the build does not need are not fetched" \
    test ! -e "$work/build/vst3sdk/vstgui4/.git" -a ! -e "$work/build/vst3sdk/doc/.git"
check "no partial folder is left" test ! -e "$work/build/vst3sdk.partial"
cat "$work/out"

echo "-- a later run uses that clone, without the network"
serve_from "$work/nowhere"
fetch "$good" "$work/build"
check "the clone is used again" test $code -eq 0 -a "$(cat "$work/out")" = "$work/build/vst3sdk"

echo "-- what is refused"
serve_from "$repos"
refused() {
    check "$1: the run stops" test $code -ne 0
    check "$1: the message names the three ways to give the SDK" names_the_three_ways
    check "$1: nothing is left in the build folder" nothing_left "$2"
}
fetch "$(pinned_project wrong-release "$later")" "$work/wrong-release"
refused "the tag on another commit" "$work/wrong-release"
check "the tag on another commit: the message says so" said "is not Steinberg's release 3.7.14"
fetch "$(pinned_project wrong-base "" "$(git -C "$repos/vst3_base" rev-parse HEAD)")" \
    "$work/wrong-base"
refused "a submodule at another commit" "$work/wrong-base"
serve_from "$work/nowhere"
fetch "$good" "$work/unreachable"
refused "an unreachable repository" "$work/unreachable"
check "an unreachable repository: the message says what could not be cloned" \
    said "Cannot clone ${steinberg}vst3sdk.git at v3.7.14_build_55 (fatal: "
VST3_SDK_ROOT=$work/no-sdk fetch "$project" "$work/bad-root"
refused "VST3_SDK_ROOT without an SDK" "$work/bad-root"
mkdir -p "$work/not-an-sdk"
echo text >"$work/not-an-sdk/README"
tar -cJf "$work/not-an-sdk.tar.xz" -C "$work" not-an-sdk
VST3_SDK_ARCHIVE=$work/not-an-sdk.tar.xz fetch "$project" "$work/bad-archive"
refused "VST3_SDK_ARCHIVE without an SDK" "$work/bad-archive"

echo "-- the demo command with no SDK and no network"
code=0
JESTOMAT_BUILD_DIR=$work/demo-build sh "$project/scripts/demo.sh" --batch >"$work/out" 2>&1 ||
    code=$?
refused "the demo command" "$work/demo-build"
check "the demo command: nothing is configured or built" \
    test -z "$(find "$work/demo-build" -mindepth 1 -maxdepth 1)"
cat "$work/out"

checks_summary
