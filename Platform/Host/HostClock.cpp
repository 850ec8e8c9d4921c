// Host target: the machine's clock through the C runtime.
#include <time.h>

#include <chrono>
#include <thread>

#include "Platform/Common/Native.h"

namespace vplat {
namespace {
// Fills calendar times from the C runtime's broken-down time and gives a tick count and a sleep.
// The local and UTC readings each take a single clock sample, so seconds and milliseconds belong
// to the same instant. FromTm shifts the runtime's bases: tm_year 100, tm_mon 0 and tm_yday 0
// become year 2000, month 1 and day of year 1, while the weekday stays 0 for Sunday.
void FromTm(const struct tm& t, int ms, CivilTime* out) {
  out->year = t.tm_year + 1900;
  out->month = t.tm_mon + 1;
  out->day = t.tm_mday;
  out->dayOfWeek = t.tm_wday;
  out->dayOfYear = t.tm_yday + 1;
  out->hour = t.tm_hour;
  out->minute = t.tm_min;
  out->second = t.tm_sec;
  out->millisecond = ms;
}
}  // namespace

void NativeLocalTime(CivilTime* out) {
  auto now = std::chrono::system_clock::now();
  time_t t = std::chrono::system_clock::to_time_t(now);
  int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  struct tm tmv;
  localtime_r(&t, &tmv);
  FromTm(tmv, ms, out);
}

void NativeUtcTime(CivilTime* out) {
  auto now = std::chrono::system_clock::now();
  time_t t = std::chrono::system_clock::to_time_t(now);
  int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  struct tm tmv;
  gmtime_r(&t, &tmv);
  FromTm(tmv, ms, out);
}

int64_t NativeUnixSeconds() { return static_cast<int64_t>(::time(nullptr)); }

// Cut to 32 bits, the count wraps after about 49.7 days, so measure spans by unsigned subtraction.
uint32_t TickMilliseconds() {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

void SleepMilliseconds(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace vplat
