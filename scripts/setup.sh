#!/bin/sh
# Installs the Debian packages that building and testing need; skips what is already there.
set -eu
packages="cmake make g++-mingw-w64-x86-64-posix wine64 xvfb xauth googletest fonts-noto-core
util-linux binutils-mingw-w64-x86-64 g++ clang libclang-rt-14-dev nsis zip xz-utils git
ca-certificates 7zip osslsigncode softhsm2 libengine-pkcs11-openssl openssl python3 clang-format
shellcheck"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
