# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows game under wine as the window tests start it: launched with
its output kept, its main menu waited for, a first game started from it,
and the game ended for sure when the test is done. Every wait is bounded and
names what it waited for.

Used by wine_window_test.py and dist_test.py, which run inside with-x.sh and
wine-gui-run.sh (a display, a window manager and a wine prefix of their own).
"""
import os
import subprocess
import time

TITLE = "Numora. By Orvane."
# Starting wine's desktop and the game's window on a loaded machine.
START_SECONDS = 60
STEP_SECONDS = 15
# Wine takes the keyboard a moment after the window manager has made its
# window the active one; keys sent in between go to the window before.
SETTLE_SECONDS = 1.0
OUTPUT = "game-output.txt"

START = time.monotonic()


class Failed(Exception):
    pass


def log(msg):
    print(f"[{time.monotonic() - START:6.2f}s] {msg}", flush=True)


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


def output_tail(folder):
    """The last of what the game wrote, to show with a failure."""
    try:
        with open(os.path.join(folder, OUTPUT)) as f:
            return f.read()[-2000:]
    except OSError:
        return ""


class Game:
    """The program under wine in cwd, its output in cwd/game-output.txt:
    start() returns once its main menu is the active window, named `title`;
    stop() kills it if it still runs. Also `with Game(...) as game:`."""

    def __init__(self, wine_run, argv, cwd, title=TITLE):
        self.wine_run, self.argv, self.cwd, self.title = wine_run, argv, cwd, title
        self.proc = None
        self.out = None
        self.main = None

    def start(self):
        self.out = open(os.path.join(self.cwd, OUTPUT), "w")
        self.proc = subprocess.Popen([self.wine_run, *self.argv], cwd=self.cwd, stdin=subprocess.DEVNULL,
                                     stdout=self.out, stderr=subprocess.STDOUT)
        self.main = wait_for(f"the game's window '{self.title}' (its main menu)",
                             lambda: window_name(active_window()) == self.title and active_window(), START_SECONDS)
        log(f"{os.path.basename(self.argv[0])}: main menu shown")
        time.sleep(SETTLE_SECONDS)
        return self

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(10)
        if self.out:
            self.out.close()

    def __enter__(self):
        try:
            return self.start()
        except BaseException:
            self.stop()
            raise

    def __exit__(self, *exc):
        self.stop()
        return False

    def new_game(self):
        """From the main menu of a first start (the cursor on "Learn to
        Play."): Home reaches "New Game.", the first row, whose size dialog
        opens over the window; Tab reaches "Go!" and Space presses it, on the
        first size."""
        press("Home", "Return")
        wait_for("the size dialog", lambda: (w := active_window()) and w != self.main and w)
        log("size dialog shown")
        time.sleep(SETTLE_SECONDS)
        press("Tab", "space")

    def exit(self):
        """"Exit." on the main menu, its last row: the program must end with
        status 0."""
        press("End", "Return")
        wait_for("the game to exit after \"Exit.\"", lambda: self.proc.poll() is not None)
        if self.proc.returncode != 0:
            raise Failed(f"the game exited with status {self.proc.returncode}")
