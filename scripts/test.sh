#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test: first the normal build
# (g++), then the test suite under AddressSanitizer and UndefinedBehaviorSanitizer (clang), then
# the base library's tests and the host's threaded tests under ThreadSanitizer (g++), then every fuzz
# target for a short time. Each configuration keeps its build directory between runs.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

# Tests run the build's programs as other users, who must reach the tree: a clone in root's home
# (mode 0700) fails them all.
if [ "$(id -u)" -eq 0 ] && ! setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$PWD"; then
  echo "test.sh: other users cannot enter $PWD; the tests run programs of the build as other users:" \
    "clone the project into a directory they can reach (under /srv or /opt, say)" >&2
  exit 1
fi

# ctest starts first the tests that took longest in the build directory's last run. A new build
# directory knows none, and the longest tests, the host's, late in the list, would start last and end
# the stage alone: testing/ctest_cost_seed.txt (ctest's own format: name, runs, seconds) tells it the
# tests that take more than five seconds. ctest writes the times of each run over it.
seed_test_costs() {
  local directory=$1/Testing/Temporary
  if [ ! -f "$directory/CTestCostData.txt" ]; then
    mkdir -p "$directory"
    cp testing/ctest_cost_seed.txt "$directory/CTestCostData.txt"
  fi
}

# A test that fails is run again, up to three times in all: several tests start real servers and
# processes whose timing a fully loaded machine can upset. Every failed run stays in the output.
build_dir=${TELVO_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVO_BUILD_TESTS=ON \
    -DTELVO_BUILD_BENCHMARKS=ON
cmake --build "$build_dir"
seed_test_costs "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --repeat until-pass:3

# The sanitizer build has no benchmarks: they are not run as tests. It also builds the fuzz
# targets, whose libraries are these with coverage feedback: one clang build serves both stages.
asan_dir=${TELVO_ASAN_BUILD_DIR:-build-asan}
CC=clang-14 CXX=clang++-14 cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTELVO_SANITIZE_ADDRESS=ON -DTELVO_BUILD_FUZZERS=ON -DTELVO_BUILD_BENCHMARKS=OFF
cmake --build "$asan_dir"
seed_test_costs "$asan_dir"
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir "$asan_dir" --output-on-failure -j "$(nproc)" \
    --repeat until-pass:3

# The base library's tests under ThreadSanitizer, each in its own process, then the host's tests
# whose code runs on several threads.
./scripts/tsan.sh
./scripts/tsan.sh --host

# Every fuzz target for a short time on its committed corpus, which holds the regression inputs.
TELVO_FUZZ_BUILD_DIR="$asan_dir" ./scripts/fuzz.sh "${TELVO_CI_FUZZ_SECONDS:-20}"
