// The administrator's own field reader: its 8 KB line buffer and read position, cut into fields
// into the shared token buffer (Foundation/Tokenizer.h).
#pragma once
#include <cstdint>

#include "Platform/Api/Files.h"

namespace vt {

constexpr int kAdminLineSize = 8192;
extern char AdminLine[kAdminLineSize];
extern int AdminPos;  // the read position in AdminLine

// Clears the token buffer and copies the characters from the read position up to a tab, line feed,
// carriage return, ',' or '=' or the end of the line (at most `limit`), upper-cased when asked. The
// read position stops at the separator: the caller steps over it.
void ReadAdminField(int upper, int limit);
// The field reader of the detection files (the whole token buffer).
void GetToken1(int upper);
// Steps over one separator at the read position, if there is one.
void StepAdminSeparator();

// A configuration file read line by line into AdminLine: ANSI, or UTF-16LE when it begins with
// the bytes FF FE (each character outside the ANSI range becomes '?').
struct CfgReader {
  vplat::File* File = nullptr;
  int Unicode = 0;
  explicit CfgReader(const char* path);
  ~CfgReader();
  CfgReader(const CfgReader&) = delete;
  CfgReader& operator=(const CfgReader&) = delete;
  // The next line into AdminLine (without its line end), the read position at its start.
  // 1 read, 0 at the end.
  int Next();
};

}  // namespace vt
