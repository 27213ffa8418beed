#!/usr/bin/env bash
# The Debian packages, as a maintainer and a user would take them:
# - scripts/package.sh builds them twice from a clean copy of the tree (it fails on a lintian error
#   or warning), and the two builds must give the same bytes;
# - together they hold what the install rules install, with the manual pages compressed and
#   Debian's copyright, changelog and lintian overrides beside them, each file in its package: the
#   programs and their pages in dsuite, everything a consumer builds with in libdsuite-dev;
# - dsuite depends on shared libraries only; the pkg-config files name /usr, so that pkg-config
#   leaves the system's folders out; the programs answer --version with the changelog's version;
# - the autopkgtest's consumers build and run against the packages unpacked into a temporary root.
# Nothing is installed into the system.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

"$source/scripts/package.sh" --no-deps "$work/first" >/dev/null
"$source/scripts/package.sh" --no-deps --no-lintian "$work/second" >/dev/null
for deb in "$work"/first/*.deb; do
  cmp "$deb" "$work/second/$(basename "$deb")" || fail "two builds of $(basename "$deb") differ"
done
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
dev=$work/first/libdsuite-dev_${version}_$arch.deb
programs=$work/first/dsuite_${version}_$arch.deb
{ [ -f "$dev" ] && [ -f "$programs" ]; } || fail "package.sh made: $(ls "$work/first")"
fields() { dpkg-deb -f "$1" Section Multi-Arch | tr '\n' ' '; }
[ "$(fields "$dev")" = "Section: libdevel Multi-Arch: same " ] || fail "libdsuite-dev: $(fields "$dev")"
[ "$(fields "$programs")" = "Section: utils " ] || fail "dsuite: $(fields "$programs")"
echo "libdsuite-dev and dsuite $version: lintian-clean, two builds identical"

# The promise: what the install rules install, configured as debian/rules does, split as
# debian/*.install split it.
cmake -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR="lib/$multiarch" \
      -DSUITE_TESTS=OFF -DSUITE_RELOCATABLE=OFF >/dev/null
cmake --build "$work/build" -j"$(nproc)" >/dev/null
DESTDIR=$work/stage cmake --install "$work/build" >/dev/null
(cd "$work/stage" && find . ! -type d | sed 's|^\./||; s|^usr/share/man/.*|&.gz|' | sort) > "$work/installed"
docs() {  # docs PACKAGE: what debhelper adds to a package
  printf '%s\n' "usr/share/doc/$1/copyright" "usr/share/doc/$1/changelog.gz"
  [ ! -f "$source/debian/$1.lintian-overrides" ] || echo "usr/share/lintian/overrides/$1"
}
{ grep -E '^usr/(bin|libexec)/|^usr/share/man/man[17]/' "$work/installed"; docs dsuite; } | sort > "$work/promised-dsuite"
{ grep -vE '^usr/(bin|libexec)/|^usr/share/man/man[17]/' "$work/installed" |
    sed 's|^usr/share/doc/dsuite/examples/|usr/share/doc/libdsuite-dev/examples/|'
  docs libdsuite-dev; } | sort > "$work/promised-libdsuite-dev"
for deb in "$dev" "$programs"; do
  name=$(dpkg-deb -f "$deb" Package)
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort > "$work/packaged-$name"
  diff -u "$work/promised-$name" "$work/packaged-$name" || fail "$name holds other files than the install rules install"
done
stray=$(cat "$work"/packaged-* | grep -vE "^usr/(bin|libexec/dsuite|include/dsuite|lib/$multiarch|share/(man|doc|lintian/overrides))/" || true)
[ -z "$stray" ] || fail "outside the folders a Debian package of the suite may use: $stray"
echo "contents: as the install rules install, in the right package"

depends=$(dpkg-deb -f "$programs" Depends)
for needed in 'libc6 (>=' 'libcurl4 (>=' 'libstdc++6 (>='; do
  [[ $depends == *"$needed"* ]] || fail "dsuite's Depends lacks $needed: $depends"
done
[[ $depends != *-dev* && $depends != *gcc\ * && $depends != *g++* ]] || fail "dsuite depends on a toolchain: $depends"
dev_depends=$(dpkg-deb -f "$dev" Depends)
for needed in 'libcurl-dev' 'libstdc++-dev'; do
  [[ $dev_depends == *"$needed"* ]] || fail "libdsuite-dev's Depends lacks $needed: $dev_depends"
done
echo "dsuite depends on $depends; libdsuite-dev on $dev_depends"

root=$work/root
dpkg-deb -x "$dev" "$root"
dpkg-deb -x "$programs" "$root"
pcdir=$root/usr/lib/$multiarch/pkgconfig
libs=$(PKG_CONFIG_PATH=$pcdir pkg-config --cflags --libs dsuite-remove-value-ops)
[ "$libs" = "-I/usr/include/dsuite -ldsuite-remove-value-ops -ldsuite-dllist -ldsuite-common -lstdc++ -lm " ] ||
  fail "pkg-config's answer from the packaged files: $libs"
for tool in url-cat pursuit-replay; do
  first=$("$root/usr/bin/$tool" --version | head -n 1)
  [ "$first" = "$tool (dsuite) $version" ] || fail "$tool --version says: $first"
done
"$root/usr/libexec/dsuite/list-exercises" >/dev/null || fail "the self-test list-exercises failed"
echo "pkg-config: $libs; url-cat and pursuit-replay report version $version"

"$here/installCheck.sh" --root "$root"
