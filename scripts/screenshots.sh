#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes the pictures in docs/screenshots: the main menu, the size dialog
# and a 20x20 board on a 1280x800 screen (another size as the first
# argument), the board in each colour scheme and zoomed twice.
set -eu
cd "$(dirname "$0")/.."
screen=${1:-1280x800}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target docs_screenshots
shots=docs/screenshots
tests/support/with-x.sh --screen "$screen" "$PWD/build/tests/screenshots/docs_screenshots" --gtest_brief=1
ls -l "$shots"/*.png
