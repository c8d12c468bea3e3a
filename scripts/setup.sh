#!/bin/sh
# Shared set-up of run.sh and test.sh: make sure every Debian package the build
# needs is installed, then configure and build into build/.
set -e
cd "$(dirname "$0")/.."

PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libsqlite3-dev libpng-dev zlib1g-dev libcairo2-dev \
libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libnova-dev console-data console-setup-linux"
if [ "${NOCTAVEL_WITH_TEST_TOOLS:-0}" = 1 ]; then
  PACKAGES="$PACKAGES xvfb xdotool imagemagick xauth liberfa-dev"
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

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
