#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Debian's Orca screen reader with the preferences in PREFS_DIR.
#
# Usage: run-orca.py PREFS_DIR [DEBUG_FILE]
#
# This is what /usr/bin/orca does for `orca -u PREFS_DIR`, minus its search
# for other Orca processes: that search is by process name for the whole
# user, so `orca --replace` would SIGKILL the Orca of anyone else (another
# test run, a developer's own screen reader), and plain `orca` refuses to
# start while one runs. Here each test run owns exactly the Orca it started.
import faulthandler
import sys

sys.prefix = "/usr"
sys.path.insert(1, "/usr/lib/python3/dist-packages")

faulthandler.enable()

from orca import debug  # noqa: E402

if len(sys.argv) > 2:
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(sys.argv[2], "w")

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
if not manager:
    print("run-orca: Orca has no settings manager", file=sys.stderr)
    sys.exit(1)
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
