#!/usr/bin/env bash
# Installs what the benchmarks need, builds them and the program in Release in build-bench/,
# and runs every benchmark: the search, the fill, the trainer and the time to the window.
#   scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRELMONDAVIX_TESTS=OFF
cmake --build build-bench
build-bench/bench/search_benchmark
build-bench/bench/fill_benchmark
build-bench/bench/trainer_benchmark
bench/time_to_window.sh build-bench
