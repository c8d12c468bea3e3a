#!/bin/sh
# Sets up everything on a fresh Debian machine, builds, and starts the program
# in a window. Extra arguments go to the program (see README.md).
set -e
cd "$(dirname "$0")"
./scripts/setup.sh
exec ./build/src/noctavel "$@"
