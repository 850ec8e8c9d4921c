// The administrator's field reader over its own line buffer.
#include "Administrator/Shell/AdminTokens.h"

#include <cctype>
#include <cstring>

#include "Foundation/Tokenizer.h"

namespace vt {

// Cuts configuration text into fields through one shared line, read position and token.
// CfgReader::Next fills AdminLine and rewinds AdminPos, ReadAdminField copies one field into
// Token, and StepAdminSeparator moves on to the next. For VERSION=4 the first read stops at
// position 7, the step goes to 8 and the second read gives 4.
char AdminLine[kAdminLineSize] = "";
int AdminPos = 0;

namespace {
bool IsSeparator(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ',' || c == '='; }
}  // namespace

void ReadAdminField(int upper, int limit) {
  if (limit > kTokenSize - 1) limit = kTokenSize - 1;
  std::memset(Token, 0, static_cast<size_t>(limit < 64 ? 64 : limit + 1));
  if (AdminPos < 0 || AdminPos >= kAdminLineSize) AdminPos = 0;
  int n = 0;
  while (AdminPos < kAdminLineSize && AdminLine[AdminPos] && !IsSeparator(AdminLine[AdminPos])) {
    char c = AdminLine[AdminPos++];
    // Characters past the limit are dropped but still consumed, so AdminPos ends at the separator
    // however long the field is.
    if (n < limit) Token[n++] = upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
  }
  Token[n] = 0;
}

void GetToken1(int upper) { ReadAdminField(upper, kTokenSize - 1); }

void StepAdminSeparator() {
  // Only one separator is passed, so two in a row yield an empty field between them.
  if (AdminPos >= 0 && AdminPos < kAdminLineSize && AdminLine[AdminPos] && IsSeparator(AdminLine[AdminPos])) ++AdminPos;
}

CfgReader::CfgReader(const char* path) {
  File = vplat::FileOpen(path, "rb");
  if (!File) return;
  // These two bytes are text when they are not the FF FE mark, hence the return to the start.
  int a = vplat::FileGetChar(File), b = vplat::FileGetChar(File);
  if (a == 0xFF && b == 0xFE) Unicode = 1;
  else vplat::FileSeek(File, 0, 0);
}

CfgReader::~CfgReader() {
  if (File) vplat::FileClose(File);
}

int CfgReader::Next() {
  int n = 0, any = 0;
  for (;;) {
    int c = vplat::FileGetChar(File);
    if (c < 0) break;
    if (Unicode) {
      int hi = vplat::FileGetChar(File);
      if (hi < 0) break;
      int unit = c | (hi << 8);
      c = unit < 0x100 ? unit : '?';  // a character outside the ANSI range
    }
    // Set before the line-feed test, so an empty line still returns 1.
    any = 1;
    if (c == '\n') break;
    if (c != '\r' && n < kAdminLineSize - 1) AdminLine[n++] = static_cast<char>(c);
  }
  AdminLine[n] = 0;
  AdminPos = 0;
  return any;
}

}  // namespace vt
