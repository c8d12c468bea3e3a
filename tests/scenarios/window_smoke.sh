#!/bin/sh
# window_smoke.sh NOCTAVEL DATA_DIR
# Starts the program in a real window under Xvfb and drives it with xdotool,
# capturing the window with ImageMagick: the title window, a key, the chart
# screen, the help page turned with the keypad, the Plot button's prompt, Esc
# out of a flood of keys typed into the Scopes dialog, the picture in a window
# smaller than 640 x 480; then asks the program to quit. Every check waits for what it looks for (up to a
# generous bound), never for a fixed time, so a busy machine only makes it
# slower. The "Initializing variables" window lasts two seconds of real time;
# the headless start-up scenario checks it.
set -u
noctavel=$1 data=$2
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cp -R "$data"/. "$work"/

# Xvfb picks a free display itself and writes its number when it is ready,
# so runs of this test side by side never race for one display.
Xvfb -displayfd 3 -screen 0 1400x1100x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for i in $(seq 1 600); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb gave no display"; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

"$noctavel" --data "$work" --scale 2 --site 51.48,0 &
pid=$!
fail() { echo "$*"; kill "$pid" 2>/dev/null; exit 1; }

wid=""
for i in $(seq 1 600); do
  # Only a mapped window can be captured.
  wid=$(timeout 10 xdotool search --onlyvisible --name "^Noctavel$" 2>/dev/null | head -1)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "no window appeared"

# A capture that does not come back is given up and tried again.
shot() { timeout 20 import -window "$wid" "$work/$1.png" 2>/dev/null; }
pixel() { convert "$work/$1.png" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }
is() {  # is SHOT X Y R,G,B HEX
  case "$(pixel "$1" "$2" "$3")" in *"$4"*|*"$5"*) return 0 ;; esac
  return 1
}
differs() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" != 0 ]; }
# await WHAT CONDITION...: captures the window as "now" until the condition
# holds, for up to two minutes.
await() {
  what=$1
  shift
  for i in $(seq 1 1200); do
    shot now && "$@" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
    sleep 0.1
  done
  fail "no $what"
}
blue="0,0,170 0000AA" cyan="0,170,170 00AAAA" grey="85,85,85 555555" green="0,170,0 00AA00"
brown="170,85,0 AA5500"
title_shown() { is now 400 200 $blue && is now 40 40 $cyan; }
chart_shown() { is now 720 400 $grey && is now 400 800 $blue; }
prompt_shown() { is now 600 180 $green; }
prompt_gone() { chart_shown && ! is now 600 180 $green; }

# The 2x window: the title window fill (blue) at logical (200, 100), the cyan
# background at logical (20, 20).
await "title window" title_shown
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
xdotool key --window "$wid" space
# The chart screen: the dark-grey background at logical (360, 200), the blue
# information box at logical (200, 400).
await "chart screen" chart_shown
cp "$work/now.png" "$work/chart.png"

# "?" over the main chart opens its help page; keypad 2 without Num Lock is
# Down (one line on), main-block Up goes back to the same page.
xdotool mousemove --window "$wid" 200 200
xdotool key --window "$wid" question
await "help page" differs now chart
sleep_until_settled() { shot a && sleep 0.3 && shot b && ! differs a b; }
await "settled help page" sleep_until_settled
cp "$work/b.png" "$work/help.png"
xdotool key --window "$wid" KP_Down
await "next help line after keypad Down" differs now help
xdotool key --window "$wid" Up
await "the first help page again after Up" sh -c '[ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]' sh \
  "$work/now.png" "$work/help.png"
xdotool key --window "$wid" F7
await "chart screen after the help page" chart_shown

# A click on the Plot button (logical (450, 440)) opens the centre prompt:
# its green window fills logical (300, 90).
xdotool mousemove --window "$wid" 900 880 click 1
await "centre prompt after the click" prompt_shown

# An empty answer leaves the chart as it was.
xdotool key --window "$wid" Return
await "chart screen after the empty answer" prompt_gone

# The Scopes button (logical (440, 425)) opens its dialog over logical
# (360, 100); "n" to its first question, "y" to reading a file, then 560 keys
# of file names with an extension, each refused with a two-second pause: the
# window's keyboard buffer keeps a few of them, and Esc drops what is left and
# ends the pause, so Esc is taken within the usual bound (all 140 refusals
# would take 280 seconds). After the Plot button's prompt Esc leads to that
# prompt over a cleared screen; an empty answer there plots the chart.
dialog_shown() { is now 720 200 $brown; }
centre_prompt_alone() { is now 600 180 $green && is now 40 40 $cyan; }
xdotool mousemove --window "$wid" 880 850 click 1
await "Scopes dialog" dialog_shown
xdotool key --window "$wid" n y
xdotool key --window "$wid" --delay 2 $(for i in $(seq 140); do printf 'a period b Return '; done)
xdotool key --window "$wid" Escape
await "centre prompt after Esc out of the flooded dialog" centre_prompt_alone
xdotool key --window "$wid" Return
await "chart screen after the empty answer over a cleared screen" prompt_gone

# A window smaller than the picture shows all of it scaled down: at 480 x 360
# the information box's logical (200, 400) shows at (150, 300), and a click
# where the Plot button shows opens the centre prompt, whose green fills
# logical (300, 90).
xdotool windowsize "$wid" 480 360
chart_small() { is now 270 150 $grey && is now 150 300 $blue; }
await "the chart at three quarters" chart_small
xdotool mousemove --window "$wid" 337 330 click 1
await "centre prompt after the click at three quarters" is now 225 67 $green

# SDL turns SIGTERM into a quit request: the program runs its exit path.
kill -TERM "$pid"
wait "$pid"
status=$?
[ $status = 0 ] || { echo "exit status $status after the quit request"; exit 1; }
echo "real window: title, chart, help with keypad, prompt, Esc out of a flood, small window, exit"
