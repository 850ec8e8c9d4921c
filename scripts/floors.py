#!/usr/bin/env python3
"""Lists what runs up the house's floors (docs/architecture.md, "Floors").

Two kinds of upward reach are listed:
  includes  a source file that includes a header of a room on a higher floor;
  calls     a routine or record defined in a higher room's object file and used by a lower room's
            object file that includes nothing of that room (read from the host build's objects
            with nm, so build/host must be built).

Rooms are folders. Files whose name starts with "Pending" are placeholders and are left out.

  scripts/floors.py             counts by pair of rooms, then every upward include and call
  scripts/floors.py --summary   the counts only
  scripts/floors.py --check     exit 1 when anything runs up that scripts/floors-allow.txt does not
                                name (a line: "<file> -> <header or symbol>  # why it stays")
"""
import os
import re
import subprocess
import sys
from collections import Counter, defaultdict

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Floors from the ground up; rooms on one floor may include each other.
FLOORS = {
    "Platform": 1,
    "Foundation": 2,
    "SimLink": 3,
    "WorldData": 4,
    "Weather": 4.5,
    "Cabin": 4.5,
    "Papers": 5,
    "Record": 6,
    "Selection": 7,
    "Monitor": 7,
    "Device": 8,
    "Vcom": 8,
    "Missions": 9,
    "FlightState": 10,
    "Administrator": 11,
    "Installer": 11,
    "Deliverables": 12,
}

# Rooms are folders.
FOLDERS = list(FLOORS)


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
            if room_of(source) and not placeholder(source):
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
        elif len(fields) == 3 and fields[1] in "TDBRVW" and not fields[2].startswith("_ZTV"):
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


def read_allowed():
    allowed = set()
    path = os.path.join(ROOT, "scripts", "floors-allow.txt")
    if not os.path.exists(path):
        return allowed
    with open(path, encoding="utf-8") as f:
        for line in f:
            entry = line.split("#", 1)[0].strip()
            if entry:
                allowed.add(tuple(part.strip() for part in entry.split("->", 1)))
    return allowed


def main(argv):
    includes, included_rooms = upward_includes()
    calls = upward_calls(included_rooms)
    if "--check" in argv:
        allowed = read_allowed()
        bad = [f for f in includes + calls if (f[0], f[1]) not in allowed]
        for path, what, low, high in bad:
            print(f"floors: {path} ({low}) reaches up to {high}: {what}")
        if bad:
            print(f"floors: {len(bad)} upward reaches outside scripts/floors-allow.txt")
            return 1
        return 0
    pairs = Counter((f[2], f[3]) for f in includes)
    call_pairs = Counter((f[2], f[3]) for f in calls)
    print(f"upward includes: {len(includes)}")
    for (low, high), n in pairs.most_common():
        print(f"  {low} -> {high}: {n}")
    print(f"upward calls without an include: {len(calls)}")
    for (low, high), n in call_pairs.most_common():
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
