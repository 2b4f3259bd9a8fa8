#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs each for SECONDS (default 7) from a
# temporary copy of its corpus in fuzz/corpus/, so that nothing new lands in the repository.
# Crashes are written to the temporary folder too, and the script prints where and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-7}
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DBALLSORT_FUZZ=ON \
  -DBALLSORT_WERROR=ON >/dev/null
cmake --build build/fuzz --target fuzzers -j "${JOBS:-$(nproc)}"

work=$(mktemp -d "${TMPDIR:-/tmp}/ballsort-fuzz.XXXXXX")
failed=()
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  mkdir -p "$work/$target/corpus" "$work/$target/tmp"
  cp "$corpus"* "$work/$target/corpus/"
  # The save fuzzer writes its file under TMPDIR; the crash files go to the work folder.
  if ! TMPDIR="$work/$target/tmp" build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" \
      -rss_limit_mb=2048 -max_len=4096 -print_final_stats=0 -artifact_prefix="$work/$target/" \
      "$work/$target/corpus" >"$work/$target/log" 2>&1; then
    failed+=("$target")
    tail -n 40 "$work/$target/log"
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzers failed: ${failed[*]} (inputs and logs kept in $work)"
  exit 1
fi
rm -rf "$work"
echo "Fuzzers passed, $seconds s each"
