/*
 * Turns configuration fields into numbers, moves the shared Cursor along LineBuffer, and replaces
 * a file by way of a temporary one. A Rewrite goes from its constructor through Printf and Line to
 * one closing call, Commit or Finish. Write errors on the way only set failed, so callers check
 * just that last result. The file pointer marks who owns the new file: both closing calls null it,
 * and the destructor deletes the temporary file only while it is still set.
 */
#include "Foundation/ConfigFiles.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Foundation/Tokenizer.h"

namespace vt {

namespace {
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int DecimalValue(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (IsBlank(*p)) ++p;
  bool negative = false;
  if (*p == '-' || *p == '+') {
    negative = (*p == '-');
    ++p;
  }
  int64_t value = 0;
  while (IsDigit(*p)) {
    value = value * 10 + (*p - '0');
    // Stops at 2147483648, one above the int maximum, so that -2147483648 can still be reached.
    // The next digit then makes at most 21474836489, which fits 64 bits.
    if (value > INT32_MAX + int64_t{1}) value = INT32_MAX + int64_t{1};  // saturate, no overflow
    ++p;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) value = INT32_MAX;
  if (value < INT32_MIN) value = INT32_MIN;
  return static_cast<int>(value);
}

double FractionValue(const char* text) {
  if (!text) return 0.0;
  const char* p = text;
  while (IsBlank(*p)) ++p;
  bool negative = false;
  if (*p == '-' || *p == '+') {
    negative = (*p == '-');
    ++p;
  }
  double value = 0.0;
  int digits = 0;
  // The limit of 300 digits keeps the value finite in a double.
  while (IsDigit(*p) && digits < 300) {
    value = value * 10.0 + (*p - '0');
    ++p;
    ++digits;
  }
  if (*p == '.') {
    ++p;
    double scale = 0.1;
    while (IsDigit(*p)) {
      value += (*p - '0') * scale;
      scale /= 10.0;
      ++p;
    }
  }
  return negative ? -value : value;
}

void StepOverSeparator() {
  if (Cursor >= 0 && Cursor < kLineBufferSize - 1 && LineBuffer[Cursor] != 0) ++Cursor;
}

int CursorAtLineEnd() {
  // A cursor outside the buffer counts as the line's end, so LineBuffer is not read out of range.
  if (Cursor < 0 || Cursor >= kLineBufferSize) return 1;
  char c = LineBuffer[Cursor];
  return (c == 0 || c == '\r' || c == '\n') ? 1 : 0;
}

void AddTrailingBackslash(char* folder, int size) {
  if (!folder || size <= 0) return;
  size_t n = std::strlen(folder);
  if (n > 0 && folder[n - 1] != '\\') AppendBoundedEx(folder, "\\", size, 1);
}

Rewrite::Rewrite(const char* path) {
  scpy(target, sizeof target, path);
  scpy(temp, sizeof temp, target);
  AppendBoundedEx(temp, ".tmp", sizeof temp, 0);
  file = vplat::FileOpen(temp, "w");
}

Rewrite::~Rewrite() {
  if (file) {
    vplat::FileClose(file);
    file = nullptr;
    vplat::FileDelete(temp);
  }
}

void Rewrite::Printf(const char* format, ...) {
  if (!file) return;
  char text[1024];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // A text of 1024 characters or more is not written at all; it sets failed, so a cut line cannot
  // reach the target.
  if (n < 0 || n >= static_cast<int>(sizeof text) || vplat::FileWriteText(file, text) != 0) failed = 1;
}

void Rewrite::Line(const char* text) {
  if (!file) return;
  if (vplat::FileWriteText(file, text) != 0 || vplat::FileWriteText(file, "\n") != 0) failed = 1;
}

int Rewrite::Finish() {
  if (!file) return -1;
  if (vplat::FileError(file) != 0 || vplat::FileFlush(file) != 0) failed = 1;
  if (vplat::FileClose(file) != 0) failed = 1;
  file = nullptr;
  if (failed) {
    vplat::FileDelete(temp);
    return -1;
  }
  return 1;
}

int Rewrite::Commit() {
  if (!file) return -1;
  if (vplat::FileError(file) != 0 || vplat::FileFlush(file) != 0) failed = 1;
  if (vplat::FileClose(file) != 0) failed = 1;
  // Nulled before the rename, so the destructor neither closes the file again nor deletes the
  // temporary name.
  file = nullptr;
  if (!failed && vplat::FileRenameOver(temp, target) != 0) failed = 1;
  if (failed) {
    vplat::FileDelete(temp);
    return -1;
  }
  return 1;
}

}  // namespace vt
