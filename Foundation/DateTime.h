// Calendar and clock helpers: the simulator's zulu date and time, the device's date and time texts,
// the minutes of a flight since OUT, day-of-year and day-of-week arithmetic, time stamps for file
// names and weather texts, and minutes between two points by fractional years. A time point is
// (year, day of year 1.., hour 0..23, minute 0..59); zulu or local is the caller's choice.
#pragma once
#include <cstdint>

namespace vt {

// The base year of LeapDays: MinutesBetween (Tokenizer.h) sets it to its earlier point's year.
extern int LeapBaseYear;

// Number of years from LeapBaseYear up to year-1 that are divisible by 4, plus 1 when year itself
// is divisible by 4 and day is 60 or more.
int LeapDays(int year, int day);

}  // namespace vt
