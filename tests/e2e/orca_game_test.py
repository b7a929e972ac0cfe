#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one game the way a blind player does, with the Orca screen reader,
and checks what reached speech.

Usage: orca_game_test.py GAME SPEECHD_SCRIPT OUT_DIR

GAME is the game's executable, SPEECHD_SCRIPT the script that starts a private
speech-dispatcher writing every spoken text to a file, OUT_DIR where the
transcript (orca-game-speech.txt) and the logs of the run are kept.

Everything the test needs runs privately and is stopped at the end: a D-Bus
session, Xvfb, openbox, the AT-SPI bus, speech-dispatcher, Orca and the game.
Orca and the game speak through the same daemon, so the transcript is what
the player would have heard, in order. A piece that cannot start fails the
test with its name; nothing is skipped.
"""
import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import traceback

# The whole run, set-up included. Generous for a loaded two-core machine:
# a passing run takes far less, and only a stuck run ever meets it.
BUDGET_SECONDS = 120
HERE = os.path.dirname(os.path.abspath(__file__))
# Debian's own Python: Orca and the AT-SPI bindings are installed for it
# (python3-gi, python3-pyatspi), whatever other python3 comes first on PATH.
SYSTEM_PYTHON = "/usr/bin/python3"
TRANSCRIPT_NAME = "orca-game-speech.txt"
OUTPUT_NAME = "orca-game-output.txt"

# Every text the game itself speaks has one of these forms; Orca's texts
# never do. Used to check that no text of the game is said twice in a row.
DIGIT_WORDS = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
GAME_TEXT = re.compile(
    r"\d+ \d+(, entry square: -?\d+(, candidates [\d ]+)?|: .*)"
    r"|" + "|".join(DIGIT_WORDS) +
    r"|cleared\.|Nothing to clear\.|You can not clear this square\."
    r"|You can't change this number\.|There (are \d+ empty squares|is 1 empty square)\.|Game saved\."
    r"|(Across|Down) \d+ in \d+: .*|No (across|down) run here\.|No runs here\."
    r"|No mistakes\. .*|\d+ mistakes?: .*|This square is (wrong|filled)\.|You can't mark this square\."
    r"|Candidates? .*|No candidates fit\.|(Must be|Not|Only) .*|No hint for this board\."
    r"|Look at \d+ \d+: .*|(Across|Down) runs .*"
    r"|Already in the (across|down) run\.|(Across|Down) adds up to \d+\."
    r"|(Across|Down) \d+ in \d+ has no combination with [\d ,and]+\.|\d+ is not a digit from 1 to 9\."
    r"|The candidates here leave out the answer\.|The board is full: K finds what is wrong\."
    r"|Undone\.|Redone\.|Nothing to (undo|redo)\."
    r"|\d+x\d+, (Easy|Medium|Hard|Expert)\.|Verbosity: (Normal|Brief|Detailed)\.|Lesson \d+: .*")
WARNING = re.compile(r"Already in the (across|down) run\.|(Across|Down) adds up to \d+\."
                     r"|(Across|Down) \d+ in \d+ has no combination with [\d ,and]+\."
                     r"|\d+ is not a digit from 1 to 9\.")
# What follows "X Y" in a cell announcement: an entry square, a fixed number,
# the three clue forms, and the game's own word for a blank cell.
CELL = r"(, entry square: \d+|: -?\d+|: Horizontal sum, \d+|: Vertical sum, \d+" \
       r"|: Horizontal sum: \d+, Vertical sum, \d+|: blank)"


class Failed(Exception):
    pass


def log(msg):
    print(f"[{time.monotonic() - START:6.2f}s] {msg}", flush=True)


START = time.monotonic()


# --------------------------------------------------------------------------
# Outer process: a private D-Bus session around the inner one, and the last
# line of clean-up whatever happens inside.

def proc_start_time(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[19]
    except OSError:
        return None


def kill_recorded(pid_file, sig):
    """Signals every process the run recorded that still is that process."""
    alive = []
    try:
        with open(pid_file) as f:
            rows = [line.rstrip("\n").split(" ", 2) for line in f if line.strip()]
    except OSError:
        return alive
    for pid, started, name in reversed(rows):
        if proc_start_time(pid) == started and proc_state(pid) != "Z":
            try:
                os.kill(int(pid), sig)
                alive.append(f"{name}({pid})")
            except ProcessLookupError:
                pass
    return alive


def outer(game_exe, speechd_script, out_dir, script=__file__):
    """Runs script's inner part (by default this file's) in a private D-Bus
    session, and cleans up after it whatever happens."""
    missing = [piece for piece, path in [
        ("dbus-run-session (package dbus-bin)", shutil.which("dbus-run-session")),
        ("dbus-send (package dbus-bin)", shutil.which("dbus-send")),
        ("Xvfb (package xvfb)", shutil.which("Xvfb")),
        ("openbox (package openbox)", shutil.which("openbox")),
        ("xdotool (package xdotool)", shutil.which("xdotool")),
        ("xprop (package x11-utils)", shutil.which("xprop")),
        ("speech-dispatcher (package speech-dispatcher)", shutil.which("speech-dispatcher")),
        ("at-spi-bus-launcher (package at-spi2-core)",
         os.access("/usr/libexec/at-spi-bus-launcher", os.X_OK) or None),
        ("Debian's python3 (package python3)", os.access(SYSTEM_PYTHON, os.X_OK) or None),
        ("the AT-SPI bindings for Python (package python3-pyatspi)",
         os.path.exists("/usr/lib/python3/dist-packages/pyatspi") or None),
        ("Orca (package orca)",
         os.path.exists("/usr/lib/python3/dist-packages/orca/orca.py") or None),
        ("the game", os.access(game_exe, os.X_OK) or None),
        ("the private speech-dispatcher script", os.access(speechd_script, os.X_OK) or None),
    ] if not path]
    if missing:
        print("FAILED: cannot start: " + ", ".join(missing) + " missing", flush=True)
        return 1

    os.makedirs(out_dir, exist_ok=True)
    # Short: the speech-dispatcher socket lives in here.
    tmp = tempfile.mkdtemp(prefix="numora-e2e-", dir="/tmp")
    pid_file = os.path.join(tmp, "pids")
    inner_cmd = ["dbus-run-session", "--", SYSTEM_PYTHON, os.path.abspath(script),
                 "--inner", tmp, game_exe, speechd_script, out_dir]
    env = dict(os.environ)
    env["E2E_START"] = repr(time.time())
    proc = subprocess.Popen(inner_cmd, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT)
    record(pid_file, proc.pid, "dbus-run-session")
    # The run's whole output stays in the build tree as well: CTest keeps
    # only the last run's.
    copy = threading.Thread(target=tee, args=(proc.stdout, os.path.join(out_dir, OUTPUT_NAME)))
    copy.start()
    rc = None
    signal.signal(signal.SIGTERM, stopped_from_outside)
    try:
        rc = proc.wait(timeout=BUDGET_SECONDS + 30)
    except subprocess.TimeoutExpired:
        print("FAILED: the run did not end within its time budget", flush=True)
    except (KeyboardInterrupt, Failed) as e:
        print(f"FAILED: interrupted ({e})", flush=True)
    finally:
        signal.signal(signal.SIGTERM, signal.SIG_IGN)  # clean-up goes on to its end
        if proc.poll() is None:
            kill_recorded(pid_file, signal.SIGTERM)
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
        leftovers = kill_recorded(pid_file, signal.SIGKILL)
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        copy.join(timeout=10)
        if leftovers:
            print("note: had to kill " + ", ".join(leftovers), flush=True)
        shutil.rmtree(tmp, ignore_errors=True)
    return 1 if rc is None else rc


def tee(stream, path):
    with open(path, "wb") as f:
        for line in iter(stream.readline, b""):
            sys.stdout.buffer.write(line)
            sys.stdout.flush()
            f.write(line)
            f.flush()


def record(pid_file, pid, name):
    with open(pid_file, "a") as f:
        f.write(f"{pid} {proc_start_time(pid)} {name}\n")


# --------------------------------------------------------------------------
# Inner process: runs inside the private D-Bus session.

class Stack:
    """The processes of the run, stopped in reverse order of their start."""

    def __init__(self, tmp):
        self.tmp = tmp
        self.procs = []
        self.watched = {}
        self.deadline = float(os.environ.get("E2E_START", time.time())) + BUDGET_SECONDS

    def remaining(self):
        return self.deadline - time.time()

    def start(self, name, cmd, env, log_name, **kw):
        logf = open(os.path.join(self.tmp, "logs", log_name), "wb")
        p = subprocess.Popen(cmd, env=env, stdout=logf, stderr=subprocess.STDOUT,
                             stdin=subprocess.DEVNULL, **kw)
        record(os.path.join(self.tmp, "pids"), p.pid, name)
        self.procs.append((name, p))
        return p

    def adopt(self, name, pid):
        record(os.path.join(self.tmp, "pids"), pid, name)
        self.procs.append((name, pid))

    def stop_all(self):
        self._stop(self.procs)
        # Whatever our processes left behind (the accessibility bus's own
        # daemon and registry, say) was handed to us as their subreaper.
        orphans = [(f"orphan {proc_name(pid)}", pid) for pid in children_of(os.getpid())]
        if orphans:
            log("stopping what was left behind: " + ", ".join(n for n, _ in orphans))
        self._stop(orphans)

    def _stop(self, procs):
        for name, p in reversed(procs):
            pid = p if isinstance(p, int) else p.pid
            if isinstance(p, subprocess.Popen) and p.poll() is not None:
                continue
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                continue
            end = time.time() + 3
            while time.time() < end:
                if isinstance(p, subprocess.Popen):
                    if p.poll() is not None:
                        break
                elif reaped(pid):
                    break
                time.sleep(0.05)
            else:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                if isinstance(p, subprocess.Popen):
                    p.wait()
                else:
                    end = time.time() + 3
                    while not reaped(pid) and time.time() < end:
                        time.sleep(0.05)

    def watch(self, name, proc, log_name):
        """From now on every wait fails at once when proc ends."""
        self.watched[name] = (proc, log_name)

    def unwatch(self, name):
        self.watched.pop(name, None)

    def wait_until(self, what, check, piece=None, interval=0.05):
        """Polls check() until it returns something true; fails the run when
        the time budget runs out first or a watched process ends."""
        while True:
            for name, (proc, log_name) in self.watched.items():
                if proc.poll() is not None:
                    raise Failed(f"{name} ended with status {proc.returncode} (the test was at: "
                                 f"{what}); the end of its output:\n"
                                 + tail(os.path.join(self.tmp, "logs", log_name)))
            got = check()
            if got:
                return got
            if self.remaining() <= 0:
                raise Failed(f"{piece + ': ' if piece else ''}{what} (time budget of "
                             f"{BUDGET_SECONDS} s used up)")
            time.sleep(interval)


def children_of(parent):
    kids = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[1]) == parent and fields[0] != "Z":
                kids.append(int(entry))
    return kids


def proc_name(pid):
    try:
        with open(f"/proc/{pid}/comm") as f:
            return f.read().strip()
    except OSError:
        return "?"


def reaped(pid):
    """True once pid is gone. Collects it when it is our child (daemons
    started by a script come to us as their subreaper)."""
    try:
        if os.waitpid(pid, os.WNOHANG)[0] == pid:
            return True
    except ChildProcessError:
        pass
    return proc_state(pid) in (None, "Z") and not is_child(pid)


def is_child(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return int(f.read().rsplit(")", 1)[1].split()[1]) == os.getpid()
    except OSError:
        return False


def become_subreaper():
    import ctypes
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def proc_state(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except OSError:
        return None


def tail(path, n=30):
    try:
        with open(path, errors="replace") as f:
            return "".join(f.readlines()[-n:])
    except OSError:
        return "(no log)"


class Expect:
    """One text that must reach speech."""

    def __init__(self, why, match):
        self.why = why
        self.match = match


def orca(text, why=None):
    """Orca's reading: the text stands in a spoken line as words of its own
    (Orca adds roles, counts and punctuation around names)."""
    pat = re.compile(r"(?<![0-9A-Za-z])" + re.escape(text) + r"(?![0-9A-Za-z])")
    return Expect(why or f'Orca to say "{text}"', pat.search)


def game(text, why=None):
    """The game's own speech: the whole line, word for word."""
    return Expect(why or f'the game to say "{text}"', lambda s: s if s == text else None)


def game_re(regex, why):
    pat = re.compile(regex)
    return Expect(why, pat.fullmatch)


class Speech:
    """The private speech-dispatcher's output file, read as the player hears
    it: one line per spoken text, in order. Each expectation must be met
    after the previous one."""

    def __init__(self, stack, path):
        self.stack = stack
        self.path = path
        self.pos = 0

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        # Only whole lines: the last one may still be being written.
        return text.split("\n")[:-1]

    def hear(self, *expects):
        """Waits until every expectation is met by a line of its own after
        the previous step. Within one call the order is free: Orca and the
        game both react to the same key, and which is heard first is not
        the game's to decide. Returns the match of each, in the order given."""
        def find():
            lines = self.lines()
            found, used = [], set()
            for e in expects:
                for i in range(self.pos, len(lines)):
                    if i not in used:
                        m = e.match(lines[i])
                        if m:
                            found.append((i, m))
                            used.add(i)
                            break
                else:
                    return None
            return found
        try:
            found = self.stack.wait_until(
                "waited for " + " and ".join(e.why for e in expects), find)
        except Failed as e:
            rest = self.lines()[self.pos:]
            raise Failed(f"{e}\n  heard since the last expected text: "
                         f"{rest if rest else 'nothing'}") from None
        lines = self.lines()
        for i, _ in sorted(found):
            log(f"heard: {lines[i]}")
        self.pos = max(i for i, _ in found) + 1
        ms = [m for _, m in found]
        return ms[0] if len(ms) == 1 else ms

    def mark(self):
        return self.pos

    def game_texts_between(self, start, end):
        return [s for s in self.lines()[start:end] if GAME_TEXT.fullmatch(s)]


class Screen:
    """Looks at the game's widgets on the accessibility bus, as Orca does.
    Only to wait for the moment a key makes sense; what the player is told
    is checked on speech alone."""

    def __init__(self, stack):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        self.Atspi = Atspi
        self.stack = stack

    def _app(self):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "numora-game":
                # Nothing here listens to events, so nothing would keep a
                # cache up to date: ask the game every time.
                app.set_cache_mask(self.Atspi.Cache.NONE)
                return app
        return None

    def _find(self, node, match, depth=0):
        """The first widget on screen, depth first, for which match is true."""
        if node is None or depth > 25:
            return None
        if depth > 1 and not node.get_state_set().contains(self.Atspi.StateType.SHOWING):
            return None
        if match(node):
            return node
        for i in range(node.get_child_count()):
            found = self._find(node.get_child_at_index(i), match, depth + 1)
            if found is not None:
                return found
        return None

    def typed_and_ready(self, text, label):
        """True once the focused field of the active window holds `text` and
        the window's push button `label` can be pressed: a file chooser
        checks a typed folder in the background and ignores Return until
        then."""
        A = self.Atspi
        try:
            app = self._app()
            if app is None:
                return False
            window = self._find(app, lambda n: n.get_state_set().contains(A.StateType.ACTIVE)
                                and n.get_role() in (A.Role.DIALOG, A.Role.FILE_CHOOSER,
                                                     A.Role.FRAME))
            if window is None:
                return False
            field = self._find(window, lambda n: n.get_state_set().contains(A.StateType.FOCUSED)
                               and n.get_role() == A.Role.TEXT)
            if field is None or A.Text.get_text(field, 0, -1) != text:
                return False
            button = self._find(window, lambda n: n.get_role() == A.Role.PUSH_BUTTON
                                and n.get_name() == label)
            return bool(button) and button.get_state_set().contains(A.StateType.SENSITIVE)
        except Exception:  # a widget went away while being looked at
            return False

    def wait_typed(self, text, label):
        log(f'typed "{text}"')
        self.stack.wait_until(f'waited for the file dialog to hold "{text}" with its "{label}" '
                              "button enabled", lambda: self.typed_and_ready(text, label))
        log(f'"{label}" can be pressed')


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def stopped_from_outside(*_):
    raise Failed("stopped from outside: the run went over its time budget")


def inner(tmp, game_exe, speechd_script, out_dir, scenario=None, game_repeats_allowed=False):
    """Plays scenario (by default this file's run_scenario); unless
    game_repeats_allowed, no text of the game may be heard twice in a row."""
    logs = os.path.join(tmp, "logs")
    os.makedirs(logs)
    stack = Stack(tmp)
    signal.signal(signal.SIGTERM, stopped_from_outside)
    become_subreaper()
    speech_dir = os.path.join(tmp, "speech")
    spoken = os.path.join(speech_dir, "spoken.txt")
    rc = 1
    try:
        (scenario or run_scenario)(stack, tmp, game_exe, speechd_script, speech_dir, spoken)
        rc = 0
    except Failed as e:
        print(f"FAILED: {e}", flush=True)
    except subprocess.CalledProcessError as e:
        print(f"FAILED: {e}", flush=True)
    except Exception:
        print("FAILED: the test itself broke:\n" + traceback.format_exc(), flush=True)
    finally:
        signal.signal(signal.SIGTERM, signal.SIG_IGN)  # clean-up goes on to its end
        stack.stop_all()
        lines = []
        try:
            with open(spoken, encoding="utf-8", errors="replace") as f:
                lines = f.read().split("\n")
        except OSError:
            pass
        if lines and lines[-1] == "":
            lines.pop()
        transcript = "".join(line + "\n" for line in lines)
        with open(os.path.join(out_dir, TRANSCRIPT_NAME), "w") as f:
            f.write(transcript)
        keep = os.path.join(out_dir, "e2e-logs")
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(logs, keep)
        print(f"----- everything that reached speech ({len(lines)} texts, also in "
              f"{os.path.join(out_dir, TRANSCRIPT_NAME)}) -----")
        print(transcript, end="")
        print("----- end of speech -----", flush=True)
        if rc == 0 and not game_repeats_allowed:
            dupes = game_duplicates(lines)
            if dupes:
                print("FAILED: the game said a text twice in a row: " + "; ".join(dupes))
                rc = 1
        if rc != 0:
            print(f"logs of the run: {keep}")
    return rc


# A loaded or resumed game says its size ("6x6.") and then the square it left
# off on, which may be the square last heard before it was saved. Orca reads
# the size list's rows in the same words, so such a line only separates.
SIZE_TEXT = re.compile(r"\d+x\d+\.")


def game_duplicates(lines):
    mine = [s for s in lines if GAME_TEXT.fullmatch(s) or SIZE_TEXT.fullmatch(s)]
    return [f'"{a}"' for a, b in zip(mine, mine[1:]) if a == b and not SIZE_TEXT.fullmatch(a)]


def private_env(tmp):
    env = dict(os.environ)
    for var in ("NO_AT_BRIDGE", "SPEECHD_ADDRESS", "SPEECHD_HOST", "SPEECHD_PORT",
                "AT_SPI_BUS_ADDRESS", "GTK_MODULES", "LANGUAGE", "LC_ALL",
                "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER"):
        env.pop(var, None)
    home = os.path.join(tmp, "home")
    runtime = os.path.join(tmp, "run")
    for d in (home, runtime):
        os.makedirs(d, mode=0o700, exist_ok=True)
    env.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_RUNTIME_DIR": runtime,
        # Orca speaks the language of the locale; the checks are in English.
        "LANG": "C.UTF-8",
        "GSETTINGS_BACKEND": "memory",
    })
    return env


def write_orca_prefs(prefs_dir):
    os.makedirs(prefs_dir)
    general = {
        "speechServerFactory": "speechdispatcherfactory",
        "enableSpeech": True,
        # Keys are not echoed: the transcript holds what the game and Orca's
        # reading of the screen say, not the names of the keys pressed.
        "enableKeyEcho": False,
        "enableBraille": False,
        "enableSound": False,
    }
    prefs = {
        "general": dict(general, startingProfile=["Default", "default"],
                        activeProfile=["Default", "default"]),
        "profiles": {"default": dict(general, profile=["Default", "default"])},
        "pronunciations": {},
        "keybindings": {},
    }
    with open(os.path.join(prefs_dir, "user-settings.conf"), "w") as f:
        json.dump(prefs, f, indent=2)


def orca_version():
    try:
        with open("/usr/lib/python3/dist-packages/orca/orca_platform.py") as f:
            return re.search(r'^version\s*=\s*"([^"]+)"', f.read(), re.M).group(1)
    except (OSError, AttributeError):
        return "(version unknown)"


def start_stack(stack, tmp, game_exe, speechd_script, speech_dir, spoken):
    env, speech = start_desktop(stack, tmp, speechd_script, speech_dir, spoken)
    prefs = os.path.join(tmp, "orca-prefs")
    write_orca_prefs(prefs)
    start_orca(stack, env, speech, prefs,
               ["--debug-file", os.path.join(tmp, "logs", "orca-debug.log")])
    # The game alone in another language: Orca's own words stay English.
    if os.environ.get("E2E_LANGUAGE"):
        env = dict(env, LANGUAGE=os.environ["E2E_LANGUAGE"])
    return speech, start_game(stack, tmp, game_exe, env)


def start_desktop(stack, tmp, speechd_script, speech_dir, spoken):
    """A private X server, window manager, accessibility bus and speech
    server; returns the environment for the programs on that desktop, and
    the speech server's transcript."""
    env = private_env(tmp)
    logs = os.path.join(tmp, "logs")

    # X server
    rfd, wfd = os.pipe()
    xvfb = stack.start("Xvfb", ["Xvfb", "-displayfd", str(wfd), "-screen", "0", "1280x1024x24",
                                "-nolisten", "tcp"], env, "xvfb.log", pass_fds=(wfd,))
    os.close(wfd)
    display = b""
    end = time.time() + min(10, stack.remaining())
    while not display.endswith(b"\n") and xvfb.poll() is None:
        left = end - time.time()
        if left <= 0 or not select.select([rfd], [], [], left)[0]:
            break
        chunk = os.read(rfd, 16)
        if not chunk:
            break
        display += chunk
    os.close(rfd)
    if not display.strip():
        raise Failed("Xvfb did not start:\n" + tail(os.path.join(logs, "xvfb.log")))
    env["DISPLAY"] = ":" + display.decode().strip()
    os.environ["DISPLAY"] = env["DISPLAY"]
    log(f"Xvfb on {env['DISPLAY']}")

    # Window manager: without one, dialogs get no focus and Orca announces
    # neither dialogs nor alerts.
    wm = stack.start("openbox", ["openbox", "--sm-disable"], env, "openbox.log")

    def wm_ready():
        if wm.poll() is not None:
            raise Failed("openbox exited:\n" + tail(os.path.join(logs, "openbox.log")))
        r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                           capture_output=True, text=True, env=env)
        return "window id" in r.stdout
    stack.wait_until("openbox did not take the screen", wm_ready, "openbox")
    log("openbox runs")

    # The accessibility bus, where the game's GTK widgets meet Orca.
    bus = stack.start("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher",
                                              "--launch-immediately"], env, "at-spi.log")

    def a11y_bus():
        if bus.poll() is not None:
            raise Failed("at-spi-bus-launcher exited:\n" + tail(os.path.join(logs, "at-spi.log")))
        r = subprocess.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                           capture_output=True, text=True, env=env)
        if "boolean true" not in r.stdout:
            return None
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                           capture_output=True, text=True, env=env)
        m = re.search(r'string "([^"]+)"', r.stdout)
        return m.group(1) if m else None
    address = stack.wait_until("the AT-SPI bus did not come up", a11y_bus,
                               "AT-SPI bus (at-spi-bus-launcher)")
    log(f"AT-SPI bus at {address}")

    # The speech server that both Orca and the game speak through.
    r = subprocess.run([speechd_script, speech_dir], capture_output=True, text=True, env=env,
                       timeout=max(5, stack.remaining()))
    pid_path = os.path.join(speech_dir, "speechd.pid")
    if os.path.exists(pid_path):
        with open(pid_path) as f:
            stack.adopt("speech-dispatcher", int(f.read().strip()))
    if r.returncode != 0:
        raise Failed("speech-dispatcher did not start:\n" + r.stdout + r.stderr)
    env["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(speech_dir, "speechd.sock")
    log(f"speech-dispatcher at {env['SPEECHD_ADDRESS']}")
    return env, Speech(stack, spoken)


def start_orca(stack, env, speech, prefs, args=(), log_name="orca.log"):
    """Orca with the preferences in the folder prefs (run-orca.py takes
    args too), watched from now on; returns once it has said it is on."""
    orca_p = stack.start("Orca", [SYSTEM_PYTHON, os.path.join(HERE, "run-orca.py"), *args, prefs],
                         env, log_name)
    stack.watch("Orca", orca_p, log_name)
    try:
        speech.hear(orca("Screen reader on.", "Orca to announce itself through speech-dispatcher"))
    except Failed as e:
        raise Failed(f"Orca did not start speaking: {e}\nOrca's output:\n"
                     + tail(os.path.join(stack.tmp, "logs", log_name))) from None
    log(f"Orca {orca_version()} speaks")
    return orca_p


def start_game(stack, tmp, game_exe, env, log_name="game.log"):
    """The game, speaking through the same daemon, its widgets on the same
    bus; returns once its window is up."""
    # Started in an empty folder of its own: the file dialogs open there, so
    # what Orca reads of them does not depend on the build tree, and a game
    # typed into another folder must really go there.
    start_dir = os.path.join(tmp, "start")
    os.makedirs(start_dir, exist_ok=True)
    game_p = stack.start("the game", [game_exe], env, log_name, cwd=start_dir)
    stack.watch("the game", game_p, log_name)

    def window():
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game_p.pid)],
                           capture_output=True, text=True, env=env)
        return r.stdout.split()
    stack.wait_until("its window did not appear", window, "the game")
    log("the game's window is up")
    # For starting the game again as a player would, in the same session.
    stack.game_env, stack.game_dir = env, start_dir
    return game_p


def run_spanish(stack, tmp, game_exe, speechd_script, speech_dir, spoken):
    """The desktop's language is Spanish: Orca reads the game's Spanish rows,
    and the game speaks Spanish on the board."""
    speech, _ = start_stack(stack, tmp, game_exe, speechd_script, speech_dir, spoken)
    hear = speech.hear
    # A first start: the cursor on the lessons, and the game points at them.
    try:
        hear(orca("Aprende a jugar.", "Orca to read the main menu in Spanish"),
             game("¿Es tu primera vez con las sumas cruzadas? Aprende a jugar es la segunda opción.",
                  "the game to point at the lessons in Spanish"))
    except Failed as e:
        raise Failed(f"the main menu did not reach Orca in Spanish: {e}") from None
    key("Up")
    hear(orca("Nueva partida.", "Orca to read the row above in Spanish"))
    key("Return")
    hear(orca("5 por 5", "Enter on Nueva partida. to open the board-size list"))
    key("Tab")
    hear(orca("¡Jugar!", "Tab to the size dialog's button, in Spanish"))
    key("space")
    hear(game("5 por 5, Medio.", "the new game's size and level, in Spanish"))
    stack.unwatch("the game")


def run_scenario(stack, tmp, game_exe, speechd_script, speech_dir, spoken):
    if os.environ.get("E2E_LANGUAGE") == "es":
        return run_spanish(stack, tmp, game_exe, speechd_script, speech_dir, spoken)
    saves = os.path.join(tmp, "saves")
    os.makedirs(saves)
    speech, game_p = start_stack(stack, tmp, game_exe, speechd_script, speech_dir, spoken)
    hear = speech.hear
    screen = Screen(stack)
    window = orca("Numora. By Orvane.", "Orca to announce the game's window")

    def replace_kept_game(row):
        """The question a kept game asks before another takes its place,
        read by Orca; answered Yes."""
        hear(orca("Replace your unfinished game? It will be lost.",
                  f"Orca to read the question {row} asks while a game is kept"))
        key("alt+y")

    def load_from_menu(path):
        """Escape to the main menu, which names itself and offers the game in
        play first; down its rows to "Load Game.", and the file at path
        typed into the chooser ("/" opens its location field, already
        holding the "/")."""
        key("Escape")
        hear(orca("Main Menu.", "Orca to name the main menu after Escape"),
             orca("Resume Game.", "Orca to read the main menu after Escape"))
        for row in ("New Game.", "Learn to Play.", "Daily Puzzle.", "Load Game."):
            key("Down")
            hear(orca(row))
        key("Return")
        replace_kept_game("Load Game.")
        hear(orca("Files", "Orca to read the load dialog's list of files"))
        type_text(path)
        screen.wait_typed(path, "Open")
        key("Return")

    # The main menu, read by Orca. A first start (no settings yet) puts the
    # cursor on "Learn to Play." and the game points at it.
    try:
        hear(orca("Learn to Play.", "Orca to read the main menu"),
             game("New to cross sums? Learn to Play is the second row.", "the game to point at the lessons"))
    except Failed as e:
        raise Failed("the game's main menu did not reach Orca (AT-SPI from the game "
                     f"to Orca): {e}") from None
    # Enter there, the first thing a new player does: the Lessons list, and
    # the first lesson on its board, which tells what to do.
    key("Return")
    hear(orca("1. The board.", "Orca to read the Lessons list"))
    key("Return")
    hear(game("Lesson 1: The board."), game("1 1: blank", "the lesson's board to announce its top-left cell"),
         game("This lesson shows you around the board. It is 4 squares wide and 4 squares high. You are in "
              "the top left corner, on a blank square: blank squares are never used. Press the Right arrow "
              "to move one square right.", "the game to give the first lesson's first instruction"))
    key("Right")
    hear(game("2 1: Vertical sum, 4", "the lesson to let the Right arrow through"),
         game("Press the Down arrow to step below the clue.", "the lesson to give its next step"))
    key("Escape")
    hear(orca("1. The board.", "Escape to leave the lesson for the Lessons list"))
    key("Escape")
    hear(orca("Learn to Play.", "Escape to leave the Lessons list for the main menu"))
    key("Up")
    hear(orca("New Game."))

    # Enter on New Game. opens the size dialog; the window manager's close
    # command (the dialog has no Cancel button) gives the menu back as it was.
    key("Return")
    hear(orca("5x5", "Enter on New Game. to open the board-size list"))
    key("alt+F4")
    hear(window, orca("New Game.", "Orca to read the main menu again"))

    key("Down")
    hear(orca("Learn to Play."))
    key("Down")
    hear(orca("Daily Puzzle."))
    key("Up", "Up")
    hear(orca("New Game."))

    # A new game: the size dialog.
    key("Return")
    hear(orca("5x5", "Orca to read the board-size list"))
    key("Down")
    hear(orca("6x6"))
    key("Tab")
    hear(orca("Go!"))
    key("space")

    # The board: the game says what is about to be played, then every cell
    # the cursor reaches.
    hear(game("6x6, Medium.", "the game to say the size and level of the new game"))
    top_left, _ = hear(game_re(r"1 1" + CELL, 'the game to announce the top-left cell "1 1..."'),
                       window)
    top_left = top_left.group(0)
    for k, cell in (("Right", "2 1"), ("Down", "2 2"), ("Left", "1 2")):
        key(k)
        hear(game_re(cell + CELL, f'the game to announce "{cell}..."'))
    key("Up")
    hear(game(top_left))

    key("n")
    empty = int(hear(game_re(r"There are (\d+) empty squares\.",
                             "the game to count the empty squares")).group(1))
    if empty < 3:
        raise Failed(f"a 6x6 board with {empty} empty squares is too small for this test")

    # Digits into the first two entry squares, a typed 12 into the third.
    squares = []
    for digit, word in (("5", "five"), ("7", "seven"), (None, None)):
        key("alt+g")
        m = hear(game_re(r"(\d+) (\d+), entry square: 0",
                         "Alt+G to reach the next empty entry square"))
        squares.append(m.group(1, 2))
        if digit:
            key(digit)
            hear(game(word))
    key("Return")
    placing = speech.mark()
    hear(orca("Enter the number you wish to place.", "Orca to read the number dialog"))
    type_text("12")
    key("Return")
    hear(window)
    key("n")
    hear(game(f"There are {empty - 3} empty squares."))
    # Back from the prompt the square is said again, with the number; then
    # a warning when the number breaks a rule of its runs (the random puzzle
    # decides whether 12 does), and nothing else.
    square = "%s %s, entry square: 12" % squares[2]
    said = [t for t in speech.game_texts_between(placing, speech.mark() - 1) if not WARNING.fullmatch(t)]
    if said != [square]:
        raise Failed(f'placing a typed number says "{square}" and at most a warning, but the game said {said}')
    key("alt+f")
    hear(game("%s %s, entry square: 7" % squares[1]))
    key("alt+g")
    hear(game("%s %s, entry square: 12" % squares[2]))
    key("BackSpace")
    hear(game("cleared."))
    key("BackSpace")
    hear(game("Nothing to clear."))
    key("n")
    hear(game(f"There are {empty - 2} empty squares."))

    # Brief: a jump says the place, an arrow only what is in the square.
    # Above an entry square stands another one or the clue heading its run.
    key("v")
    hear(game("Verbosity: Brief."))
    key("alt+f")
    hear(game("%s %s: 7" % squares[1]))
    key("alt+g")
    hear(game("%s %s: empty" % squares[2]))
    key("Up")
    hear(game_re(r"empty|\d+|(across \d+, )?down \d+", "an arrow in Brief to say the square without its place"))
    key("Down")
    hear(game("empty"))
    key("p")
    hear(game("%s %s" % squares[2]))
    key("v")
    hear(game("Verbosity: Detailed."))
    key("v")
    hear(game("Verbosity: Normal."))

    # Saved into the test's own folder.
    save_path = os.path.join(saves, "game.numora")
    key("ctrl+s")
    hear(orca("Please pick a file to save your game into.", "Orca to read the save dialog"),
         orca("Name:", "Orca to read the file name field"))
    type_text(save_path)
    screen.wait_typed(save_path, "Save")
    key("Return")
    hear(game("Game saved."), game("%s %s, entry square: 0" % squares[2]), window)
    if not os.path.exists(save_path):
        elsewhere = [os.path.join(d, f) for d, _, fs in os.walk(tmp) for f in fs
                     if f.endswith(".numora")]
        raise Failed(f'"Game saved." was said but {save_path}, the path typed into the save '
                     f"dialog, does not exist; .numora files written: {elsewhere or 'none'}")

    # The saved game loaded again from the main menu.
    load_from_menu(save_path)
    # Its size, then the square it was saved on.
    hear(game("6x6."), game("%s %s, entry square: 0" % squares[2], "the loaded board to come back where it was saved"),
         window)
    key("n")
    hear(game(f"There are {empty - 2} empty squares."))
    key("alt+f", "alt+f")
    hear(game("%s %s, entry square: 7" % squares[1]))
    hear(game("%s %s, entry square: 5" % squares[0]))
    key("Right")
    cell = "%d %s" % (int(squares[0][0]) + 1, squares[0][1])
    hear(game_re(cell + CELL, f'the game to announce "{cell}..." on the loaded board'))

    # Solving by ear on the loaded game: a run, the combinations, a check, a
    # hint (which moves the cursor), and a candidate where the hint led.
    key("Left")
    hear(game("%s %s, entry square: 5" % squares[0]))
    key("a")
    hear(game_re(r"Across \d+ in \d+: .*\.", "A to read the across run"))
    key("c")
    hear(game_re(r"(Across|Down) \d+ in \d+: .*\.", "C to read the combinations of both runs"))
    key("k")
    hear(game_re(r"No mistakes\. \d+ squares? empty\.|\d+ mistakes?: .*\.", "K to check the board"))
    key("h")
    hinted, _ = hear(game_re(r"(\d+ \d+), entry square: (\d+).*", "H to move the cursor to the square of the hint"),
                     game_re(r"This square is wrong\.|(Must be|Not|Only) .*\.", "H to explain the hint"))
    hinted_at, hinted_value = hinted.group(1), int(hinted.group(2))
    key("ctrl+3")
    hear(game_re(r"Candidate 3 (added|removed)\.|This square is filled\.", "Ctrl+3 to mark a candidate"))

    # The main menu after a game answers Enter at once as well: the game
    # comes back as it was left.
    key("Escape")
    hear(orca("Main Menu.", "Orca to name the main menu after Escape"),
         orca("Resume Game.", "Orca to read the main menu after Escape"))
    key("Return")
    hear(game("6x6."), game_re(re.escape(hinted_at) + r", entry square: .*",
                               "Resume Game. to bring back the board at the square left"))
    key("p")
    hear(game(hinted_at))
    key("ctrl+z")
    hear(game("Nothing to undo."))
    key("Escape")
    hear(orca("Resume Game."))
    key("Down")
    hear(orca("New Game."))
    key("Return")
    replace_kept_game("New Game.")
    hear(orca("5x5", "Yes to the question after a game to open the board-size list"))
    key("alt+F4")
    hear(window, orca("New Game.", "Orca to read the main menu again"))

    # Exit. ends the game with status 0.
    key("Down")
    hear(orca("Learn to Play."))
    key("Down")
    hear(orca("Daily Puzzle."))
    key("Down")
    hear(orca("Load Game."))
    key("Down")
    hear(orca("Statistics."))
    key("Down")
    hear(orca("Options."))
    key("Down")
    hear(orca("Exit."))
    stack.unwatch("the game")
    key("Return")
    stack.wait_until("the game did not end after Exit.", lambda: game_p.poll() is not None,
                     "the game")
    if game_p.returncode != 0:
        raise Failed(f"the game ended with status {game_p.returncode} after Exit.")
    log("the game ended with status 0")

    # Started again, the game offers the one left in play; F1 reads the keys,
    # and a change is taken back with Ctrl+Z.
    game_p = stack.start("the game", [game_exe], stack.game_env, "game-again.log", cwd=stack.game_dir)
    stack.watch("the game", game_p, "game-again.log")
    hear(orca("Resume Game.", "Orca to read Resume Game. when the game is started again"))
    key("F1")
    hear(orca("Up and Down: move through the menu.", "Orca to read the first row of the F1 list"))
    key("Escape")
    hear(orca("Resume Game.", "Orca to read the menu again once the list of keys is closed"))
    key("Return")
    hear(game("6x6."), game_re(re.escape(hinted_at) + r", entry square: .*",
                               "Resume Game. to bring back the board at the square left, after a restart"))
    key("6")
    hear(game("six"))
    key("ctrl+z")
    hear(game("Undone."), game_re(re.escape(hinted_at) + r", entry square: %d.*" % hinted_value,
                                  "Ctrl+Z to give the square its value back"))

    # A published puzzle saved with its candidates where the next step is an
    # area sum: loaded, the candidates come with it; Shift+H says where to
    # look, and H then says the expert step word for word, H again its sums.
    expert_path = os.path.join(saves, "expert.numora")
    shutil.copyfile(os.path.join(HERE, "..", "data", "saves", "expert-hint.numora"), expert_path)
    load_from_menu(expert_path)
    hear(game("12x12."), game("1 1: blank", "the loaded expert position to announce its top-left cell"), window)
    key("shift+h")
    hear(game("10 6, entry square: 0, candidates 8 9", "Shift+H to move the cursor to the square of the area sum"),
         game("Look at 10 6: the area of rows 4 to 5.", "Shift+H to say where to look"))
    key("h")
    hear(game("10 6, entry square: 0, candidates 8 9", "H to say the square of the area sum again"),
         game("Must be 9: the squares sticking out of rows 4 to 5 make 64: 55 placed and 9 here. H again for "
              "the sums.", "H to explain the area sum"))
    key("h")
    hear(game("Down runs through rows 4 to 5: 29, 26, 28, 11, 9, 19, 3, 12 and 12, 149 in all. H again for more.",
              "H again to list the runs of the area sum"))
    stack.unwatch("the game")


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "--inner":
        _, _, tmp, game_exe, speechd_script, out_dir = sys.argv
        return inner(tmp, game_exe, speechd_script, out_dir)
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    game_exe, speechd_script, out_dir = (os.path.abspath(a) for a in sys.argv[1:])
    return outer(game_exe, speechd_script, out_dir)


if __name__ == "__main__":
    sys.exit(main())
