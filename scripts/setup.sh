#!/usr/bin/env bash
# Installs the Debian packages that are missing: scripts/setup.sh program  (what builds and runs ｶﾅﾄﾋﾞ)
#                                                scripts/setup.sh          (that, and what the tests need)
set -euo pipefail
# qt6-base-dev brings the OpenGL headers its CMake files ask for, the offscreen platform (in libqt6gui6)
# that the tests use and the desktop platform plugins (qt6-qpa-plugins) that the program uses;
# xdg-utils hands the guide, reports and addresses to the desktop's programs.
packages=(g++ cmake ninja-build qt6-base-dev fonts-ipafont xdg-utils)
if [ "${1:-all}" != program ]; then
  # clang and libclang-rt-14-dev: libFuzzer and the sanitizer runtimes of the fuzz targets.
  packages+=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
