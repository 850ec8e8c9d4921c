# Sourced by the picture scripts (admin-png.sh, installer-screens.sh), with $scratch a fresh folder:
#   wine_on_virtual_display DISPLAY-NUMBER WIDTHxHEIGHTxDEPTH
# gives wine a prefix of its own under $scratch whose desktop starts on a virtual display (Xvfb);
# when the script exits, wine and the display are ended and $scratch is removed.
wine_on_virtual_display() {
  export WINEPREFIX=$scratch/prefix WINEDEBUG=-all DISPLAY=:$1
  Xvfb "$DISPLAY" -screen 0 "$2" >"$scratch/xvfb.log" 2>&1 &
  xvfb=$!
  trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
  sleep 1
  wineboot --init >/dev/null 2>&1 || true
  wineserver -w || true
}
