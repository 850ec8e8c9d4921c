#!/usr/bin/env bash
# The main job: a flight in the stand-in simulator on worlds/demo.
set -u
dir=${1:-build/host}
sim="$dir/SimHost/simhost"
if [ ! -x "$sim" ]; then
  echo "fly: the stand-in simulator is not built yet ($sim); nothing to fly"
  exit 0
fi
exec "$sim" fly worlds/demo
