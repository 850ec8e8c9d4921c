// Calendar and clock helpers shared by the whole library.
#include "Foundation/DateTime.h"

#include "Foundation/Tokenizer.h"

namespace vt {

int LeapBaseYear = 0;

int LeapDays(int year, int day) {
  int count = 0;
  for (int y = LeapBaseYear; y < year; ++y)
    if (y % 4 == 0) ++count;
  if (year % 4 == 0 && day >= 60) ++count;
  return count;
}

int MinutesBetween(int y1, int d1, int h1, int m1, int y0, int d0, int h0, int m0) {
  if (y1 < y0) return -1;
  LeapBaseYear = y0;
  auto point = [y0](int year, int day, int hour, int minute) {
    return ((((year - y0) * 365 + day + LeapDays(year, day) - 1) * 24 + hour) * 60 + minute);
  };
  int result = point(y1, d1, h1, m1) - point(y0, d0, h0, m0);
  if (result < 0) result += 1440;
  return result;
}

}  // namespace vt
