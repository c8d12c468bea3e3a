#!/bin/sh
# export_cases.sh NOCTAVEL DATA_DIR
# One command, one chart image: found names and positions write a PNG of the
# screen or a PDF page; an unknown name, bad numbers and an unwritable file
# give status 2 and one line on standard error.
set -u
noctavel=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect STATUS FILE-SIGNATURE ARGS...: the status, and the file's first bytes
# ("-" when no file is expected and stderr must be exactly one line).
expect() {
  status=$1 signature=$2
  shift 2
  rm -f "$work/out.png" "$work/out.pdf"
  "$noctavel" --data "$data" "$@" 2>"$work/stderr"
  got=$?
  if [ "$got" != "$status" ]; then
    echo "$*: status $got, expected $status" >&2; cat "$work/stderr" >&2; failed=1; return
  fi
  if [ "$signature" = - ]; then
    lines=$(wc -l <"$work/stderr")
    [ "$lines" = 1 ] || { echo "$*: $lines lines on stderr, expected 1" >&2; failed=1; }
    return
  fi
  for f in "$work/out.png" "$work/out.pdf"; do
    [ -f "$f" ] || continue
    head -c 4 "$f" | grep -q "$signature" || { echo "$*: $f does not start with $signature" >&2; failed=1; }
    return
  done
  echo "$*: no file written" >&2
  failed=1
}

expect 0 PNG --export "$work/out.png" --target M42
expect 0 PNG --export "$work/out.png" --target "NGC 224"
expect 0 PNG --export "$work/out.png" --target Polaris
expect 0 PDF --export "$work/out.pdf" --target M31
expect 0 PNG --export "$work/out.png" --ra 5.5 --dec +80
expect 2 - --export "$work/out.png" --target "No Such Thing"
expect 2 - --export "$work/out.png" --ra 25 --dec 0
expect 2 - --export "$work/out.png" --ra 5 --dec north
expect 2 - --export "$work/out.png" --ra 5
expect 2 - --export "$work/out.jpg" --target M42
expect 2 - --export "$work/missing/out.png" --target M42
expect 2 - --export "$work/missing/out.pdf" --target M42
exit $failed
