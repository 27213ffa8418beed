#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/fuzz/ (the main project with SUITE_FUZZ=ON: clang,
# libFuzzer, ASan and UBSan) and runs each one briefly from its seed corpus, fuzz/corpus/TARGET/. The corpus is copied first, so the repository is left as it was;
# inputs that crash land in build-fuzz/findings/<target>/. Fails when any target finds something.
#
# Usage: fuzz/run.sh [SECONDS-PER-TARGET [TARGET...]]   (default: 20 seconds, every target)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_FUZZ=ON -DSUITE_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz-targets >/dev/null

rm -rf build-fuzz/findings
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for target in "${targets[@]}"; do
  mkdir -p "$work/$target" "build-fuzz/findings/$target"
  cp fuzz/corpus/"$target"/* "$work/$target/"
  log="build-fuzz/findings/$target.log"
  # max_len bounds the cost of one run; timeout and rss_limit_mb turn a hang or a runaway
  # allocation into a finding.
  if build-fuzz/fuzz/"$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target/" "$work/$target" >"$log" 2>&1; then
    echo "fuzz $target: clean, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs"
  else
    echo "fuzz $target: FOUND A FAULT (log: $log)"
    grep -E 'ERROR|fuzz check failed|Assertion|runtime error|Test unit written' "$log" | head -5 || true
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: faults found in: ${failed[*]}"
  exit 1
fi
echo "fuzz: all ${#targets[@]} targets ran clean"
