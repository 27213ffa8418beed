#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing.
# Usage: deps.sh [--m32] [package...]
#   --m32    also what the 32-bit build needs (multilib compilers, i386 libcurl)
set -euo pipefail
packages=(cmake make g++ gcc clang libclang-rt-14-dev python3 valgrind libgtest-dev libgmock-dev
          googletest libbenchmark-dev libcurl4-openssl-dev pkg-config groff-base librsvg2-bin
          dpkg-dev lintian)
m32=0
for arg in "$@"; do
  if [ "$arg" = --m32 ]; then m32=1; else packages+=("$arg"); fi
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
if ((m32)); then
  packages+=(gcc-multilib g++-multilib libcurl4-openssl-dev:i386)
  dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
