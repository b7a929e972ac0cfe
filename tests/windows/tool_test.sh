#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The numora tool on Windows, run as a player runs it: a generated puzzle,
# solved again, has one solution, and it is the one generated.
#   tool_test.sh WINE_RUN NUMORA_EXE WORK_DIR
set -u
wine_run=$1 tool=$2 work=$3
mkdir -p "$work" && cd "$work" || exit 1
# The Windows tool ends its lines with CR LF.
"$wine_run" "$tool" generate 7 --seed 3 --level easy | tr -d '\r' >puzzle.numora || exit 1
[ -s puzzle.numora ] || { echo "generate wrote nothing"; exit 1; }
solved=$("$wine_run" "$tool" solve puzzle.numora | tr -d '\r')
expected="unique $(cat puzzle.numora)"
if [ "$solved" != "$expected" ]; then
  printf 'solve said:\n%s\nexpected:\n%s\n' "$solved" "$expected"
  exit 1
fi
echo "generated and solved: one solution, the one generated"
