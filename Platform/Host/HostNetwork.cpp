// Host target: the network calls over POSIX sockets.
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/time.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "Platform/Api/Network.h"
#include "Platform/Common/ResolveFirst.h"
#include "Platform/Host/NetworkDriver.h"

namespace vplat {

struct Socket {
  int Fd;
  SSL_CTX* Context = nullptr;
  SSL* Tls = nullptr;
};

namespace {
int& TlsRefusal() {
  static thread_local int code = 0;
  return code;
}
std::string& ExtraRoot() {
  static std::string path;
  return path;
}
// A handshake waits at most this long for the peer.
void HandshakeTimeout(int fd, int seconds) {
  timeval t{seconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
}
}  // namespace

int NetworkStart(int, int) { return 0; }
void NetworkStop() {}

int NetResolve(const char* host, const char* service, NetAddress* first) {
  if (!host || !service || !first) return EAI_NONAME;
  return ResolveFirst(host, service, first);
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
    if (s->Tls) {
      const int n = SSL_write(s->Tls, p + sent, length - sent);
      if (n <= 0) return -1;
      sent += n;
      continue;
    }
    const ssize_t n = send(s->Fd, p + sent, static_cast<size_t>(length - sent), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return -1;
    sent += static_cast<int>(n);
  }
  return sent;
}

int SocketReceive(Socket* s, void* buffer, int size, int timeoutMs) {
  if (!s || size <= 0) return -2;
  if (!s->Tls || SSL_pending(s->Tls) <= 0) {
    pollfd p{s->Fd, POLLIN, 0};
    int rc;
    do rc = poll(&p, 1, timeoutMs);
    while (rc < 0 && errno == EINTR);
    if (rc < 0) return -2;
    if (rc == 0) return -1;
  }
  if (s->Tls) {
    const int n = SSL_read(s->Tls, buffer, size);
    if (n > 0) return n;
    const int e = SSL_get_error(s->Tls, n);
    if (e == SSL_ERROR_WANT_READ) return -1;  // a record not yet whole
    return e == SSL_ERROR_ZERO_RETURN || e == SSL_ERROR_SYSCALL ? 0 : -2;
  }
  const ssize_t n = recv(s->Fd, buffer, static_cast<size_t>(size), 0);
  if (n < 0) return errno == ECONNRESET ? 0 : -2;
  return static_cast<int>(n);
}

int SocketStartTls(Socket* s, const char* host) {
  TlsRefusal() = 0;
  if (!s || !host || !*host || s->Tls) return 0;
  s->Context = SSL_CTX_new(TLS_client_method());
  if (!s->Context) return 0;
  SSL_CTX_set_min_proto_version(s->Context, TLS1_2_VERSION);
  SSL_CTX_set_default_verify_paths(s->Context);
  if (!ExtraRoot().empty()) SSL_CTX_load_verify_locations(s->Context, ExtraRoot().c_str(), nullptr);
  SSL_CTX_set_verify(s->Context, SSL_VERIFY_PEER, nullptr);
  s->Tls = SSL_new(s->Context);
  if (!s->Tls) return 0;
  X509_VERIFY_PARAM* param = SSL_get0_param(s->Tls);
  in_addr v4;
  const int numeric = inet_pton(AF_INET, host, &v4) == 1;
  if (numeric) X509_VERIFY_PARAM_set1_ip_asc(param, host);
  else {
    X509_VERIFY_PARAM_set1_host(param, host, 0);
    SSL_set_tlsext_host_name(s->Tls, host);
  }
  SSL_set_fd(s->Tls, s->Fd);
  HandshakeTimeout(s->Fd, 5);
  // The timeout stays: a record cut in the middle ends the read instead of blocking it.
  const int connected = SSL_connect(s->Tls) == 1;
  const long verified = SSL_get_verify_result(s->Tls);
  const int ok = connected && verified == X509_V_OK;
  TlsRefusal() = ok ? 0 : verified != X509_V_OK ? static_cast<int>(verified) : -1;
  if (!ok) {
    ERR_clear_error();
    SSL_free(s->Tls);
    s->Tls = nullptr;
    return 0;
  }
  return 1;
}

int SocketTlsRefusal() { return TlsRefusal(); }

void SocketClose(Socket* s) {
  if (!s) return;
  if (s->Tls) {
    SSL_shutdown(s->Tls);
    SSL_free(s->Tls);
  }
  if (s->Context) SSL_CTX_free(s->Context);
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

namespace vdrive {

void TrustExtraRoot(const char* pemPath) { vplat::ExtraRoot() = pemPath ? pemPath : ""; }

int ServeTls(vplat::Socket* s, const char* certPem, const char* keyPem) {
  if (!s || s->Tls) return 0;
  s->Context = SSL_CTX_new(TLS_server_method());
  if (!s->Context || SSL_CTX_use_certificate_file(s->Context, certPem, SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_use_PrivateKey_file(s->Context, keyPem, SSL_FILETYPE_PEM) != 1)
    return 0;
  s->Tls = SSL_new(s->Context);
  if (!s->Tls) return 0;
  SSL_set_fd(s->Tls, s->Fd);
  vplat::HandshakeTimeout(s->Fd, 5);
  const int ok = SSL_accept(s->Tls) == 1;
  vplat::HandshakeTimeout(s->Fd, 0);
  if (!ok) {
    ERR_clear_error();
    SSL_free(s->Tls);
    s->Tls = nullptr;
  }
  return ok;
}

int SendCutTlsRecord(vplat::Socket* s, const void* data, int length, int keep) {
  if (!s || !s->Tls || length <= 0 || keep < 0) return 0;
  // The record is written into memory, and only its head goes onto the wire. The memory BIO stays
  // the connection's writer, so the close's notice never reaches the peer either.
  BIO* memory = BIO_new(BIO_s_mem());
  if (!memory) return 0;
  SSL_set0_wbio(s->Tls, memory);
  if (SSL_write(s->Tls, data, length) != length) return 0;
  char* sealed = nullptr;
  const long n = BIO_get_mem_data(memory, &sealed);
  const long cut = keep < n ? keep : n;
  const ssize_t sent = cut > 0 ? send(s->Fd, sealed, static_cast<size_t>(cut), 0) : 0;
  (void)BIO_reset(memory);
  return sent == cut ? 1 : 0;
}

}  // namespace vdrive
