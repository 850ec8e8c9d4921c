#include "Platform/Api/Base64.h"

namespace vplat {
namespace {

int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

int Base64Decode(const char* text, uint8_t* out, int size) {
  if (!text || !out || size < 0) return -1;
  uint32_t bits = 0;
  int held = 0;
  int written = 0;
  for (const char* p = text; *p && *p != '='; ++p) {
    if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') continue;
    int v = Sextet(*p);
    if (v < 0) return -1;
    bits = (bits << 6) | static_cast<uint32_t>(v);
    held += 6;
    if (held >= 8) {
      held -= 8;
      if (written < size) out[written++] = static_cast<uint8_t>((bits >> held) & 0xFF);
    }
  }
  return written;
}

}  // namespace vplat
