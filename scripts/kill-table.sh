#!/usr/bin/env bash
# make kill: every rewrite of pilot data killed KILLS times (tests/host_kill), the tests split over
# KILL_JOBS shards run side by side, then the table of all of them ("[kill]" lines: the rewrite's,
# then one per file of a rewrite of several; "[durable]" lines: the renames strace saw in order).
# The exit status is 1 when a shard failed (its log is printed).
set -u
dir=${1:-build/host}
kills=${KILLS:-1000}
jobs=${KILL_JOBS:-2}
logs=$dir/kill-logs
rm -rf "$logs" && mkdir -p "$logs"
started=$(date +%s)
for ((i = 0; i < jobs; ++i)); do
  (cd "$dir" && GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$i VT_KILLS=$kills ./tests/t_host_kill \
     >"kill-logs/shard$i.log" 2>&1; echo $? >"kill-logs/shard$i.rc") &
done
wait
fail=0
for ((i = 0; i < jobs; ++i)); do
  [ "$(cat "$logs/shard$i.rc")" = 0 ] || { fail=1; cat "$logs/shard$i.log"; }
done
grep -h '^\[kill\]' "$logs"/shard*.log
grep -h '^\[durable\]' "$logs"/shard*.log
echo "kill-table: $kills kills per rewrite, $jobs shards, $(( $(date +%s) - started )) s wall time"
exit $fail
