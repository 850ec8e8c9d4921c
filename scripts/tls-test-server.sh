#!/usr/bin/env bash
# Starts or stops the Windows tests' TLS server (tests/tls_server), a host program.
#   tls-test-server.sh start PROGRAM CERTIFICATE-FOLDER STATE-FOLDER
#   tls-test-server.sh stop - - STATE-FOLDER
# The control port goes to STATE-FOLDER/port, the process id to STATE-FOLDER/pid.
set -u
what="$1" program="$2" certs="$3" state="$4"
stop() {
  if [ -f "$state/pid" ]; then
    kill "$(cat "$state/pid")" 2>/dev/null || true
    rm -f "$state/pid"
  fi
  rm -f "$state/port"
}
case "$what" in
  start)
    if [ ! -x "$program" ]; then
      echo "tls-test-server: $program is missing: build the host target tls_test_server first (make test-win32 does)" >&2
      exit 1
    fi
    mkdir -p "$state"
    stop
    nohup "$program" "$certs" "$state/port" >"$state/server.log" 2>&1 </dev/null &
    echo $! >"$state/pid"
    for _ in $(seq 1 100); do
      [ -s "$state/port" ] && { echo "tls-test-server: listening on $(cat "$state/port")"; exit 0; }
      sleep 0.1
    done
    echo "tls-test-server: no port after 10 s (see $state/server.log)" >&2
    stop
    exit 1
    ;;
  stop) stop ;;
  *) echo "usage: tls-test-server.sh start|stop PROGRAM CERTIFICATE-FOLDER STATE-FOLDER" >&2; exit 2 ;;
esac
