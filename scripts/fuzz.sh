#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang, ASan and UBSan) and runs each one for the given
# number of seconds on its committed corpus, a few at a time. Exits non-zero when a target crashes;
# the input that did it is saved in <build>/artifacts/<target>/.
#
#   scripts/fuzz.sh [--seeds] [--merge] <seconds> [target...]
#
#   --seeds    first writes the seed corpus anew from the code (fuzz/corpus/<target>/seed-*)
#   --merge    after the runs, replaces each committed corpus by the smallest set of its inputs and
#              the run's that covers as much as all of them (libFuzzer's -merge=1); the
#              regression-* inputs stay as they are
#   target...  the targets to run (names without _fuzzer); all of them by default
#
# The targets are built in the AddressSanitizer build of the tests, configured as scripts/test.sh
# does: its libraries carry the coverage feedback, so one clang build serves both.
#
# Environment: TELVO_FUZZ_BUILD_DIR (default build-asan), TELVO_FUZZ_JOBS (targets run at once,
# default half the processors, at least 3). New inputs that a run finds go to <build>/corpus/<target>,
# not into the repository.
set -euo pipefail
cd "$(dirname "$0")/.."

write_seeds=0
merge=0
while [ "${1:-}" = "--seeds" ] || [ "${1:-}" = "--merge" ]; do
    if [ "$1" = "--seeds" ]; then write_seeds=1; else merge=1; fi
    shift
done
if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
    echo "Usage: $0 [--seeds] [--merge] <seconds> [target...]" >&2
    exit 2
fi
seconds=$1
shift

build_dir=${TELVO_FUZZ_BUILD_DIR:-build-asan}
# Each target is one process on one processor: half of them leaves room for the sanitizers' own
# threads and for what else runs on the machine.
half=$(($(nproc) / 2))
jobs=${TELVO_FUZZ_JOBS:-$((half > 3 ? half : 3))}

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTELVO_SANITIZE_ADDRESS=ON -DTELVO_BUILD_FUZZERS=ON -DTELVO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --target telvo_fuzzers

if [ "$write_seeds" = 1 ]; then
    "$build_dir/fuzz/telvo_fuzz_corpus" fuzz/corpus
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/*_fuzzer.cc; do
        name=$(basename "$source" .cc)
        targets+=("${name%_fuzzer}")
    done
fi

# One target: its own corpus directory first (where libFuzzer adds inputs), then the committed one.
run_target() {
    local target=$1
    # A copy runs, so that the build may go on while a long run lasts.
    local binary="$build_dir/run/${target}_fuzzer"
    mkdir -p "$build_dir/run"
    cp "$build_dir/fuzz/${target}_fuzzer" "$binary"
    local log="$build_dir/logs/$target.log"
    # The product's own log lines on the standard error stream are discarded (-close_fd_mask=2) but
    # for the FATAL line of a failed check (fuzz/fuzz_process_setup.cc); libFuzzer's and the
    # sanitizers' reports still reach the log. A failed check's trap is a deadly signal there
    # (handle_sigtrap=1), so its input is saved too. Run a saved input by hand to see every line.
    local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -close_fd_mask=2 -artifact_prefix="$build_dir/artifacts/$target/")
    if [ -f "fuzz/dict/$target.dict" ]; then
        options+=(-dict="fuzz/dict/$target.dict")
    fi
    mkdir -p "$build_dir/corpus/$target" "$build_dir/artifacts/$target" "fuzz/corpus/$target"
    if "$binary" "${options[@]}" "$build_dir/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
        echo "$target: $(grep -E '^#[0-9]+' "$log" | tail -1)"
    else
        echo "$target: FAILED, see $log"
        grep -E '^(FATAL|==[0-9]+==ERROR|SUMMARY|FUZZ PROPERTY|artifact_prefix|Test unit written)' "$log" | head -6
        return 1
    fi
}

# Replaces the committed corpus of |target| by the merge of it and the run's inputs.
merge_target() {
    local target=$1
    local corpus="fuzz/corpus/$target"
    local merged="$build_dir/merged/$target"
    rm -rf "$merged"
    mkdir -p "$merged"
    "$build_dir/run/${target}_fuzzer" -merge=1 -close_fd_mask=2 -timeout=10 -rss_limit_mb=2048 \
        "$merged" "$corpus" "$build_dir/corpus/$target" >"$build_dir/logs/$target.merge.log" 2>&1
    # Merged inputs are named after the SHA-1 of their content: those of regression inputs go.
    local regression
    for regression in "$corpus"/regression-*; do
        [ -f "$regression" ] && rm -f "$merged/$(sha1sum "$regression" | cut -d' ' -f1)"
    done
    find "$corpus" -type f ! -name 'regression-*' -delete
    cp "$merged"/* "$corpus"/ 2>/dev/null || true
    echo "$target: corpus merged to $(find "$corpus" -type f | wc -l) inputs"
}

mkdir -p "$build_dir/logs"
failed=0
running=0
for target in "${targets[@]}"; do
    if [ ! -x "$build_dir/fuzz/${target}_fuzzer" ]; then
        echo "No fuzz target named $target" >&2
        exit 2
    fi
    run_target "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
if [ "$merge" = 1 ] && [ "$failed" = 0 ]; then
    for target in "${targets[@]}"; do
        merge_target "$target"
    done
fi
exit "$failed"
