// Host target: the network calls over POSIX sockets.
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Platform/Api/Network.h"

namespace vplat {

struct Socket {
  int Fd;
};

int NetworkStart(int, int) { return 0; }
void NetworkStop() {}

int NetResolve(const char* host, const char* service, NetAddress* first) {
  if (!host || !service || !first) return EAI_NONAME;
  addrinfo hints;
  std::memset(&hints, 0, sizeof hints);
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* result = nullptr;
  const int rc = getaddrinfo(host, service, &hints, &result);
  if (rc != 0) return rc;
  std::memset(first, 0, sizeof *first);
  if (result->ai_family == AF_INET) {
    const sockaddr_in* a = reinterpret_cast<const sockaddr_in*>(result->ai_addr);
    first->Family = 4;
    std::memcpy(first->Bytes, &a->sin_addr, 4);
    first->Port = ntohs(a->sin_port);
  } else {
    const sockaddr_in6* a = reinterpret_cast<const sockaddr_in6*>(result->ai_addr);
    first->Family = 6;
    std::memcpy(first->Bytes, &a->sin6_addr, 16);
    first->Port = ntohs(a->sin6_port);
  }
  freeaddrinfo(result);
  return 0;
}

Socket* SocketConnect(const NetAddress& address, int* error) {
  if (error) *error = 0;
  if (address.Family != 4) {
    if (error) *error = EAFNOSUPPORT;
    return nullptr;
  }
  const int fd = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (fd < 0) {
    if (error) *error = errno;
    return nullptr;
  }
  sockaddr_in a;
  std::memset(&a, 0, sizeof a);
  a.sin_family = AF_INET;
  a.sin_port = htons(address.Port);
  std::memcpy(&a.sin_addr, address.Bytes, 4);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    if (error) *error = errno;
    close(fd);
    return nullptr;
  }
  return new Socket{fd};
}

int SocketSend(Socket* s, const void* data, int length) {
  if (!s || length < 0) return -1;
  const char* p = static_cast<const char*>(data);
  int sent = 0;
  while (sent < length) {
    const ssize_t n = send(s->Fd, p + sent, static_cast<size_t>(length - sent), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return -1;
    sent += static_cast<int>(n);
  }
  return sent;
}

int SocketReceive(Socket* s, void* buffer, int size, int timeoutMs) {
  if (!s || size <= 0) return -2;
  pollfd p{s->Fd, POLLIN, 0};
  int rc;
  do rc = poll(&p, 1, timeoutMs);
  while (rc < 0 && errno == EINTR);
  if (rc < 0) return -2;
  if (rc == 0) return -1;
  const ssize_t n = recv(s->Fd, buffer, static_cast<size_t>(size), 0);
  if (n < 0) return errno == ECONNRESET ? 0 : -2;
  return static_cast<int>(n);
}

int SocketStartTls(Socket*, const char*) { return 0; }

void SocketClose(Socket* s) {
  if (!s) return;
  close(s->Fd);
  delete s;
}

Socket* SocketListenLoopback(uint16_t* port) {
  const int fd = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (fd < 0) return nullptr;
  sockaddr_in a;
  std::memset(&a, 0, sizeof a);
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t len = sizeof a;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    close(fd);
    return nullptr;
  }
  if (port) *port = ntohs(a.sin_port);
  return new Socket{fd};
}

Socket* SocketAccept(Socket* listener, int timeoutMs) {
  if (!listener) return nullptr;
  pollfd p{listener->Fd, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return nullptr;
  const int fd = accept(listener->Fd, nullptr, nullptr);
  if (fd < 0) return nullptr;
  return new Socket{fd};
}

}  // namespace vplat
