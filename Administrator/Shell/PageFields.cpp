// Small readers and writers of page controls.
#include "Administrator/Shell/PageFields.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vt {

void SetItemInt(vplat::WindowHandle page, int id, int32_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d", value);
  vplat::ItemSetText(page, id, text);
}

// Reads the leading number and ignores what follows it, so "12 kg" gives 12.
int32_t GetItemInt(vplat::WindowHandle page, int id) {
  char text[64] = "";
  vplat::ItemGetText(page, id, text, sizeof text);
  return static_cast<int32_t>(std::atol(text));
}

void SetItemTenths(vplat::WindowHandle page, int id, int32_t tenths) {
  char text[32];
  std::snprintf(text, sizeof text, "%3.1f", tenths / 10.0);
  vplat::ItemSetText(page, id, text);
}

// Rounds to the nearest tenth instead of cutting: "7.46" becomes 74.6 and is returned as 75.
int32_t GetItemTenths(vplat::WindowHandle page, int id) {
  char text[64] = "";
  vplat::ItemGetText(page, id, text, sizeof text);
  return static_cast<int32_t>(std::lround(std::atof(text) * 10.0));
}

// out must hold chars + 1 bytes, as the closing NUL comes on top of chars. The blanks go first and
// the cut comes last, so leading blanks do not use up the allowance.
void GetItemTrimmed(vplat::WindowHandle page, int id, char* out, int chars) {
  char text[1024] = "";
  vplat::ItemGetText(page, id, text, sizeof text);
  const char* start = text;
  while (*start == ' ' || *start == '\t') ++start;
  size_t n = std::strlen(start);
  while (n > 0 && (start[n - 1] == ' ' || start[n - 1] == '\t')) --n;
  if (n > static_cast<size_t>(chars)) n = static_cast<size_t>(chars);
  std::memcpy(out, start, n);
  out[n] = 0;
}

// Returns 1 for a message it handled and 0 for the rest. Initialise and Command are called without
// a null test, so each page must supply both.
intptr_t DispatchPageMessage(const PageHandlers& handlers, vplat::WindowHandle page, uint32_t message, uintptr_t wParam,
                             intptr_t lParam) {
  constexpr uint32_t kWmHelp = 0x0053;
  switch (message) {
    case vplat::kWmInitDialog:
      handlers.Initialise(page);
      return 1;
    case vplat::kWmCommand:
      handlers.Command(page, vplat::CommandId(wParam), vplat::CommandCode(wParam));
      return 1;
    case vplat::kWmNotify: {
      if (!lParam) return 0;
      const uint32_t code = vplat::NotifyOf(lParam)->Code;
      void (*handler)(vplat::WindowHandle) = code == vplat::kPsnApply   ? handlers.Apply
                                             : code == vplat::kPsnReset ? handlers.Reset
                                                                        : nullptr;
      if (!handler) return 0;
      handler(page);
      return 1;
    }
    case kWmHelp:
      return 1;
    default:
      return 0;
  }
}

// The loop stops at the first end of either text. The last comparison is then true only when both
// ended together, so "ab" and "abc" differ.
int EqualNoCase(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return 0;
  return *a == *b;
}

int EndsWithNoCase(const char* text, const char* tail) {
  size_t n = std::strlen(text), k = std::strlen(tail);
  // The length test comes first, since a tail longer than the text would put the start of the
  // comparison before the text.
  return n >= k && EqualNoCase(text + n - k, tail);
}

int CopyWithCrLf(const char* text, char* out, int size) {
  int n = 0;
  if (!out || size <= 0) return 0;
  for (const char* p = text ? text : ""; *p && n < size - 1; ++p) {
    if (*p == '\n' && (p == text || p[-1] != '\r')) {
      // A line end needs two bytes plus the NUL. With "a\nb" and size 3 only "a" is stored; with
      // size 4 the result is "a\r\n".
      if (n + 2 > size - 1) break;
      out[n++] = '\r';
    }
    out[n++] = *p;
  }
  out[n] = 0;
  return n;
}

void SetItemLines(vplat::WindowHandle page, int id, const char* text) {
  // One static buffer serves every call, so the function must not be entered again before it
  // returns.
  static char lines[8192];
  CopyWithCrLf(text, lines, sizeof lines);
  vplat::ItemSetText(page, id, lines);
}

int ShowBox(vplat::WindowHandle page, const char* caption, uint32_t flags, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  // A message longer than 1023 characters is cut here.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return vplat::MessageBoxShow(page, text, caption, flags);
}

}  // namespace vt
