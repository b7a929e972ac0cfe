#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A pseudo-language made from the template: every text wrapped in ⟦ ⟧, its
# places kept. Heard through it, a word outside the brackets is one that
# never went through the catalog.
# Usage: make-pseudo.sh TEMPLATE.pot OUTPUT.mo
set -euo pipefail
# The catalogs are UTF-8 whatever the machine speaks.
export LC_ALL=C.UTF-8
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sed 's/^"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n"$/"Plural-Forms: nplurals=2; plural=(n != 1);\\n"/' "$1" >"$tmp/in.pot"
msgen --no-wrap "$tmp/in.pot" -o "$tmp/en.po"
msgfilter --keep-header --no-wrap -i "$tmp/en.po" -o "$tmp/pseudo.po" \
  python3 -c 'import sys; sys.stdout.write("\u27e6" + sys.stdin.read() + "\u27e7")'
mkdir -p "$(dirname "$2")"
msgfmt -o "$2" "$tmp/pseudo.po"
