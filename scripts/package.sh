#!/usr/bin/env bash
# Builds the Debian package from a fresh configuration and checks it with lintian.
# Usage: package.sh [--no-deps] [--build DIR] [OUTDIR]
#   --no-deps    do not install missing Debian packages first (scripts/deps.sh)
#   --build DIR  the build folder (default build-deb/); its cache is discarded first
#   OUTDIR       where the .deb is written (default: the current folder)
# Prints the path of the package as its last line.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=$source/build-deb
out=$PWD
deps=1
while (($#)); do
  case $1 in
    --no-deps) deps=0 ;;
    --build) build=$(realpath -m "$2"); shift ;;
    -*) echo "Usage: package.sh [--no-deps] [--build DIR] [OUTDIR]" >&2; exit 2 ;;
    *) out=$(realpath "$1") ;;
  esac
  shift
done
((deps)) && "$source/scripts/deps.sh"

# A Release build of everything that is installed (no tests, no micro-benchmarks), with the flags
# Debian builds its packages with: stack protector, fortified string and I/O calls, read-only
# relocations bound at start-up.
cd "$source"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS
cmake --fresh -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DSUITE_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
rm -f "$build"/*.deb
(cd "$build" && cpack >/dev/null)
debs=("$build"/*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "package.sh: cpack made no single .deb" >&2
  exit 1
fi

# Lintian's overrides, with the reason for each, are in cmake/deb/lintian-overrides.
lintian --fail-on error,warning "${debs[0]}"
mkdir -p "$out"
cp "${debs[0]}" "$out/"
echo "$out/$(basename "${debs[0]}")"
