#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/lesson_strings.py gives every text a lesson file says, once, with
its file and its note, in a form msgfmt takes.

Usage: lesson_strings_test.py SOURCE_DIR"""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def main(root):
    script = os.path.join(root, "scripts", "lesson_strings.py")
    with tempfile.TemporaryDirectory() as tmp:
        folder = os.path.join(tmp, "lessons")
        os.makedirs(folder)
        lesson = {"title": "A \"quoted\" title.", "note": "For the whole lesson.",
                  "board": [], "steps": [{"say": "Press A.", "keys": ["A"], "nudge": "Press A.",
                                          "note": "A is the key."},
                                         {"say": "Then B.", "keys": "any"}],
                  "done": "Done."}
        with open(os.path.join(folder, "01-test.json"), "w", encoding="utf-8") as f:
            json.dump(lesson, f, indent=2)
        out = subprocess.run([sys.executable, script, folder], capture_output=True, text=True, check=True).stdout
        failures = []
        for msgid in ('"A \\"quoted\\" title."', '"Press A."', '"Then B."', '"Done."'):
            if out.count(f"msgid {msgid}\n") != 1:
                failures.append(f"msgid {msgid} not there once")
        if "#. TRANSLATORS: For the whole lesson.\n#. TRANSLATORS: A is the key.\n#: " not in out:
            failures.append("the step's notes are missing")
        if "#: " + os.path.relpath(os.path.join(folder, "01-test.json"), root) not in out:
            failures.append("no reference to the file")
        # The shipped lessons, whole, as msgfmt reads a catalogue.
        shipped = subprocess.run([sys.executable, script], capture_output=True, text=True, check=True).stdout
        for name in sorted(os.listdir(os.path.join(root, "data", "lessons"))):
            with open(os.path.join(root, "data", "lessons", name), encoding="utf-8") as f:
                title = json.load(f)["title"]
            if f"msgid {json.dumps(title)}\n" not in shipped:
                failures.append(f"{name}: its title is not in the output")
        if shutil.which("msgfmt"):
            pot = os.path.join(tmp, "lessons.po")
            with open(pot, "w", encoding="utf-8") as f:
                f.write('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n' + shipped)
            r = subprocess.run(["msgfmt", "-o", os.devnull, pot], capture_output=True, text=True)
            if r.returncode != 0:
                failures.append("msgfmt refused it: " + r.stderr)
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(os.path.abspath(sys.argv[1])))
