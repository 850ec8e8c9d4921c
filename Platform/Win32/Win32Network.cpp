// Win32 target: the network calls over Windows Sockets.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstring>

#include "Platform/Api/Network.h"
#include "Platform/Common/ResolveFirst.h"

namespace vplat {

struct Socket {
  SOCKET Handle;
};

namespace {
// Every call below works once some start succeeded; the tests' servers start their own.
void EnsureStarted() {
  static int started = 0;
  if (started) return;
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) == 0) started = 1;
}
}  // namespace

int NetworkStart(int major, int minor) {
  WSADATA data;
  return WSAStartup(MAKEWORD(major, minor), &data);
}

void NetworkStop() { WSACleanup(); }

int NetResolve(const char* host, const char* service, NetAddress* first) {
  EnsureStarted();
  if (!host || !service || !first) return WSAHOST_NOT_FOUND;
  return ResolveFirst(host, service, first);
}

Socket* SocketConnect(const NetAddress& address, int* error) {
  EnsureStarted();
  if (error) *error = 0;
  if (address.Family != 4) {
    if (error) *error = WSAEAFNOSUPPORT;
    return nullptr;
  }
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) {
    if (error) *error = WSAGetLastError();
    return nullptr;
  }
  sockaddr_in a;
  std::memset(&a, 0, sizeof a);
  a.sin_family = AF_INET;
  a.sin_port = htons(address.Port);
  std::memcpy(&a.sin_addr, address.Bytes, 4);
  if (connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    if (error) *error = WSAGetLastError();
    closesocket(s);
    return nullptr;
  }
  return new Socket{s};
}

int SocketSend(Socket* s, const void* data, int length) {
  if (!s || length < 0) return -1;
  const char* p = static_cast<const char*>(data);
  int sent = 0;
  while (sent < length) {
    const int n = send(s->Handle, p + sent, length - sent, 0);
    if (n <= 0) return -1;
    sent += n;
  }
  return sent;
}

int SocketReceive(Socket* s, void* buffer, int size, int timeoutMs) {
  if (!s || size <= 0) return -2;
  fd_set set;
  FD_ZERO(&set);
  FD_SET(s->Handle, &set);
  timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  const int rc = select(0, &set, nullptr, nullptr, &wait);
  if (rc == SOCKET_ERROR) return -2;
  if (rc == 0) return -1;
  const int n = recv(s->Handle, static_cast<char*>(buffer), size, 0);
  if (n == SOCKET_ERROR) return WSAGetLastError() == WSAECONNRESET ? 0 : -2;
  return n;
}

// No TLS client on this target yet: secure connections are refused.
int SocketStartTls(Socket*, const char*) { return 0; }

void SocketClose(Socket* s) {
  if (!s) return;
  closesocket(s->Handle);
  delete s;
}

Socket* SocketListenLoopback(uint16_t* port) {
  EnsureStarted();
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return nullptr;
  sockaddr_in a;
  std::memset(&a, 0, sizeof a);
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int len = sizeof a;
  if (bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || listen(s, 8) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    closesocket(s);
    return nullptr;
  }
  if (port) *port = ntohs(a.sin_port);
  return new Socket{s};
}

Socket* SocketAccept(Socket* listener, int timeoutMs) {
  if (!listener) return nullptr;
  fd_set set;
  FD_ZERO(&set);
  FD_SET(listener->Handle, &set);
  timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  if (select(0, &set, nullptr, nullptr, &wait) <= 0) return nullptr;
  SOCKET c = accept(listener->Handle, nullptr, nullptr);
  if (c == INVALID_SOCKET) return nullptr;
  return new Socket{c};
}

}  // namespace vplat
