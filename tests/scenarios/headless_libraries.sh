#!/bin/sh
# headless_libraries.sh NOCTAVEL DATA_DIR
# A headless run and a PNG export draw a chart without linking or loading any
# window-system library: the program links none, and the dynamic loader's own
# trace of each run names none of SDL2, cairo, the program's modules, X11,
# Wayland or GL.
set -u
noctavel=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
window_libraries='libSDL2|libcairo|noctavel-window|noctavel-page|libX11|libxcb|libwayland|libGL|libEGL'

linked=$(ldd "$noctavel" | grep -E "$window_libraries")
[ -z "$linked" ] || { echo "the program links window libraries: $linked" >&2; exit 1; }

cp -R "$data"/. "$work/data"
printf 'key x\nwait 2.5\nshot %s\n' "$work/chart.png" > "$work/chart.nvs"
check_run() {  # check_run WHAT IMAGE ARGS...: run with the loader's trace
  what=$1 image=$2
  shift 2
  HOME=$work LD_DEBUG=libs "$noctavel" "$@" --data "$work/data" 2> "$work/trace"
  status=$?
  [ $status = 0 ] && [ -s "$image" ] || { echo "the $what failed ($status)" >&2; cat "$work/trace" >&2; exit 1; }
  # The trace must show what the loader did, or its silence proves nothing.
  grep -q 'calling init:.*libc\.so' "$work/trace" || { echo "no loader trace to check" >&2; exit 1; }
  loaded=$(grep -E "$window_libraries" "$work/trace")
  [ -z "$loaded" ] || { echo "the $what loaded window libraries:" >&2; echo "$loaded" >&2; exit 1; }
}
check_run "headless run" "$work/chart.png" --headless --script "$work/chart.nvs"
check_run "PNG export" "$work/m42.png" --export "$work/m42.png" --target M42
exit 0
