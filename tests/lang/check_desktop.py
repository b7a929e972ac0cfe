#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop entry and the metainfo the game installs speak every language.

The built files (msgfmt --desktop / --xml from the catalogs) carry each
language of po/LINGUAS: the entry's GenericName, Comment and Keywords, and the
metainfo's summary, every paragraph and keyword, none left in English. The
Debian package's description counts the levels the game offers.
Usage: check_desktop.py DESKTOP METAINFO SOURCE_DIR
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main():
    desktop, metainfo, src = sys.argv[1:4]
    problems = []
    langs = [l.strip() for l in open(os.path.join(src, "po", "LINGUAS"), encoding="utf-8")
             if l.strip() and not l.startswith("#")]

    entry = {}
    for line in open(desktop, encoding="utf-8"):
        m = re.match(r"([A-Za-z]+)(?:\[([^]]+)\])?=(.*)", line.rstrip("\n"))
        if m:
            entry[(m.group(1), m.group(2))] = m.group(3)
    for key in ("GenericName", "Comment", "Keywords"):
        for lang in langs:
            said = entry.get((key, lang))
            if not said:
                problems.append(f"{desktop}: no {key}[{lang}]")
            elif said == entry.get((key, None)):
                problems.append(f"{desktop}: {key}[{lang}] is the English")
        if (key, None) not in entry:
            problems.append(f"{desktop}: no {key}")

    root = ET.parse(metainfo).getroot()
    for path in ("summary", "description/p", "keywords/keyword", "releases/release/description/p"):
        english = [e for e in root.findall(path) if LANG not in e.attrib]
        if not english:
            problems.append(f"{metainfo}: no {path}")
        for lang in langs:
            said = [e for e in root.findall(path) if e.attrib.get(LANG) == lang]
            if len(said) != len(english):
                problems.append(f"{metainfo}: {len(said)} {path} in {lang}, {len(english)} in English")
    for e in root.iter():
        if e.attrib.get(LANG) and e.text and re.search(r"\d+x\d+", e.text):
            problems.append(f"{metainfo}: {e.attrib[LANG]} says a size with an 'x': {e.text!r}")

    control = open(os.path.join(src, "debian", "control"), encoding="utf-8").read()
    levels = "four"  # Easy, Medium, Hard and Expert: the Difficulty list
    if not re.search(r"\b%s levels\b" % levels, control):
        problems.append(f"debian/control: the description should say the game's {levels} levels")

    for p in problems:
        print("FAIL:", p)
    print(f"{len(problems)} faults; {len(langs)} languages")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
