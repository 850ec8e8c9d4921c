// The control side of the host's TLS test server (see RemoteTlsServer.h).
#include "tests/support/RemoteTlsServer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Platform/Api/Network.h"

namespace ts {

RemoteTlsServer::RemoteTlsServer(const std::string& portFile) {
  std::ifstream in(portFile);
  unsigned port = 0;
  if (!(in >> port) || port == 0 || port > 65535) return;
  vplat::NetAddress a{};
  if (vplat::NetResolve("127.0.0.1", std::to_string(port).c_str(), &a) != 0) return;
  control_ = vplat::SocketConnect(a, nullptr);
}

RemoteTlsServer::~RemoteTlsServer() { vplat::SocketClose(control_); }

// The port is the one Serve received, so Serve must have succeeded first.
std::string RemoteTlsServer::Host() const { return "localhost:" + std::to_string(port_); }

// Takes the next line without its newline. One receive may bring several lines, or a line and the
// bytes after it, so the surplus stays in pending_ for the next Line or Bytes call. The empty
// waits are counted over the whole call, 200 of 50 ms, about 10 s.
int RemoteTlsServer::Line(std::string* out) {
  char block[4096];
  for (int idle = 0; idle < 200;) {
    const size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      *out = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return 1;
    }
    const int n = vplat::SocketReceive(control_, block, sizeof block, 50);
    if (n == 0 || n < -1) return 0;
    if (n < 0) ++idle;
    else pending_.append(block, static_cast<size_t>(n));
  }
  return 0;
}

// Takes exactly this many bytes, newlines included, starting with what Line left in pending_. On
// failure the bytes received so far stay there; a count of 0 succeeds at once with an empty
// string.
int RemoteTlsServer::Bytes(size_t count, std::string* out) {
  char block[4096];
  for (int idle = 0; pending_.size() < count && idle < 200;) {
    const int n = vplat::SocketReceive(control_, block, sizeof block, 50);
    if (n == 0 || n < -1) return 0;
    if (n < 0) ++idle;
    else pending_.append(block, static_cast<size_t>(n));
  }
  if (pending_.size() < count) return 0;
  *out = pending_.substr(0, count);
  pending_.erase(0, count);
  return 1;
}

void RemoteTlsServer::Say(const std::string& text) {
  if (control_) vplat::SocketSend(control_, text.data(), static_cast<int>(text.size()));
}

int RemoteTlsServer::Serve(const std::string& certificate) {
  if (!control_) return 0;
  Say("SERVE " + certificate + "\n");
  std::string line;
  unsigned port = 0;
  // An answer of "PORT 50123" sets port_ to 50123; no line, or one of another form, leaves the
  // port as it was.
  if (!Line(&line) || std::sscanf(line.c_str(), "PORT %u", &port) != 1) return 0;
  port_ = static_cast<uint16_t>(port);
  return 1;
}

void RemoteTlsServer::Queue(const HttpReply& reply) {
  // Each write is preceded by its byte count, since its bytes may hold newlines themselves. One
  // undelayed, uncut write of "hello" with no silence goes out as "QUEUE 0 1", "0 -1 5", then the
  // five bytes.
  std::string out = "QUEUE " + std::to_string(reply.SilenceMs) + " " + std::to_string(reply.Writes.size()) + "\n";
  for (const HttpWrite& w : reply.Writes)
    out += std::to_string(w.DelayMs) + " " + std::to_string(w.CutRecordAt) + " " + std::to_string(w.Bytes.size()) +
           "\n" + w.Bytes;
  Say(out);
  std::string line;
  // The answer's text is not used, but it must be read, or the next command would take it for its
  // own.
  Line(&line);
}

std::vector<std::string> RemoteTlsServer::Requests() {
  std::vector<std::string> requests;
  Say("REQUESTS\n");
  std::string line;
  if (!Line(&line)) return requests;
  const int count = std::atoi(line.c_str());
  for (int i = 0; i < count; ++i) {
    std::string head, bytes;
    // Every request comes as a line with its length, then that many raw bytes. If either fails to
    // arrive, the requests read so far are returned.
    if (!Line(&head) || !Bytes(static_cast<size_t>(std::strtoul(head.c_str(), nullptr, 10)), &bytes)) break;
    requests.push_back(bytes);
  }
  return requests;
}

void RemoteTlsServer::Idle() {
  Say("IDLE\n");
  std::string line;
  Line(&line);
}

}  // namespace ts
