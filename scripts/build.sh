#!/usr/bin/env bash
# Builds everything into build/ (programs in build/bin/) and runs a short demonstration. Only what
# building needs is installed, and the tests, which need more, are not configured (scripts/test.sh
# configures the same folder with them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
scripts/demo.sh build/bin
