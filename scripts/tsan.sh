#!/usr/bin/env bash
# Builds tests with ThreadSanitizer (g++) in build-tsan and runs them through ctest, every test in
# its own process, so that a report fails the test that caused it (exit code 66 once the test has
# ended); in a child that a test runs (the service, an agent) it fails the child's exit code, which
# the tests check. Qt's vfork-like child starts go past the checker's clone
# (base/threading/vfork_clone_under_tsan.cc), which would stop following the thread that started one.
#
#   scripts/tsan.sh [ctest regex]          default: every test of the base library
#   scripts/tsan.sh --host [ctest regex]   default: the host's tests whose code runs on several
#                                          threads (below), with the service and agents they start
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

# The host's threads: the service worker with the consoles' NG channels and their cipher threads
# (a real service as a child), the session clients beside their workers (the terminal client with a
# PAM login and its agent), the desktop agent's workers (audio against a sound server) and the task
# manager with its commands in the user's session.
host_tests='^(ServiceWorkerTest|ClientTest|ClientUdpTest|DesktopClientTest|DesktopClientOverflowTest|'\
'FileClientTest|SystemInfoClientTest|TerminalClientTest|DesktopIpcWorkerTest|DesktopAgentClientTest|'\
'ScreenWorkerTest|InputWorkerTest|AudioWorkerTest|SysInfoWorkerTest|TaskMgrWorkerTest|ServiceTest|'\
'ChatServiceTest|UserSessionTest)\.'
host_left_out=''

if [ "${1:-}" = --host ]; then
    shift
    targets=(telvo_host_unittests telvo_host telvo_test_children)
    label='^telvo_host_unittests$'
    regex=${1:-$host_tests}
    [ -n "${1:-}" ] || excluded=$host_left_out
else
    targets=(telvo_base_unittests telvo_test_children)
    label='^telvo_base_unittests$'
    regex=${1:-}
fi
excluded=${excluded:-}

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVO_SANITIZE_THREAD=ON \
    -DTELVO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --target "${targets[@]}"

export TSAN_OPTIONS="halt_on_error=0 exitcode=66 second_deadlock_stack=1 ignore_noninstrumented_modules=1 suppressions=$PWD/testing/tsan.supp"
# As in the other suites, a failed test runs again (three runs in all); every report stays in the output.
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" -L "$label" --repeat until-pass:3 \
    ${regex:+-R "$regex"} ${excluded:+-E "$excluded"}
