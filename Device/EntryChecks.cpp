// The scratchpad entry checks (EntryChecks.h).
#include "Device/EntryChecks.h"

#include <cstdlib>
#include <cstring>

#include "Weather/MetarReport.h"

namespace vt {

namespace {
constexpr int kMostDigits = 9;  // nine digits always fit in an int
}

int DigitEntry(const char* text, int length) {
  if (!text || AllDigits(text) != 1) return -1;
  const int n = static_cast<int>(std::strlen(text));
  if (n == 0 || n > kMostDigits || (length > 0 && n != length)) return -1;
  return std::atoi(text);
}

int HhmmEntry(const char* text) {
  const int hhmm = DigitEntry(text, 4);
  if (hhmm < 0 || hhmm / 100 >= 24 || hhmm % 100 >= 60) return -1;
  return hhmm / 100 * 60 + hhmm % 100;
}

}  // namespace vt
