// The tests' loopback HTTP/1.1 server (see LoopbackHttp.h), over the platform's sockets.
#include "tests/support/LoopbackHttp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "Platform/Api/Network.h"
#if VALTORINE_HOST
#include "Platform/Host/NetworkDriver.h"
#endif

namespace ts {

namespace {
void Wait(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
// The length is passed in rather than measured, so HttpShort can announce more than it sends.
// "Connection: close" matches Serve, which answers one request per connection.
std::string Headers(const std::string& status, size_t length) {
  char line[128];
  std::snprintf(line, sizeof line, "Content-Length: %zu\r\n", length);
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\n" + line + "Connection: close\r\n\r\n";
}
}  // namespace

HttpReply HttpOk(const std::string& body, const std::string& status) {
  return HttpReply{{{Headers(status, body.size()) + body, 0}}, 0};
}

HttpReply HttpChunked(const std::vector<std::string>& parts) {
  HttpReply r;
  r.Writes.push_back({"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n", 0});
  for (const std::string& p : parts) {
    char size[32];
    // Chunk sizes are hexadecimal: a part of 26 bytes goes out under "1a". Parts must not be
    // empty, because a size of 0 is the end marker written after the loop.
    std::snprintf(size, sizeof size, "%zx\r\n", p.size());
    r.Writes.push_back({size + p + "\r\n", 5});
  }
  r.Writes.push_back({"0\r\n\r\n", 5});
  return r;
}

HttpReply HttpShort(const std::string& body, size_t declared) {
  return HttpReply{{{Headers("200 OK", declared) + body, 0}}, 0};
}

HttpReply HttpSplit(const std::string& body, size_t piece, int delayMs) {
  HttpReply r;
  r.Writes.push_back({Headers("200 OK", body.size()), 0});
  // The piece size must be above zero or the loop never advances. A body of 10 bytes with piece 4
  // gives writes of 4, 4 and 2 bytes; an empty body leaves the headers alone.
  for (size_t at = 0; at < body.size(); at += piece) r.Writes.push_back({body.substr(at, piece), delayMs});
  return r;
}

HttpReply HttpSilent(int ms) { return HttpReply{{}, ms}; }

LoopbackHttpServer::LoopbackHttpServer() {
  listener_ = vplat::SocketListenLoopback(&port_);
  // The port is already filled in when the thread starts. Without a listener no thread runs, which
  // is why the destructor tests joinable().
  if (listener_) thread_ = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // The order matters: the flag ends the loop in Run, the join waits for a connection still being
  // served, and only then is the listener closed, since Run accepts on it until the end.
  stop_ = 1;
  if (thread_.joinable()) thread_.join();
  vplat::SocketClose(listener_);
}

std::string LoopbackHttpServer::Host() const { return "127.0.0.1:" + std::to_string(port_); }

void LoopbackHttpServer::Queue(const HttpReply& reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  replies_.push_back(reply);
}

std::vector<std::string> LoopbackHttpServer::Requests() {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

#if VALTORINE_HOST
void LoopbackHttpServer::ServeTls(const std::string& certPem, const std::string& keyPem) {
  std::lock_guard<std::mutex> lock(mutex_);
  cert_ = certPem;
  key_ = keyPem;
}
#endif

void LoopbackHttpServer::Idle() {
  for (int i = 0; i < 500 && busy_; ++i) Wait(10);
}

void LoopbackHttpServer::Run() {
  while (!stop_) {
    vplat::Socket* c = vplat::SocketAccept(listener_, 20);
    if (!c) continue;
    // Stays set until the socket is closed, so when Idle sees it drop, that request is recorded
    // and its reply played.
    busy_ = 1;
    Serve(c);
    vplat::SocketClose(c);
    busy_ = 0;
  }
}

void LoopbackHttpServer::Serve(vplat::Socket* connection) {
  std::string request;
#if VALTORINE_HOST
  std::string cert, key;
  {
    // Copied under the lock so that the handshake runs without it, and a later change of
    // certificate doesn't touch this connection.
    std::lock_guard<std::mutex> lock(mutex_);
    cert = cert_;
    key = key_;
  }
  if (!cert.empty() && !vdrive::ServeTls(connection, cert.c_str(), key.c_str())) {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back("");  // the handshake failed: nothing was read
    return;
  }
#endif
  char block[4096];
  // The full request size, unknown until the blank line after the headers has arrived.
  size_t wanted = std::string::npos;
  for (int idle = 0; idle < 100;) {  // up to 2 s without bytes
    if (wanted != std::string::npos && request.size() >= wanted) break;
    const int n = vplat::SocketReceive(connection, block, sizeof block, 20);
    // A result of -1 is a wait that brought no bytes and is only counted; 0 or anything lower ends
    // the reading with what has come so far.
    if (n == 0 || n < -1) break;
    if (n < 0) {
      ++idle;
      continue;
    }
    idle = 0;
    request.append(block, static_cast<size_t>(n));
    const size_t end = request.find("\r\n\r\n");
    if (end != std::string::npos && wanted == std::string::npos) {
      size_t length = 0;
      const size_t at = request.find("Content-Length: ");
      // The 16 skips "Content-Length: ", matched in exactly this spelling, and a match beyond the
      // headers is ignored as body text. With the headers ending at 60 and a length of 12, wanted
      // is 60 + 4 + 12 = 76.
      if (at != std::string::npos && at < end) length = std::strtoul(request.c_str() + at + 16, nullptr, 10);
      wanted = end + 4 + length;
    }
  }
  HttpReply reply = HttpOk("<html>not found</html>", "404 Not Found");
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded before the reply is played, so a client that has its answer finds its request in
    // the list. A request that broke off is recorded too, and uses up a queued reply.
    requests_.push_back(request);
    if (!replies_.empty()) {
      reply = replies_.front();
      replies_.pop_front();
    }
  }
  for (const HttpWrite& w : reply.Writes) {
    Wait(w.DelayMs);
#if VALTORINE_HOST
    if (w.CutRecordAt >= 0) {
      vdrive::SendCutTlsRecord(connection, w.Bytes.data(), static_cast<int>(w.Bytes.size()), w.CutRecordAt);
      return;
    }
#endif
    if (vplat::SocketSend(connection, w.Bytes.data(), static_cast<int>(w.Bytes.size())) < 0) return;
  }
  // Waited in steps of 10 ms so that the destructor can cut a long silence short.
  for (int waited = 0; waited < reply.SilenceMs && !stop_; waited += 10) Wait(10);
}

}  // namespace ts
