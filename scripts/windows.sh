#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows game, cross-built here: installs what is missing, builds (or
# reuses) the static wxWidgets for Windows, cross-builds the game and the
# numora tool, runs the Windows tests under wine, and writes
# dist/numora-windows-x64.zip.
set -u
cd "$(dirname "$0")/.."
start=$SECONDS
phase() { echo "[windows.sh] $1 after $((SECONDS - start)) s" >&2; }

packages=(
  cmake make python3 dpkg-dev xz-utils gettext ccache
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  mingw-w64-x86-64-dev libz-mingw-w64-dev
  wine wine64 nsis
  googletest nlohmann-json3-dev
  xvfb xauth openbox x11-utils xdotool dbus dbus-daemon
)
bash scripts/install-deps.sh "${packages[@]}" || exit 1
phase "packages in place"

wx_prefix=$(bash scripts/windows/wxmsw.sh | tail -1)
[ -x "$wx_prefix/bin/wx-config" ] || { echo "wxWidgets for Windows is missing." >&2; exit 1; }
phase "wxWidgets for Windows in place"

. scripts/ccache-env.sh

build=build-windows
cmake -S . -B $build -DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain.cmake -DCMAKE_BUILD_TYPE=Release \
  -DwxWidgets_CONFIG_EXECUTABLE="$wx_prefix/bin/wx-config" >/dev/null || exit 1
cmake --build $build -j"$(nproc)" || exit 1
phase "cross build done"

status=0
# As on Linux, a case failing once under load is run once more.
ctest --test-dir $build -j"$(nproc)" -LE windows_dist --output-on-failure --repeat until-pass:2 || status=1
# The tests' wine server stays up between them; nothing needs it now.
WINEPREFIX=$PWD/$build/wineprefix wineserver -k 2>/dev/null
phase "wine tests done"

rm -rf dist/windows && mkdir -p dist/windows
cp $build/bin/numora-game.exe $build/bin/numora.exe dist/windows/
x86_64-w64-mingw32-strip dist/windows/*.exe
cp data/windows/README.txt dist/windows/README.txt
# Windows line ends, as the README has, for Notepad and the installer's licence page.
sed 's/$/\r/' LICENSE >dist/windows/LICENSE.txt
# The game looks for its sounds and its lessons in folders beside it.
mkdir -p dist/windows/sounds && cp data/sounds/*.wav dist/windows/sounds/
# And for its catalogs, <lang>\numora.mo beside it.
langs=$(grep -v '^#' po/LINGUAS)
for lang in $langs; do
  mkdir -p dist/windows/$lang && cp $build/bin/$lang/numora.mo dist/windows/$lang/ || exit 1
done
mkdir -p dist/windows/lessons && cp data/lessons/*.json dist/windows/lessons/
rm -f dist/numora-windows-x64.zip
# shellcheck disable=SC2086
(cd dist/windows && cmake -E tar cf ../numora-windows-x64.zip --format=zip numora-game.exe numora.exe README.txt \
                                     LICENSE.txt sounds lessons $langs) || exit 1
echo "Wrote dist/numora-windows-x64.zip ($(du -k dist/numora-windows-x64.zip | cut -f1) KB)"
phase "zip written"

# The installer: the same files, installed for this player alone.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' $build/CMakeCache.txt)
setup=dist/numora-setup-$version.exe
rm -f dist/numora-setup-*.exe
makensis -V2 -DVERSION="$version" -DFILES="$PWD/dist/windows" -DOUTFILE="$PWD/$setup" data/windows/installer.nsi \
  || exit 1
echo "Wrote $setup ($(du -k "$setup" | cut -f1) KB)"
phase "installer written"
ctest --test-dir $build -L windows_dist --output-on-failure --repeat until-pass:2 || status=1
WINEPREFIX=$PWD/$build/wineprefix wineserver -k 2>/dev/null
phase "installer and zip tests done"
exit $status
