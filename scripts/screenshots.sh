#!/usr/bin/env bash
# Retakes the pictures in docs/screenshots: the main menu, the size dialog
# and a 20x20 board on a 1280x800 screen (another size as the first
# argument), and the board again under the HighContrast theme.
set -eu
cd "$(dirname "$0")/.."
screen=${1:-1280x800}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target docs_screenshots
shots=docs/screenshots
tests/support/with-x.sh --screen "$screen" "$PWD/build/tests/screenshots/docs_screenshots" --gtest_brief=1
tmp=$(mktemp -d)
GTK_THEME=HighContrast NUMORA_SHOTS_DIR=$tmp \
  tests/support/with-x.sh --screen "$screen" "$PWD/build/tests/screenshots/docs_screenshots" --gtest_brief=1
cp "$tmp/board-20x20.png" "$shots/board-20x20-high-contrast.png"
rm -rf "$tmp"
ls -l "$shots"/*.png
