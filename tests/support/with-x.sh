#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command inside a private X display with a window manager: real
# windows, real keyboard focus, real key presses.
#
# The command also gets its own D-Bus session, home and empty working folder:
# GTK's settings and recent files need a session bus (without one every file
# dialog warns that it cannot start dbus-launch), and the file chooser opens
# in the working folder, where it completes a lone entry into the name field
# as soon as the folder has loaded, racing the key presses of the test.
#
# The command fails if it (or any program it starts) writes a GLib critical
# or warning to stderr.
#
#   with-x.sh [--screen WIDTHxHEIGHT] command...
# The screen is 1280x1024 unless given (or set in WITH_X_SCREEN); the command
# finds its size in WITH_X_SCREEN.
set -u
if [ "${1:-}" = --screen ]; then
  export WITH_X_SCREEN=${2:-}
  shift 2 || true
fi
export WITH_X_SCREEN=${WITH_X_SCREEN:-1280x1024}
if ! [[ $WITH_X_SCREEN =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "with-x: the screen must be WIDTHxHEIGHT, not '$WITH_X_SCREEN'" >&2
  exit 2
fi
for tool in Xvfb openbox dbus-run-session xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "with-x: $tool is needed (bash scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done
# Listing a program's cases (CTest does it once per program while building)
# opens no window: no display or bus to set up for it.
for arg in "$@"; do
  [ "$arg" = --gtest_list_tests ] && exec "$@"
done
if [ "${WITH_X_INNER:-}" != 1 ]; then
  export WITH_X_INNER=1
  # The bus daemon says on every start that it may not raise its file limit
  # (it runs without that privilege here, and needs none): not worth a line.
  exec dbus-run-session -- "$0" "$@" 2> >(grep -v --line-buffered 'Failed to set fd limit' >&2)
fi
unset WITH_X_INNER

tmp=$(mktemp -d)
# A server the command started for itself outlives it: libspeechd starts a
# speech-dispatcher when none answers, which leaves this session, keeps its
# socket in the runtime folder below (about to be deleted) and may not heed
# SIGTERM. Every process of ours still carrying that folder in its
# environment is killed. Builtins only: a process started here would carry
# it too.
end_leftovers() {
  local p var
  local -a pids=() vars=()
  for p in /proc/[0-9]*; do
    [ -O "$p" ] || continue
    vars=()
    mapfile -d '' vars 2>/dev/null <"$p/environ" || continue
    for var in "${vars[@]}"; do
      if [ "$var" = "XDG_RUNTIME_DIR=$tmp/runtime" ]; then
        pids+=("${p#/proc/}")
        break
      fi
    done
  done
  [ ${#pids[@]} -eq 0 ] || kill -KILL "${pids[@]}" 2>/dev/null
}
cleanup() {
  end_leftovers
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${WITH_X_SCREEN}x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
if [ ! -s "$tmp/display" ]; then
  echo "with-x: Xvfb did not start within 5 s:" >&2; cat "$tmp/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(cat "$tmp/display")"
# The window manager owns focus once it has taken the root window's selection.
# On a loaded machine it may come up late or, started while the server is
# still settling, fail to connect: it is started again then, within 15 s.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
deadline=$((SECONDS + 15))
wm=
while ! wm_ready; do
  if [ $SECONDS -ge $deadline ]; then
    echo "with-x: openbox did not take the screen within 15 s:" >&2; cat "$tmp/openbox.log" >&2
    exit 1
  fi
  if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
    openbox --sm-disable >>"$tmp/openbox.log" 2>&1 &
    wm=$!
  fi
  sleep 0.05
done

mkdir -p "$tmp/home" "$tmp/work" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home"
export XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share"
export XDG_CACHE_HOME="$tmp/home/.cache" XDG_RUNTIME_DIR="$tmp/runtime"
export GSETTINGS_BACKEND=memory
unset SPEECHD_ADDRESS
export NO_AT_BRIDGE=1
cd "$tmp/work" || exit 1
# GLib's criticals and warnings are faults of the program (a call on a
# widget that is gone, a null handed to GLib): the run fails on any, naming
# them, though everything else passed. What the command writes to stderr is
# still shown as it comes.
{ "$@" 2>&1 1>&3 3>&- | tee "$tmp/stderr" >&2; } 3>&1
rc=${PIPESTATUS[0]}
if grep -qE 'GLib(-GObject)?-(CRITICAL|WARNING)' "$tmp/stderr"; then
  echo "with-x: the program wrote GLib criticals or warnings to stderr:" >&2
  grep -E 'GLib(-GObject)?-(CRITICAL|WARNING)' "$tmp/stderr" | sort | uniq -c | head -20 >&2
  [ "$rc" = 0 ] && rc=1
fi
exit "$rc"
