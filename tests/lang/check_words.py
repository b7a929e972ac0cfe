#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The catalogs' words, as a player of each language hears them.

Every text in a catalog is heard: the game speaks it, or the screen reader
reads it from the screen (F1's rows, the lists, the window's title). So every
translation is checked as speech, with what espeak-ng, the voice behind
speech-dispatcher, does with it:

- a count goes through the plural forms (the template's texts with a count
  are plural entries);
- no key abbreviation the voice spells out letter by letter ("Strg", "Ctrl"
  in Spanish and Portuguese, "Entf", "Suppr", "Esc");
- no "10x10" ("diez equis diez"): each language's "10 por 10";
- no "!" inside a sentence, which the voice takes for its end;
- a run says what its count counts ("20 in 3 squares", not "20 in 3");
- squares named in a sentence take their noun ("las casillas 3 4 y 3 5");
- in Spanish, French and Portuguese the sentences give a run, row or column
  its article ("el {run}", "del {run}", "la fila 4"), since the run's name has
  none; in German the run is the subject, never after a preposition, as its
  name carries "der";
- a key letter that opens a clause is named as a key where the letter alone
  sounds like a word ("La tecla A te habla", not "A te habla");
- one register and one word for one thing per language, and none of the
  faults already found and mended.

Usage: check_words.py SOURCE_DIR
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_catalogs import entries  # noqa: E402

COUNT_PLACES = ("{count}", "{n}", "{more}", "{length}", "{solved}", "{done}", "{times}")

# Abbreviations espeak-ng reads letter by letter (or as a wrong word) in each
# language: "ce te erre ele", "S T R G", "esk", "süpr".
SPELLED_KEYS = {
    "es": [r"\bCtrl\b", r"\bSupr\b", r"\bEsc\b"],
    "de": [r"\bStrg\b", r"\bEntf\b", r"\bEsc\b"],
    "fr": [r"\bSuppr\b", r"\bEsc\b"],
    "pt_BR": [r"\bCtrl\b", r"\bDel\b", r"\bEsc\b"],
}
SQUARE_NOUN = {"es": r"casillas?", "de": r"Feld(?:ern)?", "fr": r"cases?", "pt_BR": r"casas?"}
SQUARES_NOUN = {"es": r"casillas", "de": r"Feldern|Felder", "fr": r"cases", "pt_BR": r"casas"}
ONE_SQUARE_NOUN = {"es": r"casilla", "de": r"Feld", "fr": r"case", "pt_BR": r"casa"}
RUN_ARTICLE = {"es": r"(?:el|del|al)", "fr": r"(?:le|du|au)", "pt_BR": r"(?:a|da|na)"}
LINES_ARTICLE = {"es": r"(?:la|las)", "fr": r"(?:la|les|des)", "pt_BR": r"(?:pela|pelas|da|das|na|nas)"}
GERMAN_PREPOSITIONS = r"\b(?:von|vom|im|in|mit|für|zu|zum|zur|beim|bei|aus|an|am|auf|durch|über|unter|gegen)"
KEY_WORD = {"es": r"teclas?", "fr": r"touches?", "pt_BR": r"teclas?"}
# The game's letter keys, where the English opens a clause with one and its
# verb ("A tells", "A and D read"; "A clue" is no key).
KEY_LETTER = re.compile(r"(?:^|[.:!?,] |(?<!Control )(?<!Alt )\band )([ACDHKMNPTV])"
                        r"(?: and ([ACDHKMNPTV]) [a-z]+| [a-z]+s)\b")
REGISTER = {
    "es": r"\b(?:usted|Pulse|Presione|Escriba)\b",
    "de": r"\b(?:Sie|Ihr|Ihre|Ihren|Drücken)\b",
    "fr": r"\b(?:tu|ton|ta|tes|appuie|tape)\b",
    "pt_BR": r"\b(?:tu|teu|tua)\b",
}
# One word for one thing, and one variety (Spain's Spanish): "clave" is a
# key (the clue square is "casilla de suma", "pista" the hint).
WORDS = {
    "es": [r"\bclaves?\b", r"\bpromedio\b", r"\bPresiona\b", r"\bencontraste\b"],
    "de": [],
    "fr": [],
    "pt_BR": [],
}
# Faults found before, by a player's ear: they stay mended.
MENDED = {
    "es": ["casilla clave", "Otra clave", "Colores:", "M hace lo mismo", "¡La encontraste!"],
    "de": ["M macht dasselbe", "Waagerecht {sum}", "Senkrecht {sum}"],
    "fr": ["Ceci est", "de plus", "horizontal 21 et vertical 20"],
    "pt_BR": ["Cores:", "Verbosidade", "Detalhada", "empaca", "sem série de dias seguidos", "Ouvindo"],
}


def sentences(text):
    return re.split(r"(?<=[.!?])\s+", text)


def check_language(lang, catalog, problems):
    def fault(key, what, text):
        problems.append(f"{lang}: {key[1]!r}: {what}: {text!r}")

    for key, e in catalog.items():
        english = e["id"]
        for text in e.get("strs") or []:
            for pattern in SPELLED_KEYS.get(lang, []):
                if re.search(pattern, text):
                    fault(key, "a key abbreviation the voice spells out", text)
            if "{side}x{side}" in text or re.search(r"\d+x\d+", text):
                fault(key, "a size said as 'x' (the voice reads the letter)", text)
            if re.search(r"!\s+[a-zà-öø-ÿ]", text):
                fault(key, "'!' inside a sentence ends it when spoken", text)
            for found in re.finditer(r"\{length\}(?!\s+(?:%s)\b)" % SQUARE_NOUN[lang], text):
                fault(key, "a run's length without its noun ('20 in 3')", text)
            if "{squares} of {run}" in english and not re.search(
                    r"\b(?:%s) \{squares\}" % SQUARES_NOUN[lang], text):
                fault(key, "squares named without their noun", text)
            if "{square}" in english and re.search(r"\{why\}|\{run\}|\{sums\}", english) and not re.search(
                    r"\b(?:%s) \{square\}" % ONE_SQUARE_NOUN[lang], text):
                fault(key, "a square named without its noun", text)
            if lang in RUN_ARTICLE and "{run}" in english and not english.startswith("{run}:"):
                for found in re.finditer(r"(\S+\s+)?\{run\}", text):
                    if not re.fullmatch(r"%s\s+" % RUN_ARTICLE[lang], found.group(1) or ""):
                        fault(key, "a run with no article before it", text)
            if lang == "de" and re.search(GERMAN_PREPOSITIONS + r" \{run\}", text):
                fault(key, "a run after a preposition (its name carries 'der')", text)
            if lang in LINES_ARTICLE:
                for found in re.finditer(r"(\S+\s+)?\{lines\}", text):
                    if not re.fullmatch(r"%s\s+" % LINES_ARTICLE[lang], found.group(1) or ""):
                        fault(key, "a row or column with no article before it", text)
            if lang in KEY_WORD:
                for m in KEY_LETTER.finditer(english):
                    for letter in filter(None, m.groups()):
                        if not re.search(r"\b%s (?:\w+ (?:y|e|et) )?%s\b" % (KEY_WORD[lang], letter), text):
                            fault(key, f"the key {letter} opens a clause without being named a key", text)
            if re.search(REGISTER[lang], text):
                fault(key, "a word of the other register", text)
            for pattern in WORDS[lang]:
                if re.search(pattern, text):
                    fault(key, f"a word this catalog uses for something else, or another variety ({pattern})", text)
            for old in MENDED[lang]:
                if old in text:
                    fault(key, f"a fault mended before ({old!r})", text)


def main():
    src = sys.argv[1]
    po = os.path.join(src, "po")
    problems = []
    for key, e in entries(os.path.join(po, "numora.pot")).items():
        if any(p in e["id"] for p in COUNT_PLACES) and "plural" not in e:
            problems.append(f"template: {key[1]!r} has a count but no plural forms: use trn()")
    langs = [l.strip() for l in open(os.path.join(po, "LINGUAS"), encoding="utf-8")
             if l.strip() and not l.startswith("#")]
    for lang in langs:
        if lang not in SQUARE_NOUN:
            problems.append(f"{lang}: check_words.py knows nothing of this language yet")
            continue
        check_language(lang, entries(os.path.join(po, lang + ".po")), problems)
    for p in problems:
        print("FAIL:", p)
    print(f"{len(problems)} faults in {len(langs)} catalogs")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
