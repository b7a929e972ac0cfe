#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a distribution would (dpkg-buildpackage, from
# a clean copy of the source tree) and checks it: lintian finds no error and
# no warning, it holds the game where Debian keeps games, its menu entry
# starts a program it holds, and everything it depends on is a Debian
# package. Leaves the .deb in OUT_DIR for the install test.
# Usage: check-deb.sh SOURCE_DIR OUT_DIR
set -u
src=$1 out=$2
fail=0
say() { echo "check-deb: $*" >&2; fail=1; }
for tool in dpkg-buildpackage dh lintian desktop-file-validate; do
  command -v $tool >/dev/null || { say "$tool is missing (bash scripts/install-deps.sh installs it)"; exit 1; }
done

rm -rf "$out" && mkdir -p "$out/src" || exit 1
# The files of the source, not the build folders a worktree holds: a copy,
# since dpkg-buildpackage builds in place and leaves files behind.
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$src" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar -cf - --no-recursion --ignore-failed-read) |
    tar -xf - -C "$out/src" || { say "could not copy the source"; exit 1; }
else
  (cd "$src" && tar -cf - --exclude='./build*' --exclude=./dist --exclude=./obj-* .) | tar -xf - -C "$out/src" ||
    { say "could not copy the source"; exit 1; }
fi
[ -d "$out/src/debian" ] || { say "the source has no debian folder"; exit 1; }

# The tests are not built (nocheck), nor a debug symbols package (noddebs).
start=$SECONDS
if ! (cd "$out/src" && DEB_BUILD_OPTIONS="nocheck noddebs parallel=$(nproc)" \
        dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1); then
  tail -n 60 "$out/build.log" >&2
  say "dpkg-buildpackage failed (whole log: $out/build.log)"
  exit 1
fi
echo "check-deb: dpkg-buildpackage took $((SECONDS - start)) s"

version=$(dpkg-parsechangelog -l "$out/src/debian/changelog" -S Version)
cmake_version=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ "$version" = "$cmake_version" ] || say "debian/changelog is at $version, CMakeLists.txt at $cmake_version"
deb=$out/numora_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
[ -f "$deb" ] || { say "no $(basename "$deb") was made: $(ls "$out")"; exit 1; }
rm -rf "$out/src"

contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/numora-game ./usr/games/numora \
         ./usr/share/applications/org.orvane.Numora.desktop \
         ./usr/share/metainfo/org.orvane.Numora.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.orvane.Numora.svg \
         ./usr/share/man/man6/numora-game.6.gz ./usr/share/man/man6/numora.6.gz \
         ./usr/share/doc/numora/copyright ./usr/share/doc/numora/changelog.gz \
         ./usr/share/numora/sounds/edge.wav ./usr/share/numora/sounds/solved.wav \
         ./usr/share/locale/es/LC_MESSAGES/numora.mo ./usr/share/locale/pt_BR/LC_MESSAGES/numora.mo \
         ./usr/share/numora/lessons/01-board.json ./usr/share/numora/lessons/07-puzzle.json; do
  grep -q " $f\$" <<<"$contents" || say "the package lacks $f"
done
grep -q ' \./usr/bin/' <<<"$contents" && say "the package puts programs in /usr/bin, not /usr/games"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || say "the package is not in section games"

# The menu entry is valid and starts a program the package holds.
x=$(mktemp -d)
trap 'rm -rf "$x"' EXIT
dpkg-deb -x "$deb" "$x"
desktop=$x/usr/share/applications/org.orvane.Numora.desktop
desktop-file-validate "$desktop" || say "desktop-file-validate failed"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
program=${exec_line%% *}
[ -x "$x$program" ] && [ "${program#/}" != "$program" ] ||
  say "the menu entry's Exec=$exec_line is not a full path to a program in the package"

depends=$(dpkg-deb -f "$deb" Depends)
for p in libwxgtk3.2-1 libspeechd2 libcanberra0; do
  grep -q "$p" <<<"$depends" || say "Depends does not name $p: $depends"
done
for p in $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/|.*//; s/ //g'); do
  apt-cache show "$p" >/dev/null 2>&1 || dpkg -s "$p" >/dev/null 2>&1 || say "no Debian package named $p"
done

# Every tag of level warning or above fails; overrides say why they are there.
if ! lintian --fail-on error,warning "$deb" >"$out/lintian.txt" 2>&1 ||
   grep -q '^[EW]: ' "$out/lintian.txt"; then
  cat "$out/lintian.txt" >&2
  say "lintian found errors or warnings"
fi

[ $fail = 0 ] && echo "check-deb: $(basename "$deb") ($(du -k "$deb" | cut -f1) KB) is lintian clean and depends on: $depends"
exit $fail
