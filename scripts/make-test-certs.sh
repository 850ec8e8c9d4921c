#!/bin/bash
# Test certificates of the TLS tests, made afresh into the folder given: a root of our own
# (ca.pem), server certificates signed by it for 127.0.0.1 (server.pem, server.key), for the name
# localhost (localhost.pem, .key: the Windows tests' site) and for another host name (other.pem,
# .key), and a localhost certificate from a second root that nothing trusts (untrusted.pem, .key).
# Nothing here is ever trusted outside the tests.
set -euo pipefail
out="$1"
mkdir -p "$out"
cd "$out"
if [ -f ca.pem ] && [ -f server.pem ] && [ -f other.pem ] && [ -f localhost.pem ] && [ -f untrusted.pem ]; then exit 0; fi
make_root() {
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.pem" -days 3650 -subj "/CN=$2" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
}
make_root ca "Valtorine Test Root"
make_root ca2 "Valtorine Untrusted Test Root"
make_leaf() {
  local name="$1" san="$2" root="${3:-ca}"
  openssl req -newkey rsa:2048 -nodes -keyout "$name.key" -out "$name.csr" -subj "/CN=$name" 2>/dev/null
  printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n' "$san" > "$name.ext"
  openssl x509 -req -in "$name.csr" -CA "$root.pem" -CAkey "$root.key" -CAcreateserial -out "$name.pem" -days 3650 \
    -extfile "$name.ext" 2>/dev/null
}
make_leaf server "IP:127.0.0.1"
make_leaf other "DNS:other.example"
make_leaf localhost "DNS:localhost"
make_leaf untrusted "DNS:localhost" ca2
