#!/usr/bin/env bash
# Saves PNGs of the administrator's Achievements, Profile and Settings, Airline Definitions, Aircraft Characteristics, Load Maps and My
# Fleet pages, its Media Control and Import Load Chart dialogs, the
# Virtual Airline Export dialog and its Configure dialog, the status dialog of a download, and the
# airline schedule's dialogs (the schedule, the flight editor, the hub generator, Remove Hub and the
# flight-plan import), as
# wine shows them on a virtual display (Xvfb), over a copy of the demo world's simulator folder.
# build/win32 must hold tools/admin_viewer.exe (make win32). Needs xvfb (scripts/install-deps.sh).
# The display is a free one Xvfb picks (ADMIN_PNG_DISPLAY=N for a given one).
#   scripts/admin-png.sh [out folder [mode...]]   (default build/pictures, every mode)
set -u
out=$(realpath -m "${1:-build/pictures}")
viewer=$(realpath -m build/win32/tools/admin_viewer.exe)
[ -f "$viewer" ] || { echo "admin-png: $viewer is not built: make win32 first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "admin-png: no Xvfb: scripts/install-deps.sh installs it" >&2; exit 1; }
mkdir -p "$out"
scratch=$(mktemp -d /tmp/admin-png-XXXXXX)
. "$(dirname "$0")/virtual-display.sh"
wine_on_virtual_display 1600x900x24 "${ADMIN_PNG_DISPLAY:-}" || exit 1
# No window manager runs on the virtual display: wine draws the windows' captions and frames itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
# The caption buttons' glyphs are Marlett's: wine's own font, where wine keeps it.
for font in /usr/share/wine/fonts/marlett.ttf /usr/lib/wine/fonts/marlett.ttf; do
  [ -f "$font" ] && cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/" && break
done
wineserver -w || true
sim="$WINEPREFIX/drive_c/Sim"
mkdir -p "$sim"
cp -r worlds/demo/c/Sim/. "$sim/"
# A sound configuration with a playlist for the Media Control dialog.
printf 'VOLUME=120\r\nVOICEFO=700\r\nVOICEFA=650\r\nVOICEFOENG=400\r\nVOICEFAENG=350\r\nBACKGROUND=1\r\nBOARD=WELCOME.MP3,0\r\nTAXI=RUNWAY.MP3,0\r\nUNBOARD=FAREWELL.MP3,0\r\nANY=CRUISE.MP3,0\r\n' \
  >"$sim/Valtorine/Config/Sound.cfg"
# A configured virtual airline (its password in clear, as an older file holds it).
printf 'NAME=Ridgeline Virtual\r\nSITE=127.0.0.1:9\r\nEXPORT=va/export.php\r\nUSER=pilot\r\nPASSWORD=example\r\nSTYLE=0\r\nPORT=80\r\n' \
  >"$sim/Valtorine/Config/VADefault.cfg"
status=0
modes="career settings airlines aircraft loadmaps fleet flightlog dispatch dispatch-plan media vaexport vaconfig
  import status specify winds rejected viewer schedule schedule-flight schedule-generate schedule-remove schedule-import"
[ $# -gt 1 ] && modes="${*:2}"
for what in $modes; do
  rm -f "$out/admin-$what.png"
  timeout 60 wine "$viewer" "$what" 'C:\Sim\' "$(winepath -w "$out")\\admin-$what.png" || status=1
  if [ -f "$out/admin-$what.png" ]; then echo "admin-png: $out/admin-$what.png"; else echo "admin-png: $what failed"; fi
done
exit $status
