#!/usr/bin/env bash
# Builds the Debian packages libdsuite-dev and dsuite (debian/) with dpkg-buildpackage, and checks
# them with lintian.
# Usage: package.sh [--no-deps] [--no-lintian] [OUTDIR]
#   --no-deps     do not install missing Debian packages first (scripts/deps.sh)
#   --no-lintian  do not run lintian on the packages
#   OUTDIR        where the .deb files are written (default: the current folder)
# Prints the paths of the packages, one a line.
#
# dpkg-buildpackage writes its packages into the parent of the source tree and its build into the
# tree itself, so it runs on a copy of the tree in a temporary folder (the files git tracks, and new
# ones it does not ignore): neither the tree nor its parent gets anything but OUTDIR's packages, and
# no build left in the tree can change the packages.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
out=$PWD
deps=1
lint=1
while (($#)); do
  case $1 in
    --no-deps) deps=0 ;;
    --no-lintian) lint=0 ;;
    -*) echo "Usage: package.sh [--no-deps] [--no-lintian] [OUTDIR]" >&2; exit 2 ;;
    *) out=$(realpath -m "$1") ;;
  esac
  shift
done
((deps)) && "$source/scripts/deps.sh" --build dpkg-dev debhelper lintian

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/dsuite
mkdir "$copy"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # (a tracked file that was deleted in the tree stays out, as it would from a commit)
  (cd "$source" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' file; do [ ! -e "$file" ] || printf '%s\0' "$file"; done |
     xargs -0 cp -a --parents -t "$copy")
else
  tar -C "$source" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$copy" -xf -
fi

# The packages' build runs no tests, on every core; a failed one leaves its whole log in OUTDIR.
mkdir -p "$out"
if ! (cd "$copy" && dpkg-buildpackage -us -uc -b -j"$(nproc)") >"$work/build.log" 2>&1; then
  tail -n 30 "$work/build.log" >&2
  cp "$work/build.log" "$out/dsuite-package.log"
  echo "package.sh: dpkg-buildpackage failed; its log is $out/dsuite-package.log" >&2
  exit 1
fi
debs=()
for deb in "$work"/*.deb; do
  cp "$deb" "$out/"
  debs+=("$out/$(basename "$deb")")
done
# Lintian's overrides, each with its reason, are in debian/*.lintian-overrides.
if ((lint)); then
  lintian --fail-on error,warning "${debs[@]}" >&2
fi
printf '%s\n' "${debs[@]}"
