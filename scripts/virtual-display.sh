# Sourced by the picture scripts (admin-png.sh, installer-screens.sh), with $scratch a fresh folder:
#   wine_on_virtual_display WIDTHxHEIGHTxDEPTH [DISPLAY-NUMBER]
# gives wine a prefix of its own under $scratch whose desktop starts on a virtual display (Xvfb):
# a free display number Xvfb picks itself unless one is given; when the script exits, wine and the
# display are ended and $scratch is removed.
wine_on_virtual_display() {
  export WINEPREFIX=$scratch/prefix WINEDEBUG=-all
  if [ -n "${2:-}" ]; then
    Xvfb ":$2" -screen 0 "$1" >"$scratch/xvfb.log" 2>&1 &
    xvfb=$!
    export DISPLAY=:$2
  else
    # Xvfb writes the number of the free display it took to the descriptor given.
    Xvfb -displayfd 3 -screen 0 "$1" 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 1 50); do
      [ -s "$scratch/display" ] && break
      sleep 0.1
    done
    [ -s "$scratch/display" ] || { echo "virtual display: Xvfb did not start (see $scratch/xvfb.log)" >&2; cat "$scratch/xvfb.log" >&2; return 1; }
    export DISPLAY=:$(head -n 1 "$scratch/display")
  fi
  trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
  sleep 1
  wineboot --init >/dev/null 2>&1 || true
  wineserver -w || true
}
