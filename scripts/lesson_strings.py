#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints every text the player hears from the lesson files as a gettext POT
fragment (no header), for the catalogue maker to merge with what xgettext
finds in the code. The game looks each one up at run time with tr().

The texts are a lesson's "title", "done" and "done_silent", and each step's
"say", "say_silent", "nudge", "then" and "then_silent". A "note" beside them becomes a "#. TRANSLATORS:" comment: the
lesson's note for all of its texts, a step's for that step's.

Usage: lesson_strings.py [LESSONS_DIR] [-o OUTPUT]
LESSONS_DIR is data/lessons of this source tree unless given; references are
written relative to the source tree (data/lessons/01-board.json:3).
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
LESSON_KEYS = ("title", "done", "done_silent")
STEP_KEYS = ("say", "say_silent", "nudge", "then", "then_silent")


def po_quote(text):
    return '"' + (text.replace("\\", "\\\\").replace('"', '\\"')
                  .replace("\n", "\\n").replace("\t", "\\t")) + '"'


def line_of(source, text):
    """The line of the file where the text is written, or None."""
    at = source.find(json.dumps(text, ensure_ascii=False))
    return source.count("\n", 0, at) + 1 if at >= 0 else None


def texts_of(path):
    """(text, line, notes) for each text of one lesson file, in file order."""
    with open(path, encoding="utf-8") as f:
        source = f.read()
    lesson = json.loads(source)
    if not isinstance(lesson, dict):
        raise ValueError("a lesson is one object")
    out = []

    def take(obj, keys, notes):
        for key in keys:
            text = obj.get(key)
            if isinstance(text, str) and text:
                out.append((text, line_of(source, text), notes))

    lesson_notes = [lesson["note"]] if isinstance(lesson.get("note"), str) else []
    take(lesson, ("title",), lesson_notes)
    for step in lesson.get("steps", []):
        if isinstance(step, dict):
            step_notes = lesson_notes + ([step["note"]] if isinstance(step.get("note"), str) else [])
            take(step, STEP_KEYS, step_notes)
    take(lesson, ("done", "done_silent"), lesson_notes)
    return out


def main(argv):
    folder = os.path.join(ROOT, "data", "lessons")
    output = None
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "-o" and args:
            output = args.pop(0)
        elif a in ("-h", "--help"):
            print(__doc__)
            return 0
        else:
            folder = a
    entries = {}  # msgid -> (references, notes), in the order first met
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        path = os.path.join(folder, name)
        ref = os.path.relpath(path, ROOT).replace(os.sep, "/")
        try:
            found = texts_of(path)
        except (OSError, ValueError) as e:
            print(f"lesson_strings.py: {ref}: {e}", file=sys.stderr)
            return 1
        for text, line, notes in found:
            refs, kept_notes = entries.setdefault(text, ([], []))
            refs.append(f"{ref}:{line}" if line else ref)
            kept_notes.extend(n for n in notes if n not in kept_notes)
    lines = []
    for text, (refs, notes) in entries.items():
        lines += [f"#. TRANSLATORS: {n}" for n in notes]
        lines.append("#: " + " ".join(dict.fromkeys(refs)))
        lines.append(f"msgid {po_quote(text)}")
        lines.append('msgstr ""')
        lines.append("")
    text = "\n".join(lines)
    if output:
        with open(output, "w", encoding="utf-8") as f:
            f.write(text)
    else:
        sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
