#!/usr/bin/env bash
# Installs the dependencies, builds the host and runs it in the foreground.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build_dir=${TELVO_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --target telvo_host
exec "$build_dir/source/host/telvo_host" "${@:---version}"
