#!/bin/sh
# The headless summary of every catalogue scene over a few seeds and seat set-ups (game scenes play
# to their end, others run 400 s), plus a tournament. With two build folders it compares them line by
# line: the same seed must give the same summary before and after a change that keeps behaviour.
# Usage: bench/summaries.sh BUILD [OTHER_BUILD]
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scenes=$(python3 -c "import json,sys; print(' '.join(json.load(open(sys.argv[1]))['scenes']))" \
  "$root/assets/scenes/catalogue.json")

# One line per run: "<scene> <players> <seed>: <summary>".
cases() {
  for s in $scenes; do
    for setup in "1 --bots" "2" "4"; do
      for seed in 1 2 3; do echo "--scene $s --players $setup --seed $seed"; done
    done
  done
  for seed in 1 2; do echo "--tournament big:Sumo,RaceMap1,RaceMap3,Sumo,RaceMap6 --players 1 --bots --seed $seed"; done
}

collect() {  # build, output file
  cases | while read -r args; do echo "$1 $args"; done |
    xargs -P 4 -I{} sh -c 'set -- {}; b=$1; shift; out=$("$b/partygames" --headless --autopilot --until-gameover \
      --seconds 400 --settings :memory: "$@" 2>/dev/null || echo "exit $?"); echo "$*: $out"' | sort > "$2"
}

collect "$1" "$work/a"
if [ $# -lt 2 ]; then
  cat "$work/a"
  exit 0
fi
collect "$2" "$work/b"
if diff "$work/a" "$work/b" > "$work/diff"; then
  echo "same summaries: $(wc -l < "$work/a") runs"
else
  echo "summaries differ:"
  cat "$work/diff"
  exit 1
fi
