#!/bin/sh
# Builds the fuzz build (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer over the whole program library) into
# build-fuzz/ and runs every fuzz target for SECONDS seconds (default 60),
# each over its own working corpus seeded from tests/fuzz/corpus/<name>.
# Inputs that crash are kept as build-fuzz/fuzz-findings/<name>/crash-*.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DNOCTAVEL_FUZZ=ON >/dev/null
targets=${*:-$(ls tests/fuzz/*_fuzz.cpp | sed 's|.*/||; s|_fuzz\.cpp$||')}
for name in $targets; do cmake --build build-fuzz --target "$name-fuzzer"; done
status=0
for name in $targets; do
  corpus=build-fuzz/fuzz-corpus/$name findings=build-fuzz/fuzz-findings/$name
  mkdir -p "$corpus" "$findings"
  echo "== $name: $seconds s"
  if ! ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$name-fuzzer" -max_total_time="$seconds" \
      -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "tests/fuzz/corpus/$name" 2>"$findings/log"; then
    status=1
    echo "   fault found: see $findings/log"
  fi
  grep -E "^stat::(number_of_executed_units|new_units_added)|cov: " "$findings/log" | tail -3 | sed 's/^/   /'
done
exit $status
