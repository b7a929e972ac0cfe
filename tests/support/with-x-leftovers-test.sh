#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# with-x.sh ends what its command left running: a server the game starts for
# itself (speech-dispatcher, through libspeechd) leaves the session, outlives
# the game and may not heed SIGTERM. Here a stand-in does all three; once
# with-x.sh has returned, no process of the session may be left.
#   with-x-leftovers-test.sh WITH_X
set -u
with_x=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The stand-in: a session of its own, SIGTERM ignored. Its output goes to a
# file: a process left holding the test's own output would keep CTest
# waiting for it.
"$with_x" sh -c 'echo "$XDG_RUNTIME_DIR" >"$1"; setsid sh -c "trap \"\" TERM; exec sleep 300" </dev/null >/dev/null 2>&1 &' \
  sh "$tmp/runtime" >"$tmp/log" 2>&1 || { echo "with-x-leftovers: with-x.sh failed:" >&2; cat "$tmp/log" >&2; exit 1; }
runtime=$(cat "$tmp/runtime")
[ -n "$runtime" ] || { echo "with-x-leftovers: the command did not run" >&2; exit 1; }
# The processes of ours whose environment names that runtime folder.
left() {
  local p var
  local -a vars=()
  for p in /proc/[0-9]*; do
    [ -O "$p" ] || continue
    mapfile -d '' vars 2>/dev/null <"$p/environ" || continue
    for var in "${vars[@]}"; do
      [ "$var" = "XDG_RUNTIME_DIR=$runtime" ] && echo "${p#/proc/}" && break
    done
  done
}
deadline=$((SECONDS + 5))
until [ -z "$(left)" ]; do
  if [ $SECONDS -ge $deadline ]; then
    echo "with-x-leftovers: still running 5 s after with-x.sh returned:" >&2
    for p in $(left); do
      ps -o pid=,args= -p "$p" >&2
      kill -KILL "$p" 2>/dev/null
    done
    exit 1
  fi
  sleep 0.2
done
echo "with-x-leftovers: nothing of the session is left"
