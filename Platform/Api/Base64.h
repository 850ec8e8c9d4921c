// Base64 text to bytes (the system's string-to-binary service for Base64, the same on both
// targets).
#pragma once
#include <cstdint>

namespace vplat {

// Decodes Base64 text (blanks, tabs and line ends skipped; '=' ends it) into out, at most size
// bytes (the rest is cut). Returns the bytes written, or -1 when the text holds another character.
int Base64Decode(const char* text, uint8_t* out, int size);

}  // namespace vplat
