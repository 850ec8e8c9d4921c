// Checks of what the pilot typed into the scratchpad before a page takes it as a number: only
// digits count, so "12AB", " 930" or "35O00" are refused instead of being read as far as they go.
#pragma once

namespace vt {

// The value of text when it is made of digits only: exactly `length` of them when length is above
// 0, else one to nine. -1 when any character is not a digit, the text is empty or has another
// length.
int DigitEntry(const char* text, int length);
// A time typed as HHMM (four digits, hours 0..23, minutes 0..59): its minutes, else -1.
int HhmmEntry(const char* text);

}  // namespace vt
