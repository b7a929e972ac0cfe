#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game with "Speech: Screen reader.", as a braille reader plays it with
Orca: every announcement reaches Orca's braille and is heard once, in Orca's
voice; and when Orca is missing, the game's own voice says it instead.

Usage: orca_braille_test.py GAME SPEECHD_SCRIPT OUT_DIR

Two scenarios, chosen by E2E_SCENARIO:
  braille (default)  Orca runs with its braille monitor (`-e braille-monitor`)
                     and its debug file, where it logs each braille line it
                     shows as `BRAILLE LINE:  '...'`. Moves, A, P twice, H, a
                     number that is no digit (its warning), the last digit and
                     the completion box, a lesson step and an Options row.
  missing            Orca is not there when the game starts, is started after
                     it, killed mid-game, and started again with its settings
                     file missing, not JSON, and with braille off: every key's
                     words are heard once, never lost.

Runs on the private desktop of orca_game_test.py (its Stack, speech server
and helpers); OUT_DIR keeps the transcript and the logs.
"""
import collections
import json
import os
import re
import shutil
import signal
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import orca_game_test as og  # noqa: E402
from orca_game_test import Failed, game, game_re, key, log, orca  # noqa: E402

# Orca starts up to four times in the second scenario, each in seconds.
og.BUDGET_SECONDS = 180
MISSING = "Orca is not running: the game speaks in its own voice until Orca starts."
SAVE = os.path.join(HERE, "..", "data", "saves", "one-square-left.numora")
BRAILLE_LINE = re.compile(r"BRAILLE LINE:  '(.*)'$")


class Braille:
    """Orca's braille as its debug file logs it, one shown line each."""

    def __init__(self, stack, path):
        self.stack = stack
        self.path = path

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return [m.group(1) for m in map(BRAILLE_LINE.search, f.read().split("\n")[:-1]) if m]
        except FileNotFoundError:
            return []

    def shows(self, text, why):
        """Waits until text has been a braille line of its own (Orca's flash
        of a message) since the start."""
        try:
            self.stack.wait_until(f'waited for the braille line "{text}" ({why})',
                                  lambda: text in self.lines())
        except Failed as e:
            raise Failed(f"{e}\n  the braille lines so far: {self.lines()[-12:]}") from None


class Heard:
    """Counts what the game said, to check at the end that each of its
    announcements was heard as often as a key asked for it: once per key,
    never twice (Orca and the game's own voice both), never lost."""

    def __init__(self, speech):
        self.speech = speech
        self.expected = collections.Counter()

    def once(self, *expects):
        """Each expectation heard after the previous step; the text heard
        counts as asked for once more."""
        found = self.speech.hear(*expects)
        found = found if len(expects) > 1 else [found]
        texts = [m if isinstance(m, str) else m.group(0) for m in found]
        for t in texts:
            self.expected[t] += 1
        return texts if len(texts) > 1 else texts[0]

    def check(self):
        time.sleep(1.0)  # a second voice would be on its way by now
        lines = collections.Counter(self.speech.lines())
        wrong = [f'"{t}" {lines[t]} times, asked for {n}' for t, n in self.expected.items() if lines[t] != n]
        if wrong:
            raise Failed("heard other than once per key: " + "; ".join(wrong))
        log(f"each of {len(self.expected)} announcements heard as often as asked for")


def write_settings(env, settings):
    folder = os.path.join(env["XDG_CONFIG_HOME"], "numora")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "settings.json"), "w") as f:
        json.dump(settings, f)


def keep_game(env):
    """The game one square from its end, as "Resume Game." finds it."""
    folder = os.path.join(env["XDG_DATA_HOME"], "numora")
    os.makedirs(folder, exist_ok=True)
    shutil.copyfile(SAVE, os.path.join(folder, "current.numora"))


def through_orca(heard, braille, expect, why):
    """The words heard once, and shown whole on Orca's braille."""
    text = heard.once(expect)
    braille.shows(text, why)
    return text


def run_braille(stack, tmp, game_exe, speechd_script, speech_dir, spoken):
    env, speech = og.start_desktop(stack, tmp, speechd_script, speech_dir, spoken)
    prefs = os.path.join(tmp, "orca-prefs")
    og.write_orca_prefs(prefs)
    debug = os.path.join(tmp, "logs", "orca-debug.log")
    og.start_orca(stack, env, speech, prefs, ["-e", "braille-monitor", "--debug-file", debug])
    write_settings(env, {"speech": "screen_reader"})
    keep_game(env)
    og.start_game(stack, tmp, game_exe, env)
    braille = Braille(stack, debug)
    heard = Heard(speech)
    hear = speech.hear

    def said(text, why):
        return through_orca(heard, braille, game(text, why), why)

    def said_re(regex, why):
        return through_orca(heard, braille, game_re(regex, why), why)

    hear(orca("Resume Game.", "Orca to read the main menu"))
    key("Return")
    said("4x4. 3 3, entry square: 0", "the resumed game's size and square, as one text")
    key("Left")
    said("2 3, entry square: 2", "a move")
    key("a")
    said_re(r"Across 3 in 2: .*", "A")
    for _ in range(2):
        key("p")
        said("2 3", "P, each time")
    key("h")
    said_re(r"3 3, entry square: 0\. .+", "H: the square of the hint, and why, as one text")
    # Words said once a dialog has closed: the square again, and a warning.
    key("Return")
    hear(orca("Enter the number you wish to place.", "Orca to read the number dialog"))
    og.type_text("12")
    key("Return")
    said("3 3, entry square: 12. Across adds up to 14.", "the square and the warning after the dialog")
    key("BackSpace")
    said("cleared.", "Backspace")
    # The last digit: the completion box, read by Orca, then the time. Orca
    # cuts off what it says when a window comes up, so the digit's word is
    # said once the box is read.
    key("1")
    hear(game("one", "a digit"),
         orca("You completed the board! What a genius!", "Orca to read the completion box"))
    heard.expected["one"] += 1
    braille.shows("one", "a digit")
    key("Return")
    solved, _ = hear(game_re(r"Solved in .*", "the completion line after the box"),
                     orca("New Game.", "the main menu after the completion box"))
    heard.expected[solved.group(0)] += 1
    braille.shows(solved.group(0), "the completion line")

    # A lesson step.
    key("Down")
    hear(orca("Learn to Play."))
    key("Return")
    hear(orca("1. The board.", "Orca to read the Lessons list"))
    key("Return")
    said_re(r"Lesson 1: The board\. 1 1: blank\. This lesson shows you around the board\. .*",
            "the lesson's title, square and first step, as one text")
    key("Right")
    said("2 1: Vertical sum, 4. You hear the column first, then the row. This is a clue square. Vertical sum "
         "means its number is for the squares below it. Press the Down arrow to step below the clue.",
         "a lesson step: the key's answer and what it was, as one text")

    # An Options row.
    key("Escape")
    hear(orca("1. The board.", "Escape to leave the lesson"))
    key("Escape")
    hear(orca("Learn to Play."))
    for row in ("Daily Puzzle.", "Load Game.", "Statistics.", "Options."):
        key("Down")
        hear(orca(row))
    key("Return")
    hear(orca("Verbosity: Normal.", "Orca to read the Options list"))
    key("Right")
    said("Verbosity: Detailed.", "Right on an Options row")
    key("Down")
    hear(orca("Speech: Screen reader.", "Orca to read the Speech row"))
    heard.check()
    stack.unwatch("the game")


def start_orca_maybe(stack, env, speech, prefs, name):
    """Orca with prefs, which it may refuse to start with: returns whether
    it said it is on."""
    mark = speech.mark()
    p = stack.start("Orca", [og.SYSTEM_PYTHON, os.path.join(HERE, "run-orca.py"), prefs], env, name)

    def up():
        lines = speech.lines()[mark:]
        if any("Screen reader on." in line for line in lines):
            return "on"
        return "ended" if p.poll() is not None else None
    got = stack.wait_until(f"Orca ({name}) neither spoke nor ended", up)
    speech.pos = max(speech.pos, len(speech.lines()))
    log(f"Orca with {name}: {got}")
    return p, got == "on"


def run_missing(stack, tmp, game_exe, speechd_script, speech_dir, spoken):
    env, speech = og.start_desktop(stack, tmp, speechd_script, speech_dir, spoken)
    write_settings(env, {"speech": "screen_reader"})
    keep_game(env)
    og.start_game(stack, tmp, game_exe, env)
    heard = Heard(speech)
    logs = os.path.join(tmp, "logs")

    # No Orca: the game's own voice, and once why.
    time.sleep(1)  # the window settles; no screen reader reads the menu
    key("Return")
    heard.once(game(MISSING, "the game to say once why its own voice speaks"),
               game("4x4. 3 3, entry square: 0", "the resumed game in the game's own voice"))
    key("Left")
    heard.once(game("2 3, entry square: 2", "a move in the game's own voice, without why again"))

    # Orca started after the game: the words go to it from the next key.
    prefs = os.path.join(tmp, "orca-prefs")
    og.write_orca_prefs(prefs)
    debug = os.path.join(logs, "orca-debug.log")
    orca_p = og.start_orca(stack, env, speech, prefs, ["-e", "braille-monitor", "--debug-file", debug],
                           log_name="orca-late.log")
    braille = Braille(stack, debug)
    key("Right")
    through_orca(heard, braille, game("3 3, entry square: 0", "a move, through Orca started late"),
                 "a move, through Orca started late")

    # Orca killed mid-game: the game's own voice from the next key.
    stack.unwatch("Orca")
    os.kill(orca_p.pid, signal.SIGKILL)
    orca_p.wait()
    log("Orca killed")
    key("Left")
    heard.once(game(MISSING, "the game to say why once Orca is gone"),
               game("2 3, entry square: 2", "a move after Orca was killed"))

    # Orca with its settings file missing, not JSON, and with braille off:
    # each key's words heard once, by Orca or in the game's own voice.
    cases = [("settings-missing", None),
             ("settings-not-json", "{ this is not JSON"),
             ("braille-off", "prefs")]
    for name, content in cases:
        folder = os.path.join(tmp, f"orca-{name}")
        if content == "prefs":
            og.write_orca_prefs(folder)  # enableBraille false, no monitor
        else:
            os.makedirs(folder)
            if content is not None:
                with open(os.path.join(folder, "user-settings.conf"), "w") as f:
                    f.write(content)
        p, on = start_orca_maybe(stack, env, speech, folder, f"orca-{name}.log")
        mark = speech.mark()
        key("p")
        heard.once(game("2 3", f"P with Orca's {name}"))
        if not on:
            # Said already when the last Orca went, unless this one was
            # seen for a moment before it ended.
            heard.expected[MISSING] += speech.lines()[mark:].count(MISSING)
        if p.poll() is None:
            os.kill(p.pid, signal.SIGKILL)
            p.wait()
            # Gone: the next case starts from a game that knows it.
            key("p")
            heard.once(game(MISSING, "why, once Orca is gone"), game("2 3", "P once Orca is gone"))
    heard.check()
    stack.unwatch("the game")


def main():
    scenario = run_missing if os.environ.get("E2E_SCENARIO") == "missing" else run_braille
    if len(sys.argv) >= 2 and sys.argv[1] == "--inner":
        _, _, tmp, game_exe, speechd_script, out_dir = sys.argv
        # P twice is said twice, by design.
        return og.inner(tmp, game_exe, speechd_script, out_dir, scenario=scenario, game_repeats_allowed=True)
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    game_exe, speechd_script, out_dir = (os.path.abspath(a) for a in sys.argv[1:])
    return og.outer(game_exe, speechd_script, out_dir, script=__file__)


if __name__ == "__main__":
    sys.exit(main())
