#!/usr/bin/env bash
# Compares two outputs of `make fly` with what changes from run to run masked: the build's duration,
# the wall-clock stamps in the run's log names, and the checkout's path. Exit 0 when they are the
# same byte for byte after masking, 1 (with the diff) when not.
#   scripts/fly-diff.sh BEFORE [AFTER]
# Without AFTER, the flight is flown here (scripts/fly.sh on build/host) and its output, with its
# exit status as a last line "rc=<status>", is compared.
set -u
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: scripts/fly-diff.sh BEFORE [AFTER]" >&2
  exit 2
fi
before="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
if [ $# -eq 2 ]; then
  after="$2"
else
  after="$scratch/after.txt"
  cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 2
  bash scripts/fly.sh build/host "${JOBS:-4}" >"$after" 2>&1
  echo "rc=$?" >>"$after"
fi
for f in "$before" "$after"; do
  [ -r "$f" ] || { echo "fly-diff: cannot read $f" >&2; exit 2; }
done

# The checkout's path is whatever precedes /worlds/demo on the run's second line.
mask() {
  local root
  root="$(sed -n 's|^simhost fly: .* on a fresh copy of \(.*\)/worlds/demo .*|\1|p' "$1" | head -n 1)"
  sed -E \
    -e 's/: done in [0-9]+ s$/: done in <N> s/' \
    -e 's/_[0-9]{8}_[0-9]{6}\.log/_<date>_<time>.log/g' \
    ${root:+-e "s|$root/|<checkout>/|g"} \
    "$1"
}
mask "$before" >"$scratch/before.masked"
mask "$after" >"$scratch/after.masked"
if cmp -s "$scratch/before.masked" "$scratch/after.masked"; then
  echo "fly-diff: the same, times and paths masked ($(wc -l <"$scratch/before.masked") lines)"
  exit 0
fi
diff -u --label before --label after "$scratch/before.masked" "$scratch/after.masked"
exit 1
