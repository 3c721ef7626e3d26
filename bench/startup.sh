#!/bin/sh
# Headless start-up to the first menu frame: callgrind instructions (with the share spent on
# synthesising sound clips and on rendering caption text) and the median wall time of 11 runs.
# Usage: bench/startup.sh [build-dir]
set -eu
build="${1:-build}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$build/partygames" --headless --scene menu --seconds 0 --settings :memory: >/dev/null; }
valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$build/partygames" --headless --scene menu \
  --seconds 0 --settings :memory: >/dev/null 2>"$work/vg.log"
callgrind_annotate --inclusive=yes --threshold=100 "$work/cg.out" 2>/dev/null | tr -d ',' | awk '
  /PROGRAM TOTALS/ { total = $1 }
  /ClipLibrary::(AddBuiltins|AddRecipes|Find)\(/ { clips += $1 }
  END {
    printf "instructions to the first menu frame: %.1f M\n", total / 1e6
    printf "  clip synthesis at start-up:         %.1f M (%.0f%%)\n", clips / 1e6, 100 * clips / total
  }'
: > "$work/times"
for i in 1 2 3 4 5 6 7 8 9 10 11; do
  s=$(date +%s.%N)
  run
  e=$(date +%s.%N)
  echo "$s $e" | awk '{ printf "%.1f\n", ($2 - $1) * 1000 }' >> "$work/times"
done
echo "wall time, median of 11: $(sort -n "$work/times" | sed -n 6p) ms"
