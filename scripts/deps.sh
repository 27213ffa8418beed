#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing.
# Extra package names may be given as arguments.
set -euo pipefail
packages=(cmake make g++ gcc clang libclang-rt-14-dev python3 valgrind libgtest-dev libgmock-dev
          libbenchmark-dev libcurl4-openssl-dev pkg-config "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
