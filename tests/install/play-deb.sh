#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package check-deb.sh made with apt-get, as a player
# would, and starts the installed game in a real window: it must open on its
# main menu, whose last row ("Exit.", reached with End) ends it cleanly. A
# package that was not installed before is purged again afterwards.
# Usage: play-deb.sh DEB_DIR WITH_X
# Exits 77 (skipped) when not root: installing a package needs root.
set -u
dir=$1 with_x=$2
say() { echo "play-deb: $*" >&2; }
[ "$(id -u)" = 0 ] || { say "installing a package needs root: skipped"; exit 77; }
deb=$(ls "$dir"/numora_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { say "no numora_*.deb in $dir (check-deb.sh makes it)"; exit 1; }
deb=$(realpath "$deb")

was_installed=0
dpkg-query -W -f='${Status}' numora 2>/dev/null | grep -q 'install ok installed' && was_installed=1
apt=(apt-get -y -q -o DPkg::Lock::Timeout=120 --no-install-recommends)
if ! DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "$deb" >"$dir/apt.log" 2>&1; then
  cat "$dir/apt.log" >&2
  say "apt-get install $deb failed"
  exit 1
fi
[ $was_installed = 1 ] || trap 'DEBIAN_FRONTEND=noninteractive "${apt[@]}" purge numora >/dev/null 2>&1' EXIT

# Started as the desktop's menu starts it: by its entry's Exec line.
entry=/usr/share/applications/org.orvane.Numora.desktop
game=$(sed -n 's/^Exec=//p' "$entry" 2>/dev/null)
[ "$game" = /usr/games/numora-game ] || { say "$entry starts '$game', not /usr/games/numora-game"; exit 1; }
[ -x "$game" ] || { say "$game was not installed"; exit 1; }

"$with_x" bash -c '
  title="Numora. By Orvane."
  "$1" >game.log 2>&1 &
  game=$!
  for _ in $(seq 600); do
    win=$(xdotool getactivewindow 2>/dev/null) && [ "$(xdotool getwindowname "$win")" = "$title" ] && break
    kill -0 $game 2>/dev/null || { echo "play-deb: the game ended before its window opened:" >&2; cat game.log >&2; exit 1; }
    win=
    sleep 0.1
  done
  [ -n "$win" ] || { echo "play-deb: waited 60 s for the window \"$title\"" >&2; kill $game; exit 1; }
  sleep 1
  xdotool key End; sleep 0.3; xdotool key Return
  for _ in $(seq 150); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
  if kill -0 $game 2>/dev/null; then
    echo "play-deb: the game did not end within 15 s of End and Enter on its main menu" >&2
    kill $game; exit 1
  fi
  wait $game || { echo "play-deb: the game ended with status $?:" >&2; cat game.log >&2; exit 1; }
' play "$game" || exit 1
echo "play-deb: apt-get installed $(basename "$deb"); its menu entry opened the game on its main menu and left by Exit."
