#!/bin/bash
# process_times.sh BUILD_DIR...
# Whole-process times of each build's program against a static program that
# exits at once, all run in turn in one loop (medians of ROUNDS runs, default
# 41): the headless chart image (a script that passes the title and the
# start-up pause and takes a "shot" of the default chart), --export of M42
# to PNG and to PDF, and --version. Runs in a new folder under SCRATCH
# (default /tmp; SCRATCH=/dev/shm leaves out the disk's flush of the files).
set -eu
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR..." >&2; exit 2; }
rounds=${ROUNDS:-41}
scratch=$(mktemp -d "${SCRATCH:-/tmp}/noctavel-times.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
here=$(cd "$(dirname "$0")" && pwd)
printf 'int main(void) { return 0; }\n' > "$scratch/exit_at_once.c"
cc -static -O2 -o "$scratch/exit" "$scratch/exit_at_once.c"
cc -O2 -o "$scratch/run_times" "$here/run_times.c"
args=("$scratch/exit")
n=0
for build in "$@"; do
  program=$(cd "$build" && pwd)/src/noctavel
  echo "program $n: $program"
  cp -r "$build/data" "$scratch/shot-data$n"
  cp -r "$build/data" "$scratch/export-data$n"
  # Past the title and the start-up pause to the default chart, then its image.
  printf 'key x\nwait 2.5\nshot %s\n' "$scratch/chart$n.png" > "$scratch/shot$n.nvs"
  args+=(";" "$program" --headless --script "$scratch/shot$n.nvs" --data "$scratch/shot-data$n")
  args+=(";" "$program" --export "$scratch/m42-$n.png" --target M42 --data "$scratch/export-data$n")
  args+=(";" "$program" --export "$scratch/m42-$n.pdf" --target M42 --data "$scratch/export-data$n")
  args+=(";" "$program" --version)
  n=$((n + 1))
done
cd "$scratch"
"$scratch/run_times" "$rounds" -- "${args[@]}"
