// A loopback HTTP/1.1 server of the tests' own: a thread of the test program listening on
// 127.0.0.1 at a port the system picks. Each connection reads one request (headers and a
// Content-Length body), records it, and plays the next queued reply: writes split with delays,
// then an optional silence, then the close. Without a queued reply it answers 404.
#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vplat {
struct Socket;
}

namespace ts {

struct HttpWrite {
  std::string Bytes;
  int DelayMs = 0;  // waited before the write
  // TLS only (host): the write goes out as one record cut after this many bytes, and the
  // connection closes there without a close notice. -1: written whole.
  int CutRecordAt = -1;
};
struct HttpReply {
  std::vector<HttpWrite> Writes;
  int SilenceMs = 0;  // waited after the writes, before the close
};

// A complete answer with its Content-Length.
HttpReply HttpOk(const std::string& body, const std::string& status = "200 OK");
// The body sent in chunked coding, one chunk per part, each part a write of its own.
HttpReply HttpChunked(const std::vector<std::string>& parts);
// Headers announcing `declared` bytes, then only the body given, then the close.
HttpReply HttpShort(const std::string& body, size_t declared);
// The body in writes of `piece` bytes, `delayMs` apart (Content-Length answer).
HttpReply HttpSplit(const std::string& body, size_t piece, int delayMs);
// Nothing at all for `ms`, then the close.
HttpReply HttpSilent(int ms);

class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  uint16_t Port() const { return port_; }
  // "127.0.0.1:<port>", the form the host settings take.
  std::string Host() const;
  void Queue(const HttpReply& reply);
  // Every request received so far, its bytes as they came.
  std::vector<std::string> Requests();
#if VALTORINE_HOST
  // Speaks TLS with this certificate and key (PEM files) on every later connection (host only).
  void ServeTls(const std::string& certPem, const std::string& keyPem);
#endif
  // Waits (up to 5 s) until the thread has finished every connection made so far.
  void Idle();

 private:
  void Run();
  void Serve(vplat::Socket* connection);
  vplat::Socket* listener_ = nullptr;
  uint16_t port_ = 0;
  std::atomic<int> stop_{0};
  std::atomic<int> busy_{0};
  std::mutex mutex_;
  std::deque<HttpReply> replies_;
  std::vector<std::string> requests_;
  std::string cert_, key_;
  std::thread thread_;
};

}  // namespace ts
