#!/bin/sh
# other_instance.sh NOCTAVEL DATA_DIR SCRIPT
# A run beside another program of the same user on one working directory:
# the other program's captures and half-written files stay, those left by a
# program that is gone are removed at start-up, and the run leaves none of
# its own. A sleeping process stands in for the program still running.
set -u
noctavel=$1 data=$2 script=$3
work=$(mktemp -d)
sleep 300 &
running=$!
trap 'kill $running 2>/dev/null; rm -rf "$work"' EXIT
sh -c 'exit 0' &
gone=$!
wait $gone
cp -R "$data"/. "$work"/
for name in help-$running.rbg scrcoord-$running.rbg scopes.sav.new$running-0 \
            help-$gone.rbg scrcoord-$gone.rbg scopes.sav.new$gone-0 page.pdf.new$gone-3 page-001.pdf; do
  echo "not the run's" > "$work/$name"
done
"$noctavel" --headless --script "$script" --data "$work"
status=$?
[ "$status" = 0 ] || { echo "exit status $status" >&2; exit 1; }
for name in help-$running.rbg scrcoord-$running.rbg scopes.sav.new$running-0; do
  [ "$(cat "$work/$name" 2>/dev/null)" = "not the run's" ] || { echo "$name of a running program was touched" >&2; exit 1; }
done
left=$(ls "$work" | grep -E -e "-$gone\.rbg\$" -e "\.new$gone-[0-9]+\$")
[ -z "$left" ] || { echo "left by a program that is gone: $left" >&2; exit 1; }
left=$(ls "$work" | grep -E '\.rbg$|\.new[0-9]+-[0-9]+$' | grep -v -e "-$running\.rbg\$" -e "\.new$running-0\$")
[ -z "$left" ] || { echo "the run left: $left" >&2; exit 1; }
[ "$(cat "$work/page-001.pdf")" = "not the run's" ] || { echo "page-001.pdf was overwritten" >&2; exit 1; }
[ "$(head -c 5 "$work/page-002.pdf" 2>/dev/null)" = "%PDF-" ] || { echo "nothing printed" >&2; exit 1; }
