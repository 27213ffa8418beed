#!/usr/bin/env bash
# A short demonstration of the programs in the given bin folder (default build/bin).
# Each subsystem folder contributes its part in its own demo.sh, which uses run below; the parts
# come in the folders' alphabetical order.
set -uo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build/bin}")
run() {  # run INPUT PROGRAM ARGS...: show the command line and what the program prints
  local input=$1; shift
  if [ -n "$input" ]; then printf '\n$ echo "%s" | %s\n' "$input" "$*"; else printf '\n$ %s\n' "$*"; fi
  printf '%s' "$input" | "$bin/$1" "${@:2}"
  local status=$?
  [ "$status" -eq 0 ] || echo "(exit status $status)"
}
for demo in */demo.sh; do
  [ "$demo" = scripts/demo.sh ] && continue
  # shellcheck source=/dev/null
  source "$demo"
done
