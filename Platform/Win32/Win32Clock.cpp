// Win32 target: the machine's clock.
#include <windows.h>

#include "Platform/Common/Native.h"

namespace vplat {
namespace {
// Reads the system clock as local or UTC civil time, or as Unix seconds, and offers a tick counter
// and a sleep. Both civil readings pass through FromSystemTime, which adds the day of the year.
void FromSystemTime(const SYSTEMTIME& st, CivilTime* out) {
  // Day of year from the calendar date.
  int64_t days = CivilToUnix(st.wYear, st.wMonth, st.wDay, 0, 0, 0) / 86400;
  int64_t jan1 = CivilToUnix(st.wYear, 1, 1, 0, 0, 0) / 86400;
  out->year = st.wYear;
  out->month = st.wMonth;
  out->day = st.wDay;
  out->dayOfWeek = st.wDayOfWeek;
  // Counts from 1: for 1 February the difference is 31, so the result is 32.
  out->dayOfYear = static_cast<int>(days - jan1 + 1);
  out->hour = st.wHour;
  out->minute = st.wMinute;
  out->second = st.wSecond;
  out->millisecond = st.wMilliseconds;
}
}  // namespace

void NativeLocalTime(CivilTime* out) {
  SYSTEMTIME st;
  GetLocalTime(&st);
  FromSystemTime(st, out);
}

void NativeUtcTime(CivilTime* out) {
  SYSTEMTIME st;
  GetSystemTime(&st);
  FromSystemTime(st, out);
}

int64_t NativeUnixSeconds() {
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  ULARGE_INTEGER u;
  u.LowPart = ft.dwLowDateTime;
  u.HighPart = ft.dwHighDateTime;
  // FILETIME counts 100 ns units from 1601; 116444736000000000 divides to 11644473600 and gives 0,
  // the start of 1970.
  return static_cast<int64_t>(u.QuadPart / 10000000ULL) - 11644473600LL;
}

uint32_t TickMilliseconds() { return GetTickCount(); }

void SleepMilliseconds(int ms) {
  if (ms > 0) Sleep(static_cast<DWORD>(ms));
}

}  // namespace vplat
