#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs each for a bounded time. A crash, a sanitizer report or a hang fails the run.
#   scripts/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-45}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTRELMONDAVIX_FUZZ=ON -DTRELMONDAVIX_SANITIZE=ON -DTRELMONDAVIX_TESTS=OFF \
    -DTRELMONDAVIX_BENCHMARKS=OFF
fuzzers=(phrase_text_fuzzer normalize_query_fuzzer search_word_fuzzer)
cmake --build build-fuzz -j "$(nproc)" --target "${fuzzers[@]}"

for fuzzer in "${fuzzers[@]}"; do
    corpus=build-fuzz/corpus/$fuzzer
    mkdir -p "$corpus"
    echo "fuzzing $fuzzer for ${seconds}s"
    QT_QPA_PLATFORM=offscreen "build-fuzz/tests/fuzz/$fuzzer" "$corpus" \
        -max_total_time="$seconds" -timeout=10 -max_len=65536 -rss_limit_mb=4096 \
        -print_final_stats=1 2>&1 | tail -n 12
    [[ ${PIPESTATUS[0]} -eq 0 ]] || { echo "$fuzzer failed"; exit 1; }
done
