#!/usr/bin/env bash
# Runs the whole test suite:
#   1. the Release build in build/: every test, and every program case table under valgrind;
#   2. the same suite built with clang, AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/);
#   3. the suite built as 32-bit programs (build-m32/);
#   4. each fuzz target briefly on its corpus (build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --m32
jobs=$(nproc)

echo "== Release build =="
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=ON -DSUITE_VALGRIND=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build =="
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE no-sanitizer

echo "== 32-bit build =="
cmake -S . -B build-m32 -DCMAKE_TOOLCHAIN_FILE=cmake/m32.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-m32 -j"$jobs"
ctest --test-dir build-m32 --output-on-failure -j"$jobs" -LE 'install|valgrind'

if [ -x fuzz/run.sh ]; then
  echo "== Fuzz targets =="
  fuzz/run.sh
fi
echo "All tests passed."
