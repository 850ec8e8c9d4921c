#!/usr/bin/env bash
# The order of a rewrite's calls on Windows, from wine's relay trace of kernel32: the logbook's
# rewrite (t_win_files, DurableRename) renames the new logbook and the backup's copy over their
# targets, and each rename must be a MoveFileExA with MOVEFILE_WRITE_THROUGH (8) of a file that was
# flushed to the disk before it (a successful FlushFileBuffers on a handle CreateFileA opened on
# that file). Fails when a rename of a file written beside (".tmp", ".cpy") breaks the order or a
# target was not renamed over at all.
set -u
dir=${1:-build/win32}
exe=$dir/tests/t_win_files.exe
[ -f "$exe" ] || { echo "wine-durable-order: $exe was not built" >&2; exit 1; }
log=$(mktemp /tmp/vt-relay-XXXXXX)
trap 'rm -f "$log"' EXIT
(cd "$dir/tests" && WINEDEBUG=+relay wine ./t_win_files.exe --gtest_filter='DurableRename.*' >/dev/null 2>"$log") || {
  echo "wine-durable-order: the rewrite failed under the relay trace" >&2; exit 1; }
grep -aE ':(Call|Ret ) KERNEL32\.(CreateFileA|FlushFileBuffers|CloseHandle|MoveFileExA)\(' "$log" | awk '
  function tid(line) { return substr(line, 1, index(line, ":") - 1) }
  function quoted(line, n,   i, rest, at, stop) {  # the n-th quoted text of the line
    rest = line
    for (i = 1; i <= n; ++i) {
      at = index(rest, "\""); if (!at) return ""
      rest = substr(rest, at + 1); stop = index(rest, "\""); if (!stop) return ""
      if (i == n) return substr(rest, 1, stop - 1)
      rest = substr(rest, stop + 1)
    }
  }
  function argument(line,   a) { a = substr(line, index(line, "(") + 1); return substr(a, 1, index(a, ")") - 1) }
  function retval(line,   a) { a = substr(line, index(line, "retval=") + 7); return substr(a, 1, 8) }
  /:Call KERNEL32\.CreateFileA\(/ { opening[tid($0)] = quoted($0, 1); next }
  /:Ret  KERNEL32\.CreateFileA\(/ {
    t = tid($0); h = retval($0)
    if (opening[t] != "" && h != "ffffffff") handle[h] = opening[t]
    opening[t] = ""; next }
  /:Call KERNEL32\.CloseHandle\(/ { delete handle[argument($0)]; next }
  /:Call KERNEL32\.FlushFileBuffers\(/ { h = argument($0); flushing[tid($0)] = (h in handle) ? handle[h] : ""; next }
  /:Ret  KERNEL32\.FlushFileBuffers\(/ {
    t = tid($0); if (flushing[t] != "" && retval($0) != "00000000") flushed[flushing[t]] = 1
    flushing[t] = ""; next }
  /:Call KERNEL32\.MoveFileExA\(/ {
    from = quoted($0, 1); to = quoted($0, 2)
    if (from !~ /\.(tmp|cpy)$/) next
    a = $0; sub(/\) ret=.*/, "", a); flags = substr(a, length(a))
    through = index("89abcdef", tolower(flags)) > 0
    n = split(to, part, /\\/); name = part[n]
    printf "wine-durable-order: %s: %s, then MoveFileExA %s\n", name, (from in flushed) ? "flushed" : "NOT FLUSHED",
      through ? "with MOVEFILE_WRITE_THROUGH" : "WITHOUT MOVEFILE_WRITE_THROUGH"
    if (!(from in flushed) || !through) bad = 1
    renamed[name] = 1; delete flushed[from] }
  END {
    for (i = 1; i <= 2; ++i) {
      target = i == 1 ? "VTA.log" : "VTA.log_backup"
      if (!(target in renamed)) { printf "wine-durable-order: no rename over %s in the trace\n", target; bad = 1 }
    }
    exit bad }'
