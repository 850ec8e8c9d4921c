// The TLS test server of the Windows tests: a host program, started before the test programs run
// under wine, that plays the tests' loopback HTTP server (tests/support/LoopbackHttp) over TLS
// with the tests' certificates. A Windows test talks to it on a control connection (127.0.0.1, the
// port written to the file given), one line a command; each control connection is one server of
// its own, gone with the connection:
//   SERVE <certificate>        a fresh server speaking TLS with <certificate>.pem/.key of the
//                              certificate folder ("plain": plain HTTP)  ->  PORT <port>
//   QUEUE <silence> <writes>   a reply, then for each write "<delay> <cut> <length>" and the
//                              bytes  ->  OK
//   REQUESTS                   ->  the count, then for each request "<length>" and its bytes
//   IDLE                       waits until every connection made so far is served  ->  OK
// Usage: tls_test_server CERTIFICATE-FOLDER PORT-FILE
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "Platform/Api/Network.h"
#include "tests/support/LoopbackHttp.h"

namespace {

// Line and byte reads over one control connection.
struct Control {
  vplat::Socket* Connection;
  std::string Pending;

  // Reads until `count` bytes are pending. 0 when the connection closed first.
  int Fill(size_t count) {
    char block[4096];
    while (Pending.size() < count) {
      const int n = vplat::SocketReceive(Connection, block, sizeof block, 1000);
      if (n == 0 || n < -1) return 0;
      if (n > 0) Pending.append(block, static_cast<size_t>(n));
    }
    return 1;
  }
  int Line(std::string* out) {
    for (;;) {
      const size_t end = Pending.find('\n');
      if (end != std::string::npos) {
        *out = Pending.substr(0, end);
        Pending.erase(0, end + 1);
        return 1;
      }
      if (!Fill(Pending.size() + 1)) return 0;
    }
  }
  int Bytes(size_t count, std::string* out) {
    if (!Fill(count)) return 0;
    *out = Pending.substr(0, count);
    Pending.erase(0, count);
    return 1;
  }
  void Say(const std::string& text) { vplat::SocketSend(Connection, text.data(), static_cast<int>(text.size())); }
};

void Session(vplat::Socket* connection, std::string certificates) {
  Control c{connection, ""};
  std::unique_ptr<ts::LoopbackHttpServer> server;
  std::string line;
  while (c.Line(&line)) {
    char word[32] = "", name[64] = "";
    int a = 0, b = 0;
    std::sscanf(line.c_str(), "%31s", word);
    const std::string command = word;
    if (command == "SERVE" && std::sscanf(line.c_str(), "%*s %63s", name) == 1) {
      server = std::make_unique<ts::LoopbackHttpServer>();
      const std::string n = name;
      if (n != "plain") server->ServeTls(certificates + "/" + n + ".pem", certificates + "/" + n + ".key");
      c.Say("PORT " + std::to_string(server->Port()) + "\n");
    } else if (command == "QUEUE" && server && std::sscanf(line.c_str(), "%*s %d %d", &a, &b) == 2) {
      ts::HttpReply reply;
      reply.SilenceMs = a;
      for (int i = 0; i < b; ++i) {
        int delay = 0, cut = -1;
        unsigned long length = 0;
        std::string head, bytes;
        if (!c.Line(&head) || std::sscanf(head.c_str(), "%d %d %lu", &delay, &cut, &length) != 3 ||
            !c.Bytes(length, &bytes))
          return;
        ts::HttpWrite w;
        w.Bytes = bytes;
        w.DelayMs = delay;
        w.CutRecordAt = cut;
        reply.Writes.push_back(w);
      }
      server->Queue(reply);
      c.Say("OK\n");
    } else if (command == "REQUESTS" && server) {
      const auto requests = server->Requests();
      std::string out = std::to_string(requests.size()) + "\n";
      for (const std::string& r : requests) out += std::to_string(r.size()) + "\n" + r;
      c.Say(out);
    } else if (command == "IDLE" && server) {
      server->Idle();
      c.Say("OK\n");
    } else {
      c.Say("ERROR " + line + "\n");
    }
  }
  if (server) server->Idle();
  vplat::SocketClose(connection);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tls_test_server CERTIFICATE-FOLDER PORT-FILE\n");
    return 2;
  }
  uint16_t port = 0;
  vplat::Socket* listener = vplat::SocketListenLoopback(&port);
  if (!listener) {
    std::fprintf(stderr, "tls_test_server: no loopback listener\n");
    return 1;
  }
  const std::string portFile = argv[2], temporary = portFile + ".new";
  FILE* f = std::fopen(temporary.c_str(), "w");
  if (!f || std::fprintf(f, "%u\n", port) < 0 || std::fclose(f) != 0 ||
      std::rename(temporary.c_str(), portFile.c_str()) != 0) {
    std::fprintf(stderr, "tls_test_server: cannot write %s\n", argv[2]);
    return 1;
  }
  // Serves until killed; each control connection on a thread of its own.
  for (;;) {
    vplat::Socket* c = vplat::SocketAccept(listener, 1000);
    if (c) std::thread(Session, c, std::string(argv[1])).detach();
  }
}
