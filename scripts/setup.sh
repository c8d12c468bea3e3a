#!/bin/sh
# Shared set-up of run.sh and test.sh: make sure every Debian package the build
# needs is installed, then configure and build into build/. With
# NOCTAVEL_WITH_TEST_TOOLS=1 (test.sh) the tests, benchmarks and maintainer
# tools are built too, with the packages they need; otherwise just the program.
set -e
cd "$(dirname "$0")/.."

PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libsqlite3-dev libpng-dev zlib1g-dev libcairo2-dev \
console-data console-setup-linux libnova-dev tzdata"
BUILD_TESTS=OFF
if [ "${NOCTAVEL_WITH_TEST_TOOLS:-0}" = 1 ]; then
  PACKAGES="$PACKAGES libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev \
xvfb xdotool imagemagick xauth liberfa-dev desktop-file-utils dpkg-dev"
  BUILD_TESTS=ON
fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || true
    apt-get install -y -qq $missing
  else
    echo "Missing Debian packages. Install them with:"
    echo "  sudo apt-get install -y$missing"
    exit 1
  fi
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOCTAVEL_BUILD_TESTS=$BUILD_TESTS >/dev/null
cmake --build build
