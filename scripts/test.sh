#!/usr/bin/env bash
# Checks the formatting, then builds and runs every test: plain, under AddressSanitizer with UndefinedBehaviorSanitizer,
# the tests that hand work between threads under ThreadSanitizer (one build per sanitizer), then
# a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

# Code as the project's .clang-format writes it; checked first, since it takes a second.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

build() { # build DIR SANITIZER TARGET
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBALLSORT_SANITIZE="$2" \
    -DBALLSORT_WERROR=ON >/dev/null
  cmake --build "$1" --target "$3" -j "$jobs"
}

build build/plain "" all
ctest --test-dir build/plain --output-on-failure -j "$jobs" --timeout 600

build build/asan address all
ctest --test-dir build/asan --output-on-failure -j "$jobs" --timeout 900

build build/tsan thread tsan_tests
ctest --test-dir build/tsan --output-on-failure -j "$jobs" -L threads --timeout 900

# The readers of outside text (catalogue, translations, save, board argument) under libFuzzer.
JOBS=$jobs scripts/fuzz.sh 7
