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

# shellcheck source=SCRIPTDIR/checks.sh
. "$(dirname "$0")/checks.sh"

trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
rm -rf "$work"
# Git reads only what this test gives it, not the settings or attributes of the user running it.
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null GIT_ATTR_NOSYSTEM=1
export XDG_CONFIG_HOME="$work/no-config"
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
# $work/message. The step runs inside the command $run, if set.
run=""
make_package() {
    dir=$1
    mkdir -p "$dir"
    $run cmake "-DSOURCE=$repo" "-DCOMMIT=${2-$commit}" -DPREFIX=Demo-1.0 \
        "-DOUTPUT=$dir/demo-src.tar.xz" "-DSTATE=$dir/state" "-DCHECKSUMS=$dir/SHA256SUMS" \
        "-DXZ=$(command -v xz)" -P "$script" >"$work/message" 2>&1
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

echo "== Git attributes from outside the repository =="
# outside PLACE SETUP UNDO: with the attributes of $work/attributes in PLACE, where SETUP puts
# them (in the environment of the step only), the package is still the clean checkout's, byte for
# byte; UNDO removes them. Each place gets attributes that would leave out every file, and
# attributes that would give every file, the shell script too, CR LF line ends.
outside() {
    for attributes in '* export-ignore' '* text eol=crlf'; do
        printf '%s\n' "$attributes" >"$work/attributes"
        rm -rf "$out/f"
        setup=$2
        check "$attributes in $1: the package is made" in_place make_package "$out/f"
        check "  ... the clean checkout's" cmp -s "$out/a/demo-src.tar.xz" "$out/f/demo-src.tar.xz"
        eval "$3"
    done
}
in_place() { (eval "$setup" && "$@"); }
in_config() { printf '[core]\n\tattributesFile = %s\n' "$work/attributes" >"$1"; }
# shellcheck disable=SC2088 # the place's name, as git's documentation gives it
outside "~/.config/git/attributes" \
    'unset XDG_CONFIG_HOME; export HOME="$work/home"; mkdir -p "$HOME/.config/git" &&
        cp "$work/attributes" "$HOME/.config/git/attributes"' 'rm -rf "$work/home"'
outside '$XDG_CONFIG_HOME/git/attributes' \
    'export XDG_CONFIG_HOME="$work/xdg"; mkdir -p "$XDG_CONFIG_HOME/git" &&
        cp "$work/attributes" "$XDG_CONFIG_HOME/git/attributes"' 'rm -rf "$work/xdg"'
outside "the user's git configuration's core.attributesFile" \
    'export GIT_CONFIG_GLOBAL="$work/global-config"; in_config "$GIT_CONFIG_GLOBAL"' \
    'rm "$work/global-config"'
outside "the system's git configuration's core.attributesFile" \
    'unset GIT_CONFIG_NOSYSTEM; export GIT_CONFIG_SYSTEM="$work/system-config";
        in_config "$GIT_CONFIG_SYSTEM"' 'rm "$work/system-config"'
outside "the checkout's own .git/config's core.attributesFile" \
    'git_in config core.attributesFile "$work/attributes"' \
    'git_in config --unset core.attributesFile'
# The system's attributes file is /etc/gitattributes: put there in a mount namespace of the step's
# own, in which /etc is a tmpfs holding links to the real one's entries, and that file.
with_system_attributes() {
    unshare -rm sh -c '
        work=$1
        shift
        mkdir -p "$work/real-etc" && mount --bind /etc "$work/real-etc" &&
            mount -t tmpfs tmpfs /etc || exit 1
        for entry in "$work"/real-etc/* "$work"/real-etc/.[!.]*; do
            [ -e "$entry" ] || [ -L "$entry" ] || continue
            ln -s "$entry" "/etc/${entry##*/}" || exit 1
        done
        cp "$work/attributes" /etc/gitattributes && exec "$@"' sh "$work" "$@"
}
if unshare -rm true 2>/dev/null; then
    outside "/etc/gitattributes" 'unset GIT_ATTR_NOSYSTEM; run=with_system_attributes' \
        'rmdir "$work/real-etc"'
else
    echo "skipped: /etc/gitattributes (no mount namespace here: unshare -rm fails)"
fi
# A linked worktree of the checkout reads the same attributes as the checkout.
git_in worktree add -q --detach "$work/linked" "$commit"
main_repo=$repo
repo=$work/linked
check "a linked worktree gives the same package" make_package "$out/g"
check "  ... identical" cmp -s "$out/a/demo-src.tar.xz" "$out/g/demo-src.tar.xz"
repo=$main_repo
printf '# Nothing here yet.\n\n' >"$repo/.git/info/attributes"
check ".git/info/attributes with a comment only does not stop it" make_package "$out/h"
check "  ... nor change it" cmp -s "$out/a/demo-src.tar.xz" "$out/h/demo-src.tar.xz"
rm "$repo/.git/info/attributes"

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
# Attributes that git always reads from the checkout's git folder, and the build cannot set aside.
refused "attributes in .git/info/attributes" \
    'printf "* export-ignore\n" >"$repo/.git/info/attributes"' 'rm "$repo/.git/info/attributes"' \
    "$repo/.git/info/attributes gives git attributes"
repo=$work/linked
refused "attributes in the info/attributes of a linked worktree's repository" \
    'printf "* text eol=crlf\n" >"$main_repo/.git/info/attributes"' \
    'rm "$main_repo/.git/info/attributes"' "$main_repo/.git/info/attributes gives git attributes"
repo=$main_repo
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
