#!/bin/bash
# Test certificates of the TLS tests, made afresh into the folder given: a root of our own
# (ca.pem), a server certificate for 127.0.0.1 signed by it (server.pem, server.key), and one for
# another host name (other.pem, other.key). Nothing here is ever trusted outside the tests.
set -euo pipefail
out="$1"
mkdir -p "$out"
cd "$out"
if [ -f ca.pem ] && [ -f server.pem ] && [ -f other.pem ]; then exit 0; fi
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 3650 -subj "/CN=Valtorine Test Root" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
make_leaf() {
  local name="$1" san="$2"
  openssl req -newkey rsa:2048 -nodes -keyout "$name.key" -out "$name.csr" -subj "/CN=$name" 2>/dev/null
  printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$san" > "$name.ext"
  openssl x509 -req -in "$name.csr" -CA ca.pem -CAkey ca.key -CAcreateserial -out "$name.pem" -days 3650 \
    -extfile "$name.ext" 2>/dev/null
}
make_leaf server "IP:127.0.0.1"
make_leaf other "DNS:other.example"
