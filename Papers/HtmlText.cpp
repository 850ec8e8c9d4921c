// HTML escaping of document text.
#include "Papers/HtmlText.h"

#include <cstring>

namespace vt {

namespace {

// The entity of a character, or null when it stands for itself.
const char* Entity(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&#39;";
    default: return nullptr;
  }
}

}  // namespace

int HtmlEscape(const char* text, char* out, int size) {
  if (!out || size <= 0) return 0;
  int n = 0;
  for (const char* p = text ? text : ""; *p; ++p) {
    const char* entity = Entity(*p);
    const int length = entity ? static_cast<int>(std::strlen(entity)) : 1;
    if (n + length > size - 1) break;
    if (entity) std::memcpy(out + n, entity, static_cast<size_t>(length));
    else out[n] = *p;
    n += length;
  }
  out[n] = 0;
  return n;
}

int WriteHtmlText(vplat::File* file, const char* text) {
  if (!file) return -1;
  int result = 0;
  const char* start = text ? text : "";
  for (const char* p = start;; ++p) {
    const char* entity = *p ? Entity(*p) : nullptr;
    if (*p != 0 && !entity) continue;
    // The plain run before this character, then its entity.
    const size_t length = static_cast<size_t>(p - start);
    if (length > 0 && vplat::FileWrite(file, start, length) != length) result = -1;
    if (!entity) break;
    if (vplat::FileWriteText(file, entity) != 0) result = -1;
    start = p + 1;
  }
  return result;
}

}  // namespace vt
