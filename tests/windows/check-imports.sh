#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A shipped .exe must run on a bare Windows: it may load only the system's
# own DLLs, never a compiler runtime or a toolkit DLL left beside it.
#   check-imports.sh EXE...
set -u
system='^(advapi32|comctl32|comdlg32|gdi32|kernel32|msvcrt|ole32|oleacc|oleaut32|shell32|shlwapi|user32|uxtheme|version|winspool\.drv|ws2_32|rpcrt4|winmm|uuid|imm32|sapi|bcrypt|crypt32)(\.dll)?$'
status=0
for exe in "$@"; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  [ -n "$dlls" ] || { echo "$exe: no imports read"; status=1; continue; }
  while read -r dll; do
    if ! echo "$dll" | tr 'A-Z' 'a-z' | grep -Eq "$system"; then
      echo "$exe needs $dll, which Windows does not have"
      status=1
    fi
  done <<<"$dlls"
  echo "$(basename "$exe"): $(echo $dlls)"
done
exit $status
