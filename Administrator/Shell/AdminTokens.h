// The administrator's own field reader: its 8 KB line buffer and read position, cut into fields
// into the shared token buffer (Foundation/Tokenizer.h).
#pragma once
#include <cstdint>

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

}  // namespace vt
