// The resolver's first answer as a NetAddress, shared by both targets' socket layers: the
// Berkeley resolver calls are the same on both. Include after the target's own socket headers.
#pragma once

#include <cstring>

#include "Platform/Api/Network.h"

namespace vplat {

// 0 and the first stream address over TCP of `host` for `service`; else the resolver's code.
inline int ResolveFirst(const char* host, const char* service, NetAddress* first) {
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

}  // namespace vplat
