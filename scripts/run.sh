#!/usr/bin/env bash
# Installs the dependencies, builds the host and runs it in the foreground: the service by default
# (as root, through sudo for other users), or the role that the arguments name.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build_dir=${TELVO_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --target telvo_host
host="$build_dir/source/host/telvo_host"
if [ $# -eq 0 ]; then
  set -- --service
fi
if [ "$1" = --service ] && [ "$(id -u)" -ne 0 ]; then
  exec sudo "$host" "$@"
fi
exec "$host" "$@"
