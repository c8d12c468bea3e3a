#!/bin/sh
# window_without_display.sh NOCTAVEL DATA_DIR
# Started for a window where there is no display, the program says so and
# ends with status 1 instead of waiting for keys in a window nobody can see
# (SDL would fall back to its offscreen driver).
set -u
noctavel=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$data"/. "$work/data"
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$work" \
  timeout 60 "$noctavel" --data "$work/data" > "$work/out" 2>&1
status=$?
[ $status = 1 ] || { echo "status $status, not 1" >&2; cat "$work/out" >&2; exit 1; }
grep -q "cannot open the window: no display" "$work/out" || { echo "no message:" >&2; cat "$work/out" >&2; exit 1; }
exit 0
