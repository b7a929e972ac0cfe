#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How long a key takes to be heard: from the key press to the first text
the speech server begins to say, with "Speech: Game voice." and with
"Speech: Screen reader." (the words handed to Orca, which speaks them).
Prints both and their ratio; asserts nothing (the goal: the screen reader's
median at most 1.5 times the game voice's).

Usage: orca_speed_bench.py GAME SPEECHD_SCRIPT OUT_DIR [PRESSES]

The desktop, speech server and Orca are orca_game_test.py's, Orca without
its debug log (which slows it). Keys go straight to the X server through
XTest, timed from the moment the press is sent.
"""
import ctypes
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import orca_game_test as og  # noqa: E402
import orca_braille_test as ob  # noqa: E402
from orca_game_test import Failed, key, log, orca  # noqa: E402

og.BUDGET_SECONDS = 240
PRESSES = 30
# Each text is done with (and the speech server idle) before the next key.
QUIET_SECONDS = 0.4


class Keys:
    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise Failed(f"cannot open the display {display} for XTest")

    def press(self, name):
        """Sends the press and the release; returns when the press went."""
        code = self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        self.x11.XFlush(self.dpy)
        sent = time.monotonic()
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.x11.XFlush(self.dpy)
        return sent


def started(speech_dir):
    try:
        with open(os.path.join(speech_dir, "started.txt"), encoding="utf-8", errors="replace") as f:
            return f.read().count("\n")
    except FileNotFoundError:
        return 0


def quiet(stack, speech_dir):
    """Waits until nothing new has begun for QUIET_SECONDS."""
    n, since = started(speech_dir), time.monotonic()
    while time.monotonic() - since < QUIET_SECONDS:
        if stack.remaining() <= 0:
            raise Failed("the speech never went quiet")
        time.sleep(0.01)
        m = started(speech_dir)
        if m != n:
            n, since = m, time.monotonic()


def measure(stack, keys, speech_dir, presses):
    times = []
    for i in range(presses):
        quiet(stack, speech_dir)
        before = started(speech_dir)
        sent = keys.press("Right" if i % 2 == 0 else "Left")
        while started(speech_dir) == before:
            if time.monotonic() - sent > 5:
                raise Failed(f"press {i + 1} was not heard within 5 s")
            time.sleep(0.0005)
        times.append((time.monotonic() - sent) * 1000)
    return times


def describe(times):
    q = statistics.quantiles(times, n=10)
    return (f"median {statistics.median(times):7.1f} ms  mean {statistics.fmean(times):7.1f} ms  "
            f"p10 {q[0]:7.1f} ms  p90 {q[-1]:7.1f} ms  (n={len(times)})")


def run_bench(stack, tmp, game_exe, speechd_script, speech_dir, spoken):
    presses = int(os.environ.get("BENCH_PRESSES", PRESSES))
    env, speech = og.start_desktop(stack, tmp, speechd_script, speech_dir, spoken)
    prefs = os.path.join(tmp, "orca-prefs")
    og.write_orca_prefs(prefs)
    og.start_orca(stack, env, speech, prefs)
    keys = Keys(env["DISPLAY"])
    results = {}
    for mode, name in (("game_voice", "Game voice."), ("screen_reader", "Screen reader.")):
        ob.write_settings(env, {"speech": mode})
        ob.keep_game(env)
        game_p = og.start_game(stack, tmp, game_exe, env, log_name=f"game-{mode}.log")
        speech.hear(orca("Resume Game.", "Orca to read the main menu"))
        key("Return")
        speech.hear(og.game_re(r"4x4\..*", "the resumed game"))
        results[name] = measure(stack, keys, speech_dir, presses)
        log(f'"Speech: {name}" key to speech: {describe(results[name])}')
        stack.unwatch("the game")
        game_p.terminate()
        game_p.wait()
    voice = statistics.median(results["Game voice."])
    reader = statistics.median(results["Screen reader."])
    print(f"key to first speech, Speech: Game voice.     {describe(results['Game voice.'])}")
    print(f"key to first speech, Speech: Screen reader.  {describe(results['Screen reader.'])}")
    print(f"median ratio screen reader / game voice: {reader / voice:.2f} (goal: at most 1.50)", flush=True)


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "--inner":
        _, _, tmp, game_exe, speechd_script, out_dir = sys.argv
        return og.inner(tmp, game_exe, speechd_script, out_dir, scenario=run_bench, game_repeats_allowed=True)
    if len(sys.argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    if len(sys.argv) == 5:
        os.environ["BENCH_PRESSES"] = sys.argv[4]
    game_exe, speechd_script, out_dir = (os.path.abspath(a) for a in sys.argv[1:4])
    return og.outer(game_exe, speechd_script, out_dir, script=__file__)


if __name__ == "__main__":
    sys.exit(main())
