#!/usr/bin/env bash
# Builds everything into build/ (programs in build/bin/) and runs a short demonstration.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
scripts/demo.sh build/bin
