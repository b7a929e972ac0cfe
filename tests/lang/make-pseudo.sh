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
# One pass over the file, not msgfilter: that starts its filter once for
# every text, minutes of a build for a few hundred texts. Each translation
# (msgstr or msgstr[N], with the quoted lines that continue it) gets the
# opening bracket inside its first quotes and the closing one inside its
# last; the header, the entry whose msgid is empty, is left as it is.
python3 - "$tmp/en.po" "$tmp/pseudo.po" <<'PY'
import sys

lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
out = []
msgid = None      # the quoted parts of the current msgid, while it is read
in_msgid = False
header = False
block = None      # indexes in out of the current translation's quoted lines


def close_block():
    global block
    if block and not header:
        first, last = block[0], block[-1]
        out[first] = out[first].replace('"', '"\u27e6', 1)
        out[last] = out[last][: out[last].rindex('"')] + '\u27e7"'
    block = None


for line in lines:
    if line.startswith('"'):
        if in_msgid:
            msgid.append(line)
        if block is not None:
            block.append(len(out))
        out.append(line)
        continue
    close_block()
    if line.startswith("msgid "):
        in_msgid, msgid = True, [line[len("msgid "):]]
    elif line.startswith("msgstr"):
        if in_msgid:
            header = all(part == '""' for part in msgid)
        in_msgid = False
        block = [len(out)]
    else:
        in_msgid = in_msgid and line.startswith("msgid_plural")
    out.append(line)
close_block()
open(sys.argv[2], "w", encoding="utf-8").write("\n".join(out))
PY
mkdir -p "$(dirname "$2")"
msgfmt -o "$2" "$tmp/pseudo.po"
