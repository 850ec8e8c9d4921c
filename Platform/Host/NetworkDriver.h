// Host target: the test driver of the network layer (Platform/Host/HostNetwork.cpp): a root
// certificate of the tests' own that TLS clients trust besides the system's, and the server side
// of TLS for the tests' loopback servers.
#pragma once

namespace vplat {
struct Socket;
}

namespace vdrive {

// TLS clients also trust the roots of this PEM file; nullptr or "" trusts the system's only.
void TrustExtraRoot(const char* pemPath);
// Makes an accepted connection a TLS server with the PEM certificate and key. 1 the handshake
// succeeded.
int ServeTls(vplat::Socket* connection, const char* certPem, const char* keyPem);
// Seals the bytes as one TLS record of the server connection and sends only its first `keep`
// bytes (a record cut by a failing peer); no close notice follows. 1 sent.
int SendCutTlsRecord(vplat::Socket* connection, const void* data, int length, int keep);

}  // namespace vdrive
