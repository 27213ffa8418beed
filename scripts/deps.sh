#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing.
# Usage: deps.sh [--build] [--m32] [package...]
#   --build  only what building needs (the tests need more)
#   --m32    also what the 32-bit build needs (multilib compilers, i386 libcurl)
set -euo pipefail
# Building: the compilers, CMake and make, libcurl's development files.
build=(cmake make g++ gcc libcurl4-openssl-dev)
# Testing: clang and its sanitizer runtime, python3 for the case tables, valgrind, GoogleTest,
# Google Benchmark, groff for the manual pages, rsvg-convert for the board picture, Chromium for
# the replay page (run headless) with one font family for both renderers' text, and what the install tests build the Debian packages with and
# check them and their consumers with.
tests=(clang libclang-rt-14-dev python3 valgrind libgtest-dev libgmock-dev googletest libbenchmark-dev
       pkg-config groff-base librsvg2-bin chromium fonts-dejavu-core dpkg-dev debhelper lintian)
m32=0
only_build=0
packages=()
for arg in "$@"; do
  case $arg in
    --m32) m32=1 ;;
    --build) only_build=1 ;;
    *) packages+=("$arg") ;;
  esac
done
packages+=("${build[@]}")
((only_build)) || packages+=("${tests[@]}")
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
