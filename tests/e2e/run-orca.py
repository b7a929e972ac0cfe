#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Debian's Orca screen reader with the preferences in PREFS_DIR.
#
# Usage: run-orca.py [-e SETTING]... [--debug-file FILE] PREFS_DIR [DEBUG_FILE]
#
# This is what /usr/bin/orca does for `orca -u PREFS_DIR`, minus its search
# for other Orca processes: that search is by process name for the whole
# user, so `orca --replace` would SIGKILL the Orca of anyone else (another
# test run, a developer's own screen reader), and plain `orca` refuses to
# start while one runs. Here each test run owns exactly the Orca it started.
#
# As in Orca's own launcher, -e turns a setting on for this run
# (`-e braille-monitor`: the braille shown in a window of its own), the
# debug file gets Orca's whole log (each line written as it comes, with every
# `BRAILLE LINE:` Orca shows), and the process is named orca (the game finds
# Orca on the accessibility bus by that name).
import argparse
import ctypes
import faulthandler
import sys

sys.prefix = "/usr"
sys.path.insert(1, "/usr/lib/python3/dist-packages")

faulthandler.enable()

parser = argparse.ArgumentParser()
parser.add_argument("-e", "--enable", action="append", default=[], metavar="SETTING")
parser.add_argument("--debug-file")
parser.add_argument("prefs_dir")
parser.add_argument("debug_file_at", nargs="?", metavar="DEBUG_FILE")
args = parser.parse_args()
debug_file = args.debug_file or args.debug_file_at

PR_SET_NAME = 15
ctypes.CDLL(None).prctl(PR_SET_NAME, b"orca", 0, 0, 0)

from orca import debug  # noqa: E402
from orca import settings  # noqa: E402

if debug_file:
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_file, "w", buffering=1)

# "braille-monitor" is enableBrailleMonitor, as Orca's -e reads it.
enabled = {}
for name in args.enable:
    key = "enable" + name.title().replace("-", "")
    if not hasattr(settings, key):
        print(f"run-orca: Orca has no setting {key} (from -e {name})", file=sys.stderr)
        sys.exit(2)
    enabled[key] = True

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
if not manager:
    print("run-orca: Orca has no settings manager", file=sys.stderr)
    sys.exit(1)
manager.activate(args.prefs_dir, enabled)
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
