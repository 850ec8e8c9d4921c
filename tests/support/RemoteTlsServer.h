// The Windows tests' side of tests/tls_server: a loopback HTTP server of the tests, played by the
// host program over its control connection, so a program under wine meets a real TLS server
// with the tests' certificates. The same calls as LoopbackHttpServer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/LoopbackHttp.h"

namespace vplat {
struct Socket;
}

namespace ts {

class RemoteTlsServer {
 public:
  // Connects to the control port written in `portFile`. Ready() tells whether it worked.
  explicit RemoteTlsServer(const std::string& portFile);
  ~RemoteTlsServer();
  RemoteTlsServer(const RemoteTlsServer&) = delete;
  RemoteTlsServer& operator=(const RemoteTlsServer&) = delete;

  int Ready() const { return control_ != nullptr; }
  // A fresh server speaking TLS with the named certificate of the tests' folder ("plain": none).
  // 1 when it listens.
  int Serve(const std::string& certificate);
  uint16_t Port() const { return port_; }
  // "localhost:<port>", the name the tests' server certificate carries.
  std::string Host() const;
  void Queue(const HttpReply& reply);
  std::vector<std::string> Requests();
  void Idle();

 private:
  int Line(std::string* out);
  int Bytes(size_t count, std::string* out);
  void Say(const std::string& text);
  vplat::Socket* control_ = nullptr;
  std::string pending_;
  uint16_t port_ = 0;
};

}  // namespace ts
