#!/bin/sh
# Sets up everything on a fresh Debian machine, builds, and runs every test.
set -e
cd "$(dirname "$0")"
NOCTAVEL_WITH_TEST_TOOLS=1 ./scripts/setup.sh
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
