#!/usr/bin/env bash
# Builds everything and runs every test: the unit tests (Release), the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target for a short fixed number of
# runs, and the benchmarks in their short mode. Exits non-zero on any failure.
#
# Two builds: the release build (GCC, -O3) that is installed and benchmarked, and one checked
# build (clang, sanitizers, -O1) that serves both the sanitizer tests and the fuzzers. Only the
# test programs and the fuzzers are built in the checked build. Both go through ccache, whose
# cache lives outside the tree, so a second run compiles only what changed. The Release tests run
# while the checked build compiles.
set -euo pipefail
cd "$(dirname "$0")"
start=$(date +%s)
phase_start=$start
phase() {
  local now
  now=$(date +%s)
  echo "   ($(( now - phase_start )) s)"
  phase_start=$now
  echo "== $1"
}

./scripts/install-deps.sh

jobs=$(nproc)
# Most tests wait on windows, timers and other processes rather than compute: twice as many run
# at once as there are cores.
test_jobs=$((jobs * 2))
source scripts/build-env.sh
ccache --zero-stats >/dev/null 2>&1 || true

phase "Release build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"

phase "WebAssembly engine (the web book's transitions, built by clang-19 for wasm32-wasi)"
cmake --build build --target web_engine
ls -l build/wasm/ebk-engine.wasm

# The Release tests mostly wait on windows, timers and other processes: they run while the
# checked build compiles, and their report is printed once both are done.
phase "Release tests, while the checked build (AddressSanitizer, UndefinedBehaviorSanitizer, fuzzers) compiles"
release_log=build/release-tests.log
ctest --test-dir build --output-on-failure -j "$test_jobs" >"$release_log" 2>&1 &
release_tests=$!
checked_build() {
  cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DEBK_SANITIZE=ON -DEBK_FUZZ=ON -DEBK_BENCH=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null &&
    cmake --build build-check -j "$jobs" --target test_programs fuzz_all
}
built=0
checked_build || built=$?
tested=0
wait "$release_tests" || tested=$?
if ((tested)); then
  cat "$release_log"
  echo "test.sh: the Release tests failed" >&2
  exit 1
fi
tail -n 3 "$release_log"
if ((built)); then
  echo "test.sh: the checked build failed" >&2
  exit 1
fi

phase "Tests under the sanitizers (and the fuzzers' regression inputs)"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-check --output-on-failure -j "$test_jobs"

phase "Fuzz targets (short runs)"
artifacts=build-check/fuzz/artifacts
mkdir -p "$artifacts"
# One target: a short run from its corpus, its last lines kept in a log beside the artifacts.
fuzz_one() {
  local target=$1 name runs corpus
  name=$(basename "$target")
  corpus="build-check/fuzz/corpus/$name"
  mkdir -p "$corpus"
  # Drawing views costs some milliseconds a run: the renderer's target gets fewer runs.
  runs=20000
  [ "$name" = fuzz_view ] && runs=2000
  # A failing input is written under build-check, never into the tree; keep it in
  # fuzz/regressions/$name/ once the fault is mended.
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
    "$target" -runs=$runs -max_len=65536 -seed=1 -artifact_prefix="$artifacts/$name-" "$corpus" \
    >"$artifacts/$name.log" 2>&1
  local status=$?
  echo "-- $name"
  tail -n 2 "$artifacts/$name.log"
  return $status
}
export -f fuzz_one
export artifacts
# Each target runs on one core: as many run at once as there are cores.
find build-check/fuzz -maxdepth 1 -name 'fuzz_*' -type f -executable -print0 | sort -z |
  xargs -0 -P "$jobs" -I{} bash -c 'fuzz_one "$1"' _ {}

phase "Benchmarks (short mode)"
for b in build/bench/bench_*; do
  [ -x "$b" ] || continue
  "$b" --short
done

phase "done"
ccache --show-stats 2>/dev/null | grep -iE "hits|misses" | head -4 || true
echo "test.sh: all passed in $(( $(date +%s) - start )) s"
