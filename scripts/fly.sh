#!/usr/bin/env bash
# The main job: a flight in the stand-in simulator on worlds/demo. Builds only what the flight
# needs (simhost, flightsummary, the gauge libraries, Valtorine.dll and the stand-in modules; no
# test programs) with one line of progress; the build's whole output goes to BUILD/fly-build.log.
# A failed build prints the log's last lines and its path and exits with the build's status.
#   scripts/fly.sh [BUILD] [JOBS]      (default build/host, one job a processor)
set -u
dir=${1:-build/host}
jobs=${2:-$(nproc)}
log="$dir/fly-build.log"
mkdir -p "$dir"
build() {
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DVALTORINE_SANITIZE=ON &&
    cmake --build "$dir" -j "$jobs" --target simhost flightsummary
}
start=$(date +%s)
line="fly: building simhost, flightsummary, the gauge libraries, Valtorine.dll and the stand-ins (log: $log)"
if [ -t 1 ]; then
  # On a terminal the line shows how far the build is.
  build >"$log" 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    done_so_far=$(grep -o '^\[ *[0-9]*%\]' "$log" 2>/dev/null | tail -n 1 | tr -d '[] ')
    printf '\r%s %s' "$line" "${done_so_far:-...}"
    sleep 1
  done
  wait "$pid"
  status=$?
  printf '\r%s' "$line"
else
  printf '%s' "$line"
  build >"$log" 2>&1
  status=$?
fi
if [ "$status" -ne 0 ]; then
  printf ': failed\n'
  echo "fly: the build failed (status $status); the last lines of $log:"
  grep -v -E '^g?make(\[[0-9]+\])?: (Entering|Leaving) directory' "$log" | tail -n 30 | sed 's/^/  /'
  echo "fly: the whole build log is $log"
  exit "$status"
fi
printf ': done in %d s\n' $(($(date +%s) - start))
exec "$dir/SimHost/simhost" fly worlds/demo
