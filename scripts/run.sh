#!/usr/bin/env bash
# Builds ｶﾅﾄﾋﾞ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/kanatobi "$@"
