#!/usr/bin/env bash
# Builds a C and a C++ consumer against an installed suite, once through CMake's find_package and
# once through pkg-config, then runs them.
# Usage: installCheck.sh BUILD-DIR      installs the build into a temporary prefix first
#        installCheck.sh --prefix DIR   uses the suite installed in DIR (an unpacked package's usr/)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$1" = --prefix ]; then
  prefix=$(realpath "$2")
else
  prefix=$work/prefix
  cmake --install "$(realpath "$1")" --prefix "$prefix" >/dev/null
fi
printf '3\n1\n2\n' > "$work/numbers.txt"

check() {  # check LABEL C-APP CPP-APP
  local out
  out=$("$2")
  [ "$out" = $'1, 2, 3\n5, 5' ] || { echo "$1: C program printed: $out"; exit 1; }
  out=$("$3" "$work/numbers.txt")
  [ "$out" = $'1\n2\n3' ] || { echo "$1: C++ program printed: $out"; exit 1; }
  echo "$1: C and C++ consumers build and run"
}

# A hunter's and a fugitive's program, each linking one view and nothing more: the view brings the
# game driver, the turn rules and the catalogue along. They exit 0 when the view answers rightly.
views="$here/../../game/tests"
checkViews() {  # checkViews LABEL HUNTER-APP FUGITIVE-APP
  "$2" || { echo "$1: the hunter's program failed"; exit 1; }
  "$3" || { echo "$1: the fugitive's program failed"; exit 1; }
  echo "$1: a hunter's and a fugitive's program build and run"
}

cmake -S "$here" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
check find_package "$work/cmake-build/c-app" "$work/cmake-build/cpp-app"
checkViews find_package "$work/cmake-build/hunter-app" "$work/cmake-build/fugitive-app"

# The library folder is lib/ or a multiarch one, such as Debian's lib/x86_64-linux-gnu/.
PKG_CONFIG_PATH=$(find "$prefix" -name 'dsuite-*.pc' -printf '%h\n' | sort -u | paste -sd:)
export PKG_CONFIG_PATH
# shellcheck disable=SC2046
gcc -std=c11 -Wall -Wextra -Werror "$here/app.c" -o "$work/c-app" $(pkg-config --cflags --libs dsuite-remove-value-ops dsuite-get-peaks-ops)
# shellcheck disable=SC2046
g++ -std=c++17 -Wall -Wextra "$here/app.cpp" -o "$work/cpp-app" $(pkg-config --cflags --libs dsuite-url-file dsuite-intlist)
check pkg-config "$work/c-app" "$work/cpp-app"
for view in hunter fugitive; do
  source=$views/hunterViewFromC.c
  [ $view = hunter ] || source=$views/vorlacViewFromC.c
  # shellcheck disable=SC2046
  gcc -std=c11 -Wall -Wextra -Werror "$source" -o "$work/$view-app" $(pkg-config --cflags --libs dsuite-$view-view)
done
checkViews pkg-config "$work/hunter-app" "$work/fugitive-app"

# The sample players, built from the installed examples by their Makefile (pkg-config alone), play
# a game under the installed referee.
examples=$(find "$prefix" -type d -path '*/examples/players' | head -n 1)
[ -n "$examples" ] || { echo "the sample players are not installed"; exit 1; }
cp -r "$examples" "$work/players"
make -s -C "$work/players" >/dev/null
game=$("$prefix/bin/pursuit-play" "$work/players/random-hunters 1" "$work/players/random-fugitive 2")
case $game in
  *$'\ngame over: '*) echo "pkg-config: the sample players build and play a game" ;;
  *) echo "the sample players' game printed: ${game:0:200}"; exit 1 ;;
esac
