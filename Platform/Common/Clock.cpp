// Calendar arithmetic and the test hook that freezes the clock; the reading of the real clock is
// in the target's own ClockNative.cpp.
#include "Platform/Api/Clock.h"
#include "Platform/Common/Native.h"

namespace vplat {
namespace {
bool g_fixed = false;
CivilTime g_fixedLocal{};
int g_fixedOffset = 0;

int64_t DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
}  // namespace

int64_t CivilToUnix(int year, int month, int day, int hour, int minute, int second) {
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

void UnixToCivil(int64_t s, CivilTime* out) {
  int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  int64_t rem = s - days * 86400;
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  if (m <= 2) y += 1;
  out->year = static_cast<int>(y);
  out->month = m;
  out->day = d;
  out->hour = static_cast<int>(rem / 3600);
  out->minute = static_cast<int>((rem % 3600) / 60);
  out->second = static_cast<int>(rem % 60);
  out->millisecond = 0;
  const int64_t wd = (days + 4) % 7;  // 1970-01-01 was a Thursday
  out->dayOfWeek = static_cast<int>(wd < 0 ? wd + 7 : wd);
  out->dayOfYear = static_cast<int>(days - DaysFromCivil(out->year, 1, 1) + 1);
}

void SetFixedTime(const CivilTime* local, int utcOffsetMinutes) {
  if (!local) {
    g_fixed = false;
    return;
  }
  g_fixed = true;
  g_fixedOffset = utcOffsetMinutes;
  // Normalise the given fields (day of week and of year are derived).
  UnixToCivil(CivilToUnix(local->year, local->month, local->day, local->hour, local->minute, local->second),
              &g_fixedLocal);
  g_fixedLocal.millisecond = local->millisecond;
}

void LocalTime(CivilTime* out) {
  if (g_fixed) {
    *out = g_fixedLocal;
    return;
  }
  NativeLocalTime(out);
}

void UtcTime(CivilTime* out) {
  if (g_fixed) {
    int64_t s = CivilToUnix(g_fixedLocal.year, g_fixedLocal.month, g_fixedLocal.day, g_fixedLocal.hour,
                            g_fixedLocal.minute, g_fixedLocal.second) +
                int64_t{g_fixedOffset} * 60;
    UnixToCivil(s, out);
    out->millisecond = g_fixedLocal.millisecond;
    return;
  }
  NativeUtcTime(out);
}

int64_t UnixSeconds() {
  if (g_fixed) {
    return CivilToUnix(g_fixedLocal.year, g_fixedLocal.month, g_fixedLocal.day, g_fixedLocal.hour,
                       g_fixedLocal.minute, g_fixedLocal.second) +
           int64_t{g_fixedOffset} * 60;
  }
  return NativeUnixSeconds();
}

}  // namespace vplat
