// Win32 target: the network calls over Windows Sockets, and the TLS client over the system's
// secure channel (SSPI): TLS 1.2 or later, the server's chain built and checked by us (manual
// validation), the site's name checked by the SSL chain policy.
#define SECURITY_WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <wincrypt.h>
#include <security.h>
#include <schannel.h>
#include <sspi.h>

#include <cstring>
#include <vector>

#include "Platform/Api/Network.h"
#include "Platform/Common/ResolveFirst.h"

namespace vplat {

struct Socket {
  SOCKET Handle = INVALID_SOCKET;
  int Tls = 0;                  // the handshake finished: sends and receives go through the context
  int HaveCredentials = 0;
  int HaveContext = 0;
  int PeerClosed = 0;           // the peer's close notice arrived
  CredHandle Credentials{};
  CtxtHandle Context{};
  SecPkgContext_StreamSizes Sizes{};
  std::vector<char> Sealed;     // received bytes not yet decrypted (a record not yet whole, or the next)
  std::vector<char> Plain;      // decrypted bytes not yet handed out
};

namespace {
// Every call below works once some start succeeded; the tests' servers start their own.
void EnsureStarted() {
  static int started = 0;
  if (started) return;
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) == 0) started = 1;
}

Socket* Wrap(SOCKET handle) {
  Socket* s = new Socket;
  s->Handle = handle;
  return s;
}

thread_local int TlsRefusal = 0;

constexpr int kHandshakeMs = 5000;

// Sends every byte on the raw socket. 1 done, 0 failed.
int SendRaw(SOCKET s, const char* p, int length) {
  int sent = 0;
  while (sent < length) {
    const int n = send(s, p + sent, length - sent, 0);
    if (n <= 0) return 0;
    sent += n;
  }
  return 1;
}

// Waits up to timeoutMs for raw bytes and appends them. >0 the count, 0 closed, -1 nothing in
// time, -2 an error.
int ReceiveRaw(Socket* s, int timeoutMs) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(s->Handle, &set);
  if (timeoutMs < 0) timeoutMs = 0;
  timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  const int rc = select(0, &set, nullptr, nullptr, &wait);
  if (rc == SOCKET_ERROR) return -2;
  if (rc == 0) return -1;
  char block[16384];
  const int n = recv(s->Handle, block, sizeof block, 0);
  if (n == SOCKET_ERROR) return WSAGetLastError() == WSAECONNRESET ? 0 : -2;
  if (n > 0) s->Sealed.insert(s->Sealed.end(), block, block + n);
  return n;
}

// Keeps the last `extra` bytes of the sealed buffer (what the context did not consume).
void KeepExtra(Socket* s, unsigned long extra) {
  if (extra == 0 || extra > s->Sealed.size()) {
    s->Sealed.clear();
    return;
  }
  s->Sealed.erase(s->Sealed.begin(), s->Sealed.end() - static_cast<long>(extra));
}

void FreeTls(Socket* s) {
  if (s->HaveContext) DeleteSecurityContext(&s->Context);
  if (s->HaveCredentials) FreeCredentialsHandle(&s->Credentials);
  s->HaveContext = s->HaveCredentials = s->Tls = 0;
}

const DWORD kContextFlags = ISC_REQ_SEQUENCE_DETECT | ISC_REQ_REPLAY_DETECT | ISC_REQ_CONFIDENTIALITY |
                            ISC_REQ_EXTENDED_ERROR | ISC_REQ_ALLOCATE_MEMORY | ISC_REQ_STREAM;

// Sends the token the context wrote (if any) and frees it. 1 done, 0 failed.
int SendToken(Socket* s, SecBuffer& token) {
  int ok = 1;
  if (token.pvBuffer && token.cbBuffer > 0)
    ok = SendRaw(s->Handle, static_cast<const char*>(token.pvBuffer), static_cast<int>(token.cbBuffer));
  if (token.pvBuffer) FreeContextBuffer(token.pvBuffer);
  token.pvBuffer = nullptr;
  return ok;
}

// One round of the handshake over what has been received. SEC_E_OK when done.
SECURITY_STATUS HandshakeStep(Socket* s, const char* target, int first) {
  SecBuffer in[2], out[1];
  in[0].BufferType = SECBUFFER_TOKEN;
  in[0].pvBuffer = s->Sealed.empty() ? nullptr : s->Sealed.data();
  in[0].cbBuffer = static_cast<unsigned long>(s->Sealed.size());
  in[1].BufferType = SECBUFFER_EMPTY;
  in[1].pvBuffer = nullptr;
  in[1].cbBuffer = 0;
  out[0].BufferType = SECBUFFER_TOKEN;
  out[0].pvBuffer = nullptr;
  out[0].cbBuffer = 0;
  SecBufferDesc inDesc{SECBUFFER_VERSION, 2, in};
  SecBufferDesc outDesc{SECBUFFER_VERSION, 1, out};
  DWORD attributes = 0;
  SECURITY_STATUS st = InitializeSecurityContextA(
      &s->Credentials, first ? nullptr : &s->Context, const_cast<char*>(target), kContextFlags, 0, 0,
      first ? nullptr : &inDesc, 0, first ? &s->Context : nullptr, &outDesc, &attributes, nullptr);
  if (first && (st == SEC_E_OK || st == SEC_I_CONTINUE_NEEDED)) s->HaveContext = 1;
  if (st == SEC_E_INCOMPLETE_MESSAGE) return st;  // the input stays for the next round
  if (st == SEC_E_OK || st == SEC_I_CONTINUE_NEEDED || (FAILED(st) && (attributes & ISC_RET_EXTENDED_ERROR))) {
    if (!SendToken(s, out[0]) && st == SEC_I_CONTINUE_NEEDED) return SEC_E_INTERNAL_ERROR;
  } else if (out[0].pvBuffer) {
    FreeContextBuffer(out[0].pvBuffer);
  }
  if (!first && st != SEC_E_INCOMPLETE_MESSAGE && st != SEC_I_INCOMPLETE_CREDENTIALS)
    KeepExtra(s, in[1].BufferType == SECBUFFER_EXTRA ? in[1].cbBuffer : 0);
  return st;
}

// The server's chain must carry no trust error at all (a partial chain, an unknown root, a
// revoked or expired certificate), and the SSL policy must accept it for the host's name.
// 0 accepted, else the refusing code (the chain's status bits, or the policy's error).
long CheckServer(Socket* s, const char* host) {
  PCCERT_CONTEXT cert = nullptr;
  if (QueryContextAttributesA(&s->Context, SECPKG_ATTR_REMOTE_CERT_CONTEXT, &cert) != SEC_E_OK || !cert)
    return -1;
  LPSTR usages[] = {const_cast<LPSTR>(szOID_PKIX_KP_SERVER_AUTH)};
  CERT_CHAIN_PARA para;
  std::memset(&para, 0, sizeof para);
  para.cbSize = sizeof para;
  para.RequestedUsage.dwType = USAGE_MATCH_TYPE_OR;
  para.RequestedUsage.Usage.cUsageIdentifier = 1;
  para.RequestedUsage.Usage.rgpszUsageIdentifier = usages;
  PCCERT_CHAIN_CONTEXT chain = nullptr;
  long refusal = 0;
  if (!CertGetCertificateChain(nullptr, cert, nullptr, cert->hCertStore, &para, 0, nullptr, &chain) || !chain) {
    refusal = static_cast<long>(GetLastError() ? GetLastError() : 1);
  } else if (chain->TrustStatus.dwErrorStatus != CERT_TRUST_NO_ERROR) {
    refusal = static_cast<long>(chain->TrustStatus.dwErrorStatus);
  } else {
    wchar_t name[256];
    if (MultiByteToWideChar(CP_ACP, 0, host, -1, name, 256) <= 0) name[0] = 0;
    HTTPSPolicyCallbackData https;
    std::memset(&https, 0, sizeof https);
    https.cbStruct = sizeof https;
    https.dwAuthType = AUTHTYPE_SERVER;
    https.pwszServerName = name;
    CERT_CHAIN_POLICY_PARA policy;
    std::memset(&policy, 0, sizeof policy);
    policy.cbSize = sizeof policy;
    policy.pvExtraPolicyPara = &https;
    CERT_CHAIN_POLICY_STATUS status;
    std::memset(&status, 0, sizeof status);
    status.cbSize = sizeof status;
    if (!CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain, &policy, &status))
      refusal = static_cast<long>(GetLastError() ? GetLastError() : 1);
    else if (status.dwError != 0)
      refusal = static_cast<long>(status.dwError);
  }
  if (chain) CertFreeCertificateChain(chain);
  CertFreeCertificateContext(cert);
  return refusal;
}

int IsAddress(const char* host) {
  in_addr v4;
  return inet_pton(AF_INET, host, &v4) == 1;
}

// Decrypts one whole record from the sealed bytes into Plain. 1 a record read (Plain may still be
// empty), 0 the peer's close notice, -1 a record not yet whole, -2 an error.
int Unseal(Socket* s) {
  if (s->Sealed.empty()) return -1;
  SecBuffer b[4];
  b[0].BufferType = SECBUFFER_DATA;
  b[0].pvBuffer = s->Sealed.data();
  b[0].cbBuffer = static_cast<unsigned long>(s->Sealed.size());
  for (int i = 1; i < 4; ++i) {
    b[i].BufferType = SECBUFFER_EMPTY;
    b[i].pvBuffer = nullptr;
    b[i].cbBuffer = 0;
  }
  SecBufferDesc desc{SECBUFFER_VERSION, 4, b};
  const SECURITY_STATUS st = DecryptMessage(&s->Context, &desc, 0, nullptr);
  if (st == SEC_E_INCOMPLETE_MESSAGE) return -1;
  if (st != SEC_E_OK && st != SEC_I_CONTEXT_EXPIRED && st != SEC_I_RENEGOTIATE) return -2;
  unsigned long extra = 0;
  for (int i = 1; i < 4; ++i) {
    if (b[i].BufferType == SECBUFFER_DATA && b[i].cbBuffer > 0) {
      const char* p = static_cast<const char*>(b[i].pvBuffer);
      s->Plain.insert(s->Plain.end(), p, p + b[i].cbBuffer);
    } else if (b[i].BufferType == SECBUFFER_EXTRA) {
      extra = b[i].cbBuffer;
    }
  }
  KeepExtra(s, extra);
  if (st == SEC_I_CONTEXT_EXPIRED) {
    s->PeerClosed = 1;
    return 0;
  }
  if (st == SEC_I_RENEGOTIATE) {
    // A message after the handshake (a TLS 1.3 ticket or key update, a renegotiation): handed back
    // to the context with the bytes that followed it, as the secure channel asks.
    SECURITY_STATUS h;
    do {
      h = HandshakeStep(s, nullptr, 0);
      if (h == SEC_E_INCOMPLETE_MESSAGE && ReceiveRaw(s, kHandshakeMs) <= 0) return -2;
    } while (h == SEC_E_INCOMPLETE_MESSAGE || h == SEC_I_CONTINUE_NEEDED);
    if (h != SEC_E_OK) return -2;
  }
  return 1;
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
  return Wrap(s);
}

int SocketSend(Socket* s, const void* data, int length) {
  if (!s || length < 0) return -1;
  const char* p = static_cast<const char*>(data);
  if (!s->Tls) return SendRaw(s->Handle, p, length) ? length : -1;
  // Sealed in pieces of the stream's largest message.
  const int largest = static_cast<int>(s->Sizes.cbMaximumMessage);
  std::vector<char> record(s->Sizes.cbHeader + s->Sizes.cbMaximumMessage + s->Sizes.cbTrailer);
  for (int done = 0; done < length;) {
    const int n = length - done < largest ? length - done : largest;
    std::memcpy(record.data() + s->Sizes.cbHeader, p + done, static_cast<size_t>(n));
    SecBuffer b[4];
    b[0] = {s->Sizes.cbHeader, SECBUFFER_STREAM_HEADER, record.data()};
    b[1] = {static_cast<unsigned long>(n), SECBUFFER_DATA, record.data() + s->Sizes.cbHeader};
    b[2] = {s->Sizes.cbTrailer, SECBUFFER_STREAM_TRAILER, record.data() + s->Sizes.cbHeader + n};
    b[3] = {0, SECBUFFER_EMPTY, nullptr};
    SecBufferDesc desc{SECBUFFER_VERSION, 4, b};
    if (EncryptMessage(&s->Context, 0, &desc, 0) != SEC_E_OK) return -1;
    if (!SendRaw(s->Handle, record.data(), static_cast<int>(b[0].cbBuffer + b[1].cbBuffer + b[2].cbBuffer)))
      return -1;
    done += n;
  }
  return length;
}

int SocketReceive(Socket* s, void* buffer, int size, int timeoutMs) {
  if (!s || size <= 0) return -2;
  if (!s->Tls) {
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
  // Whole records already received are read before waiting on the socket.
  while (s->Plain.empty() && !s->PeerClosed) {
    const int u = Unseal(s);
    if (u == 0) break;
    if (u == -2) return -2;
    if (u == 1) continue;
    const int got = ReceiveRaw(s, timeoutMs);
    if (got == 0) {
      s->PeerClosed = 1;  // the socket closed, a record perhaps cut
      break;
    }
    if (got < 0) return got;  // -1: a record not yet whole, polled again
  }
  if (s->Plain.empty()) return 0;
  const int n = static_cast<int>(s->Plain.size()) < size ? static_cast<int>(s->Plain.size()) : size;
  std::memcpy(buffer, s->Plain.data(), static_cast<size_t>(n));
  s->Plain.erase(s->Plain.begin(), s->Plain.begin() + n);
  return n;
}

int SocketStartTls(Socket* s, const char* host) {
  TlsRefusal = 0;
  if (!s || !host || !*host || s->Tls || s->HaveContext) return 0;
  SCHANNEL_CRED cred;
  std::memset(&cred, 0, sizeof cred);
  cred.dwVersion = SCHANNEL_CRED_VERSION;
  cred.grbitEnabledProtocols = SP_PROT_TLS1_2_CLIENT | SP_PROT_TLS1_3_CLIENT;
  cred.dwFlags = SCH_CRED_MANUAL_CRED_VALIDATION | SCH_CRED_NO_DEFAULT_CREDS;
  TimeStamp expiry;
  if (AcquireCredentialsHandleA(nullptr, const_cast<char*>(UNISP_NAME_A), SECPKG_CRED_OUTBOUND, nullptr, &cred,
                                nullptr, nullptr, &s->Credentials, &expiry) != SEC_E_OK) {
    TlsRefusal = -2;
    return 0;
  }
  s->HaveCredentials = 1;
  // The site's name is the target (and so the name sent to the server) unless it is an address.
  const char* target = IsAddress(host) ? nullptr : host;
  const DWORD start = GetTickCount();
  SECURITY_STATUS st = HandshakeStep(s, target, 1);
  while (st == SEC_I_CONTINUE_NEEDED || st == SEC_E_INCOMPLETE_MESSAGE || st == SEC_I_INCOMPLETE_CREDENTIALS) {
    const int left = kHandshakeMs - static_cast<int>(GetTickCount() - start);
    if (left <= 0) break;
    if (st != SEC_I_INCOMPLETE_CREDENTIALS && (st == SEC_E_INCOMPLETE_MESSAGE || s->Sealed.empty()) &&
        ReceiveRaw(s, left) <= 0)
      break;
    st = HandshakeStep(s, target, 0);
  }
  long refusal = st == SEC_E_OK ? 0 : static_cast<long>(st);
  if (!refusal) refusal = CheckServer(s, host);
  if (!refusal && QueryContextAttributesA(&s->Context, SECPKG_ATTR_STREAM_SIZES, &s->Sizes) != SEC_E_OK)
    refusal = -3;
  if (refusal) {
    TlsRefusal = static_cast<int>(refusal);
    FreeTls(s);
    s->Sealed.clear();
    return 0;
  }
  s->Tls = 1;
  return 1;
}

int SocketTlsRefusal() { return TlsRefusal; }

void SocketClose(Socket* s) {
  if (!s) return;
  if (s->Tls) {
    // The close notice.
    DWORD type = SCHANNEL_SHUTDOWN;
    SecBuffer b{sizeof type, SECBUFFER_TOKEN, &type};
    SecBufferDesc desc{SECBUFFER_VERSION, 1, &b};
    if (ApplyControlToken(&s->Context, &desc) == SEC_E_OK) {
      SecBuffer out{0, SECBUFFER_TOKEN, nullptr};
      SecBufferDesc outDesc{SECBUFFER_VERSION, 1, &out};
      DWORD attributes = 0;
      InitializeSecurityContextA(&s->Credentials, &s->Context, nullptr, kContextFlags, 0, 0, nullptr, 0, nullptr,
                                 &outDesc, &attributes, nullptr);
      SendToken(s, out);
    }
  }
  FreeTls(s);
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
  return Wrap(s);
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
  return Wrap(c);
}

}  // namespace vplat
