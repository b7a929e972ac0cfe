#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx.sh on a small tree: each kind of source file gets the tag in
# its own comment style, after a #! line, once; what is not source is left
# alone; a second run changes nothing; --check names what lacks the tag.
#   spdx-test.sh SPDX_SCRIPT
set -u
spdx=$1
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
fail=0
say() { echo "spdx-test: $*" >&2; fail=1; }

mkdir -p "$t/game" "$t/scripts" "$t/tests/data" "$t/data" "$t/debian"
printf '#pragma once\n' >"$t/game/a.hpp"
printf '#!/usr/bin/env bash\necho hi\n' >"$t/scripts/run.sh"
printf '#!/usr/bin/env python3\n"""Doc."""\n' >"$t/scripts/t.py"
printf 'add_subdirectory(x)\n' >"$t/CMakeLists.txt"
printf 'Name "x"\n' >"$t/data/setup.nsi"
printf '#!/usr/bin/make -f\n%%:\n' >"$t/debian/rules"
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint x;\n' >"$t/game/tagged.cpp"
: >"$t/game/empty.cpp"
printf '{"board": []}\n' >"$t/tests/data/p.jsonl"
printf '#!/usr/bin/env python3\n' >"$t/tests/data/tool.py"
printf '[Desktop Entry]\n' >"$t/data/x.desktop"
cp -r "$t" "$t.before" && trap 'rm -rf "$t" "$t.before"' EXIT

out=$("$spdx" --check "$t") && say "--check passed on untagged files"
for f in game/a.hpp scripts/run.sh CMakeLists.txt game/empty.cpp; do
  grep -q ": $f\$" <<<"$out" || say "--check did not name $f: $out"
done
grep -q 'tagged.cpp\|tests/data\|x.desktop' <<<"$out" && say "--check named a file it should not: $out"

"$spdx" "$t" || say "spdx.sh failed"
expect() {  # file, its expected first lines
  local f=$1; shift
  local want; want=$(printf '%s\n' "$@")
  [ "$(head -n $# "$t/$f")" = "$want" ] || say "$f starts: $(head -n $# "$t/$f" | tr '\n' '|'), expected $(tr '\n' '|' <<<"$want")"
}
expect game/a.hpp '// SPDX-License-Identifier: GPL-3.0-or-later' '#pragma once'
expect scripts/run.sh '#!/usr/bin/env bash' '# SPDX-License-Identifier: GPL-3.0-or-later' 'echo hi'
expect scripts/t.py '#!/usr/bin/env python3' '# SPDX-License-Identifier: GPL-3.0-or-later' '"""Doc."""'
expect CMakeLists.txt '# SPDX-License-Identifier: GPL-3.0-or-later' 'add_subdirectory(x)'
expect data/setup.nsi '; SPDX-License-Identifier: GPL-3.0-or-later' 'Name "x"'
expect debian/rules '#!/usr/bin/make -f' '# SPDX-License-Identifier: GPL-3.0-or-later' '%:'
expect game/empty.cpp '// SPDX-License-Identifier: GPL-3.0-or-later'
for f in game/tagged.cpp tests/data/p.jsonl tests/data/tool.py data/x.desktop; do
  cmp -s "$t/$f" "$t.before/$f" || say "spdx.sh changed $f"
done
[ "$(grep -c SPDX "$t/game/tagged.cpp")" = 1 ] || say "tagged.cpp was tagged twice"

cp -r "$t" "$t.once"
"$spdx" "$t"
diff -r "$t.once" "$t" >/dev/null || say "a second run changed files: $(diff -r "$t.once" "$t")"
rm -rf "$t.once"
"$spdx" --check "$t" >/dev/null || say "--check failed after spdx.sh ran"
[ $fail = 0 ] && echo "spdx-test: tags added in each style, once, and only to source files"
exit $fail
