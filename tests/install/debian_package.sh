#!/bin/sh
# debian_package.sh BUILD_DIR SCRIPT_DIR
# Builds the Debian package from the build, unpacks it into a scratch root
# and runs the packaged program headless from another directory with a
# scratch HOME: it finds its shared data and seeds the user's directory.
# The package holds the documents and Debian's copyright file, its desktop
# entry runs /usr/bin/noctavel, and its program has no debug information.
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
for file in usr/bin/noctavel usr/bin/noctavel-prn2png usr/lib/noctavel/noctavel-window.so \
            usr/share/noctavel/stardata.dbf usr/share/applications/noctavel.desktop usr/share/man/man1/noctavel.1.gz \
            usr/share/doc/noctavel/copyright usr/share/doc/noctavel/README.md usr/share/doc/noctavel/NOTICE \
            usr/share/doc/noctavel/openngc-LICENSE-CC-BY-SA-4.0.txt; do
  [ -e "$work/root/$file" ] || fail "the package lacks /$file"
done
grep -q -x 'Exec="/usr/bin/noctavel"' "$work/root/usr/share/applications/noctavel.desktop" \
  || fail "the desktop entry does not run /usr/bin/noctavel"
if readelf -S "$work/root/usr/bin/noctavel" | grep -q -E '\.debug_|\.symtab'; then
  fail "the packaged program carries debug information"
fi
mkdir -p "$work/elsewhere" && cd "$work/elsewhere" || exit 1
HOME=$work/home env -u XDG_DATA_HOME "$work/root/usr/bin/noctavel" --headless --script "$scripts/save_setup.nvs" \
  || fail "the packaged program did not run"
[ -f "$work/home/.local/share/noctavel/mine.sav" ] || fail "the packaged program did not use the user's directory"
exit 0
