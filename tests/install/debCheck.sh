#!/usr/bin/env bash
# Builds the Debian package from the sources with scripts/package.sh (which fails on a lintian
# error or warning), checks that it holds what the install rules install, laid out as Debian
# wants, unpacks it into a temporary root and builds the C and C++ consumers against that root
# with installCheck.sh. Nothing is installed into the system.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/../../scripts/package.sh" --no-deps --build "$work/build" "$work" | tee "$work/package.log"
deb=$(tail -n 1 "$work/package.log")
name=$(dpkg-deb -f "$deb" Package)

# The promise: what the package's build installs (DESTDIR keeps its /usr prefix), with the manual
# pages compressed, and Debian's copyright, changelog and lintian overrides beside it.
DESTDIR=$work/stage cmake --install "$work/build" >/dev/null
{
  (cd "$work/stage" && find . ! -type d) | sed -E 's|^\./||; s|^usr/share/man/.*|&.gz|'
  printf '%s\n' "usr/share/doc/$name/copyright" "usr/share/doc/$name/changelog.Debian.gz" \
                "usr/share/lintian/overrides/$name"
} | sort > "$work/promised"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort > "$work/packaged"
diff -u "$work/promised" "$work/packaged" || { echo "package contents differ from the install rules"; exit 1; }

fail() { echo "$*"; exit 1; }
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
stray=$(grep -v -e '^usr/bin/' -e '^usr/include/' -e "^usr/lib/$multiarch/" -e '^usr/share/' "$work/packaged" || true)
[ -z "$stray" ] || fail "outside Debian's folders for $multiarch: $stray"
# Computed runtime dependencies (libcurl, the C++ runtime) and the declared development ones.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in 'libc6 (>=' 'libcurl4 (>=' 'libstdc++6 (>=' 'libcurl-dev' 'libstdc++-dev'; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
echo "$(basename "$deb"): contents as installed, laid out for $multiarch; Depends: $depends"

dpkg-deb -x "$deb" "$work/root"
(cd "$work/root" && grep '^usr/share/man/' "$work/packaged" | xargs gzip -t) || fail "a manual page is not gzip data"
"$here/installCheck.sh" --prefix "$work/root/usr"
