#!/usr/bin/env bash
# Builds everything and runs every test: the unit tests (Release), the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target for a short fixed number of
# runs, and the benchmarks in their short mode. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
start=$(date +%s)

./scripts/install-deps.sh

jobs=$(nproc)

echo "== Release build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DEBK_SANITIZE=ON -DEBK_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Fuzz targets (short runs)"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DEBK_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_all
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="build-fuzz/fuzz/corpus/$name"
  mkdir -p "$corpus"
  # Drawing views costs some milliseconds a run: the renderer's target gets fewer runs.
  runs=20000
  [ "$name" = fuzz_view ] && runs=2000
  echo "-- $name"
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
    "$target" -runs=$runs -max_len=65536 -seed=1 "$corpus" 2>&1 | tail -n 2
done

echo "== Benchmarks (short mode)"
for b in build/bench/bench_*; do
  [ -x "$b" ] || continue
  "$b" --short
done

echo "test.sh: all passed in $(( $(date +%s) - start )) s"
