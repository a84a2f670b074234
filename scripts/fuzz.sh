#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs each for a bounded time. A crash, a sanitizer report or a hang fails the run: the
# script then prints the fuzzer's name and its report, with the path of the input that failed.
#   scripts/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-45}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTRELMONDAVIX_FUZZ=ON -DTRELMONDAVIX_SANITIZE=ON -DTRELMONDAVIX_TESTS=OFF \
    -DTRELMONDAVIX_BENCHMARKS=OFF
fuzzers=(phrase_text_fuzzer normalize_query_fuzzer search_word_fuzzer)
cmake --build build-fuzz -j "$(nproc)" --target "${fuzzers[@]}"

# UndefinedBehaviorSanitizer prints the stack of a report only when asked.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
for fuzzer in "${fuzzers[@]}"; do
    corpus=build-fuzz/corpus/$fuzzer
    artifacts=build-fuzz/artifacts/$fuzzer/
    log=build-fuzz/$fuzzer.log
    mkdir -p "$corpus" "$artifacts"
    echo "fuzzing $fuzzer for ${seconds}s"
    if ! QT_QPA_PLATFORM=offscreen "build-fuzz/tests/fuzz/$fuzzer" "$corpus" \
        -max_total_time="$seconds" -timeout=10 -max_len=65536 -rss_limit_mb=4096 \
        -artifact_prefix="$artifacts" -print_final_stats=1 >"$log" 2>&1; then
        # The whole report, without libFuzzer's progress lines ("#123<tab>NEW cov: ...").
        echo "$fuzzer failed:"
        grep -Ev $'^#[0-9]+\t' "$log" || true
        echo "$fuzzer failed; its whole output is in $log"
        exit 1
    fi
    tail -n 12 "$log"
done
