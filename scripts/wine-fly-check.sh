#!/usr/bin/env bash
# The demo flight flown by the shipped win32 modules under wine (simhost.exe, scripts/wine-simhost.sh)
# against the same flight on the host build, each on a fresh copy of worlds/demo:
#   scripts/wine-fly-check.sh [HOST BUILD] [WIN32 BUILD]
# Both must exit 0 and agree on: the pages seen and every page's text frame, the flight script's
# log, the summary (the closed record read back, ScoreFlight and its sheet), the "Stage:" lines of
# the VCDU log in order without their time stamps, the logbook file byte for byte, the names of the
# files the run wrote (the log files' time stamps aside), the administrator's SimConnect open line
# and the FSUIPC initialisation the device shows; each page is a PNG on both. Then the flight again
# under wine with a pause of five simulated minutes in cruise: it completes with the block minutes
# of the flight without it. Prints how long the wine flights took.
set -u
host=$(realpath -m "${1:-build/host}")
win=$(realpath -m "${2:-build/win32}")
here=$(cd "$(dirname "$0")/.." && pwd)
[ -x "$host/SimHost/simhost" ] || { echo "wine-fly-check: $host/SimHost/simhost is not built (make host)"; exit 1; }
[ -f "$win/SimHost/simhost.exe" ] || { echo "wine-fly-check: $win/SimHost/simhost.exe is not built (make win32)"; exit 1; }
scratch="$win/wine-fly-check"
rm -rf "$scratch"
mkdir -p "$scratch"
fail=0
problem() { echo "wine-fly-check: $*"; fail=1; }

fresh_world() {  # folder
  mkdir -p "$1"
  git -C "$here" archive HEAD worlds/demo | tar -x -C "$1" --strip-components=2 2>/dev/null ||
    cp -r "$here/worlds/demo/." "$1/"
  rm -rf "$1/out"
}

# What a run printed, in the form both targets print it: no carriage returns, the world's path and
# the log files' time stamps named alike.
normal() {  # output file, world folder
  local text winworld
  text=$(tr -d '\r' <"$1")
  winworld="Z:${2//\//\\}"
  text=${text//"$winworld"/WORLD}
  text=${text//"$2"/WORLD}
  text=${text//'WORLD\out\'/WORLD/out/}
  printf '%s\n' "$text" | sed 's/_[0-9]\{8\}_[0-9]\{6\}\.log/_STAMP.log/'
}

stages() { grep -h "Stage:" "$1"/out/run/c/Sim/Valtorine/Data/Logs/VCDU_*.log | tr -d '\r' | sed 's/^[^:]*:: [0-9:]* //'; }

fresh_world "$scratch/host"
fresh_world "$scratch/wine"
"$host/SimHost/simhost" fly "$scratch/host" >"$scratch/host.out" 2>&1
host_rc=$?
start=$(date +%s%N)
SIMHOST_WINEPREFIX="$scratch/prefix" bash "$here/scripts/wine-simhost.sh" "$win" fly "$scratch/wine" >"$scratch/wine.out" 2>&1
wine_rc=$?
wine_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ $host_rc = 0 ] || problem "the host flight exited $host_rc (see $scratch/host.out)"
[ $wine_rc = 0 ] || problem "the wine flight exited $wine_rc (see $scratch/wine.out)"
normal "$scratch/host.out" "$scratch/host" >"$scratch/host.txt"
normal "$scratch/wine.out" "$scratch/wine" >"$scratch/wine.txt"
if ! diff -u "$scratch/host.txt" "$scratch/wine.txt" >"$scratch/output.diff"; then
  problem "the two flights printed differently (pages, frames, script log, summary or files written):"
  head -40 "$scratch/output.diff"
fi
pages=$(grep '^Pages seen:' "$scratch/wine.txt")
echo "wine-fly-check: $pages"
[ -n "$pages" ] || problem "the wine flight printed no pages"
for side in host wine; do
  n=$(ls "$scratch/$side/out/pages"/*.png 2>/dev/null | wc -l)
  [ "$n" = "$(echo "${pages#Pages seen:}" | wc -w)" ] || problem "$side: $n page pictures for: $pages"
done
diff <(stages "$scratch/host") <(stages "$scratch/wine") >/dev/null || problem "the Stage: lines differ"
[ "$(stages "$scratch/wine" | wc -l)" -gt 0 ] || problem "no Stage: lines in the wine flight's log"
cmp -s "$scratch/host/out/run/c/Sim/Valtorine/Data/RDG.log" "$scratch/wine/out/run/c/Sim/Valtorine/Data/RDG.log" ||
  problem "the logbooks differ"
for side in host wine; do
  grep -qh "SimConnect Connected" "$scratch/$side"/out/run/c/Sim/Valtorine/Data/Logs/VALTORINE_*.log ||
    problem "$side: the administrator's SimConnect open line is missing"
  grep -q "|       FSX FSUIPC       |" "$scratch/$side.txt" || problem "$side: the device does not show FSUIPC initialized"
done

# A pause of five simulated minutes a minute into cruise.
fresh_world "$scratch/pause"
sed -i 's/^cruise 280 22$/cruise 280 22\nafter 900 pause 5400/' "$scratch/pause/flight.txt"
start=$(date +%s%N)
SIMHOST_WINEPREFIX="$scratch/prefix" bash "$here/scripts/wine-simhost.sh" "$win" fly "$scratch/pause" >"$scratch/pause.out" 2>&1
pause_rc=$?
pause_ms=$(( ($(date +%s%N) - start) / 1000000 ))
tr -d '\r' <"$scratch/pause.out" >"$scratch/pause.txt"
[ $pause_rc = 0 ] || problem "the paused wine flight exited $pause_rc (see $scratch/pause.out)"
grep -q ": pause for 5400 updates" "$scratch/pause.txt" && grep -q ": pause ends" "$scratch/pause.txt" ||
  problem "the pause was not flown"
block() { grep -o 'Block     [0-9]* minutes' "$1" | grep -o '[0-9]*'; }
plain=$(block "$scratch/wine.txt")
paused=$(block "$scratch/pause.txt")
if [ -z "$plain" ] || [ -z "$paused" ] || [ $((paused - plain)) -gt 1 ] || [ $((plain - paused)) -gt 1 ]; then
  problem "block minutes with the pause ${paused:-none}, without ${plain:-none}"
fi

echo "wine-fly-check: the wine flight took $((wine_ms / 1000)).$((wine_ms % 1000 / 100)) s," \
  "the paused one $((pause_ms / 1000)).$((pause_ms % 1000 / 100)) s (block $plain and $paused minutes)"
rm -rf "$scratch/prefix"
[ $fail = 0 ] && echo "wine-fly-check: the win32 modules flew the demo flight under wine as on the host"
exit $fail
