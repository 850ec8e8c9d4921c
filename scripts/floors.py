#!/usr/bin/env python3
"""Lists what runs up the house's floors (docs/architecture.md, "Floors").

Two kinds of upward reach are listed:
  includes  a source file that includes a header of a room on a higher floor;
  calls     a routine or record defined in a higher room's object file and used by a lower room's
            object file that includes nothing of that room (read from the host build's objects
            with nm, so build/host must be built).

Rooms are folders, and their floors are read from the diagram of docs/architecture.md's "Floors"
section (a line "<floor>  <Room>/ <Room>/ ..."), the one table of floors. Files whose name starts with
"Pending" are placeholders and are left out.

  scripts/floors.py               counts by pair of rooms, then every upward include and call
  scripts/floors.py --summary     the counts only
  scripts/floors.py --check       exit 1 when anything runs up that scripts/floors-allow.txt does not
                                  name, or when an entry of it gives no reason; entries that no longer
                                  run up are listed as stale (a warning: remove them)
  scripts/floors.py --check --lenient
                                  the same list, but only a warning
  scripts/floors.py --write-allow rewrites scripts/floors-allow.txt from the scan: entries still found
                                  keep their reasons and groups, new ones go to a group without one,
                                  stale ones are dropped
  --root DIR                      the tree to scan (default: this script's repository); the objects
                                  are read from $FLOORS_BUILD, else DIR/build/host

scripts/floors-allow.txt: one entry a line, "<file> -> <header or symbol>  # why it stays". A line
"# <reason>" starts a group: the entries after it, up to the next blank line, share that reason
unless they give their own.
"""
import os
import re
import subprocess
import sys
from collections import Counter, defaultdict

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Filled by read_floors(): room -> floor, from the ground up; rooms on one floor may include each other.
FLOORS = {}
FOLDERS = []

FLOOR_LINE = re.compile(r"^\s*(\d+(?:\.\d+)?)\s+((?:[A-Za-z]\w*/\s*)+)")


def read_floors():
    """Reads the floors diagram of docs/architecture.md; an empty table when it has none."""
    path = os.path.join(ROOT, "docs", "architecture.md")
    floors = {}
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError:
        return floors
    in_section = in_block = False
    for line in lines:
        if line.startswith("## "):
            if in_section and floors:
                break
            in_section = line.strip() == "## Floors"
            continue
        if not in_section:
            continue
        if line.startswith("```"):
            if in_block and floors:
                break
            in_block = not in_block
            continue
        if not in_block:
            continue
        m = FLOOR_LINE.match(line)
        if m:
            for room in m.group(2).split():
                floors[room.rstrip("/")] = float(m.group(1))
    return floors


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def room_of(path):
    """The room of a repository path ("Record/FlightScore.cpp"), or None outside the rooms."""
    parts = path.replace("\\", "/").split("/")
    if parts[0] not in FOLDERS:
        return None
    return parts[0]


def placeholder(path):
    return os.path.basename(path).startswith("Pending")


def sources():
    for folder in FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(dirpath, name), ROOT).replace(os.sep, "/")


def upward_includes():
    """(file, header, from room, to room) for every include that runs up."""
    found = []
    included_rooms = defaultdict(set)
    for path in sources():
        if placeholder(path):
            continue
        low = room_of(path)
        with open(os.path.join(ROOT, path), encoding="latin-1") as f:
            for line in f:
                m = INCLUDE.match(line)
                if not m:
                    continue
                header = m.group(1)
                high = room_of(header)
                if high is None:
                    continue
                included_rooms[path].add(high)
                if placeholder(header):
                    continue
                if FLOORS[high] > FLOORS[low]:
                    found.append((path, header, low, high))
    return found, included_rooms


def object_files():
    """(source path, object path) of every room's object in the host build."""
    build = os.path.join(os.environ.get("FLOORS_BUILD", os.path.join(ROOT, "build", "host")),
                         "CMakeFiles")
    if not os.path.isdir(build):
        return []
    out = []
    for dirpath, _, names in os.walk(build):
        for name in names:
            if not name.endswith(".cpp.o"):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, build).replace(os.sep, "/")
            # <target>.dir/<source path>.o
            source = rel.split("/", 1)[1][:-2] if "/" in rel else ""
            # An object whose source is gone (moved or removed since the build) is stale.
            if (room_of(source) and not placeholder(source)
                    and os.path.exists(os.path.join(ROOT, source))):
                out.append((source, full))
    return out


def symbols(obj):
    """(defined, used) mangled names of an object file."""
    try:
        text = subprocess.run(["nm", obj], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return set(), set()
    defined, used = set(), set()
    for line in text.splitlines():
        fields = line.split()
        if len(fields) == 2 and fields[0] == "U":
            used.add(fields[1])
        elif len(fields) == 3 and fields[1] in "TDBR" and not fields[2].startswith("_ZTV"):
            defined.add(fields[2])
    return defined, used


def demangle(names):
    if not names:
        return {}
    try:
        text = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True,
                              text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return {n: n for n in names}
    return dict(zip(names, text.splitlines()))


def upward_calls(included_rooms):
    """(file, symbol, from room, to room) for every use that runs up without an include."""
    objects = object_files()
    owner = {}
    uses = {}
    for source, obj in objects:
        defined, used = symbols(obj)
        for name in defined:
            owner.setdefault(name, source)
        uses[source] = used
    found = []
    for source, used in uses.items():
        low = room_of(source)
        header_rooms = included_rooms.get(source, set()) | included_rooms.get(
            os.path.splitext(source)[0] + ".h", set())
        for name in used:
            where = owner.get(name)
            if where is None:
                continue
            high = room_of(where)
            if FLOORS[high] > FLOORS[low] and high not in header_rooms:
                found.append((source, name, low, high))
    names = demangle(sorted({f[1] for f in found}))
    return [(s, names.get(n, n), low, high) for s, n, low, high in found]


ALLOW = os.path.join("scripts", "floors-allow.txt")


def allow_path():
    return os.path.join(ROOT, ALLOW)


def read_allowed():
    """The allow-list as [(group reason, [(file, what, reason)])], in the file's order."""
    groups = []
    group = None
    try:
        f = open(allow_path(), encoding="utf-8")
    except OSError:
        return groups
    with f:
        for raw in f:
            line = raw.rstrip("\n")
            text = line.strip()
            if not text:
                group = None
                continue
            if text.startswith("#"):
                reason = text.lstrip("#").strip()
                if group is None or group[1]:
                    group = (reason, [])
                    groups.append(group)
                else:  # a group's reason on more than one line
                    group = (f"{group[0]} {reason}".strip(), group[1])
                    groups[-1] = group
                continue
            entry, _, why = line.partition(" #")
            if "->" not in entry:
                print(f"floors: {ALLOW}: not an entry: {text}")
                continue
            where, _, what = entry.partition(" -> ")
            if group is None:
                group = ("", [])
                groups.append(group)
            group[1].append((where.strip(), what.strip(), why.strip()))
    return groups


def write_allowed(found, groups):
    """Rewrites the allow-list: found entries keep their groups and reasons; new ones go last."""
    found_keys = {(f[0], f[1]) for f in found}
    known = set()
    out = ["# What may still run up the floors (scripts/floors.py --check): \"<file> -> <header or symbol>",
           "# # why it stays\"; a \"# <reason>\" line starts a group whose entries share it.", ""]
    for reason, entries in groups:
        kept = [e for e in entries if (e[0], e[1]) in found_keys]
        if not kept:
            continue
        if reason:
            out.append(f"# {reason}")
        for where, what, why in kept:
            known.add((where, what))
            out.append(f"{where} -> {what}" + (f"  # {why}" if why else ""))
        out.append("")
    new = defaultdict(list)
    for f in sorted(found):
        if (f[0], f[1]) not in known:
            known.add((f[0], f[1]))
            new[(f[2], f[3])].append(f"{f[0]} -> {f[1]}")
    for (low, high), entries in sorted(new.items()):
        out.append(f"# (no reason yet) {low} -> {high}")
        out.extend(entries)
        out.append("")
    with open(allow_path(), "w", encoding="utf-8") as f:
        f.write("\n".join(out).rstrip("\n") + "\n")
    return len(found_keys), sum(len(e) for e in new.values())


def check(found, lenient):
    groups = read_allowed()
    allowed = {}
    for reason, entries in groups:
        for where, what, why in entries:
            allowed[(where, what)] = why or reason
    bad = [f for f in found if (f[0], f[1]) not in allowed]
    found_keys = {(f[0], f[1]) for f in found}
    stale = sorted(k for k in allowed if k not in found_keys)
    unexplained = sorted(k for k, why in allowed.items() if not why or why.startswith("(no reason yet"))
    for where, what in stale:
        print(f"floors: warning: stale entry of {ALLOW} (no longer runs up): {where} -> {what}")
    for where, what in unexplained:
        print(f"floors: {ALLOW} gives no reason why {where} -> {what} stays")
    for path, what, low, high in bad:
        print(f"floors: {path} ({low}) reaches up to {high}: {what}")
    failed = bool(bad or unexplained)
    if bad:
        print(f"floors: {len(bad)} upward reaches outside {ALLOW}")
    if stale:
        print(f"floors: warning: {len(stale)} stale entries in {ALLOW}")
    if failed and lenient:
        print("floors: --lenient: the above is a warning only")
        return 0
    if not failed:
        print(f"floors: every upward reach is in {ALLOW} ({len(found_keys)} entries in use)")
    return 1 if failed else 0


def main(argv):
    global ROOT
    if "--root" in argv:
        i = argv.index("--root")
        if i + 1 >= len(argv):
            print("floors: --root needs a folder")
            return 2
        ROOT = os.path.abspath(argv[i + 1])
        del argv[i:i + 2]
    FLOORS.update(read_floors())
    FOLDERS.extend(FLOORS)
    if not FLOORS:
        print("floors: no floors diagram in docs/architecture.md (section \"Floors\", a code block of"
              " lines \"<floor>  <Room>/ ...\")")
        return 2
    includes, included_rooms = upward_includes()
    calls = upward_calls(included_rooms)
    if "--check" in argv:
        return check(includes + calls, "--lenient" in argv)
    if "--write-allow" in argv:
        total, new = write_allowed(includes + calls, read_allowed())
        print(f"floors: {ALLOW}: {total} entries, {new} without a reason yet")
        return 0
    pairs = Counter((f[2], f[3]) for f in includes)
    call_pairs = Counter((f[2], f[3]) for f in calls)
    print(f"upward includes: {len(includes)}")
    for (low, high), n in sorted(pairs.items(), key=lambda p: (-p[1], p[0])):
        print(f"  {low} -> {high}: {n}")
    print(f"upward calls without an include: {len(calls)}")
    for (low, high), n in sorted(call_pairs.items(), key=lambda p: (-p[1], p[0])):
        print(f"  {low} -> {high}: {n}")
    if "--summary" in argv:
        return 0
    print()
    for path, header, low, high in sorted(includes):
        print(f"include {path} -> {header}")
    for path, name, low, high in sorted(calls):
        print(f"call {path} -> {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
