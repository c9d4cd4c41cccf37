#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh <folder> [extra cmake options...]
# JOBS=n limits the parallel jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1; shift
if [ ! -f "$folder/build.ninja" ]; then
  cmake -S . -B "$folder" -G Ninja "$@"
fi
cmake --build "$folder" --parallel "${JOBS:-$(nproc)}"
