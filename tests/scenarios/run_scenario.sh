#!/bin/sh
# run_scenario.sh NOCTAVEL DATA_DIR SCRIPT EXPECTED_STATUS [CHANGE...]
# Runs a headless script over a copy of a data directory and checks the exit
# status. A CHANGE of "-name" removes that file from the copy, "name=FILE"
# replaces it with FILE.
set -u
noctavel=$1 data=$2 script=$3 expected=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$data"/. "$work"/
for change in "$@"; do
  case "$change" in
    -*) rm -f "$work/${change#-}" ;;
    *=*) cp "${change#*=}" "$work/${change%%=*}" ;;
  esac
done
"$noctavel" --headless --script "$script" --data "$work"
status=$?
if [ "$status" != "$expected" ]; then
  echo "exit status $status, expected $expected" >&2
  exit 1
fi
