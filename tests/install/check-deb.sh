#!/usr/bin/env bash
# Builds the .deb with CPack and checks what it holds and depends on.
# Usage: check-deb.sh BUILD_DIR
set -u
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0
say() { echo "check-deb: $*" >&2; fail=1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; say "cpack failed"; exit 1; }
deb=$(ls "$out"/numora_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { say "no numora_*.deb was made"; exit 1; }
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/numora-game ./usr/bin/numora ./usr/share/applications/org.orvane.Numora.desktop \
         ./usr/share/metainfo/org.orvane.Numora.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.orvane.Numora.svg ./usr/share/man/man6/numora-game.6 \
         ./usr/share/numora/sounds/edge.wav ./usr/share/numora/sounds/solved.wav; do
  grep -q " $f\$" <<<"$contents" || say "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for p in libwxgtk3.2-1 libspeechd2 libcanberra0; do
  grep -q "$p" <<<"$depends" || say "Depends does not name $p: $depends"
done
# Every package it depends on is one Debian has.
for p in $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/ //g'); do
  apt-cache show "$p" >/dev/null 2>&1 || dpkg -s "$p" >/dev/null 2>&1 || say "no Debian package named $p"
done
[ $fail = 0 ] && echo "check-deb: $(basename "$deb") holds the game and depends on: $depends"
exit $fail
