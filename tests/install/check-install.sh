#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR as a package would, checks that
# every file a desktop game needs is in its place, and validates the desktop
# entry and the AppStream metainfo with the desktop's own tools.
# Usage: check-install.sh BUILD_DIR
set -u
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail=0
say() { echo "check-install: $*" >&2; fail=1; }

DESTDIR="$dest" cmake --install "$build" --prefix /usr >"$dest.log" 2>&1 || { cat "$dest.log" >&2; say "cmake --install failed"; }
rm -f "$dest.log"
for f in usr/bin/numora-game usr/bin/numora \
         usr/share/applications/org.orvane.Numora.desktop \
         usr/share/metainfo/org.orvane.Numora.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.orvane.Numora.svg \
         usr/share/man/man6/numora-game.6 usr/share/man/man6/numora.6 \
         usr/share/numora/sounds/{clue,blank,edge,warning,run_done,solved,hint}.wav \
         usr/share/locale/{es,de,fr,pt_BR}/LC_MESSAGES/numora.mo \
         usr/share/numora/lessons/{01-board,07-puzzle}.json; do
  [ -e "$dest/$f" ] || say "missing after install: /$f"
done
for f in usr/bin/numora-game usr/bin/numora; do
  [ -x "$dest/$f" ] || say "not executable: /$f"
done
command -v desktop-file-validate >/dev/null || say "desktop-file-validate is missing (apt-get install desktop-file-utils)"
command -v appstreamcli >/dev/null || say "appstreamcli is missing (apt-get install appstream)"
desktop-file-validate "$dest/usr/share/applications/org.orvane.Numora.desktop" || say "desktop-file-validate failed"
appstreamcli validate --no-net --explain "$dest/usr/share/metainfo/org.orvane.Numora.metainfo.xml" ||
  say "appstreamcli validate failed"
# The man pages must render without a warning.
for page in numora-game numora; do
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$dest/usr/share/man/man6/$page.6" 2>&1 >/dev/null)
  [ -z "$out" ] || say "man $page: $out"
done
# The tool runs from where it was installed.
"$dest/usr/bin/numora" generate 5 --seed 1 | grep -q '"board"' || say "the installed numora tool does not run"
[ $fail = 0 ] && echo "check-install: all files in place, validators passed"
exit $fail
