#!/usr/bin/env bash
# Builds ｶﾅﾄﾋﾞ (the program only), installs it into its program folder and starts it from there.
# The folder keeps the settings and every record, so they outlive the build folder. It is
# $KANATOBI_DIR when set, else ${XDG_DATA_HOME:-~/.local/share}/kanatobi. JOBS=n limits the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh program
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
folder=${KANATOBI_DIR:-$data_home/kanatobi}
scripts/build.sh build-program -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT_BUILD_TESTS=OFF -DKT_BUILD_BENCH=OFF
cmake --install build-program --prefix "$folder" >/dev/null
# The desktop finds the entry (and through it the icon) in the user's applications folder.
mkdir -p "$data_home/applications"
cp "$folder/kanatobi.desktop" "$data_home/applications/kanatobi.desktop"
exec "$folder/kanatobi" "$@"
