// Network: the sockets library's start, name resolution, one TCP client connection with sends and
// receives polled with a timeout, and a loopback listener (the tests' own servers use it).
//   host:  Platform/Host/HostNetwork.cpp, POSIX sockets (no library start is needed).
//   win32: Platform/Win32/Win32Network.cpp, Windows Sockets.
#pragma once
#include <cstdint>

namespace vplat {

struct Socket;  // opaque: one connection or listener

// Starts the sockets library at the version asked for: 0, else the library's error code.
int NetworkStart(int major, int minor);
void NetworkStop();

struct NetAddress {
  int32_t Family;     // 4 IPv4, 6 IPv6
  uint8_t Bytes[16];  // IPv4 in the first four
  uint16_t Port;
};
// Resolves a host name for a service ("http", "https" or a port number as text), stream sockets
// over TCP of any family. 0 and the first address; else the resolver's error code (never 0).
int NetResolve(const char* host, const char* service, NetAddress* first);

// Connects to an IPv4 address. nullptr when it fails (error: the system's code).
Socket* SocketConnect(const NetAddress& address, int* error);
// Sends all bytes. The count sent, or -1 when the connection failed.
int SocketSend(Socket* socket, const void* data, int length);
// Waits up to timeoutMs for bytes: the count received (at most size), 0 when the peer closed,
// -1 when nothing arrived in time, -2 on an error.
int SocketReceive(Socket* socket, void* buffer, int size, int timeoutMs);
// Makes the connection a TLS client of `host`: the server's certificate must chain to a trusted
// root and name the host. 1 done (sends and receives then go through TLS), 0 refused or not
// available (the connection is then unusable).
int SocketStartTls(Socket* socket, const char* host);
// The code that refused this thread's last SocketStartTls, 0 when none did: a number only (the
// host: the certificate check's result or -1 for the handshake; win32: the chain's trust status
// bits, the SSL policy's error or the handshake's status), never anything of the exchange.
int SocketTlsRefusal();
// Closes and forgets the socket (nullptr is ignored).
void SocketClose(Socket* socket);

// A listener on 127.0.0.1 at a port the system picks (written to *port). nullptr when it fails.
Socket* SocketListenLoopback(uint16_t* port);
// Waits up to timeoutMs for a connection to the listener: the connection, nullptr when none came.
Socket* SocketAccept(Socket* listener, int timeoutMs);

}  // namespace vplat
