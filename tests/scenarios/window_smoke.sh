#!/bin/sh
# window_smoke.sh NOCTAVEL DATA_DIR
# Starts the program in a real window under Xvfb, checks the title window,
# presses a key and checks "Initializing variables" and then the chart
# screen, clicks the Plot button and checks the prompt, capturing the window
# with ImageMagick each time; then asks the program to quit.
set -u
noctavel=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$data"/. "$work"/

xvfb-run -a -s "-screen 0 1400x1100x24" sh -c '
  noctavel=$1 work=$2
  "$noctavel" --data "$work" --scale 2 --site 51.48,0 &
  pid=$!
  wid=""
  for i in $(seq 1 100); do
    wid=$(xdotool search --name "^Noctavel$" 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "no window appeared"; kill $pid; exit 1; }
  sleep 1
  # The 2x window: the title window fill (blue) at logical (200, 100), the
  # cyan background at logical (20, 20).
  import -window "$wid" "$work/title.png"
  pixel() { convert "$work/$1" -format "%[pixel:p{$2,$3}]" info:; }
  blue=$(pixel title.png 400 200); cyan=$(pixel title.png 40 40)
  echo "title: $blue $cyan"
  case "$blue" in *"0,0,170"*|*0000AA*) ;; *) echo "title window not blue: $blue"; kill $pid; exit 1;; esac
  case "$cyan" in *"0,170,170"*|*00AAAA*) ;; *) echo "background not cyan: $cyan"; kill $pid; exit 1;; esac
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
  xdotool key --window "$wid" space
  sleep 1
  import -window "$wid" "$work/init.png"
  # "Initializing variables" window spans logical x 104..344; logical (300, 100)
  # is inside it, (400, 100) is now cyan (it was the title window).
  inside=$(pixel init.png 600 200); outside=$(pixel init.png 800 200)
  echo "init: $inside $outside"
  case "$inside" in *"0,0,170"*|*0000AA*) ;; *) echo "no initializing window: $inside"; kill $pid; exit 1;; esac
  case "$outside" in *"0,170,170"*|*00AAAA*) ;; *) echo "title window still shown: $outside"; kill $pid; exit 1;; esac
  # After the 2-second pause the chart screen: the dark-grey background at
  # logical (360, 200), the blue information box at logical (200, 400).
  sleep 2.5
  import -window "$wid" "$work/chart.png"
  grey=$(pixel chart.png 720 400); box=$(pixel chart.png 400 800)
  echo "chart: $grey $box"
  case "$grey" in *"85,85,85"*|*555555*) ;; *) echo "no chart screen: $grey"; kill $pid; exit 1;; esac
  case "$box" in *"0,0,170"*|*0000AA*) ;; *) echo "no information box: $box"; kill $pid; exit 1;; esac
  # A click on the Plot button (logical (450, 440)) opens the centre prompt:
  # its green window fills logical (300, 90).
  xdotool mousemove --window "$wid" 900 880 click 1
  sleep 0.7
  import -window "$wid" "$work/prompt.png"
  green=$(pixel prompt.png 600 180)
  echo "prompt: $green"
  case "$green" in *"0,170,0"*|*00AA00*) ;; *) echo "no centre prompt after the click: $green"; kill $pid; exit 1;; esac
  # SDL turns SIGTERM into a quit request: the program runs its exit path.
  kill -TERM $pid
  wait $pid
  status=$?
  [ $status = 0 ] || { echo "exit status $status after the quit request"; exit 1; }
' sh "$noctavel" "$work"
