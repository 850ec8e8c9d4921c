#!/usr/bin/env bash
# Installs, on a Debian machine and as root, only the build and test tools that are missing, and
# what the picture scripts need (xvfb, xdotool, x11-apps for xwd, netpbm).
set -u
need_pkgs=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
for p in cmake make g++ libgtest-dev libgmock-dev googletest libbenchmark-dev g++-mingw-w64-i686 libxml2-dev binutils-mingw-w64-i686 clang libclang-rt-dev libssl-dev openssl strace \
    xvfb xdotool x11-apps netpbm; do
  have_pkg "$p" || need_pkgs+=("$p")
done
i386=0
dpkg --print-foreign-architectures 2>/dev/null | grep -qx i386 && i386=1
if [ "$i386" = 1 ]; then have_pkg wine32:i386 || need_pkgs+=("wine32:i386" "wine"); else need_pkgs+=("wine32:i386" "wine"); fi
[ ${#need_pkgs[@]} -eq 0 ] && exit 0
if [ "$(id -u)" != 0 ]; then
  echo "install-deps: missing packages: ${need_pkgs[*]}; run as root (or install them) and try again" >&2
  exit 1
fi
echo "install-deps: installing ${need_pkgs[*]}"
if [ "$i386" = 0 ]; then
  echo "install-deps: adding the i386 architecture (for wine32)"
  dpkg --add-architecture i386 || { echo "install-deps: cannot add the i386 architecture" >&2; exit 1; }
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq || { echo "install-deps: apt-get update failed" >&2; exit 1; }
apt-get install -y -qq "${need_pkgs[@]}" >/tmp/valtorine-apt.log 2>&1 || {
  echo "install-deps: apt-get install failed, see /tmp/valtorine-apt.log" >&2; tail -20 /tmp/valtorine-apt.log >&2; exit 1; }
echo "install-deps: done"
