#!/bin/sh
# Engine tick against the raw Box2D step, in callgrind instructions (repeatable on a noisy machine).
# For every game scene of the catalogue, one autopilot seat and three bots: instructions per frame
# of the whole headless frame, of Box2D's step without the engine's contact callbacks, of the games'
# own code, and of the rest (the engine), with the frame's ratio to the step with and without the
# games' code. The step is the one the frame takes (same world, same bodies awake, the same 8
# velocity and 3 position iterations), so a scene whose game code is heavy, such as Sumo's water
# surface, reads high on "ratio" while its "engine ratio" stays low. With --scaling, also rows of 16, 256 and 1024 extra dynamic, static and draw-only objects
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

# Prints "frames total box2d_raw game" for one TickCount run: instructions of the counted frames, of
# Box2D's step inside them (the engine's contact callbacks taken out), and of the games' own
# functions (pg::, exclusive: what the engine calls for them, such as queries, stays the engine's).
measure() {
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" --toggle-collect=pgbench_MeasuredFrame \
    "$tc" --frames "$frames" "$@" >"$work/run.log" 2>"$work/vg.log" || { cat "$work/vg.log" >&2; exit 1; }
  n=$(sed -n 's/^frames \([0-9]*\).*/\1/p' "$work/run.log")
  game=$(callgrind_annotate --inclusive=no --threshold=100 "$work/cg.out" 2>/dev/null | tr -d ',' |
    awk '/\?\?\?:pg::/ { g += $1 } END { printf "%.0f", g }')
  callgrind_annotate --inclusive=yes --threshold=100 "$work/cg.out" 2>/dev/null | tr -d ',' | awk -v n="$n" -v g="$game" '
    /PROGRAM TOTALS/ { total = $1 }
    /b2World::Step\(/ { step += $1 }
    /ContactBridge::(BeginContact|EndContact|ShouldCollide)\(/ { bridge += $1 }
    END { printf "%d %.0f %.0f %.0f\n", n, total, step - bridge, g }'
}

# label, then TickCount arguments. "engine" is the frame without Box2D's step and the games' code;
# "ratio" is the whole frame over the step, "engine ratio" the frame without the games' code over it.
row() {
  label="$1"; shift
  set -- $(measure "$@")
  awk -v l="$label" -v n="$1" -v t="$2" -v b="$3" -v g="$4" 'BEGIN {
    printf "%-24s %10.0f %10.0f %10.0f %10.0f %8.2fx %11.2fx\n", l, t / n, b / n, g / n, (t - b - g) / n,
      (b > 0 ? t / b : 0), (b > 0 ? (t - g) / b : 0) }'
}

echo "instructions per frame (callgrind, $frames frames each)"
printf "%-24s %10s %10s %10s %10s %9s %12s\n" "scene" "frame" "box2d step" "game code" "engine" "ratio" "engine ratio"
if [ -n "$only" ]; then
  scenes="$only"
else
  scenes=$("$tc" --list)
fi
for s in $scenes; do row "$s" --scene "$s"; done

if [ "$scaling" = 1 ]; then
  base=${only:-Sumo}
  echo
  echo "scaling: extra objects in a copy of $base (per frame; 'each' is what one extra object adds, and of it in Box2D's step)"
  printf "%-24s %10s %10s %9s %10s %10s\n" "extra" "frame" "box2d step" "ratio" "each" "each box2d"
  set -- $(measure --scene "$base")
  base_total=$(awk -v n="$1" -v t="$2" 'BEGIN { printf "%.0f", t / n }')
  base_step=$(awk -v n="$1" -v b="$3" 'BEGIN { printf "%.0f", b / n }')
  for kind in dynamic static draw; do
    for count in 16 256 1024; do
      set -- $(measure --scene "$base" --extra "$kind:$count")
      awk -v l="$kind x $count" -v n="$1" -v t="$2" -v b="$3" -v z="$base_total" -v zb="$base_step" -v c="$count" 'BEGIN {
        printf "%-24s %10.0f %10.0f %8.2fx %10.1f %10.1f\n", l, t / n, b / n, (b > 0 ? t / b : 0), (t / n - z) / c,
          (b / n - zb) / c }'
    done
  done
fi
