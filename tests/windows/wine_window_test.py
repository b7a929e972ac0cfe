#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the Windows game under wine with real key presses and checks, word
for word, what it would have said.

Usage (inside with-x.sh and wine-gui-run.sh, which give it a display, a
window manager and a wine prefix of its own):
  wine_window_test.py WINE_RUN GAME_EXE [es]

With "es", the game runs in Spanish and the test goes as far as the new
board's first words, which must come from the Spanish catalog beside the
program.

WINE_RUN is the suite's wine runner; GAME_EXE is the test build of the game
(game_speech_log.cpp), which writes its speech to a file. Every wait is
bounded and names what it waited for.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

TITLE = "Numora. By Orvane."
# Starting wine's desktop and the game's window on a loaded machine.
START_SECONDS = 60
STEP_SECONDS = 15
# Wine takes the keyboard a moment after the window manager has made its
# window the active one; keys sent in between go to the window before.
SETTLE_SECONDS = 1.0

# What the player hears, key by key, on the test build's puzzle: entry
# squares 2 2, 3 2, 2 3 and 3 3 (columns first, counted from 1), across sums
# 4 and 6 at 1 2 and 1 3, down sums 3 and 7 at 2 1 and 3 1. The cursor
# starts in the top left corner, and the board says what the game is, then
# where the cursor is.
START_LINES = ["5x5, Medium.", "1 1: blank"]
# A first start (no settings yet) points at the lessons, on the second row.
WELCOME = "New to cross sums? Learn to Play is the second row."
STEPS = [
    # key presses, the lines they add
    (["Right"], ["2 1: Vertical sum, 3"]),
    (["Down"], ["2 2, entry square: 0"]),
    (["1"], ["one"]),
    (["Right"], ["3 2, entry square: 0"]),
    (["Left"], ["2 2, entry square: 1"]),
    (["Left"], ["1 2: Horizontal sum, 4"]),
    (["Left"], ["Edge."]),  # sounds are off in the test build
    # Brief: what is in the square, no place; P gives the place.
    (["v"], ["Verbosity: Brief."]),
    (["Right"], ["1"]),
    (["p"], ["2 2"]),
    (["v"], ["Verbosity: Detailed."]),
    (["Left"], ["1 2: Horizontal sum, 4"]),
    (["v"], ["Verbosity: Normal."]),
]
# The game is started as though a screen reader runs: the voice is its.
OPTIONS_STEPS = [
    (["Right"], ["Verbosity: Detailed."]),
    (["Down", "Right"], ["Speech rate: Set in your screen reader."]),
    (["Down", "Down", "Down", "Down", "Left"], ["Sounds: Off."]),
]


# The same first words in Spanish.
SPANISH = {
    "title": "Numora. De Orvane.",
    "welcome": "¿Es tu primera vez con las sumas cruzadas? Aprende a jugar es la segunda opción.",
    "start": ["5 por 5, Medio.", "1 1: casilla negra"],
}


class Failed(Exception):
    pass


def log(msg):
    print(f"[{time.monotonic() - START:6.2f}s] {msg}", flush=True)


START = time.monotonic()


def wait_for(what, check, seconds=STEP_SECONDS):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = check()
        if value:
            return value
        time.sleep(0.1)
    raise Failed(f"waited {seconds} s for {what}")


def xdotool(*args):
    r = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=10)
    return r.stdout.strip() if r.returncode == 0 else ""


def active_window():
    return xdotool("getactivewindow")


def window_name(win):
    return xdotool("getwindowname", win) if win else ""


def press(*keys):
    for k in keys:
        if subprocess.run(["xdotool", "key", k], timeout=10).returncode != 0:
            raise Failed(f"xdotool could not press {k}")
        time.sleep(0.15)


class Speech:
    def __init__(self, path):
        self.path = path

    def lines(self):
        try:
            with open(self.path, encoding="utf-8") as f:
                return [line.rstrip("\n") for line in f]
        except OSError:
            return []

    def wait_count(self, n, what):
        return wait_for(f"{what} (speech so far: {self.lines()})", lambda: len(self.lines()) >= n and self.lines())


def main():
    global TITLE
    wine_run, game = sys.argv[1], sys.argv[2]
    spanish = sys.argv[3:] == ["es"]
    if spanish:
        TITLE = SPANISH["title"]
    tmp = tempfile.mkdtemp(prefix="numora-wine-gui-")
    game_proc = None
    try:
        speech = Speech(os.path.join(tmp, "speech.txt"))
        appdata = os.path.join(tmp, "appdata")
        os.makedirs(appdata)
        out = open(os.path.join(tmp, "game-output.txt"), "w")
        game_proc = subprocess.Popen([wine_run, game, speech.path, appdata] + sys.argv[3:], cwd=tmp,
                                     stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
        main_win = wait_for(f"the game's window '{TITLE}'",
                            lambda: window_name(active_window()) == TITLE and active_window(), START_SECONDS)
        log("main menu shown")
        time.sleep(SETTLE_SECONDS)

        # A first start: the cursor on "Learn to Play."; Home reaches "New Game.",
        # the first row, whose size dialog opens over the window.
        press("Home", "Return")
        wait_for("the size dialog", lambda: (w := active_window()) and w != main_win and w)
        log("size dialog shown")
        time.sleep(SETTLE_SECONDS)
        # 5x5 is the first size; Tab reaches "Go!", Space presses it.
        press("Tab", "space")
        expected = [SPANISH["welcome"]] + SPANISH["start"] if spanish else [WELCOME] + START_LINES
        got = speech.wait_count(len(expected), "the board to say where the cursor is after Go!")
        if got != expected:
            raise Failed(f"after Go!: heard {got}, expected {expected}")
        if spanish:
            log(f"PASSED: heard in Spanish {got}")
            return 0
        wait_for("the board's window to have the keyboard", lambda: window_name(active_window()) == TITLE)
        log(f"board shown: {START_LINES}")
        time.sleep(SETTLE_SECONDS)
        for keys, said in STEPS:
            press(*keys)
            expected += said
            got = speech.wait_count(len(expected), f"{' '.join(keys)} to speak")
            if got != expected:
                raise Failed(f"after {' '.join(keys)}: heard {got}, expected {expected}")
            log(f"{' '.join(keys)}: {said}")

        # Escape keeps the game for later: the main menu comes back with
        # "Resume Game." on top, and the game is in the player's APPDATA.
        press("Escape")
        saved = os.path.join(appdata, "Numora", "current.numora")
        wait_for(f"the autosave at {saved}", lambda: os.path.isfile(saved))
        with open(saved, encoding="utf-8") as f:
            kept = json.load(f)
        if kept["board"][1][1] != 1 or kept["size"] != [5, 5] or kept.get("cursor") != [0, 1]:
            raise Failed(f"the autosave does not hold the game played and where it was left: {kept}")
        log("autosave written under APPDATA\\Numora, with the digit and the cursor's place")
        time.sleep(SETTLE_SECONDS)

        # Options, the row before "Exit.": its changes said, and kept under
        # APPDATA on leaving.
        press("End", "Up", "Return")
        time.sleep(SETTLE_SECONDS)
        for keys, said in OPTIONS_STEPS:
            press(*keys)
            expected += said
            got = speech.wait_count(len(expected), f"{' '.join(keys)} in Options to speak")
            if got != expected:
                raise Failed(f"in Options, after {' '.join(keys)}: heard {got}, expected {expected}")
            log(f"Options, {' '.join(keys)}: {said}")
        press("Escape")
        settings_file = os.path.join(appdata, "Numora", "settings.json")

        # Written at the first start already: read until it holds the choices.
        def chosen():
            try:
                with open(settings_file, encoding="utf-8") as f:
                    kept = json.load(f)
            except (OSError, ValueError):
                return None
            return kept.get("verbosity") == "detailed" and kept.get("sounds") is False and "speech_rate" not in kept

        wait_for(f"the settings at {settings_file} to hold what was chosen", chosen)
        log("settings written under APPDATA\\Numora")
        time.sleep(SETTLE_SECONDS)
        # Resume, New Game, Learn to Play, Daily Puzzle, Load Game, Statistics, Options, Exit: End reaches "Exit.",
        # Enter ends the game.
        press("End", "Return")
        wait_for("the game to exit after \"Exit.\"", lambda: game_proc.poll() is not None)
        if game_proc.returncode != 0:
            raise Failed(f"the game exited with status {game_proc.returncode}")
        if speech.lines() != expected:
            raise Failed(f"heard {speech.lines()}, expected {expected}")
        log("PASSED")
        return 0
    except Failed as e:
        log(f"FAILED: {e}")
        try:
            with open(os.path.join(tmp, "game-output.txt")) as f:
                tail = f.read()[-2000:]
            if tail:
                print("game output:\n" + tail, flush=True)
        except OSError:
            pass
        return 1
    finally:
        if game_proc and game_proc.poll() is None:
            game_proc.kill()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
