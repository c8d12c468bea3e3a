#!/bin/sh
# installed_program.sh BUILD_DIR SCRIPT_DIR
# Installs the build into a scratch prefix and runs the installed program as
# a user would: from another directory, with a scratch HOME. Checks that the
# per-user working directory is made and seeded on the first run, that a
# set-up saved there is found again by the next run, that XDG_DATA_HOME and
# --data choose the working directory, and that the install tree is never
# written. A PDF export finds the installed page module.
set -u
build=$1 scripts=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
program=$prefix/bin/noctavel
shared=$prefix/share/noctavel
[ -x "$program" ] && [ -f "$shared/stardata.dbf" ] || fail "the install tree lacks the program or its data"
listing() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
listing > "$work/before"

mkdir -p "$work/elsewhere"
cd "$work/elsewhere" || exit 1

# First run: the working directory is made and gets the default set-up.
HOME=$work/home env -u XDG_DATA_HOME "$program" --headless --script "$scripts/save_setup.nvs" \
  || fail "first run failed"
user=$work/home/.local/share/noctavel
cmp -s "$user/scopes.sav" "$shared/scopes.sav" || fail "scopes.sav not seeded into $user"
[ -f "$user/mine.sav" ] || fail "the saved set-up is not in the working directory"
[ -z "$(ls "$user" | grep '\.rbg$')" ] || fail "temporary screen files left: $(ls "$user")"
[ -z "$(ls "$work/elsewhere")" ] || fail "files written to the current directory: $(ls "$work/elsewhere")"

# Second run: the set-up is found again; the user's scopes.sav is kept.
printf '7\r\n\r\n 9 \r\n1\r\n\r\n 11 \r\n' > "$user/scopes.sav"
cp "$user/scopes.sav" "$work/own-scopes"
HOME=$work/home env -u XDG_DATA_HOME "$program" --headless --script "$scripts/load_setup.nvs" \
  || fail "second run did not find the saved set-up"
cmp -s "$user/scopes.sav" "$work/own-scopes" || fail "the user's scopes.sav was replaced"

# XDG_DATA_HOME names the folder the working directory is made in.
HOME=$work/home2 XDG_DATA_HOME=$work/xdg "$program" --headless --script "$scripts/save_setup.nvs" \
  || fail "run with XDG_DATA_HOME failed"
[ -f "$work/xdg/noctavel/mine.sav" ] || fail "XDG_DATA_HOME not used"
[ ! -e "$work/home2" ] || fail "HOME used although XDG_DATA_HOME is set"

# --data DIR is the one working directory: nothing goes to the user's.
cp -R "$shared" "$work/own" && chmod -R u+w "$work/own"
HOME=$work/home3 env -u XDG_DATA_HOME "$program" --data "$work/own" --headless --script "$scripts/save_setup.nvs" \
  || fail "run with --data failed"
[ -f "$work/own/mine.sav" ] || fail "--data did not receive the saved set-up"
[ ! -e "$work/home3" ] || fail "--data run made a per-user directory"

# Views near the pole read the polar star files from the shared data too.
HOME=$work/home env -u XDG_DATA_HOME "$program" --export "$work/north.png" --ra 12 --dec +60 \
  || fail "the export near the pole failed"

# A PDF export loads the installed page module, not the build tree's.
HOME=$work/home LD_DEBUG=libs env -u XDG_DATA_HOME "$program" --export "$work/m31.pdf" --target M31 \
  2> "$work/trace" || fail "the PDF export failed"
[ "$(head -c 4 "$work/m31.pdf")" = "%PDF" ] || fail "the export is not a PDF"
grep -q "calling init: $prefix/lib/noctavel/noctavel-page.so" "$work/trace" || fail "the installed page module was not loaded"

listing > "$work/after"
diff "$work/before" "$work/after" >&2 || fail "the install tree was written"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/noctavel.desktop" || fail "invalid desktop entry"
fi
[ -s "$prefix/share/icons/hicolor/256x256/apps/noctavel.png" ] || fail "no icon"
gzip -t "$prefix/share/man/man1/noctavel.1.gz" || fail "no manual page"
exit 0
