#!/bin/sh
# Window frames on a software renderer: the game in a window on a virtual display (Xvfb, Mesa's
# software GL), for the menu and every game scene with one autopilot seat and three bots, against a
# bare present loop on the same display. Prints frames per second, CPU milliseconds per frame and the
# triangles a frame hands to the rasteriser (kept layers copied, not drawn; steadier than fps on a
# busy machine), all taken over seconds 4 to 12 of each run (start-up left out).
#
# Usage: bench/window_fps.sh [build-dir] [scene ...]   (needs apt-get install xvfb)
set -eu
build="${1:-build}"
[ $# -gt 0 ] && shift
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)"; exit 1; }
display=":$((200 + $$ % 500))"
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb; rm -rf "$work"' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
# Two rasteriser threads, as on a cheap tablet (and less at the mercy of a busy machine).
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

# One game run: prints "fps cpu_ms_per_frame drawn_triangles_per_frame".
game_row() {
  "$build/partygames" --scene "$1" --players 1 --bots --autopilot --seconds 60 --settings :memory: --log perf \
    >/dev/null 2>"$work/perf.log" &
  pid=$!
  sleep 4
  c1=$(cpu_ticks $pid)
  lines1=$(grep -c "frames per second" "$work/perf.log" || true)
  sleep 8
  c2=$(cpu_ticks $pid)
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  # The fps lines written between the two samples (one every two seconds of frames).
  sed -n 's/.* \([0-9][0-9]*\) frames per second.*, \([0-9][0-9]*\) drawn a frame.*/\1 \2/p' "$work/perf.log" |
    tail -n +"$((lines1 + 1))" | awk -v c="$((c2 - c1))" -v hz="$ticks" '
      { sum += $1; drawn += $2; n++ }
      END { fps = n ? sum / n : 0
            printf "%.1f %.2f %.0f\n", fps, (fps > 0 ? 1000 * c / hz / (fps * 8) : 0), n ? drawn / n : 0 }'
}

if [ $# -gt 0 ]; then
  scenes="$*"
else
  scenes="menu $("$build/bench/TickCount" --list | tr '\n' ' ')"
fi
printf "%-20s %8s %18s %16s\n" "" "fps" "cpu ms per frame" "drawn triangles"
set -- $("$build/bench/BareWindow" --loop 8 | awk '{ print $1, $3 }')
printf "%-20s %8s %18s\n" "bare present loop" "$1" "$2"
for s in $scenes; do
  set -- $(game_row "$s")
  printf "%-20s %8s %18s %16s\n" "$s" "$1" "$2" "$3"
done
