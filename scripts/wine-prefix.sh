#!/usr/bin/env bash
# Makes the wine prefix once, before tests run in parallel in it.
set -u
: "${WINEPREFIX:=$PWD/build/wineprefix}"
export WINEPREFIX WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine-prefix: creating $WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1 || true
  wineserver -w || true
fi
