#!/bin/sh
# run_scenario.sh NOCTAVEL DATA_DIR SCRIPT EXPECTED_STATUS [CHANGE...]
# Runs a headless script over a copy of a data directory and checks the exit
# status. A CHANGE of "-name" removes that file from the copy, "name=FILE"
# replaces it with FILE, "+name" adds an empty file of the user's, "@name"
# makes name a symbolic link to a file outside the copy, which must be
# unchanged afterwards; "!rbg"
# checks afterwards that no temporary screen file (help.rbg, or the run's own
# help-PID.rbg) and no half-written NAME.newPID-N is left, and that the
# user's files are still there.
set -u
noctavel=$1 data=$2 script=$3 expected=$4
shift 4
work=$(mktemp -d)
outside=$(mktemp)
trap 'rm -rf "$work" "$outside"' EXIT
echo "a file outside the working directory" > "$outside"
cp -R "$data"/. "$work"/
check_temp_files=no
for change in "$@"; do
  case "$change" in
    '!rbg') check_temp_files=yes ;;
    -*) rm -f "$work/${change#-}" ;;
    +*) : > "$work/${change#+}" ;;
    @*) rm -f "$work/${change#@}"; ln -s "$outside" "$work/${change#@}" ;;
    *=*) cp "${change#*=}" "$work/${change%%=*}" ;;
  esac
done
"$noctavel" --headless --script "$script" --data "$work"
status=$?
if [ "$status" != "$expected" ]; then
  echo "exit status $status, expected $expected" >&2
  exit 1
fi
if [ "$(cat "$outside")" != "a file outside the working directory" ]; then
  echo "a file outside the working directory was written through a link" >&2
  exit 1
fi
if [ $check_temp_files = yes ]; then
  left=$(ls "$work" | grep -E '^(scrcoord|scpcoord|srchmain|inputobj|param|dispobj|help)(-[0-9]+)?\.rbg$|\.new[0-9]+-[0-9]+$')
  if [ -n "$left" ]; then echo "temporary files left: $left" >&2; exit 1; fi
  for change in "$@"; do
    case "$change" in +*) [ -e "$work/${change#+}" ] || { echo "the user's ${change#+} was deleted" >&2; exit 1; } ;; esac
  done
fi
