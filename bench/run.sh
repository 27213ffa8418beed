#!/usr/bin/env bash
# Builds the programs and compares them with their peers: see bench/run.py.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh time
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
echo "$(date -u +%Y-%m-%d), $(nproc) cores, $(awk -W version 2>&1 | head -1)"
exec python3 bench/run.py --bin build/bin "$@"
