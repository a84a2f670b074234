#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTRELMONDAVIX_TESTS=OFF -DTRELMONDAVIX_BENCHMARKS=OFF
cmake --build build-release --target trelmondavix
exec build-release/window/trelmondavix
