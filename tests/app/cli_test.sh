#!/bin/sh
# The command line as a user meets it: data check, exit codes, the summary line, determinism.
set -u
bin="$1"
fail=0
check() {  # check NAME EXPECTED_STATUS ARGS...
  name=$1; want=$2; shift 2
  out=$("$bin" "$@" 2>/tmp/pg_cli_err.$$); got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL $name: exit $got, wanted $want"; cat /tmp/pg_cli_err.$$; fail=1
  fi
  errlines=$(wc -l < /tmp/pg_cli_err.$$)
  if [ "$want" = 2 ] && [ "$errlines" != 1 ]; then echo "FAIL $name: $errlines message lines, wanted 1"; fail=1; fi
  printf '%s' "$out" > /tmp/pg_cli_out.$$
}
check data 0 --check-data
check help 0 --help
check badflag 2 --bogus
check badvalue 2 --players many
check unknownscene 2 --headless --scene Nope --settings :memory:
check noscript 2 --headless --input-script /nonexistent/script.json --settings :memory:
# Values the help does not promise are refused with one line, whatever bytes they hold.
check players0 2 --players 0
check players5 2 --players 5
check emptyscene 2 --headless --scene "" --settings :memory:
check emptytournament 2 --headless --tournament "" --settings :memory:
check emptysettings 2 --headless --scene Sumo --settings ""
check hexseed 2 --seed 0x10
check signedseed 2 --seed +3
check hexseconds 2 --seconds 0x10
check expseconds 2 --seconds 1e9
check nanseconds 2 --seconds nan
check longseconds 2 --seconds 86401
for size in 1024 0x768 1024x 1024x768x2 -1024x768 1024x63 8193x768 1e3x768; do check "size $size" 2 --size "$size"; done
check menuround 2 --headless --tournament "vs:Sumo,menu,RaceMap1" --settings :memory:
check scoreboardround 2 --headless --tournament "vs:Sumo,TournamentScene,RaceMap1" --settings :memory:
check badutf8 2 "$(printf -- '--sc\377ene')"
grep -q 'sc\\xffene' /tmp/pg_cli_err.$$ || { echo "FAIL invalid UTF-8 is not escaped: $(cat /tmp/pg_cli_err.$$)"; fail=1; }
check spacedvs 0 --headless --tournament "vs: Soccer , AirHockey,Soccer " --players 4 --seconds 1 --settings :memory:
# Each kind of tournament takes the games that score on its board.
check teamsinbig 2 --headless --tournament "big:Sumo,Soccer,Sumo,Sumo,Sumo" --settings :memory:
grep -q 'match 2 "Soccer" is a two-team game' /tmp/pg_cli_err.$$ || { echo "FAIL two-team game in big: $(cat /tmp/pg_cli_err.$$)"; fail=1; }
check seatsinvs 2 --headless --tournament "vs:Soccer,Soccer,Sumo" --settings :memory:
check deathmatchinbig 2 --headless --tournament "big:Sumo,Sumo,TankDeathmatch1,Sumo,Sumo" --settings :memory:
grep -q 'never in a tournament' /tmp/pg_cli_err.$$ || { echo "FAIL deathmatch in big: $(cat /tmp/pg_cli_err.$$)"; fail=1; }
check match 0 --headless --scene Sumo --players 1 --autopilot --seed 3 --until-gameover --settings :memory:
first=$(cat /tmp/pg_cli_out.$$)
for field in '"scenes":\["Sumo"\]' '"game_over":true' '"winners":\[' '"draw":' '"game_time":' '"settings":{'; do
  echo "$first" | grep -q "$field" || { echo "FAIL summary lacks $field: $first"; fail=1; }
done
check again 0 --headless --scene Sumo --players 1 --autopilot --seed 3 --until-gameover --settings :memory:
[ "$(cat /tmp/pg_cli_out.$$)" = "$first" ] || { echo "FAIL the same seed gave another line"; fail=1; }
# An elimination race whose game over once fired twice: one winner, one ad request.
check gameoveronce 0 --headless --scene RaceMap3 --mode 1 --players 2 --bots --autopilot --seed 32 --until-gameover --settings :memory:
line=$(cat /tmp/pg_cli_out.$$)
echo "$line" | grep -q '"winners":\["Player[A-Za-z]*"\]' || { echo "FAIL game over twice? $line"; fail=1; }
echo "$line" | grep -q '"AdsCounter":1[,}]' || { echo "FAIL more than one ad request: $line"; fail=1; }
# --lang speaks to a scene opened directly too.
check langscene 0 --headless --scene Sumo --players 1 --lang ru --seconds 1 --settings :memory:
grep -q '"Language":"Russian"' /tmp/pg_cli_out.$$ || { echo "FAIL --lang ru with --scene: $(cat /tmp/pg_cli_out.$$)"; fail=1; }
# Without --seed each launch draws anew and says its seed; that seed replays the run.
check clock1 0 --headless --tournament random --players 1 --autopilot --seconds 2 --settings :memory:
seed1=$(sed -n 's/^partygames: seed \([0-9]*\)$/\1/p' /tmp/pg_cli_err.$$); line1=$(cat /tmp/pg_cli_out.$$)
check clock2 0 --headless --tournament random --players 1 --autopilot --seconds 2 --settings :memory:
seed2=$(sed -n 's/^partygames: seed \([0-9]*\)$/\1/p' /tmp/pg_cli_err.$$)
[ -n "$seed1" ] && [ -n "$seed2" ] && [ "$seed1" != "$seed2" ] || { echo "FAIL clock seeds: '$seed1' '$seed2'"; fail=1; }
check replay 0 --headless --tournament random --players 1 --autopilot --seconds 2 --settings :memory: --seed "$seed1"
[ "$(cat /tmp/pg_cli_out.$$)" = "$line1" ] || { echo "FAIL --seed $seed1 did not replay the run"; fail=1; }
rm -f /tmp/pg_cli_err.$$ /tmp/pg_cli_out.$$
[ $fail = 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
