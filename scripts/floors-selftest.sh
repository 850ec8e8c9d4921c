#!/usr/bin/env bash
# The floors check must fail when something runs up: seeded trees, each checked with
# scripts/floors.py --check --root <tree>, and the exit code and message it must give.
#   1. a copy of this repository's rooms with one upward include added to a Foundation file;
#   2. a tiny tree of two rooms: an upward include, the same allowed with and without a reason,
#      a stale entry, --lenient, and an upward call without an include (two objects built here).
set -u
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
REPO="$(cd "$HERE/.." && pwd)"
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
failures=0

# expect <name> <exit code> <text the output must hold> -- <floors.py arguments>
expect() {
  local name="$1" code="$2" text="$3"
  shift 4
  local out rc
  out="$(python3 "$REPO/scripts/floors.py" "$@" 2>&1)"
  rc=$?
  if [ "$rc" -ne "$code" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "floors-selftest: FAIL $name: exit $rc (wanted $code), output:"
    sed 's/^/    /' <<<"$out"
    failures=$((failures + 1))
  else
    echo "floors-selftest: ok   $name"
  fi
}

# 1. The repository's own rooms and allow-list, one include of a device header added low.
REAL="$SCRATCH/real"
mkdir -p "$REAL/docs" "$REAL/scripts"
cp "$REPO/docs/architecture.md" "$REAL/docs/"
cp "$REPO/scripts/floors-allow.txt" "$REAL/scripts/"
for room in $(python3 - "$REPO/docs/architecture.md" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
section = text.split("\n## Floors", 1)[1].split("\n## ", 1)[0]
for m in re.finditer(r"^\s*\d+(?:\.\d+)?\s+((?:[A-Za-z]\w*/\s*)+)", section, re.M):
    print(" ".join(r.rstrip("/") for r in m.group(1).split()))
EOF
); do
  [ -d "$REPO/$room" ] && cp -r "$REPO/$room" "$REAL/$room"
done
seeded="$(ls "$REAL"/Foundation/*.cpp | head -n 1)"
seeded_rel="Foundation/$(basename "$seeded")"
printf '#include "Device/PageModel.h"\n' >>"$seeded"
mkdir -p "$SCRATCH/no-objects"
FLOORS_BUILD="$SCRATCH/no-objects" expect "seeded include in this repository" 1 \
  "floors: $seeded_rel (Foundation) reaches up to Device: Device/PageModel.h" -- --check --root "$REAL"

# 2. A tiny house: Low on floor 1, High on floor 2.
TINY="$SCRATCH/tiny"
mkdir -p "$TINY/docs" "$TINY/scripts" "$TINY/Low" "$TINY/High"
cat >"$TINY/docs/architecture.md" <<'EOF'
# Architecture
## Floors
```
2    High/
       ↓
1    Low/
```
## After
```
9    Low/
```
EOF
printf 'namespace vt { int HighRoutine(); }\n' >"$TINY/High/HighRoutine.h"
printf 'namespace vt { int HighRoutine() { return 2; } }\n' >"$TINY/High/HighRoutine.cpp"
printf '#include "High/HighRoutine.h"\nnamespace vt { int LowIncludes() { return HighRoutine(); } }\n' \
  >"$TINY/Low/Includes.cpp"
printf '#include "Low/Includes.h"\n' >"$TINY/High/Down.cpp"
printf 'namespace vt { int LowIncludes(); }\n' >"$TINY/Low/Includes.h"
TINYB="$SCRATCH/tiny-build"
mkdir -p "$TINYB/CMakeFiles/v_x.dir/Low" "$TINYB/CMakeFiles/v_x.dir/High"
export FLOORS_BUILD="$TINYB"

expect "upward include" 1 "floors: Low/Includes.cpp (Low) reaches up to High: High/HighRoutine.h" -- --check --root "$TINY"
expect "upward include, lenient" 0 "--lenient: the above is a warning only" -- --check --lenient --root "$TINY"

printf 'Low/Includes.cpp -> High/HighRoutine.h  # a seeded reason\n' >"$TINY/scripts/floors-allow.txt"
expect "allowed with a reason" 0 "every upward reach is in scripts/floors-allow.txt (1 entries in use)" -- --check --root "$TINY"

printf '# a group reason\nLow/Includes.cpp -> High/HighRoutine.h\n' >"$TINY/scripts/floors-allow.txt"
expect "allowed by its group's reason" 0 "every upward reach is in" -- --check --root "$TINY"

printf 'Low/Includes.cpp -> High/HighRoutine.h\n' >"$TINY/scripts/floors-allow.txt"
expect "allowed without a reason" 1 "gives no reason why Low/Includes.cpp -> High/HighRoutine.h stays" -- --check --root "$TINY"

printf '# reasons\nLow/Includes.cpp -> High/HighRoutine.h\nLow/Gone.cpp -> High/Gone.h\n' >"$TINY/scripts/floors-allow.txt"
expect "stale entry" 0 "warning: stale entry of scripts/floors-allow.txt (no longer runs up): Low/Gone.cpp -> High/Gone.h" \
  -- --check --root "$TINY"

# An upward call with no include: the routine declared in the low file itself.
rm -f "$TINY/scripts/floors-allow.txt"
printf 'namespace vt { int HighRoutine(); int LowCalls() { return HighRoutine(); } }\n' >"$TINY/Low/Calls.cpp"
ok=1
for src in Low/Calls.cpp High/HighRoutine.cpp Low/Includes.cpp; do
  c++ -c -I "$TINY" "$TINY/$src" -o "$TINYB/CMakeFiles/v_x.dir/$src.o" || ok=0
done
if [ "$ok" = 1 ]; then
  expect "upward call without an include" 1 "floors: Low/Calls.cpp (Low) reaches up to High: vt::HighRoutine()" \
    -- --check --root "$TINY"
else
  echo "floors-selftest: FAIL could not build the tiny tree's objects"
  failures=$((failures + 1))
fi

# The object of a source removed since the build is stale: what it used is not listed.
printf 'namespace vt { int HighRoutine(); int LowGone() { return HighRoutine(); } }\n' >"$TINY/Low/Gone.cpp"
if c++ -c "$TINY/Low/Gone.cpp" -o "$TINYB/CMakeFiles/v_x.dir/Low/Gone.cpp.o"; then
  rm "$TINY/Low/Gone.cpp"
  out="$(python3 "$REPO/scripts/floors.py" --root "$TINY" 2>&1)"
  if grep -q "Low/Gone.cpp" <<<"$out" || ! grep -q "call Low/Calls.cpp -> vt::HighRoutine()" <<<"$out"; then
    echo "floors-selftest: FAIL the stale object of a removed source was read:"
    sed 's/^/    /' <<<"$out"
    failures=$((failures + 1))
  else
    echo "floors-selftest: ok   stale object of a removed source left out"
  fi
else
  echo "floors-selftest: FAIL could not build the stale object"
  failures=$((failures + 1))
fi

# --write-allow keeps reasons of entries still found, drops stale ones, groups new ones.
printf '# kept reason\nLow/Includes.cpp -> High/HighRoutine.h\nLow/Gone.cpp -> High/Gone.h\n' \
  >"$TINY/scripts/floors-allow.txt"
python3 "$REPO/scripts/floors.py" --write-allow --root "$TINY" >/dev/null
if grep -qx '# kept reason' "$TINY/scripts/floors-allow.txt" &&
   ! grep -q 'Gone' "$TINY/scripts/floors-allow.txt" &&
   grep -qx '# (no reason yet) Low -> High' "$TINY/scripts/floors-allow.txt" &&
   grep -qx 'Low/Calls.cpp -> vt::HighRoutine()' "$TINY/scripts/floors-allow.txt"; then
  echo "floors-selftest: ok   --write-allow"
else
  echo "floors-selftest: FAIL --write-allow wrote:"
  sed 's/^/    /' "$TINY/scripts/floors-allow.txt"
  failures=$((failures + 1))
fi
expect "new entries without a reason" 1 "gives no reason why Low/Calls.cpp -> vt::HighRoutine() stays" -- --check --root "$TINY"

# No floors diagram: an error, not a pass.
printf '# Architecture\n' >"$TINY/docs/architecture.md"
expect "no floors diagram" 2 "no floors diagram" -- --check --root "$TINY"

if [ "$failures" -ne 0 ]; then
  echo "floors-selftest: $failures failed"
  exit 1
fi
echo "floors-selftest: all passed"
