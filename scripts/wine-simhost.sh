#!/usr/bin/env bash
# Runs simhost.exe, the win32 build of the stand-in simulator, under wine on a world:
#   scripts/wine-simhost.sh [BUILD] run|fly WORLD [simhost options ...]
#   scripts/wine-simhost.sh [BUILD] prefix FOLDER    (only a fresh prefix in FOLDER, for the tests)
# BUILD is the win32 build folder (default build/win32). The run has a wine prefix of its own
# (SIMHOST_WINEPREFIX, default BUILD/wineprefix-simhost), made afresh from a template prefix
# (BUILD/wineprefix-simhost-template, made once as scripts/wine-prefix.sh makes its prefix; its
# drive_c is shared by hard links, its registry copied) whose
# windows need no display (wine's null graphics driver). Its drive C: holds the world's c/ folders
# by links: the pilot's folder in C:\Users and each other folder (C:\Sim); the pilot's documents
# and roaming folders are C:\Users\Pilot's, as the host build has them. `fly` copies the world to
# WORLD/out/run before the modules load (`run` too), so the links point into that copy.
set -u
build=build/win32
if [ $# -gt 0 ] && [ -f "$1/SimHost/simhost.exe" ]; then build=$1; shift; fi
[ $# -ge 2 ] || { echo "usage: wine-simhost.sh [BUILD] run|fly WORLD [options] | prefix FOLDER" >&2; exit 2; }
command=$1
world=$(realpath -m "$2")
shift 2
build=$(realpath -m "$build")
sim="$build/SimHost/simhost.exe"
if [ "$command" != prefix ]; then
  [ -f "$sim" ] || { echo "wine-simhost: $sim is not built (make win32)" >&2; exit 2; }
  [ -d "$world" ] || { echo "wine-simhost: no world folder $world" >&2; exit 2; }
fi
export WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY

template="$build/wineprefix-simhost-template"
if [ ! -f "$template/.simhost-ready" ]; then
  rm -rf "$template"
  mkdir -p "$template"
  WINEPREFIX="$template" wineboot --init >/dev/null 2>&1 || true
  WINEPREFIX="$template" wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  shell='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
  WINEPREFIX="$template" wine reg add "$shell" /v Personal /t REG_EXPAND_SZ /d 'C:\Users\Pilot\Documents' /f >/dev/null 2>&1
  WINEPREFIX="$template" wine reg add "$shell" /v AppData /t REG_EXPAND_SZ /d 'C:\Users\Pilot\AppData\Roaming' /f >/dev/null 2>&1
  WINEPREFIX="$template" wineserver -w
  touch "$template/.simhost-ready"
fi

fresh_prefix() {
  WINEPREFIX="$1" wineserver -k >/dev/null 2>&1 || true
  rm -rf "$1"
  mkdir -p "$1"
  # drive_c as hard links (wine only reads it; the machine's disk is shared), the registry copied.
  cp -al "$template/drive_c" "$1/"
  cp -a "$template/dosdevices" "$template"/*.reg "$template/.update-timestamp" "$1/"
}
if [ "$command" = prefix ]; then
  fresh_prefix "$world"
  exit 0
fi

export WINEPREFIX=$(realpath -m "${SIMHOST_WINEPREFIX:-$build/wineprefix-simhost}")
fresh_prefix "$WINEPREFIX"

# The world's drive C: as the run sees it.
root="$world/out/run/c"
for entry in "$world"/c/*; do
  [ -e "$entry" ] || continue
  name=$(basename "$entry")
  case "${name,,}" in
    users)
      for user in "$entry"/*; do
        [ -d "$user" ] || continue
        rm -rf "$WINEPREFIX/drive_c/users/$(basename "$user")"
        ln -s "$root/$name/$(basename "$user")" "$WINEPREFIX/drive_c/users/$(basename "$user")"
      done;;
    windows|"program files"|programdata) echo "wine-simhost: the world's C:\\$name is not linked" >&2;;
    *) ln -s "$root/$name" "$WINEPREFIX/drive_c/$name";;
  esac
done

# Host paths as wine sees them (drive Z: is the host's root).
winpath() { local p=$1; echo "Z:${p//\//\\}"; }
args=()
for a in "$@"; do
  case "$a" in /*) args+=("$(winpath "$a")");; *) args+=("$a");; esac
done
status=0
wine "$sim" "$command" "$(winpath "$world")" "${args[@]}" || status=$?
wineserver -w
exit $status
