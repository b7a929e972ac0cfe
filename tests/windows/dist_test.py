#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows builds as a player gets them, under wine with real key presses.

  dist_test.py installer WINE_RUN SETUP_EXE ZIP
    The installer installs silently (/S) for this user alone, every file the
    zip holds (and its uninstaller), with a
    Start-menu entry and an entry in Apps and features; the installed game
    opens on its main menu and keeps a game in %APPDATA%\\Numora; the
    uninstaller (/S) takes the program, its entry and its shortcut away and
    leaves that game.
  dist_test.py portable WINE_RUN ZIP
    The zip unpacked with a portable.txt beside the game: the game keeps its
    game in the folder data beside it, and nothing in %APPDATA%.

Run inside with-x.sh and wine-gui-run.sh, which give a display, a window
manager and a wine prefix of its own. Every wait is bounded and names what it
waited for.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

# The start-up every wine window test shares, imported without leaving
# compiled files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wine_game import SETTLE_SECONDS, Failed, Game, active_window, log, output_tail, press, wait_for  # noqa: E402

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Numora"


def run(wine_run, *args, seconds=120):
    try:
        r = subprocess.run([wine_run, *args], capture_output=True, text=True, timeout=seconds,
                           stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        raise Failed(f"{' '.join(args)} did not end within {seconds} s")
    return r.returncode, r.stdout.replace("\r", "")


def unix_path(wine_run, windows_path):
    rc, out = run(wine_run, "winepath", "-u", windows_path, seconds=60)
    if rc != 0 or not out.strip():
        raise Failed(f"winepath could not convert {windows_path}")
    return out.strip()


def folder(wine_run, variable):
    rc, out = run(wine_run, "cmd", "/c", f"echo %{variable}%", seconds=60)
    value = out.strip()
    if rc != 0 or not value or "%" in value:
        raise Failed(f"wine names no {variable}: {out!r}")
    return unix_path(wine_run, value)


def play_one_game(wine_run, game, cwd):
    """Starts the game, which must open on its main menu; starts a new game,
    which keeps itself at once; goes back with Escape and leaves with Exit."""
    with Game(wine_run, [game], cwd) as played:
        played.new_game()
        wait_for("the board after Go!", lambda: active_window() == played.main)
        time.sleep(SETTLE_SECONDS * 2)
        press("Escape")
        time.sleep(SETTLE_SECONDS)
        played.exit()
        log(f"{game}: played, and left by Exit.")


def reg_query(wine_run, key):
    rc, out = run(wine_run, "reg", "query", key, seconds=60)
    return out if rc == 0 else None


def installer(wine_run, setup, tmp, zip_path):
    local = folder(wine_run, "LOCALAPPDATA")
    roaming = folder(wine_run, "APPDATA")
    installed = os.path.join(local, "Programs", "Numora")
    shortcut = os.path.join(roaming, "Microsoft", "Windows", "Start Menu", "Programs", "Numora.lnk")
    kept = os.path.join(roaming, "Numora", "current.numora")

    rc, out = run(wine_run, setup, "/S")
    if rc != 0:
        raise Failed(f"{setup} /S ended with status {rc}: {out}")
    # The installer names its files one by one, for the uninstaller to take
    # exactly those away: a file added to the zip must be added there too.
    with zipfile.ZipFile(zip_path) as z:
        shipped = [n for n in z.namelist() if not n.endswith("/")]
    for name in shipped + ["uninstall.exe"]:
        if not os.path.isfile(os.path.join(installed, *name.split("/"))):
            raise Failed(f"{name} is not in {installed} (data/windows/installer.nsi must name every file of the zip)")
    if not os.path.isfile(shortcut):
        raise Failed(f"no Start-menu entry at {shortcut}")
    entry = reg_query(wine_run, UNINSTALL_KEY)
    if entry is None:
        raise Failed(f"no entry in Apps and features ({UNINSTALL_KEY})")
    for value in ("DisplayName    REG_SZ    Numora", r"Programs\Numora\uninstall.exe"):
        if value not in entry:
            raise Failed(f"the Apps and features entry lacks '{value}':\n{entry}")
    log(f"installed without administrator into {installed}, with its shortcut and Apps and features entry")

    play_one_game(wine_run, os.path.join(installed, "numora-game.exe"), tmp)
    wait_for(f"the game kept at {kept}", lambda: os.path.isfile(kept))
    with open(kept, encoding="utf-8") as f:
        game = f.read()
    log("the installed game kept its game under %APPDATA%\\Numora")

    rc, out = run(wine_run, os.path.join(installed, "uninstall.exe"), "/S")
    if rc != 0:
        raise Failed(f"uninstall.exe /S ended with status {rc}: {out}")
    # The uninstaller runs on from a copy of itself, after the call returns.
    wait_for(f"the uninstaller to remove {installed}", lambda: not os.path.exists(installed), 60)
    wait_for(f"the uninstaller to remove {shortcut}", lambda: not os.path.exists(shortcut))
    wait_for("the uninstaller to remove the Apps and features entry",
             lambda: reg_query(wine_run, UNINSTALL_KEY) is None)
    if not os.path.isfile(kept):
        raise Failed(f"uninstalling took the player's game {kept}")
    with open(kept, encoding="utf-8") as f:
        if f.read() != game:
            raise Failed(f"uninstalling changed the player's game {kept}")
    log("uninstalled: program, shortcut and entry gone, the player's game kept")


def portable(wine_run, zip_path, tmp):
    roaming = folder(wine_run, "APPDATA")
    here = os.path.join(tmp, "Numora portable")
    with zipfile.ZipFile(zip_path) as z:
        z.extractall(here)
    for name in ("numora-game.exe", "numora.exe", "README.txt", "LICENSE.txt",
                 os.path.join("lessons", "01-board.json"), os.path.join("es", "numora.mo")):
        if not os.path.isfile(os.path.join(here, name)):
            raise Failed(f"the zip lacks {name}: {os.listdir(here)}")
    open(os.path.join(here, "portable.txt"), "w").close()
    play_one_game(wine_run, os.path.join(here, "numora-game.exe"), tmp)
    kept = os.path.join(here, "data", "current.numora")
    wait_for(f"the game kept beside the program, at {kept}", lambda: os.path.isfile(kept))
    elsewhere = os.path.join(roaming, "Numora")
    if os.path.exists(elsewhere):
        raise Failed(f"the portable game wrote into %APPDATA%: {os.listdir(elsewhere)}")
    log("the portable game kept its game in data beside numora-game.exe, nothing in %APPDATA%")


def main():
    mode, wine_run, package, *more = sys.argv[1:]
    if not os.path.isfile(package):
        print(f"{package} is missing: scripts/windows.sh makes it", flush=True)
        return 1
    tmp = tempfile.mkdtemp(prefix="numora-wine-dist-")
    try:
        {"installer": installer, "portable": portable}[mode](wine_run, os.path.abspath(package), tmp, *more)
        log("PASSED")
        return 0
    except Failed as e:
        log(f"FAILED: {e}")
        tail = output_tail(tmp)
        if tail:
            print("game output:\n" + tail, flush=True)
        return 1
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
