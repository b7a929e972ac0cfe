#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command that starts Windows programs with windows, under wine, on
# this display (with-x.sh gives one): in a copy of the suite's prepared
# prefix, named to wine-run.sh in NUMORA_WINE_PREFIX, whose own wine server
# belongs to this display and is stopped at the end. The server the other
# tests share was started without a display.
#   wine-gui-run.sh WINE_RUN BASE_PREFIX command args...
set -u
wine_run=$1 base=$2
shift 2
# Prepares the shared prefix, when no test has yet.
"$wine_run" cmd /c exit >/dev/null 2>&1
[ -f "$base/.numora-ready" ] || { echo "wine-gui-run: the prefix $base was not made" >&2; exit 1; }
tmp=$(mktemp -d)
export NUMORA_WINE_PREFIX=$tmp/prefix
cleanup() {
  WINEPREFIX=$NUMORA_WINE_PREFIX timeout 30 wineserver -k >/dev/null 2>&1
  rm -rf "$tmp"
}
trap cleanup EXIT
cp -a "$base" "$NUMORA_WINE_PREFIX" || exit 1
"$@"
