#!/usr/bin/env bash
# Puts the project's licence tag, "SPDX-License-Identifier: GPL-3.0-or-later",
# on the first line of every source file that lacks it (after a #! line), in
# the file's own comment style. Running it again changes nothing.
#   spdx.sh [--check] [SOURCE_DIR]
# --check changes nothing: it names every source file without the tag and
# fails when there is one.
set -u
check=0
[ "${1:-}" = --check ] && { check=1; shift; }
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
tag="SPDX-License-Identifier: GPL-3.0-or-later"

# The project's own files: tracked or new, not ignored (build folders).
list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard
  else
    find . -type f -not -path './.git/*' -not -path './build*' -not -path './dist/*' -not -path './obj-*' |
      sed 's|^\./||'
  fi
}

# How a file of this name comments a line; nothing for what is not source
# (the published puzzles, documents, images, data files).
comment_for() {
  case $1 in
    tests/data/*|*/fuzz/corpus/*) return 1 ;;
    *.cpp|*.hpp|*.h|*.c|*.cc|*.rc) echo '//' ;;
    *.sh|*.sh.in|*.py|*.cmake|CMakeLists.txt|*/CMakeLists.txt) echo '#' ;;
    *.nsi|*.nsh) echo ';' ;;
    *) [ "$(head -c 2 "$1" 2>/dev/null)" = '#!' ] && echo '#' || return 1 ;;
  esac
}

missing=0
while IFS= read -r f; do
  [ -f "$f" ] || continue
  style=$(comment_for "$f") || continue
  head -n 2 "$f" | grep -q 'SPDX-License-Identifier:' && continue
  if [ $check = 1 ]; then
    echo "no licence tag (\"$style $tag\"; scripts/spdx.sh adds it): $f"
    missing=1
    continue
  fi
  line="$style $tag"
  if [ ! -s "$f" ]; then
    printf '%s\n' "$line" >"$f"
  elif [ "$(head -c 2 "$f")" = '#!' ]; then
    sed -i "1a $line" "$f"
  else
    sed -i "1i $line" "$f"
  fi
done < <(list_files)
exit $missing
