#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the suite's shared wine server (and prepares its prefix) before the
# command, outside the command's private display and bus: started from inside
# with-x.sh, the server outlived the test session and held the test open
# until CTest's timeout, though the test itself had passed.
#   wine-server-first.sh WINE_RUN command args...
set -u
wine_run=$1
shift
"$wine_run" cmd /c exit </dev/null >/dev/null 2>&1
exec "$@"
