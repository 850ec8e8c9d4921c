#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (build/fuzz, every warning an error), runs each
# FUZZ_JOBS targets at a time from its corpus, the seeds and its reproducers, and prints the table:
# target, executions, executions per second, coverage, crashes with their reproducer files.
#   timed mode (default): each target runs FUZZ_SECONDS; what it found is merged into
#     fuzz/corpus/<target>/ (the fewest inputs that keep the coverage).
#   long mode (FUZZ_RUNS above 0): no time limit, each target runs to FUZZ_RUNS executions; merged
#     the same way.
#   check mode (FUZZ_CHECK=1, `make test`): each target runs FUZZ_SECONDS and nothing is merged,
#     so the tree stays as it is; a warning, a crash or a failed reproducer fails the run.
# FUZZ_TARGETS narrows the run to a space-separated list of targets. The exit status is 1 on a
# failed build or any crash.
set -u
cd "$(dirname "$0")/.."
SECONDS_EACH=${FUZZ_SECONDS:-60}
RUNS=${FUZZ_RUNS:-0}
JOBS=${FUZZ_JOBS:-4}
CHECK=${FUZZ_CHECK:-0}
BUILD=${FUZZ_BUILD:-build/fuzz}
started=$(date +%s)
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALTORINE_FUZZ=ON \
  -DVALTORINE_TESTS=OFF -DVALTORINE_BENCH=OFF >/dev/null || exit 1
targets=${FUZZ_TARGETS:-$(ls fuzz/targets/*.cpp | xargs -n1 basename | sed 's/\.cpp$//')}
programs=$(for t in $targets; do printf 'fuzz_%s ' "$t"; done)
cmake --build "$BUILD" -j "$JOBS" --target $programs >"$BUILD/build.log" 2>&1 || {
  tail -40 "$BUILD/build.log"; echo "run-fuzz: build failed (see $BUILD/build.log)" >&2; exit 1; }

# Seeds from the fixtures (seeds.txt): the file as it is, or behind the byte that picks its kind.
rm -rf "$BUILD/seeds"
while read -r target pick path; do
  case "$target" in ''|'#'*) continue ;; esac
  mkdir -p "$BUILD/seeds/$target"
  out="$BUILD/seeds/$target/$(echo "$pick-$path" | tr '/ ' '__')"
  if [ "$pick" = - ]; then cp "$path" "$out"
  else { printf "\\$(printf '%03o' "$pick")"; cat "$path"; } >"$out"; fi
done <fuzz/seeds.txt

run_one() {
  local t=$1 work="$BUILD/work/$1" art="$BUILD/artifacts/$1/"
  rm -rf "$work" "$art"
  mkdir -p "$work" "$art" "fuzz/corpus/$t" "$BUILD/seeds/$t" "$BUILD/logs"
  local limit=(-max_total_time="$SECONDS_EACH")
  [ "$RUNS" -gt 0 ] && [ "$CHECK" != 1 ] && limit=(-runs="$RUNS")
  local kept=()
  [ -d "fuzz/reproducers/$t" ] && kept=("fuzz/reproducers/$t")
  "$BUILD/fuzz/fuzz_$t" "${limit[@]}" -print_final_stats=1 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$art" "$work" "fuzz/corpus/$t" "$BUILD/seeds/$t" "${kept[@]}" \
    >"$BUILD/logs/$t.log" 2>&1
  [ "$CHECK" = 1 ] && return
  # The kept corpus becomes the smallest set of the old corpus, this run's finds and the seeds
  # that covers what they all cover.
  local merged="$BUILD/merged/$t"
  rm -rf "$merged" && mkdir -p "$merged"
  if "$BUILD/fuzz/fuzz_$t" -merge=1 "$merged" "fuzz/corpus/$t" "$work" "$BUILD/seeds/$t" \
      >"$BUILD/logs/$t.merge.log" 2>&1 && [ -n "$(ls "$merged")" ]; then
    # Inputs above 100 kB stay out of the tree (the saves' seeds are their fixtures).
    find "$merged" -type f -size +100k -delete
    rm -rf "fuzz/corpus/$t" && mv "$merged" "fuzz/corpus/$t"
  fi
}

running=0
for t in $targets; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then wait -n; running=$((running - 1)); fi
done
wait

found=0
stat() { grep -m1 "^stat::$2:" "$BUILD/logs/$1.log" | awk '{print $2}'; }
printf '%-16s %12s %10s %10s %8s  %s\n' target executions exec/s new-units cov crashes
for t in $targets; do
  cov=$(grep -o 'cov: [0-9]*' "$BUILD/logs/$t.log" | tail -1 | awk '{print $2}')
  crashes=$(find "$BUILD/artifacts/$t" -type f 2>/dev/null | sort | tr '\n' ' ')
  # A run that ended without its final figures stopped on something the artifacts did not catch.
  grep -q '^stat::number_of_executed_units' "$BUILD/logs/$t.log" || crashes="${crashes:-$BUILD/logs/$t.log}"
  [ -n "$crashes" ] && found=1
  printf '%-16s %12s %10s %10s %8s  %s\n' "$t" "$(stat "$t" number_of_executed_units)" \
    "$(stat "$t" average_exec_per_sec)" "$(stat "$t" new_units_added)" "${cov:-?}" "${crashes:-0}"
done
echo "run-fuzz: $(( $(date +%s) - started )) s wall time"
[ "$found" = 0 ] || { echo "run-fuzz: crashes found; mend them and keep each file under fuzz/reproducers/<target>/" >&2; exit 1; }
