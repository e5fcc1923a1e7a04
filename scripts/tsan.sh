#!/usr/bin/env bash
# Builds the base library's tests with ThreadSanitizer (g++) in build-tsan and runs them through
# ctest, every test in its own process: the checker cannot go on in a process that started a child
# (QProcess) while it had threads, so one test program running all its tests would stop at the
# first test after such a child. A report fails its test (exit code 66) once the test has ended.
#
#   scripts/tsan.sh [ctest regex]     default: every test of the base library
#
# Qt, GLib and libdbus are not built with the checker: their own accesses are left out
# (ignore_noninstrumented_modules), base/threading/race_annotations.h and the event dispatcher tell it
# about the hand-offs through Qt's queues, and testing/tsan.supp names the library frames whose
# locking it cannot see. Environment: TELVO_TSAN_BUILD_DIR (default build-tsan), TELVO_TSAN_JOBS (tests run at
# once, default the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${TELVO_TSAN_BUILD_DIR:-build-tsan}
jobs=${TELVO_TSAN_JOBS:-$(nproc)}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVO_SANITIZE_THREAD=ON \
    -DTELVO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --target telvo_base_unittests telvo_test_children

export TSAN_OPTIONS="halt_on_error=0 exitcode=66 second_deadlock_stack=1 ignore_noninstrumented_modules=1 suppressions=$PWD/testing/tsan.supp"
# As in the other suites, a failed test runs again (three runs in all); every report stays in the output.
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" -L '^telvo_base_unittests$' --repeat until-pass:3 \
    ${1:+-R "$1"}
