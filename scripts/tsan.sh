#!/usr/bin/env bash
# Builds the base library's tests with ThreadSanitizer in build-tsan and runs the threading tests.
# Qt is not built with the checker: testing/tsan.supp and base/threading/race_annotations.h cover
# the synchronization that happens inside Qt.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVO_SANITIZE_THREAD=ON \
  -DTELVO_BUILD_BENCHMARKS=OFF
cmake --build build-tsan --target telvo_base_unittests telvo_test_children
TSAN_OPTIONS="halt_on_error=0 suppressions=$PWD/testing/tsan.supp" \
  ./build-tsan/source/base/telvo_base_unittests \
  --gtest_filter="${1:-AsioEventDispatcher*:Thread*:Worker*}"
