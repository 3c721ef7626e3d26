#!/bin/sh
# Launch to the first menu frame against a bare SDL window, on a virtual display: the median wall
# time and peak memory of nine runs each, the two programs taking turns so that the machine's load
# falls on both alike. Usage: bench/launch.sh [build-dir]
set -eu
build="${1:-build}"
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)"; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time (apt-get install time)"; exit 1; }
display=":$((200 + $$ % 500))"
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb; rm -rf "$work"' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
: > "$work/bare"
: > "$work/game"
for i in 1 2 3 4 5 6 7 8 9; do
  /usr/bin/time -a -o "$work/bare" -f "%e %M" "$build/bench/BareWindow" >/dev/null 2>&1 || true
  /usr/bin/time -a -o "$work/game" -f "%e %M" "$build/partygames" --scene menu --seconds 0 --settings :memory: \
    >/dev/null 2>&1 || true
done
median() { sort -n "$1" | sed -n 5p; }
bare=$(median "$work/bare")
game=$(median "$work/game")
echo "bare window:                        $bare (seconds, peak KiB)"
echo "partygames to the first menu frame: $game (seconds, peak KiB)"
echo "$bare $game" | awk '{ printf "ratio: %.2fx the time, %.2fx the memory\n", $3 / $1, $4 / $2 }'
