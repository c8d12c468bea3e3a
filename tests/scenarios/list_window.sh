#!/bin/sh
# list_window.sh NOCTAVEL DATA_DIR SCRIPT
# The list window's script (list_window.nvs) run with each kind of printer
# target: the night's booklet as one PDF (the target's page count, the
# table's and each target's page, no picture in it), as PNG pages (the
# target and NAME-n.png beside it), and to the print queue (a stand-in lp on
# the PATH that keeps the job it is given). The list file left behind holds
# the two targets not removed.
set -u
noctavel=$1 data=$2 script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

run() {  # run NAME PRINTER
  rm -rf "$work/$1" && mkdir "$work/$1" && cp -R "$data"/. "$work/$1"/
  "$noctavel" --headless --script "$script" --data "$work/$1" --printer "$2" ||
    { echo "$1: the script failed" >&2; failed=1; }
  printf 'M13\nM31\n' | cmp -s - "$work/$1/observing.lst" ||
    { echo "$1: the list file is not the two targets left" >&2; failed=1; }
}

pages() { grep -a '/Type /Pages' -A3 "$1" | sed -n 's/.*\/Count \([0-9]*\).*/\1/p' | head -1; }

# A PDF: one page for the table and one per target (M42, M13, M31).
run pdf "$work/night.pdf"
head -c 5 "$work/night.pdf" | grep -q '%PDF-' || { echo "pdf: no PDF written" >&2; failed=1; }
[ "$(pages "$work/night.pdf")" = 4 ] || { echo "pdf: $(pages "$work/night.pdf") pages, expected 4" >&2; failed=1; }
if grep -aq '/Image' "$work/night.pdf"; then echo "pdf: an image in the booklet" >&2; failed=1; fi

# PNG pages: page 1 under the target's name, pages 2 to 4 beside it.
run png "$work/night.png"
for f in night.png night-2.png night-3.png night-4.png; do
  head -c 4 "$work/$f" 2>/dev/null | grep -q PNG || { echo "png: no $f" >&2; failed=1; }
done
[ -e "$work/night-5.png" ] && { echo "png: a fifth page" >&2; failed=1; }

# The print queue: lp takes the PDF on its standard input.
mkdir "$work/bin"
cat >"$work/bin/lp" <<LP
#!/bin/sh
cat > "$work/lp-job.pdf"
LP
chmod +x "$work/bin/lp"
PATH="$work/bin:$PATH" run lp lp
[ "$(pages "$work/lp-job.pdf")" = 4 ] || { echo "lp: the queue got no booklet of 4 pages" >&2; failed=1; }
exit $failed
