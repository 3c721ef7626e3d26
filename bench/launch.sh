#!/bin/sh
# Launch to the first menu frame against a bare SDL window, on a virtual display: the median wall
# time and peak memory of five runs each. Usage: bench/launch.sh [build-dir]
set -eu
build="${1:-build}"
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)"; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time (apt-get install time)"; exit 1; }
Xvfb :97 -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
export DISPLAY=:97 SDL_AUDIODRIVER=dummy
measure() {
  out=/tmp/pg_launch.$$
  : > "$out"
  for i in 1 2 3 4 5; do /usr/bin/time -a -o "$out" -f "%e %M" "$@" >/dev/null 2>&1 || true; done
  sort -n "$out" | sed -n 3p
  rm -f "$out"
}
echo "bare window:                        $(measure "$build/bench/BareWindow") (seconds, peak KiB)"
echo "partygames to the first menu frame: $(measure "$build/partygames" --scene menu --seconds 0 --settings :memory:) (seconds, peak KiB)"
