#!/bin/sh
# When the build makes the source package and when it refuses to, run on a small repository of
# its own: the package is the commit, the same bytes each time, and it is made only when the
# files built are exactly that commit's. A refusal removes an earlier package and the checksum
# list beside it, and does not fail the build.
#   source-package-test.sh SCRIPT WORK
# SCRIPT is cmake/SourcePackage.cmake; WORK a scratch folder (removed at the end).
set -u
script=$1
work=$2

. "$(dirname "$0")/checks.sh"

trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
rm -rf "$work"
# Git reads only what this test gives it, not the settings of the user running it.
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE
repo=$work/repo
out=$work/out
mkdir -p "$repo/src" "$out"

git_in() { git -C "$repo" -c user.name=Test -c user.email=test@example.invalid "$@"; }
git_in init -q
printf 'build/\n' >"$repo/.gitignore"
printf 'int main() { return 0; }\n' >"$repo/src/main.cpp"
printf '#!/bin/sh\n' >"$repo/run.sh"
chmod +x "$repo/run.sh"
git_in add -A
GIT_COMMITTER_DATE='@1700000000 +0000' GIT_AUTHOR_DATE='@1700000000 +0000' \
    git_in commit -q -m first
commit=$(git_in rev-parse HEAD)

# make OUTPUT_FOLDER [COMMIT]: what the build's source_package step does; its messages in
# $work/message.
make_package() {
    dir=$1
    mkdir -p "$dir"
    cmake "-DSOURCE=$repo" "-DCOMMIT=${2-$commit}" -DPREFIX=Demo-1.0 "-DOUTPUT=$dir/demo-src.tar.xz" \
        "-DSTATE=$dir/state" "-DCHECKSUMS=$dir/SHA256SUMS" "-DXZ=$(command -v xz)" \
        -P "$script" >"$work/message" 2>&1
}
listing() { xz -dc "$1" | TZ=UTC tar -tvf - --full-time --numeric-owner | awk '{print $1, $4, $5, $6}'; }

echo "== A clean checkout =="
check "the step succeeds" make_package "$out/a"
check "the package is made" test -s "$out/a/demo-src.tar.xz"
check "it holds the commit's files in one folder, modes kept, dated at the commit" test \
    "$(listing "$out/a/demo-src.tar.xz")" = "$(printf '%s\n' \
        'drwxrwxr-x 2023-11-14 22:13:20 Demo-1.0/' \
        '-rw-rw-r-- 2023-11-14 22:13:20 Demo-1.0/.gitignore' \
        '-rwxrwxr-x 2023-11-14 22:13:20 Demo-1.0/run.sh' \
        'drwxrwxr-x 2023-11-14 22:13:20 Demo-1.0/src/' \
        '-rw-rw-r-- 2023-11-14 22:13:20 Demo-1.0/src/main.cpp')"
check "  ... and the files' contents" sh -c \
    'xz -dc "$1" | tar -xOf - Demo-1.0/src/main.cpp | cmp -s - "$2"' sh \
    "$out/a/demo-src.tar.xz" "$repo/src/main.cpp"
check "another folder gets the same bytes" make_package "$out/b"
check "  ... identical" cmp -s "$out/a/demo-src.tar.xz" "$out/b/demo-src.tar.xz"
mkdir -p "$repo/build"
echo object >"$repo/build/main.o"
check "an ignored file (a build's output) does not stop it" make_package "$out/c"
check "  ... nor change it" cmp -s "$out/a/demo-src.tar.xz" "$out/c/demo-src.tar.xz"
# Settings with which git archive would write CR LF line ends and other file modes.
printf '[core]\n\tautocrlf = true\n[tar]\n\tumask = 0077\n' >"$work/user-gitconfig"
with_user_settings() { (export GIT_CONFIG_GLOBAL="$work/user-gitconfig" && "$@"); }
check "a user's git settings (line ends, file modes) do not stop it" \
    with_user_settings make_package "$out/e"
check "  ... nor change it" cmp -s "$out/a/demo-src.tar.xz" "$out/e/demo-src.tar.xz"

# refused CASE SETUP UNDO: with SETUP applied, a package and a checksum list made before are
# removed, the step still succeeds and says why; UNDO restores the clean checkout.
refused() {
    situation=$1
    make_package "$out/a"
    echo listed >"$out/a/SHA256SUMS"
    eval "$2"
    check "$situation: the step still succeeds" make_package "$out/a"
    check "  ... the package made before is removed" test ! -e "$out/a/demo-src.tar.xz"
    check "  ... so is the checksum list" test ! -e "$out/a/SHA256SUMS"
    check "  ... the build says why" grep -q "not made: $4" "$work/message"
    sed 's/^/    /' "$work/message"
    eval "$3"
}
refused "a modified file" 'echo "// edited" >>"$repo/src/main.cpp"' \
    'git_in checkout -q -- src/main.cpp' 'the checkout has 1 uncommitted change'
refused "a staged change" 'echo "// staged" >>"$repo/run.sh"; git_in add run.sh' \
    'git_in reset -q --hard' 'the checkout has 1 uncommitted change'
refused "an untracked file" 'echo new >"$repo/src/new.cpp"' 'rm "$repo/src/new.cpp"' \
    'the checkout has 1 uncommitted change'
refused "a deleted file" 'rm "$repo/run.sh"' 'git_in checkout -q -- run.sh' \
    'the checkout has 1 uncommitted change'
refused "a commit other than the one configured" \
    'GIT_COMMITTER_DATE="@1700000100 +0000" git_in commit -q --allow-empty -m second' \
    'git_in reset -q --hard "$commit"' 'the checkout is at'
check "the clean checkout again gives the same package" make_package "$out/a"
check "  ... identical" cmp -s "$out/a/demo-src.tar.xz" "$out/b/demo-src.tar.xz"

echo "== Not a checkout of its own =="
# A source folder inside another repository, as an unpacked source package may be.
mkdir -p "$repo/build/unpacked"
cp -R "$repo/src" "$repo/build/unpacked/"
repo_outer=$repo
repo=$repo/build/unpacked
check "a folder inside another repository: the step succeeds" make_package "$out/d" ""
check "  ... without a package" test ! -e "$out/d/demo-src.tar.xz"
check "  ... and says why" grep -q "not made: .* is not a git checkout of its own" "$work/message"
repo=$repo_outer

checks_summary
