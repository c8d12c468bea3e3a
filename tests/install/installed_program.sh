#!/bin/sh
# installed_program.sh BUILD_DIR SCRIPT_DIR
# Installs the build into a scratch prefix and runs the installed program as
# a user would: from another directory, with a scratch HOME. Checks that the
# per-user working directory is made and seeded on the first run, that a
# set-up saved there is found again by the next run, that XDG_DATA_HOME and
# --data choose the working directory, and that the install tree is never
# written. A PDF export finds the installed page module. F1 prints a
# numbered page in the working directory, or with --printer FILE.prn the
# Epson stream that the installed viewer shows. --help, --version and the
# manual page agree; the documents and licences are there; the binaries carry
# no debug information; the desktop entry runs the program by its path.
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

# F1 without --printer and without a print queue: a numbered page in the
# user's directory, never over one that is there.
: > "$user/page-001.pdf"
HOME=$work/home env -u XDG_DATA_HOME -u LPDEST -u PRINTER PATH="$work/no-lp:/usr/bin:/bin" \
  "$program" --headless --script "$scripts/print_page.nvs" || fail "the print run failed"
[ ! -s "$user/page-001.pdf" ] || fail "page-001.pdf was overwritten"
[ "$(head -c 5 "$user/page-002.pdf" 2>/dev/null)" = "%PDF-" ] || fail "no page-002.pdf printed: $(ls "$user")"
# --printer FILE.prn: the Epson stream, shown by the installed viewer.
HOME=$work/home env -u XDG_DATA_HOME "$program" --printer "$work/chart.prn" --headless --script "$scripts/print_page.nvs" \
  || fail "the print to a .prn file failed"
"$prefix/bin/noctavel-prn2png" "$work/chart.prn" "$work/chart.png" || fail "noctavel-prn2png did not show the print"
[ "$(head -c 4 "$work/chart.png" | tail -c 3)" = "PNG" ] || fail "noctavel-prn2png wrote no PNG"

# --help and --version end with status 0; every option --help lists is in
# the manual page, which lists the keys and site.sav too.
"$program" --help > "$work/help" || fail "--help did not end with status 0"
[ "$("$program" --version)" = "noctavel 1.0.0" ] || fail "--version: $("$program" --version)"
gzip -dc "$prefix/share/man/man1/noctavel.1.gz" | sed 's/\\-/-/g' > "$work/manual"
options=$(grep -o -E '^  --[a-z-]+' "$work/help" | tr -d ' ')
[ "$(echo "$options" | wc -l)" -ge 19 ] || fail "--help lists too few options: $options"
for option in $options; do
  grep -q -e "$option" "$work/manual" || fail "the manual page lacks $option"
done
for key in P T H L B R E A O F1 F2 F8 Esc PgDn; do
  grep -q -x ".B $key.*" "$work/manual" || fail "the manual page lacks the key $key"
done
grep -q 'site.sav' "$work/manual" || fail "the manual page does not name site.sav"

# The documents and licences.
doc=$prefix/share/doc/noctavel
for file in README.md NOTICE copyright openngc-LICENSE-CC-BY-SA-4.0.txt; do
  [ -s "$doc/$file" ] || fail "the install lacks $doc/$file"
done
head -1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  || fail "copyright is not in Debian's machine-readable format"
for licence in CC-BY-SA-4.0 GPL-2+ BSD-3-clause; do
  grep -q "^License: $licence\$" "$doc/copyright" || fail "copyright lacks the licence $licence"
done

# Optimised binaries without debug information.
for binary in "$program" "$prefix/bin/noctavel-prn2png" "$prefix/lib/noctavel/noctavel-window.so" \
              "$prefix/lib/noctavel/noctavel-page.so"; do
  if readelf -S "$binary" | grep -q -E '\.debug_|\.symtab'; then fail "$binary carries debug information or symbols"; fi
done

listing > "$work/after"
diff "$work/before" "$work/after" >&2 || fail "the install tree was written"

grep -q -x "Exec=\"$program\"" "$prefix/share/applications/noctavel.desktop" \
  || fail "the desktop entry does not run $program: $(grep Exec "$prefix/share/applications/noctavel.desktop")"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/noctavel.desktop" || fail "invalid desktop entry"
fi
[ -s "$prefix/share/icons/hicolor/256x256/apps/noctavel.png" ] || fail "no icon"
gzip -t "$prefix/share/man/man1/noctavel.1.gz" || fail "no manual page"
exit 0
