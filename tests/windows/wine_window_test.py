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
import sys
import tempfile
import time

# The start-up every wine window test shares, imported without leaving
# compiled files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wine_game import (SETTLE_SECONDS, TITLE, Failed, Game, active_window, log, output_tail,  # noqa: E402
                       press, wait_for, window_name)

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
    # Where the words go is not the player's to pick here: the screen reader.
    (["Down", "Right"], ["Speech: Screen reader."]),
    (["Down", "Right"], ["Speech rate: Set in your screen reader."]),
    (["Down", "Down", "Down", "Down", "Left"], ["Sounds: Off."]),
]


# The same first words in Spanish.
SPANISH = {
    "title": "Numora. De Orvane.",
    "welcome": "¿Es tu primera vez con las sumas cruzadas? Aprende a jugar es la segunda opción.",
    "start": ["5 por 5, Medio.", "1 1: casilla negra"],
}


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
    wine_run, game = sys.argv[1], sys.argv[2]
    spanish = sys.argv[3:] == ["es"]
    title = SPANISH["title"] if spanish else TITLE
    tmp = tempfile.mkdtemp(prefix="numora-wine-gui-")
    played = None
    try:
        speech = Speech(os.path.join(tmp, "speech.txt"))
        appdata = os.path.join(tmp, "appdata")
        os.makedirs(appdata)
        played = Game(wine_run, [game, speech.path, appdata] + sys.argv[3:], tmp, title)
        played.start()
        played.new_game()
        expected = [SPANISH["welcome"]] + SPANISH["start"] if spanish else [WELCOME] + START_LINES
        got = speech.wait_count(len(expected), "the board to say where the cursor is after Go!")
        if got != expected:
            raise Failed(f"after Go!: heard {got}, expected {expected}")
        if spanish:
            log(f"PASSED: heard in Spanish {got}")
            return 0
        wait_for("the board's window to have the keyboard", lambda: window_name(active_window()) == title)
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
        played.exit()
        if speech.lines() != expected:
            raise Failed(f"heard {speech.lines()}, expected {expected}")
        log("PASSED")
        return 0
    except Failed as e:
        log(f"FAILED: {e}")
        tail = output_tail(tmp)
        if tail:
            print("game output:\n" + tail, flush=True)
        return 1
    finally:
        if played:
            played.stop()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
