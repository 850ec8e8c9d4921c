// The administrator's HTTP exchange (see NetExchange.h).
#include "Administrator/Shell/NetExchange.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Platform/Api/Network.h"

namespace vt {

NetStateRec NetState;

namespace {

vplat::Socket* Connection = nullptr;

constexpr int kHeaderCap = 8192;
constexpr int kBlock = 8192;

// Splits "name:port" into the name and the service; without a port the service is http/https.
void SplitHost(const char* host, int secure, char* name, int nameSize, char* service, int serviceSize) {
  std::snprintf(name, static_cast<size_t>(nameSize), "%s", host ? host : "");
  std::snprintf(service, static_cast<size_t>(serviceSize), "%s", secure ? "https" : "http");
  char* colon = std::strrchr(name, ':');
  if (!colon || !colon[1]) return;
  for (const char* p = colon + 1; *p; ++p)
    if (!std::isdigit(static_cast<unsigned char>(*p))) return;
  std::snprintf(service, static_cast<size_t>(serviceSize), "%s", colon + 1);
  *colon = 0;
}

int StartsNoCase(const char* text, const char* prefix) {
  for (; *prefix; ++text, ++prefix)
    if (std::tolower(static_cast<unsigned char>(*text)) != std::tolower(static_cast<unsigned char>(*prefix))) return 0;
  return 1;
}

// The answer being read.
struct Reader {
  char Header[kHeaderCap + 1];
  int HeaderLength;
  int InBody;
  int Status;
  long Declared;  // Content-Length, -1 none
  int Chunked;
  // chunked coding
  int ChunkState;  // 0 size line, 1 data, 2 the CRLF after data, 3 trailer, 4 done
  long ChunkLeft;
  char SizeLine[32];
  int SizeLength;
  // body
  long Body;
  char* Out;
  int Capacity;
  NetSink Sink;
  void* Context;
  int Done;
  int Error;
};

int Fail(Reader& r, int code, const char* reason) {
  r.Error = code;
  std::snprintf(NetState.LastReason, sizeof NetState.LastReason, "%s", reason);
  return code;
}

int Deliver(Reader& r, const char* data, int length) {
  if (length <= 0) return 0;
  if (r.Body + length > r.Capacity - (r.Sink ? 0 : 1)) return Fail(r, kNetTooLarge, "the answer is larger than its buffer");
  if (r.Sink) {
    if (r.Sink(data, length, r.Context) != 0) return Fail(r, kNetCut, "the answer could not be stored");
  } else {
    std::memcpy(r.Out + r.Body, data, static_cast<size_t>(length));
    r.Out[r.Body + length] = 0;
  }
  r.Body += length;
  return 0;
}

int ParseHeaders(Reader& r) {
  r.Header[r.HeaderLength] = 0;
  if (!StartsNoCase(r.Header, "HTTP/1.")) return Fail(r, kNetBadAnswer, "not an HTTP answer");
  const char* sp = std::strchr(r.Header, ' ');
  r.Status = sp ? std::atoi(sp + 1) : 0;
  NetState.LastStatus = r.Status;
  r.Declared = -1;
  for (const char* line = std::strstr(r.Header, "\r\n"); line && line[2]; line = std::strstr(line + 2, "\r\n")) {
    const char* h = line + 2;
    if (StartsNoCase(h, "Content-Length:")) r.Declared = std::strtol(h + 15, nullptr, 10);
    if (StartsNoCase(h, "Transfer-Encoding:")) {
      const char* v = h + 18;
      while (*v == ' ') ++v;
      if (StartsNoCase(v, "chunked")) r.Chunked = 1;
    }
  }
  if (r.Status != 200) {
    char reason[64];
    std::snprintf(reason, sizeof reason, "the answer's status is %d", r.Status);
    return Fail(r, kNetStatus, reason);
  }
  if (!r.Chunked && r.Declared > r.Capacity - (r.Sink ? 0 : 1))
    return Fail(r, kNetTooLarge, "the answer is larger than its buffer");
  if (!r.Chunked && r.Declared == 0) r.Done = 1;
  return 0;
}

int ChunkBytes(Reader& r, const char* p, int n) {
  for (int i = 0; i < n && !r.Done;) {
    switch (r.ChunkState) {
      case 0: {  // the size line
        const char c = p[i++];
        if (c == '\n') {
          r.SizeLine[r.SizeLength] = 0;
          char* end = nullptr;
          r.ChunkLeft = std::strtol(r.SizeLine, &end, 16);
          if (end == r.SizeLine || r.ChunkLeft < 0) return Fail(r, kNetBadAnswer, "a broken chunk size");
          r.SizeLength = 0;
          r.ChunkState = r.ChunkLeft == 0 ? 3 : 1;
        } else if (c != '\r') {
          if (r.SizeLength >= static_cast<int>(sizeof r.SizeLine) - 1) return Fail(r, kNetBadAnswer, "a broken chunk size");
          r.SizeLine[r.SizeLength++] = c;
        }
        break;
      }
      case 1: {
        const int take = static_cast<int>(r.ChunkLeft < n - i ? r.ChunkLeft : n - i);
        if (Deliver(r, p + i, take) != 0) return r.Error;
        i += take;
        r.ChunkLeft -= take;
        if (r.ChunkLeft == 0) r.ChunkState = 2;
        break;
      }
      case 2:  // CRLF after the data
        if (p[i++] == '\n') r.ChunkState = 0;
        break;
      case 3:  // trailer: ends at an empty line
        if (p[i] == '\n' && r.SizeLength == 0) r.Done = 1;
        else if (p[i] == '\n') r.SizeLength = 0;
        else if (p[i] != '\r') r.SizeLength = 1;
        ++i;
        break;
      default:
        return 0;
    }
  }
  return 0;
}

int BodyBytes(Reader& r, const char* p, int n) {
  if (r.Chunked) return ChunkBytes(r, p, n);
  int take = n;
  if (r.Declared >= 0 && r.Body + take > r.Declared) take = static_cast<int>(r.Declared - r.Body);
  if (Deliver(r, p, take) != 0) return r.Error;
  if (r.Declared >= 0 && r.Body == r.Declared) r.Done = 1;
  return 0;
}

int Bytes(Reader& r, const char* p, int n) {
  int i = 0;
  while (!r.InBody && i < n) {
    if (r.HeaderLength >= kHeaderCap) return Fail(r, kNetTooLarge, "the answer's headers are too long");
    r.Header[r.HeaderLength++] = p[i++];
    if (r.HeaderLength >= 4 && std::memcmp(r.Header + r.HeaderLength - 4, "\r\n\r\n", 4) == 0) {
      r.InBody = 1;
      if (ParseHeaders(r) != 0) return r.Error;
    }
  }
  if (r.InBody && !r.Done && i < n) return BodyBytes(r, p + i, n - i);
  return 0;
}

}  // namespace

int InternetStart() {
  LogMessage("IS(1)");
  LogMessage("IS(2)");
  if (vplat::NetworkStart(1, 1) != 0) {
    LogMessage("IS(3)");
    return -1;
  }
  NetState.Started = 1;
  LogMessage("IS(4)");
  return 0;
}

int NetConnect(const char* host, int secure) {
  NetClose();
  LogMessage("NC(1)");
  const int started = vplat::NetworkStart(2, 2);
  if (started != 0) {
    LogFormat("WSAStartup failed: %d\n", started);
    return -1;
  }
  LogMessage("NC(2)");
  char name[256], service[16];
  SplitHost(host, secure, name, sizeof name, service, sizeof service);
  vplat::NetAddress address;
  const int resolved = vplat::NetResolve(name, service, &address);
  if (resolved != 0) {
    LogFormat("getaddrinfo failed with error: %d\n", resolved);
    vplat::NetworkStop();
    return -1;
  }
  LogMessage("NC(3)");
  if (address.Family != 4) {
    LogMessage("NC(8)");
    vplat::NetworkStop();
    return -1;
  }
  LogMessage("NC(4)");
  LogMessage("NC(5)");
  int error = 0;
  Connection = vplat::SocketConnect(address, &error);
  if (!Connection) {
    LogMessage("NC(6)");
    vplat::NetworkStop();
    return -2;
  }
  if (secure && !vplat::SocketStartTls(Connection, name)) {
    LogFormat("NC(9): no verified TLS connection to %s (code %d)", name, vplat::SocketTlsRefusal());
    NetClose();
    return -2;
  }
  LogMessage("NC(7)");
  return 1;
}

int NetSend(const char* data, int length) { return Connection ? vplat::SocketSend(Connection, data, length) : -1; }

void NetClose() {
  if (!Connection) return;
  vplat::SocketClose(Connection);
  Connection = nullptr;
  vplat::NetworkStop();
}

int NetConnected() { return Connection ? 1 : 0; }

int NetReceiveAnswer(char* body, int capacity, int polls, NetSink sink, void* context, void (*progress)()) {
  static Reader r;
  std::memset(&r, 0, sizeof r);
  r.Out = body;
  r.Capacity = capacity;
  r.Sink = sink;
  r.Context = context;
  if (body && capacity > 0) body[0] = 0;
  NetState.LastStatus = 0;
  NetState.LastReceived = 0;
  NetState.LastReason[0] = 0;
  static char block[kBlock];
  int received = 0, closed = 0;
  for (int empty = 0; Connection && !r.Done && !r.Error && empty < polls;) {
    const int n = vplat::SocketReceive(Connection, block, sizeof block, NetState.PollMs);
    if (progress) progress();
    if (n == -1) {
      ++empty;
      continue;
    }
    if (n <= 0) {
      closed = 1;
      break;
    }
    received += n;
    NetState.LastReceived = received;
    Bytes(r, block, n);
  }
  if (!r.Error && !r.Done) {
    if (received == 0) Fail(r, kNetNothing, "nothing was received");
    else if (!r.InBody) Fail(r, closed ? kNetCut : kNetTooSlow, closed ? "the answer was cut" : "the answer was too slow");
    else if (closed && !r.Chunked && r.Declared < 0) r.Done = 1;  // the body runs to the close
    else Fail(r, closed ? kNetCut : kNetTooSlow,
              closed ? "the answer was cut before its end" : "the answer was too slow");
  }
  if (r.Error) {
    LogFormat("HTTP answer refused: %s (%d bytes received)", NetState.LastReason, received);
    if (body && capacity > 0) body[0] = 0;
    return r.Error;
  }
  return static_cast<int>(r.Body);
}

int UrlEncodeAppend(char* out, int size, const char* text) {
  if (!out || size <= 0) return -1;
  size_t n = std::strlen(out);
  static const char kHex[] = "0123456789ABCDEF";
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
    char piece[4];
    int len = 1;
    if (std::isalnum(*p) || *p == '-' || *p == '_' || *p == '.' || *p == '~') piece[0] = static_cast<char>(*p);
    else if (*p == ' ') piece[0] = '+';
    else {
      piece[0] = '%';
      piece[1] = kHex[*p >> 4];
      piece[2] = kHex[*p & 15];
      len = 3;
    }
    if (n + static_cast<size_t>(len) >= static_cast<size_t>(size)) return -1;
    std::memcpy(out + n, piece, static_cast<size_t>(len));
    n += static_cast<size_t>(len);
    out[n] = 0;
  }
  return 0;
}

void ResetNetExchangeState() {
  NetClose();
  NetState = NetStateRec{};
}

}  // namespace vt
