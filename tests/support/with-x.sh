#!/usr/bin/env bash
# Runs one command inside a private X display with a window manager: real
# windows, real keyboard focus, real key presses.
#   with-x.sh [--screen WIDTHxHEIGHT] command...   (screen 1280x1024 unless given)
set -u
screen=1280x1024
if [ "${1:-}" = --screen ]; then
  screen=${2:-}
  shift 2 || true
fi
if ! [[ $screen =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "with-x: --screen wants WIDTHxHEIGHT, not '$screen'" >&2
  exit 2
fi
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "with-x: Xvfb and openbox are needed (apt-get install xvfb openbox)" >&2
  exit 1
fi
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
if [ ! -s "$tmp/display" ]; then
  echo "with-x: Xvfb did not start:" >&2; cat "$tmp/xvfb.log" >&2
  kill $xvfb 2>/dev/null; rm -rf "$tmp"; exit 1
fi
export DISPLAY=":$(cat "$tmp/display")"
openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
wm=$!
# The window manager owns focus once it has taken the root window's selection.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
unset SPEECHD_ADDRESS
export NO_AT_BRIDGE=1
# Tests that measure the screen can check they got the one asked for.
export WITH_X_SCREEN=$screen
"$@"
rc=$?
kill $wm $xvfb 2>/dev/null
wait $wm $xvfb 2>/dev/null
rm -rf "$tmp"
exit $rc
