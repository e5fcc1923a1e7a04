#!/usr/bin/env bash
# Installs the dependencies, builds the host and runs it in the foreground: the service by default
# (as root, through sudo for other users), or the role that the arguments name.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --run

# A new build directory leaves out the tests and benchmarks, whose packages --run does not install;
# one that scripts/test.sh configured keeps them.
build_dir=${TELVO_BUILD_DIR:-build}
configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  configure+=(-DTELVO_BUILD_TESTS=OFF -DTELVO_BUILD_BENCHMARKS=OFF)
fi
cmake -S . -B "$build_dir" -G Ninja "${configure[@]}"
cmake --build "$build_dir" --target telvo_host
host="$build_dir/source/host/telvo_host"
if [ $# -eq 0 ]; then
  set -- --service
fi
if [ "$1" = --service ] && [ "$(id -u)" -ne 0 ]; then
  exec sudo "$host" "$@"
fi
exec "$host" "$@"
