// Wall-clock time of the machine (not the simulator's clock): local and UTC calendar time.
// Tests can freeze the clock with SetFixedTime so that time stamps are known.
#pragma once
#include <cstdint>

namespace vplat {

struct CivilTime {
  int year;       // e.g. 2026
  int month;      // 1..12
  int day;        // 1..31
  int dayOfWeek;  // 0 Sunday .. 6 Saturday
  int dayOfYear;  // 1..366
  int hour;       // 0..23
  int minute;     // 0..59
  int second;     // 0..59
  int millisecond;
};

void LocalTime(CivilTime* out);
void UtcTime(CivilTime* out);
int64_t UnixSeconds();          // seconds since 1970-01-01 UTC
uint32_t TickMilliseconds();    // monotonic milliseconds, wraps
void SleepMilliseconds(int ms); // short waits of the polling loops

// Test hook: freeze the clock at the given local time, with the given offset of UTC from
// local time in minutes (UTC = local + offset). Pass nullptr to use the real clock again.
void SetFixedTime(const CivilTime* local, int utcOffsetMinutes);

// Civil-time arithmetic shared by both targets.
int64_t CivilToUnix(int year, int month, int day, int hour, int minute, int second);
void UnixToCivil(int64_t seconds, CivilTime* out);

}  // namespace vplat
