#!/bin/sh
# Engine tick against the raw Box2D step, in callgrind instructions (repeatable on a noisy machine).
# For every game scene of the catalogue, one autopilot seat and three bots: instructions per frame
# of the whole headless frame, of Box2D's step without the engine's contact callbacks, and their
# ratio. With --scaling, also rows of 16, 256 and 1024 extra dynamic, static and draw-only objects
# in a copy of one scene, and what each extra object adds per frame.
#
# Usage: bench/tick_ratio.sh [build-dir] [--scaling] [--scene NAME] [--frames N]
set -eu
build=build
scaling=0
only=""
frames=300
while [ $# -gt 0 ]; do
  case "$1" in
    --scaling) scaling=1 ;;
    --scene) only="$2"; shift ;;
    --frames) frames="$2"; shift ;;
    *) build="$1" ;;
  esac
  shift
done
tc="$build/bench/TickCount"
[ -x "$tc" ] || { echo "no $tc: build the benchmarks first"; exit 1; }
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "frames total_instructions box2d_raw_instructions" for one TickCount run.
measure() {
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" --toggle-collect=pgbench_MeasuredFrame \
    "$tc" --frames "$frames" "$@" >"$work/run.log" 2>"$work/vg.log" || { cat "$work/vg.log" >&2; exit 1; }
  n=$(sed -n 's/^frames \([0-9]*\).*/\1/p' "$work/run.log")
  callgrind_annotate --inclusive=yes --threshold=100 "$work/cg.out" 2>/dev/null | tr -d ',' | awk -v n="$n" '
    /PROGRAM TOTALS/ { total = $1 }
    /b2World::Step\(/ { step += $1 }
    /ContactBridge::(BeginContact|EndContact|ShouldCollide)\(/ { bridge += $1 }
    END { printf "%d %.0f %.0f\n", n, total, step - bridge }'
}

row() {  # label, then TickCount arguments
  label="$1"; shift
  set -- $(measure "$@")
  awk -v l="$label" -v n="$1" -v t="$2" -v b="$3" 'BEGIN {
    printf "%-28s %12.0f %12.0f %8.2fx\n", l, t / n, b / n, (b > 0 ? t / b : 0) }'
}

echo "instructions per frame (callgrind, $frames frames each)"
printf "%-28s %12s %12s %9s\n" "scene" "frame" "box2d step" "ratio"
if [ -n "$only" ]; then
  scenes="$only"
else
  scenes=$("$tc" --list)
fi
for s in $scenes; do row "$s" --scene "$s"; done

if [ "$scaling" = 1 ]; then
  base=${only:-Sumo}
  echo
  echo "scaling: extra objects in a copy of $base (per frame; 'each' is what one extra object adds)"
  printf "%-28s %12s %12s %9s %10s\n" "extra" "frame" "box2d step" "ratio" "each"
  set -- $(measure --scene "$base")
  base_total=$(awk -v n="$1" -v t="$2" 'BEGIN { printf "%.0f", t / n }')
  for kind in dynamic static draw; do
    for count in 16 256 1024; do
      set -- $(measure --scene "$base" --extra "$kind:$count")
      awk -v l="$kind x $count" -v n="$1" -v t="$2" -v b="$3" -v z="$base_total" -v c="$count" 'BEGIN {
        printf "%-28s %12.0f %12.0f %8.2fx %10.0f\n", l, t / n, b / n, (b > 0 ? t / b : 0), (t / n - z) / c }'
    done
  done
fi
