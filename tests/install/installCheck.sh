#!/usr/bin/env bash
# Builds a C and a C++ consumer of the suite's libraries against an installed suite, through CMake's
# find_package and through pkg-config, and runs them; the same for a hunter's and a fugitive's
# program, each linking one game view. find_package must refuse a library the suite does not have.
# Usage: installCheck.sh BUILD-DIR      installs the build into a temporary prefix first (and moves
#                                       it), and runs the README's pkg-config and CMake lines on it
#                                       as written
#        installCheck.sh --prefix DIR   the suite installed in DIR (/usr: the installed packages)
#        installCheck.sh --root DIR     the Debian packages unpacked into DIR (their files name /usr)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

readme=0
pkgconfig=(pkg-config)
case $1 in
  --prefix) prefix=$(realpath "$2") ;;
  --root)
    # The packages' pkg-config files name /usr: here it is the unpacked copy.
    prefix=$(realpath "$2")/usr
    pkgconfig+=(--define-variable=prefix="$prefix") ;;
  *)
    # installed elsewhere first and then moved, as an installed tree may be
    prefix=$work/prefix
    cmake --install "$(realpath "$1")" --prefix "$work/installed" >/dev/null
    mv "$work/installed" "$prefix"
    readme=1 ;;
esac
printf '3\n1\n2\n' > "$work/numbers.txt"

check() {  # check LABEL C-APP CPP-APP
  local out
  out=$("$2")
  [ "$out" = $'1, 2, 3\n5, 5' ] || fail "$1: C program printed: $out"
  out=$("$3" "$work/numbers.txt")
  [ "$out" = $'1\n2\n3' ] || fail "$1: C++ program printed: $out"
  echo "$1: C and C++ consumers build and run"
}

# A hunter's and a fugitive's program, each linking one view and nothing more: the view brings the
# game driver, the turn rules and the catalogue along. They exit 0 when the view answers rightly.
views="$here/../../game/tests"
checkViews() {  # checkViews LABEL HUNTER-APP FUGITIVE-APP
  "$2" || fail "$1: the hunter's program failed"
  "$3" || fail "$1: the fugitive's program failed"
  echo "$1: a hunter's and a fugitive's program build and run"
}

cmake -S "$here" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
check find_package "$work/cmake-build/c-app" "$work/cmake-build/cpp-app"
checkViews find_package "$work/cmake-build/hunter-app" "$work/cmake-build/fugitive-app"

# A component that is no library of the suite: the package is not found, and the message names it.
mkdir "$work/unknown"
printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(unknown LANGUAGES C)' \
  'find_package(dsuite REQUIRED COMPONENTS dllist no-such-lib)' > "$work/unknown/CMakeLists.txt"
if cmake -S "$work/unknown" -B "$work/unknown/build" -DCMAKE_PREFIX_PATH="$prefix" >"$work/unknown.log" 2>&1; then
  fail "find_package(dsuite COMPONENTS no-such-lib) succeeded"
fi
# (CMake folds a long message over lines)
tr -s ' \n' '  ' < "$work/unknown.log" | grep -q 'no such dsuite library: no-such-lib ' ||
  fail "find_package's failure does not name the component: $(cat "$work/unknown.log")"
echo "find_package: an unknown component is refused by name"

# The library folder is lib/ or a multiarch one, such as Debian's lib/x86_64-linux-gnu/.
PKG_CONFIG_PATH=$(find "$prefix"/lib -maxdepth 3 -name 'dsuite-*.pc' -printf '%h\n' | sort -u | paste -sd:)
[ -n "$PKG_CONFIG_PATH" ] || fail "no dsuite-*.pc under $prefix/lib"
export PKG_CONFIG_PATH
# shellcheck disable=SC2046
gcc -std=c11 -Wall -Wextra -Werror "$here/app.c" -o "$work/c-app" $("${pkgconfig[@]}" --cflags --libs dsuite-remove-value-ops dsuite-get-peaks-ops)
# shellcheck disable=SC2046
g++ -std=c++17 -Wall -Wextra "$here/app.cpp" -o "$work/cpp-app" $("${pkgconfig[@]}" --cflags --libs dsuite-url-file dsuite-intlist)
check pkg-config "$work/c-app" "$work/cpp-app"
for view in hunter fugitive; do
  source=$views/hunterViewFromC.c
  [ $view = hunter ] || source=$views/vorlacViewFromC.c
  # shellcheck disable=SC2046
  gcc -std=c11 -Wall -Wextra -Werror "$source" -o "$work/$view-app" $("${pkgconfig[@]}" --cflags --libs dsuite-$view-view)
done
checkViews pkg-config "$work/hunter-app" "$work/fugitive-app"

# The sample players, built from the installed examples by their Makefile (pkg-config alone), play
# a game under the installed referee.
examples=$(find "$prefix" -type d -path '*/examples/players' | head -n 1)
[ -n "$examples" ] || { echo "the sample players are not installed"; exit 1; }
cp -r "$examples" "$work/players"
make -s -C "$work/players" PKG_CONFIG="${pkgconfig[*]}" >/dev/null
game=$("$prefix/bin/pursuit-play" "$work/players/random-hunters 1" "$work/players/random-fugitive 2")
case $game in
  *$'\ngame over: '*) echo "pkg-config: the sample players build and play a game" ;;
  *) echo "the sample players' game printed: ${game:0:200}"; exit 1 ;;
esac

((readme)) || exit 0
# The README's lines, as a reader copies them: the shell block that runs pkg-config, and the CMake
# project with the shell block after it, DIR being the prefix installed into above. They build
# app.c and app.cpp, the consumers used above, in a folder of their own.
unset PKG_CONFIG_PATH
block() {  # block LANGUAGE N: the Nth ```LANGUAGE block of the README's "Installing" section
  awk -v lang="$1" -v n="$2" '
    /^## / { inside = ($0 == "## Installing") }
    inside && /^```/ { if (open) { open = 0; next } if ($0 == "```" lang && ++seen == n) { open = 1; next } }
    open' "$here/../../README.md" | sed "s|DIR|$prefix|g"
}
for n in 1 2; do
  mkdir "$work/readme$n"
  cp "$here/app.c" "$here/app.cpp" "$work/readme$n/"
done
block sh 2 > "$work/readme1/lines.sh"
grep -q 'pkg-config' "$work/readme1/lines.sh" || fail "README: no pkg-config lines where expected"
(cd "$work/readme1" && bash -e lines.sh >/dev/null) || fail "README: the pkg-config lines fail: $(cat "$work/readme1/lines.sh")"
[ "$("$work/readme1/app")" = $'1, 2, 3\n5, 5' ] || fail "README: the pkg-config lines' program misbehaves"
echo "README: the pkg-config lines work as written"

block cmake 1 > "$work/readme2/CMakeLists.txt"
block sh 3 > "$work/readme2/lines.sh"
grep -q 'find_package' "$work/readme2/CMakeLists.txt" || fail "README: no CMake project where expected"
(cd "$work/readme2" && bash -e lines.sh >/dev/null) || fail "README: the CMake lines fail: $(cat "$work/readme2/CMakeLists.txt" "$work/readme2/lines.sh")"
[ "$("$work/readme2/build/app" "$work/numbers.txt")" = $'1\n2\n3' ] || fail "README: the CMake lines' program misbehaves"
echo "README: the CMake lines work as written"
