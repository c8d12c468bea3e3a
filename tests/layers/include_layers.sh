#!/bin/sh
# include_layers.sh SRC_DIR
# The subsystems form layers; a file includes only its own folder and folders
# of lower layers, and only the shell (and main.cpp) knows the run's whole
# state, the Program record. Prints each include that runs up or sideways and
# each file below the shell that names Program; fails when there is one.
set -u
src=$1
rank() {
  case "$1" in
    common) echo 0 ;;
    screen|catalogue) echo 1 ;;
    sky|scopes) echo 2 ;;
    chart) echo 3 ;;
    search|output) echo 4 ;;
    plan) echo 5 ;;
    shell) echo 6 ;;
    *) echo "" ;;
  esac
}
failed=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  own=$(rank "$folder")
  if [ -z "$own" ]; then
    echo "src/$folder: a folder with no layer (add it to tests/layers/include_layers.sh)"
    failed=1
    continue
  fi
  for file in "$dir"*.h "$dir"*.cpp; do
    [ -f "$file" ] || continue
    name="src/$folder/$(basename "$file")"
    for included in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)\/.*/\1/p' "$file" | sort -u); do
      [ "$included" = "$folder" ] && continue
      theirs=$(rank "$included")
      if [ -z "$theirs" ] || [ "$theirs" -ge "$own" ]; then
        echo "$name includes $included/, which is not below $folder/"
        failed=1
      fi
    done
    if [ "$folder" != shell ] && grep -q '\bProgram\b' "$file"; then
      echo "$name names Program, which only the shell holds"
      failed=1
    fi
  done
done
exit $failed
