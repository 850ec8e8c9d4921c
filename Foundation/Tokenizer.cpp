// The shared line state of the file readers, the field scanners, the trims and the bounded copy
// and append. One file is read at a time: the state is module-wide and not reentrant.
#include "Foundation/Tokenizer.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"

namespace vt {

char LineBuffer[kLineBufferSize] = "";
int LineLength = 0;
int Cursor = 0;
char Token[kTokenSize] = "";
int ScpyOverrun = 0;

namespace {

inline char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where the cursor may read: never past the current line's zero. A reader that stepped over the
// separator of the line's last field stands just behind the zero; that is the end of the text too,
// not the rest of an earlier, longer line.
inline char At(int index) {
  if (index < 0 || index >= kLineBufferSize) return 0;
  if (index > 0 && LineBuffer[index - 1] == 0) return 0;
  return LineBuffer[index];
}

// The common loop of the simple field scanners: copies from the cursor until a separator of
// `stops` (or the zero) or maxChars characters, upper-casing and dropping '.' as asked.
int ScanField(const char* stops, int maxChars, bool upper, bool dropDots) {
  std::memset(Token, 0, static_cast<size_t>(maxChars + 1));
  if (Cursor < 0) Cursor = 0;
  int n = 0;
  while (n < maxChars) {
    char c = At(Cursor);
    if (c == 0 || std::strchr(stops, c) != nullptr) break;
    ++Cursor;
    if (dropDots && c == '.') continue;
    Token[n++] = upper ? Upper(c) : c;
  }
  return n;
}

}  // namespace

int ReadLine(vplat::File* file, int maxChars) {
  Cursor = 0;
  LineBuffer[0] = 0;
  LineLength = 0;
  if (maxChars > kLineBufferSize - 1) maxChars = kLineBufferSize - 1;
  if (!file || maxChars < 1) return -1;
  int n = vplat::FileReadLine(file, LineBuffer, maxChars + 1);
  if (n < 0) {
    LineBuffer[0] = 0;
    return -1;
  }
  // Nothing of an earlier, longer line stays behind the new one.
  std::memset(LineBuffer + n, 0, static_cast<size_t>(kLineBufferSize - n));
  LineLength = n;
  return n;
}

int GetTokenN(int flags, int length) {
  if (length <= 0 || length > kTokenSize) length = kTokenSize;
  std::memset(Token, 0, static_cast<size_t>(length));
  if (Cursor < 0) Cursor = 0;

  const bool plain = (flags == 0 || flags == 1);  // TABs dropped anywhere
  const bool upper = (flags & 1) != 0;
  const bool dropDots = (flags & 2) != 0;
  const bool skipLeading = (flags & 4) != 0;
  const bool blankEnds = (flags & 8) != 0;
  const bool semicolonEnds = (flags & 0x10) != 0;
  const bool colonSeparates = (flags & 0x20) == 0;
  const bool equalsSeparates = (flags & 0x40) == 0;
  const bool commaSeparates = (flags & 0x80) == 0;

  int n = 0;
  bool copying = true;
  while (true) {
    char c = At(Cursor);
    if (c == 0 || c == '\r' || c == '\n') break;
    if (c == ':' && colonSeparates) break;
    if (c == '=' && equalsSeparates) break;
    if (c == ',' && commaSeparates) break;
    if (copying && n >= length - 1) break;
    ++Cursor;
    if (!copying) continue;  // copying ended: run on to the separator
    if (c == '\t' && plain) continue;
    if (IsBlank(c)) {
      if (n == 0 && skipLeading) continue;
      if (n > 0 && blankEnds) {
        copying = false;
        continue;
      }
    }
    if (c == ';' && n > 0 && semicolonEnds) {
      copying = false;
      continue;
    }
    if (c == '.' && dropDots) continue;
    Token[n++] = upper ? Upper(c) : c;
  }
  return n;
}

int GetToken(int flags) { return GetTokenN(flags, kTokenSize); }

int GetValue(int upper) {
  int n = ScanField("=;,\r\n", 260, upper != 0, false);
  if (n > 0) TrimBlanks(Token);
  return static_cast<int>(std::strlen(Token));
}

int GetSlashField(int mode) { return ScanField("/,", 255, mode != 0, mode == 2); }

int GetColonField(int mode) { return ScanField(":=|\t\r\n", 255, mode != 0, mode == 2); }

int GetPipeField(int upper) { return ScanField("/;|,\r\n", 255, upper != 0, false); }

int GetWord(int upper) { return ScanField(" =,", 64, upper != 0, false); }

int GetRestOfLine(int upper) { return ScanField("\r\n", 256, upper != 0, false); }

void TrimLeft(char* text) {
  if (!text) return;
  size_t skip = 0;
  while (IsBlank(text[skip])) ++skip;
  if (skip > 0) std::memmove(text, text + skip, std::strlen(text + skip) + 1);
}

void TrimRight(char* text) {
  if (!text || text[0] == 0) return;
  size_t n = std::strlen(text);
  while (n > 1 && IsBlank(text[n - 1])) --n;
  text[n] = 0;
}

void TrimBlanks(char* text) {
  if (!text) return;
  if (text[0] != 0 && text[1] != 0) {
    TrimLeft(text);
    TrimRight(text);
  }
  if (text[0] == ' ' && text[1] == 0) text[0] = 0;
}

void BlanksToUnderscores(char* text) {
  if (!text) return;
  for (; *text; ++text)
    if (*text == ' ') *text = '_';
}

void UpperCase(char* text) {
  if (!text) return;
  for (; *text; ++text) *text = Upper(*text);
}

int scpy_s(char* destination, int size, const char* source, int start) {
  if (!destination) return -1;
  if (size <= 0) return -1;  // no character to set
  if (!source) source = "";
  size_t sourceLength = std::strlen(source);
  if (start < 0) start = 0;
  const char* from = (static_cast<size_t>(start) < sourceLength) ? source + start : source + sourceLength;
  size_t length = std::strlen(from);
  size_t room = static_cast<size_t>(size - 1);
  if (length <= room) {
    std::memmove(destination, from, length + 1);
    return 1;
  }
  // Cut: keep size-1 characters, then report the overrun with the beginning of the text. The
  // report is built aside first, since the source may be LogText itself.
  char report[kLogTextSize];
  int shown = size - 1 < 366 ? size - 1 : 366;
  std::snprintf(report, sizeof report, "scpy_s() overrun - ds=%d, ss=%d - f400=%.*s", size,
                static_cast<int>(length), shown, from);
  std::memmove(destination, from, room);
  destination[room] = 0;
  std::memcpy(LogText, report, sizeof report);
  ScpyOverrun = 1;
  LogBuffer();
  return 0;
}

int scpy(char* destination, int size, const char* source) { return scpy_s(destination, size, source, 0); }

int AppendBoundedEx(char* destination, const char* source, int size, int cut) {
  if (!destination || !source || source[0] == 0 || size <= 0) return -1;
  size_t have = 0;
  while (have < static_cast<size_t>(size) && destination[have] != 0) ++have;
  if (have >= static_cast<size_t>(size - 1)) return -1;
  size_t room = static_cast<size_t>(size - 1) - have;
  size_t length = std::strlen(source);
  if (length <= room) {
    std::memmove(destination + have, source, length + 1);
    return 1;
  }
  if (!cut) return 0;
  std::memmove(destination + have, source, room);
  destination[have + room] = 0;
  return 1;
}

int AppendBounded(char* destination, const char* source, int size) {
  return AppendBoundedEx(destination, source, size, 1);
}

int ActivateContract() {
  if (ProfileSettings.Msid[0] > 0) CurrentRecord.UnderContract = 1;
  return 1;
}

void ResetTokenizerState() {
  std::memset(LineBuffer, 0, sizeof LineBuffer);
  LineLength = 0;
  Cursor = 0;
  std::memset(Token, 0, sizeof Token);
  ScpyOverrun = 0;
}

}  // namespace vt
