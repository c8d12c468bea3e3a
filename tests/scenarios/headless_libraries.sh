#!/bin/sh
# headless_libraries.sh NOCTAVEL DATA_DIR
# A headless run draws a chart without linking or loading any window-system
# library: the program does not link SDL2, and the dynamic loader's own trace
# of a headless run names none of SDL2, the window module, X11, Wayland or GL.
set -u
noctavel=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
window_libraries='libSDL2|noctavel-window|libX11|libxcb|libwayland|libGL|libEGL'

linked=$(ldd "$noctavel" | grep -E "$window_libraries")
[ -z "$linked" ] || { echo "the program links window libraries: $linked" >&2; exit 1; }

cp -R "$data"/. "$work/data"
printf 'key x\nwait 2.5\nshot %s\n' "$work/chart.png" > "$work/chart.nvs"
HOME=$work LD_DEBUG=libs "$noctavel" --headless --script "$work/chart.nvs" --data "$work/data" 2> "$work/trace"
status=$?
[ $status = 0 ] && [ -s "$work/chart.png" ] || { echo "the headless run failed ($status)" >&2; cat "$work/trace" >&2; exit 1; }
# The trace must show what the loader did, or its silence proves nothing.
grep -q 'calling init:.*libsqlite3' "$work/trace" || { echo "no loader trace to check" >&2; exit 1; }
loaded=$(grep -E "$window_libraries" "$work/trace")
[ -z "$loaded" ] || { echo "a headless run loaded window libraries:" >&2; echo "$loaded" >&2; exit 1; }
exit 0
