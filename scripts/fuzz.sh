#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each on its seed corpus:
# scripts/fuzz.sh [seconds per target, default 3]. New inputs go to a temporary folder, never into
# the seed corpus; a finding is left in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT_FUZZ=ON \
  -DKT_BUILD_TESTS=OFF -DKT_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_targets --parallel "${JOBS:-$(nproc)}"
mkdir -p build-fuzz/findings
status=0
for target in build-fuzz/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=${target##*/fuzz_}
  work=$(mktemp -d)
  echo "fuzz $name: ${seconds}s on fuzz/corpus/$name"
  if ! ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
      "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix=build-fuzz/findings/"$name"- "$work" fuzz/corpus/"$name" >"$work.log" 2>&1; then
    tail -n 60 "$work.log"
    echo "fuzz $name: FAILED (input in build-fuzz/findings/)"
    status=1
  else
    grep -E '^stat::number_of_executed_units' "$work.log" | sed "s/^/fuzz $name: /" || true
  fi
  rm -rf "$work" "$work.log"
done
exit $status
