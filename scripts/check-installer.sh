#!/usr/bin/env bash
# Checks that installer.exe is a 32-bit Windows GUI program that imports only system DLLs (it
# links no module of ours at run time).
set -u
dir=${1:-build/win32}
exe=$(find "$dir" -name installer.exe -type f | head -1)
if [ -z "$exe" ]; then echo "check-installer: installer.exe was not built"; exit 1; fi
dump=$(i686-w64-mingw32-objdump -p "$exe")
fail=0
echo "$dump" | grep -q "file format pei-i386" || { echo "check-installer: $exe is no PE32 program"; fail=1; }
echo "$dump" | grep -Eq "^Subsystem[[:space:]]+00000002" || { echo "check-installer: $exe is no GUI program"; fail=1; }
system="ADVAPI32.DLL COMCTL32.DLL COMDLG32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL OLE32.DLL SHELL32.DLL SHLWAPI.DLL USER32.DLL"
for dll in $(echo "$dump" | awk '/DLL Name:/{print toupper($3)}'); do
  case " $system " in
    *" $dll "*) ;;
    *) echo "check-installer: $exe imports $dll, which is no system DLL"; fail=1 ;;
  esac
done
[ $fail = 0 ] && echo "check-installer: $exe is a PE32 GUI program importing only: $(echo "$dump" | awk '/DLL Name:/{printf "%s ", $3}')"
exit $fail
