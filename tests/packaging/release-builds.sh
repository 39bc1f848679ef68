# shellcheck shell=sh disable=SC2034,SC2154 # set: work, version; used: the names set here
# Sourced by the packaging tests, with work and version set: where reproducible_artefacts puts
# its builds in WORK, which signed_release builds on, the names of what they make, and helpers
# for both.
checkout=$work/checkout
unpacked=$work/unpacked-source/Jestomat-$version
first=$work/first
second=$work/second-build-folder
third=$work/third
# The builds share one Wine prefix for their build-time tools; its server ends by itself.
prefix=$work/wineprefix
dll=Jestomat.vst3/Contents/x86_64-win/Jestomat.vst3
zip=Jestomat-$version-win64.zip
setup=Jestomat-$version-win64-setup.exe
src=Jestomat-$version-src.tar.xz
signatures=Jestomat-$version-win64-signatures

# git without the user's settings (signing, hooks), for the repositories the tests make and read.
own_git() { GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null git "$@"; }
# The names a build folder's SHA256SUMS lists, and NAMES in the same order, to compare with them.
listed() { cut -d' ' -f3 "$1/SHA256SUMS" | sort; }
names() { printf '%s\n' "$@" | sort; }
checks_out() { (cd "$1" && sha256sum -c --strict --quiet SHA256SUMS); }
