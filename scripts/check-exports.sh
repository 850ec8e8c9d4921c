#!/usr/bin/env bash
# Checks that each Windows module exports exactly the names it promises: the deliverables
# (Deliverables/exports.txt, found under BUILD/Deliverables) and the stand-in simulator's own
# modules and program (SimHost/win32/exports.txt, found under BUILD/SimHost). Each list holds
# lines "file: name name ...".
set -u
dir=${1:-build/win32}
fail=0
check() {  # list, folder searched
  local list=$1 folder=$2 line file want path have
  [ -f "$list" ] || { echo "check-exports: no $list yet"; return; }
  while IFS= read -r line; do
    case "$line" in ''|'#'*) continue;; esac
    file=${line%%:*}
    want=$(echo "${line#*:}" | tr ' ' '\n' | sed '/^$/d' | sort)
    path=$(find "$folder" -name "$file" -type f 2>/dev/null | sort | head -1)
    if [ -z "$path" ]; then echo "check-exports: $file was not built"; fail=1; continue; fi
    have=$(i686-w64-mingw32-objdump -p "$path" | awk '/\[Ordinal\/Name Pointer\] Table/{t=1;next} t&&/^[ \t]*\[/{print $NF;next} t&&!/^[ \t]*\[/{t=0}' | sort)
    if [ "$want" != "$have" ]; then
      echo "check-exports: $path exports"; echo "$have" | sed 's/^/  /'; echo "  but should export"; echo "$want" | sed 's/^/  /'; fail=1
    else
      echo "check-exports: $file exports exactly: $(echo $have)"
    fi
  done < "$list"
}
check Deliverables/exports.txt "$dir/Deliverables"
check SimHost/win32/exports.txt "$dir/SimHost"

# The address range each deliverable takes in the simulator's 32-bit process (SizeOfImage), held
# below a stated bound in MiB: a 32-bit simulator must find that range free when it loads us.
bound() {  # file, MiB
  local path size
  path=$(find "$dir/Deliverables" -name "$1" -type f 2>/dev/null | head -1)
  [ -n "$path" ] || { echo "check-exports: $1 was not built"; fail=1; return; }
  size=$(( 0x$(i686-w64-mingw32-objdump -p "$path" | awk '/SizeOfImage/{print $2}') ))
  if [ "$size" -gt $(( $2 * 1048576 )) ]; then
    echo "check-exports: $1 takes $(( size / 1048576 )) MiB of address space, more than its bound of $2 MiB"; fail=1
  else
    echo "check-exports: $1 takes $(( (size + 1048575) / 1048576 )) MiB of address space (bound $2 MiB)"
  fi
}
bound Valtorine.dll 48
for g in VCDUB.gau VCDU2.gau VCOM.gau; do bound "$g" 40; done
bound installer.exe 40
exit $fail
