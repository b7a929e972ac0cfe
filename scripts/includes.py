#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks how the game's files include one another:

- no header includes itself, however far round (no include circle);
- only the main window's folder (game/shell/) and main.cpp include a header
  of game/shell/: the screens are handed what they need, never the window;
- the game in play (game/play/) reaches no toolkit header, directly or
  through another of the game's headers.

Prints what breaks a rule, one line each, and exits 1; prints the folders'
own includes with --folders. Usage: scripts/includes.py [--folders] [GAME_DIR]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def read_includes(game):
    """{file relative to game/: (project headers, toolkit headers)}"""
    found = {}
    for folder, _, names in os.walk(game):
        for name in names:
            if not name.endswith((".cpp", ".hpp")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            project, toolkit = [], []
            for kind, target in INCLUDE.findall(text):
                if kind == '"' and os.path.exists(os.path.join(game, target)):
                    project.append(target)
                elif target.startswith("wx/"):
                    toolkit.append(target)
            found[os.path.relpath(path, game)] = (project, toolkit)
    return found


def circles(graph):
    """Every strongly connected set of more than one file (Tarjan)."""
    index, low, stack, on, out = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1 or v in graph.get(v, ()):
                out.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return out


def reaches_toolkit(found, start):
    """The first chain of game headers from start to a toolkit header, if any."""
    seen, todo = set(), [(start, [start])]
    while todo:
        name, chain = todo.pop()
        if name in seen or name not in found:
            continue
        seen.add(name)
        project, toolkit = found[name]
        if toolkit:
            return chain + [toolkit[0]]
        todo.extend((h, chain + [h]) for h in project)
    return None


def main(argv):
    folders = "--folders" in argv
    args = [a for a in argv if a != "--folders"]
    game = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game")
    found = read_includes(game)
    faults = []
    graph = {f: set(p) for f, (p, _) in found.items()}
    for group in circles(graph):
        faults.append("include circle: " + " -> ".join(group))
    for name, (project, _) in sorted(found.items()):
        if name.startswith("shell" + os.sep) or name == "main.cpp":
            continue
        for header in project:
            if header.startswith("shell/"):
                faults.append(f"{name} includes {header}: a screen is handed what it needs, never the window")
        if name.startswith("play" + os.sep):
            chain = reaches_toolkit(found, name)
            if chain:
                faults.append(f"{name} reaches a toolkit header: " + " -> ".join(chain))
    if folders:
        uses = {}
        for name, (project, _) in found.items():
            here = os.path.dirname(name) or "."
            for header in project:
                there = os.path.dirname(header)
                if there != here:
                    uses.setdefault(here, set()).add(there)
        for here in sorted(uses):
            print(f"{here}: {' '.join(sorted(uses[here]))}")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"includes: {len(found)} files, no include circle; only game/shell/ and main.cpp include game/shell/; "
              "game/play/ reaches no toolkit header")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
