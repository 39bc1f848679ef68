#!/bin/sh
# What is shipped depends on the source only. This source tree is built twice, in fresh,
# differently named folders: once as a git checkout, and once as the source package that this
# build makes, unpacked where there is no git. Both must give the same bytes for the plug-in DLL,
# the zip and the installer, and no build folder may show in them. The checkout's build must make
# the source package (the same bytes again from a third build folder) holding exactly the files
# it built; each SHA256SUMS must list exactly the packages beside it and check out. Then, in the
# second build, a newer source date and partial builds: SHA256SUMS never names a package that is
# missing or has changed.
#   reproducible-test.sh SOURCE WORK TOOLCHAIN VERSION SDK [keep]
# The checkout is a commit, in a repository of its own in WORK, of the tree as it is (changes not
# yet committed included), dated two days before the tree's own commit: a release is built long
# after its last commit, and nothing here may depend on how long. Builds only the targets the
# packages need, two jobs at a time, on the SDK at SDK; WORK is removed at the end, unless keep
# is given: the signed-release test then builds on in the same folders.
set -u
source=$1
work=$2
toolchain=$3
version=$4
sdk=$5
keep=${6:-}

# shellcheck source=SCRIPTDIR/checks.sh
. "$(dirname "$0")/checks.sh"
# shellcheck source=SCRIPTDIR/release-builds.sh
. "$(dirname "$0")/release-builds.sh"

finish() {
    if [ -d "$prefix" ]; then
        WINEPREFIX=$prefix timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null
    fi
    [ "$keep" = keep ] || rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

rm -rf "$work"
mkdir -p "$work"

# The dates under test are this script's own: a source date from the environment would replace
# them, and the user's git settings (signing, hooks) must not reach the repository made here
# (own_git).
unset SOURCE_DATE_EPOCH GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE

# The tree's files (tracked and new, ignored ones aside), committed two days before its commit.
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$source" && pwd -P)" ]
then
    epoch=$(git -C "$source" -c log.showSignature=false log -1 --format=%ct)
    tree_files() {
        git -C "$source" ls-files -z --cached --others --exclude-standard |
            tar -C "$source" --null -T - --ignore-failed-read -cf - 2>>"$work/log"
    }
else
    epoch=$(stat -c %Y "$source/CMakeLists.txt")
    tree_files() { tar -C "$source" --exclude=./build --exclude='./build-*' -cf - .; }
fi
epoch=$((epoch - 2 * 86400))
mkdir -p "$checkout"
tree_files | tar -C "$checkout" -xf -
own_git -C "$checkout" -c init.defaultBranch=main init -q &&
    own_git -C "$checkout" add -A &&
    GIT_AUTHOR_DATE="@$epoch +0000" GIT_COMMITTER_DATE="@$epoch +0000" \
        own_git -C "$checkout" -c user.name=Jestomat -c user.email=tests@jestomat.invalid \
        commit -q -m "The tree under test" ||
    {
        echo "FAIL: cannot commit the tree in $checkout"
        exit 1
    }

# build SOURCE FOLDER TARGET [LOG]: configures and builds TARGET; the output goes to LOG.
build() {
    log=${4:-$work/log}
    start=$(date +%s)
    if ! cmake -S "$1" -B "$2" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DJESTOMAT_WINEPREFIX="$prefix" \
        -DVST3_SDK_ROOT="$sdk" >"$log" 2>&1 ||
        ! cmake --build "$2" -j2 --target "$3" >>"$log" 2>&1; then
        tail -n 40 "$log"
        echo "FAIL: building $3 in $2"
        exit 1
    fi
    echo "built $3 in $2 in $(($(date +%s) - start)) s"
}

echo "== The checkout =="
build "$checkout" "$first" checksums
check "the source package $src is made" test -s "$first/$src"
build "$checkout" "$third" source_package
check "  ... with the same bytes in another build folder" cmp "$first/$src" "$third/$src"
mkdir -p "$unpacked"
check "it unpacks into one folder, Jestomat-$version" sh -c \
    'xz -dc "$1" | tar -C "$2/.." -xf - && test "$(ls -A "$2/..")" = "Jestomat-$3"' \
    sh "$first/$src" "$unpacked" "$version"
check "  ... holding exactly the files built" diff -r --exclude=.git "$checkout" "$unpacked"
check "SHA256SUMS lists the zip, the installer and the source package" \
    test "$(listed "$first")" = "$(names "$zip" "$setup" "$src")"
check "  ... which check out with sha256sum -c" checks_out "$first"

echo "== The unpacked source package, no git =="
build "$unpacked" "$second" checksums "$work/second.log"
check "the build says it makes no source package outside a checkout" \
    grep -q "Source package $src not made: .* is not a git checkout of its own" "$work/second.log"
check "  ... and makes none" test ! -e "$second/$src"
for artefact in "$dll" "$zip" "$setup"; do
    check "$artefact is byte-identical to the checkout's" cmp "$first/$artefact" "$second/$artefact"
done
check "the bundles are identical, file for file" \
    diff -r "$first/Jestomat.vst3" "$second/Jestomat.vst3"
check "SHA256SUMS is the checkout's, without the source package" \
    sh -c 'grep -v "  $1\$" "$2/SHA256SUMS" | cmp -s - "$3/SHA256SUMS"' sh "$src" "$first" "$second"
check "  ... and checks out" checks_out "$second"

# No path of the build machine, in ASCII or UTF-16, in what is shipped (the zip's and the
# installer's own bytes, and the DLL and the bundle's files they hold). A path counts only where
# it begins: a source folder /src must not match the runtime's ./winpthreads/src/thread.c.
whole_path() {
    printf '(^|[^[:alnum:]._/-])%s' "$(printf '%s' "$1" | sed 's/[][\\.^$*+?(){}|]/\\&/g')"
}
leaks() {
    for f in "$@"; do
        # shellcheck disable=SC1003 # backslashes, quoted
        { strings -a "$f"; strings -a -el "$f"; } | grep -E -e "$(whole_path "$work")" \
            -e "$(whole_path "$source")" -e "$(whole_path "Z:$(echo "$work" | tr '/' '\\')")" \
            -e "$(whole_path "Z:$(echo "$source" | tr '/' '\\')")"
    done
}
check "no build or source path in the DLL, the bundle, the zip or the installer" \
    test -z "$(find "$first/Jestomat.vst3" -type f | while read -r f; do leaks "$f"; done; leaks "$first/$zip" "$first/$setup")"

echo "== A newer source date, then partial builds =="
# A new commit moves the source date, and the next build configures again. CMake's Makefiles
# then delete the outputs of rules whose commands changed, the installer's among them, whatever
# target is built.
lists_only_what_is_there() { test ! -e "$1/SHA256SUMS" || checks_out "$1"; }
partial_build() {
    cmake --build "$second" --target "$1" >"$work/log" 2>&1 || {
        tail -n 40 "$work/log"
        return 1
    }
}
# The new date must be later than the build folder's files, or make would not configure again:
# it is now, as for a commit made after the last build, and later than the old source date
# whatever the clock says (a clock behind it gets a date in the future).
touch "$unpacked/CMakeLists.txt"
if [ "$(stat -c %Y "$unpacked/CMakeLists.txt")" -le "$epoch" ]; then
    touch -d "@$((epoch + 3600))" "$unpacked/CMakeLists.txt"
fi
check "building the plug-in alone after a newer source date" partial_build Jestomat
check "  ... configures again and drops the installer" test ! -e "$second/$setup"
check "  ... SHA256SUMS names no package that is missing or has changed" \
    lists_only_what_is_there "$second"
check "then the zip alone" partial_build package_zip
check "  ... packs it again, with the new date" \
    sh -c '! cmp -s "$1" "$2"' sh "$first/$zip" "$second/$zip"
check "  ... SHA256SUMS names no package that is missing or has changed" \
    lists_only_what_is_there "$second"
build "$unpacked" "$second" checksums
check "a full build lists both packages again" test "$(listed "$second")" = "$(names "$zip" "$setup")"
check "  ... and they check out" checks_out "$second"

checks_summary
