#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the translators' template: every text the game marks with tr(),
# trc(), trn() or N_() (game/lang/tr.hpp), and every text of the lessons.
# Usage: scripts/pot.sh [OUTPUT]   (default po/numora.pot)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-po/numora.pot}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Sorted paths relative to the tree: the template changes only when a text does.
find game -name '*.cpp' -o -name '*.hpp' | LC_ALL=C sort >"$tmp/files"
xgettext --from-code=UTF-8 --language=C++ --files-from="$tmp/files" \
  -k -ktr -ktrc:1c,2 -ktrn:1,2 -kN_ --add-comments=TRANSLATORS: \
  --package-name=numora --package-version="$(sed -n 's/^project(numora_game VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
  --msgid-bugs-address=games@orvane.org --copyright-holder=Orvane \
  --force-po -o "$tmp/code.pot"
parts=("$tmp/code.pot")
# The desktop entry's and the metainfo's words (the menu's and the software
# centre's), merged back into the files the game installs (po/CMakeLists.txt).
xgettext --language=Desktop -k -kGenericName -kComment -kKeywords \
  --add-comments=TRANSLATORS: -o "$tmp/desktop.pot" data/org.orvane.Numora.desktop
xgettext --from-code=UTF-8 -o "$tmp/metainfo.pot" data/org.orvane.Numora.metainfo.xml
parts+=("$tmp/desktop.pot" "$tmp/metainfo.pot")
if [ -d data/lessons ] && [ -f scripts/lesson_strings.py ]; then
  python3 scripts/lesson_strings.py data/lessons >"$tmp/lessons.pot"
  parts+=("$tmp/lessons.pot")
fi
sed -i 's/charset=CHARSET/charset=UTF-8/' "$tmp/code.pot"
# The header's date changes on every run; a fixed one keeps the file still.
msgcat --use-first "${parts[@]}" | sed 's/^"POT-Creation-Date: .*\\n"$/"POT-Creation-Date: 2026-12-15 00:00+0000\\n"/' >"$out"
echo "Wrote $out ($(grep -c '^msgid ' "$out") texts, the header included)"
