#!/usr/bin/env bash
# Checks that each Windows deliverable exports exactly the names it promises
# (the list is Deliverables/exports.txt: "file: name name ...").
set -u
dir=${1:-build/win32}
list=Deliverables/exports.txt
[ -f "$list" ] || { echo "check-exports: no $list yet"; exit 0; }
fail=0
while IFS= read -r line; do
  case "$line" in ''|'#'*) continue;; esac
  file=${line%%:*}
  want=$(echo "${line#*:}" | tr ' ' '\n' | sed '/^$/d' | sort)
  path=$(find "$dir" -name "$file" -type f | head -1)
  if [ -z "$path" ]; then echo "check-exports: $file was not built"; fail=1; continue; fi
  have=$(i686-w64-mingw32-objdump -p "$path" | awk '/\[Ordinal\/Name Pointer\] Table/{t=1;next} t&&/^[ \t]*\[/{print $NF;next} t&&!/^[ \t]*\[/{t=0}' | sort)
  if [ "$want" != "$have" ]; then
    echo "check-exports: $file exports"; echo "$have" | sed 's/^/  /'; echo "  but should export"; echo "$want" | sed 's/^/  /'; fail=1
  else
    echo "check-exports: $file exports exactly: $(echo $have)"
  fi
done < "$list"
exit $fail
