#!/bin/sh
# debian_package.sh BUILD_DIR SCRIPT_DIR
# Builds the Debian package from the build, unpacks it into a scratch root
# and runs the packaged program headless from another directory with a
# scratch HOME: it finds its shared data and seeds the user's directory.
set -u
build=$1 scripts=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >/dev/null || fail "cpack failed"
deb=$(ls "$work"/pkg/noctavel_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package made"
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libsdl2*) ;; *) fail "the package does not depend on SDL2: $depends" ;; esac
dpkg-deb -x "$deb" "$work/root" || fail "the package does not unpack"
for file in usr/bin/noctavel usr/lib/noctavel/noctavel-window.so usr/share/noctavel/stardata.dbf \
            usr/share/applications/noctavel.desktop usr/share/man/man1/noctavel.1.gz; do
  [ -e "$work/root/$file" ] || fail "the package lacks /$file"
done
mkdir -p "$work/elsewhere" && cd "$work/elsewhere" || exit 1
HOME=$work/home env -u XDG_DATA_HOME "$work/root/usr/bin/noctavel" --headless --script "$scripts/save_setup.nvs" \
  || fail "the packaged program did not run"
[ -f "$work/home/.local/share/noctavel/mine.sav" ] || fail "the packaged program did not use the user's directory"
exit 0
