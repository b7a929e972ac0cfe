#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every shipped catalog is whole and safe to load.

For each language in po/LINGUAS: msgfmt --check passes, nothing is untranslated
or fuzzy, every text of the template is there, and each translation keeps the
{places} of its English (a lost place would drop a digit from a sentence).
The template itself must be what scripts/pot.sh makes from the sources now.
Usage: check_catalogs.py SOURCE_DIR
"""
import os
import re
import subprocess
import sys
import tempfile

PLACE = re.compile(r"\{[a-z_]+\}")


def unquote(s):
    return bytes(s[1:-1], "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def entries(path):
    """(context, msgid) -> {'id':, 'plural':, 'str': [..], 'fuzzy': bool}"""
    out, cur, field, fuzzy = {}, None, None, False

    def flush():
        if cur is not None and cur.get("id", "") != "" and not cur.get("obsolete"):
            out[(cur.get("ctx"), cur["id"])] = cur

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#~"):
                continue
            if line.startswith("#,"):
                fuzzy = "fuzzy" in line
                continue
            if line.startswith("#") or not line.strip():
                continue
            m = re.match(r'(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?) (".*")$', line)
            if m:
                key = m.group(1)
                if key in ("msgctxt",) or (key == "msgid" and (cur is None or "strs" in cur)):
                    flush()
                    cur = {"strs": None} if False else {}
                    cur["fuzzy"] = fuzzy
                    fuzzy = False
                if key == "msgctxt":
                    cur["ctx"] = unquote(m.group(3))
                    field = "ctx"
                elif key == "msgid":
                    cur["id"] = unquote(m.group(3))
                    field = "id"
                elif key == "msgid_plural":
                    cur["plural"] = unquote(m.group(3))
                    field = "plural"
                else:
                    cur.setdefault("strs", []).append(unquote(m.group(3)))
                    field = "strs"
                continue
            if line.startswith('"') and cur is not None:
                if field == "strs":
                    cur["strs"][-1] += unquote(line)
                else:
                    cur[field] += unquote(line)
    flush()
    return out


def main():
    src = sys.argv[1]
    po = os.path.join(src, "po")
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "numora.pot")
        subprocess.run(["bash", os.path.join(src, "scripts", "pot.sh"), fresh], check=True, cwd=src,
                       stdout=subprocess.DEVNULL)
        template = entries(os.path.join(po, "numora.pot"))
        made = entries(fresh)
        for key in sorted(set(made) - set(template), key=str):
            problems.append(f"po/numora.pot lacks {key!r}: run scripts/pot.sh")
        for key in sorted(set(template) - set(made), key=str):
            problems.append(f"po/numora.pot still has {key!r}, which no source says: run scripts/pot.sh")
    langs = [l.strip() for l in open(os.path.join(po, "LINGUAS"), encoding="utf-8")
             if l.strip() and not l.startswith("#")]
    for lang in langs:
        path = os.path.join(po, lang + ".po")
        r = subprocess.run(["msgfmt", "--check", "--statistics", "-o", os.devnull, path],
                           capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
        if r.returncode != 0:
            problems.append(f"{lang}: msgfmt --check failed:\n{r.stderr}")
        if "untranslated" in r.stderr or "fuzzy" in r.stderr:
            problems.append(f"{lang}: {r.stderr.strip()}")
        have = entries(path)
        for key, e in made.items():
            t = have.get(key)
            if t is None:
                problems.append(f"{lang}: no translation of {key!r}")
                continue
            if t["fuzzy"] or not t.get("strs") or not all(t["strs"]):
                problems.append(f"{lang}: {key!r} is fuzzy or empty")
                continue
            want = set(PLACE.findall(e["id"])) | set(PLACE.findall(e.get("plural", "")))
            for i, s in enumerate(t["strs"]):
                got = set(PLACE.findall(s))
                missing = want - got
                # A plural's one-form may say the number in words ("un error").
                if "plural" in e and i == 0:
                    missing -= {"{n}"}
                if missing or got - want:
                    problems.append(f"{lang}: {key!r} form {i}: places {sorted(got)}, English has {sorted(want)}")
        print(f"{lang}: {len(have)} texts; {r.stderr.strip()}")
    for p in problems:
        print("FAIL:", p)
    print(f"{len(made)} texts in the template, {len(langs)} languages")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
