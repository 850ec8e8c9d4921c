#!/usr/bin/env bash
# Runs the win32 installer.exe under wine on a virtual display (Xvfb) over a scratch world and
# saves PNGs of its main window, of dialog 129 with a window chosen, of the Z-order question and of
# the window after the install. Needs xvfb, xdotool, x11-apps (xwd) and netpbm
# (scripts/install-deps.sh). The display is a free one Xvfb picks (SCREEN_DISPLAY=N for a given one).
#   scripts/installer-screens.sh [build/win32] [output folder, default build/screens]
set -eu
build=${1:-build/win32}
out=$(realpath -m "${2:-build/screens}")
exe=$(realpath -m "$build/Deliverables/Installer/installer.exe")
[ -f "$exe" ] || { echo "installer-screens: $exe is not built: make win32 first" >&2; exit 1; }
for tool in Xvfb xdotool xwd xwdtopnm pnmtopng; do
  command -v "$tool" >/dev/null || { echo "installer-screens: no $tool: scripts/install-deps.sh installs it" >&2; exit 1; }
done
scratch=$(mktemp -d /tmp/installer-screens-XXXXXX)
mkdir -p "$out"
. "$(dirname "$0")/virtual-display.sh"
wine_on_virtual_display 1280x1024x24 "${SCREEN_DISPLAY:-}"

# The world: Prepar3D v4 at C:\Sims\Prepar3D v4 with four aircraft, the installer in VALTORINE\BIN.
sim="$WINEPREFIX/drive_c/Sims/Prepar3D v4"
planes="$sim/SimObjects/Airplanes"
mkdir -p "$sim/VALTORINE/BIN" "$sim/VALTORINE/CONFIG" "$sim/VALTORINE/DATA/Logs"
cp "$exe" "$sim/VALTORINE/BIN/"
printf 'LOGROOT=\\VALTORINE\\DATA\\\r\nCONFIG_LOG_LEVEL=1\r\n' >"$sim/VALTORINE/CONFIG/profile.cfg"
aircraft() { mkdir -p "$planes/$1/panel"; printf "$2" >"$planes/$1/aircraft.cfg"; printf "$3" >"$planes/$1/panel/panel.cfg"; }
panel='[Window Titles]\r\nWindow00=Main Panel\r\nWindow01=Overhead\r\nWindow02=Radio stack\r\nWindow03=GPS: Garmin 530\r\nWindow04=Throttle quadrant\r\n\r\n[Window00]\r\nsize_mm=1024,768\r\n[Window01]\r\nnomenu=1\r\n[Window02]\r\nsize_mm=300,200\r\n[Window03]\r\nzorder=60\r\n[Window04]\r\nsize_mm=200,200\r\n[VCockpit01]\r\ngauge00=Jet!Clock,0,0\r\n'
aircraft "Valtorine Demo 737-800" '[fltsim.0]\r\ntitle=Valtorine Demo 737-800\r\nui_manufacturer="Boeing"\r\nui_type=737-800\r\npanel=\r\n' "$panel"
aircraft "Beech Baron 58" '[fltsim.0]\r\nui_manufacturer=Beechcraft\r\nui_type=Baron 58\r\npanel=\r\n' "$panel"
aircraft "Beech Baron 58 Floats" '[fltsim.0]\r\nui_manufacturer=Beechcraft\r\nui_type=Baron 58 Floats\r\npanel=\r\n' '[fltsim]\r\nalias=Beech Baron 58\\panel\r\n'
aircraft "Dash 8 Q400" '[fltsim.0]\r\nui_manufacturer=Bombardier\r\nui_type=Dash 8 Q400\r\npanel=\r\n' '[Window Titles]\r\nWindow00=Main\r\nWindow01=VCDU\r\n[Window00]\r\nsize_mm=1024,768\r\n[Window01]\r\nident=24477\r\n'
wine reg add 'HKCU\Software\Lockheed Martin\Prepar3D v4' /v AppPath /t REG_SZ /d 'C:\Sims\Prepar3D v4\' /f >/dev/null 2>&1
wineserver -w || true

shot() { xwd -id "$1" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out/$2"; echo "installer-screens: $out/$2"; }
wait_for() {
  for _ in $(seq 1 40); do
    w=$(xdotool search --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.25
  done
  echo "installer-screens: no window \"$1\"" >&2; return 1
}
origin() { eval "$(xdotool getwindowgeometry --shell "$1")"; ox=$X; oy=$Y; }

(cd "$sim/VALTORINE/BIN" && wine installer.exe >"$scratch/wine.log" 2>&1 &)
main=$(wait_for "Valtorine VCDU Installer")
sleep 1
shot "$main" installer-main.png
origin "$main"
xdotool mousemove $((ox + 100)) $((oy + 221)) click 1   # the fourth row: Boeing 737-800
sleep 0.5
xdotool mousemove $((ox + 740)) $((oy + 182)) click 1   # Install
dialog=$(wait_for "Choose Panel Location")
origin "$dialog"
xdotool mousemove $((ox + 60)) $((oy + 134)) click 1    # window 02: the hint says SHIFT-3
sleep 0.5
shot "$dialog" installer-dialog-129.png
xdotool mousemove $((ox + 108)) $((oy + 426)) click 1   # Install
question=$(wait_for "Z-order found in panel")
sleep 1
shot "$question" installer-zorder-question.png
xdotool key --window "$question" Return   # Yes, the default button
special=$(wait_for "Special panel")
sleep 1
shot "$special" installer-special-question.png
origin "$special"
# No: the box takes a first click to become the active window, the second presses the button.
xdotool mousemove $((ox + 196)) $((oy + 95)) click 1
sleep 0.5
xdotool click 1
sleep 1.5
shot "$main" installer-after-install.png
grep -a -E "^(Window03=VCDU|ident=24477|zorder = 61|gauge01=VCDU!FDR)" "$planes/Valtorine Demo 737-800/panel/panel.cfg" |
  sed 's/^/installer-screens: panel.cfg now has /'
