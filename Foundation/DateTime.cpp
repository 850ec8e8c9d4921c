// Calendar and clock helpers shared by the whole library.
#include "Foundation/DateTime.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/MonitorValues.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Foundation/SimulatorKind.h"
#include "SimLink/VariableAccess.h"

namespace vt {

char DateText[16] = "";
char TimeText[16] = "";
int DateMonthNumber = 0;
int DateDayOfMonth = 0;
int DateYear2 = 0;

char FlightOutText[kStageTextSize] = "";
TimePoint FlightOutPoint = {0, 0, 0, 0};
TimePoint FlightNowPoint = {0, 0, 0, 0};
int MinutesSinceOut = 0;
int FrozenMinutes = -1;

char SessionStamp[32] = "";
int LeapBaseYear = 0;

namespace {

constexpr const char* kMonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

int Fs9CorrectionLogged = 0;  // the one-time discovery line of the FS9 correction

// The month must be 1..12, as it indexes the table unchecked.
int MonthLength(int year, int month) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year % 4 == 0) return 29;
  return kLengths[month - 1];
}

// Any fraction is cut toward zero; the result is 0 when GetEvar leaves the value untouched.
int ReadEvarNumber(const char* text) {
  double value = 0.0;
  GetEvar(text, &value, nullptr, nullptr, 0);
  return static_cast<int>(value);
}

// Both the generation in use and the detected one must be 9, otherwise no correction is applied.
bool IsFs9() { return SimulatorKind.Generation == 9 && SimulatorKind.DetectedGeneration == 9; }

int Abs(int v) { return v < 0 ? -v : v; }

}  // namespace

void ApplyFs9ZuluCorrection(int* day, int* hour) {
  if (!day || !hour || !IsFs9()) return;
  int dayBefore = *day;
  int hourBefore = *hour;
  *day += OptionSettings.Z_DOY_ADJ;
  *hour += OptionSettings.Z_HOUR_ADJ;
  // Day and hour wrap separately: an hour of 22 with an adjustment of 3 becomes 1, and the day
  // moves only by its own option.
  if (*day > 366) *day -= 366;
  if (*hour > 23) *hour -= 24;
  // Logged once, and only in state 2, since the correction runs on each zulu read;
  // ResetDateTimeState allows the line again.
  if (OptionSettings.ENABLE_DISCOVERY_LOGGING != 0 && AcarsState == 2 && !Fs9CorrectionLogged) {
    Fs9CorrectionLogged = 1;
    LogFormat("DOY was %d - is %d.  Hour was %d - is %d.", dayBefore, *day, hourBefore, *hour);
  }
}

void GetZuluTime(int* year, int* day, int* hour, int* minute) {
  GetZuluDate(year, day, hour, minute, nullptr, nullptr);
}

void GetZuluDate(int* year, int* day, int* hour, int* minute, int* month, int* dayOfMonth) {
  int y = ReadEvarNumber("(E:ZULU YEAR,number)");
  int d = ReadEvarNumber("(E:ZULU DAY OF YEAR,number)");
  int seconds = ReadEvarNumber("(E:ZULU TIME,number)");
  int mo = 0;
  int dom = 0;
  // The two calendar variables are read only when a caller asks for them, so GetZuluTime, which
  // passes null for both, saves those reads.
  if (month || dayOfMonth) {
    dom = ReadEvarNumber("(E:ZULU DAY OF MONTH,number)");
    mo = ReadEvarNumber("(E:ZULU MONTH OF YEAR,number)");
  }
  // Seconds since midnight are split with whole divisions: 47100 s gives 785 minutes, so hour 13
  // and minute 5.
  int minutes = seconds / 60;
  int h = minutes / 60;
  int m = minutes - h * 60;
  ApplyFs9ZuluCorrection(&d, &h);
  if (year) *year = y;
  if (day) *day = d;
  if (hour) *hour = h;
  if (minute) *minute = m;
  if (month) *month = mo;
  if (dayOfMonth) *dayOfMonth = dom;
}

void FormatDateTime(int year, int day, int hour, int minute) {
  // The range is tested on the absolute value because a negated year is a valid input here. A
  // replaced year does not set replaced, which tracks only day, hour and minute.
  if (Abs(year) < 1900 || Abs(year) > 2100) year = 2009;
  bool replaced = false;
  if (day < 0 || day > 366) {
    day = 327;
    replaced = true;
  }
  if (hour < 0 || hour > 23) {
    hour = 17;
    replaced = true;
  }
  if (minute < 0 || minute > 59) {
    minute = 16;
    replaced = true;
  }
  // A year of 2009, given or just filled in, turns into 1963 once another part was replaced. With
  // all four parts out of range the texts are 23-NOV-63 and 17:16Z.
  if (replaced && year == 2009) year = 1963;

  // Zulu-logged records carry the year negated: the text shows the year itself.
  int shownYear = Abs(year);
  int month = 1;
  int dayOfMonth = day;
  // Days up to 31 are already January dates, so the month search is needed only above that.
  if (day > 31) {
    int end = 0;
    month = 0;
    // end is the last day of year of month m, and before that of the month preceding it. Day 206
    // of 2022: June ends at 181 and July at 212, so the month is 7 and the day 206 - 181 = 25.
    for (int m = 1; m <= 12; ++m) {
      int before = end;
      end += MonthLength(shownYear, m);
      if (end >= day) {
        month = m;
        dayOfMonth = day - before;
        break;
      }
    }
    if (month == 0) {  // day 366 of a common year: the year's last day
      month = 12;
      dayOfMonth = 31;
    }
  }
  DateMonthNumber = month;
  DateDayOfMonth = dayOfMonth;
  DateYear2 = shownYear >= 2000 ? shownYear - 2000 : shownYear - 1900;
  std::snprintf(DateText, sizeof DateText, "%02d-%s-%02d", dayOfMonth, kMonthNames[month - 1], DateYear2);
  std::snprintf(TimeText, sizeof TimeText, "%02d:%02dZ", hour, minute);
}

void GetMinutes(int tag) {
  const int timeLogging = OptionSettings.ENABLE_TIME_LOGGING;
  const TimePoint& out = FlightOutPoint;
  // An empty OUT text means FlightOutPoint holds no usable time yet, so no difference is taken.
  if (FlightOutText[0] == 0) {
    MinutesSinceOut = 0;
    if (timeLogging != 0) LogMessage("GM() called before going OUT.  Returning 0.");
    return;
  }
  TimePoint& now = FlightNowPoint;
  // Below state 6 each call measures afresh and keeps a copy in FrozenMinutes. From state 6 on
  // that copy is the answer, so the flight's minutes stop growing; it is -1 if no call measured
  // before.
  if (AcarsState < 6) {
    GetZuluTime(&now.year, &now.day, &now.hour, &now.minute);
    MinutesSinceOut = MinutesBetween(now.year, now.day, now.hour, now.minute, out.year, out.day, out.hour,
                                     out.minute);
    FrozenMinutes = MinutesSinceOut;
    if (timeLogging == 2) {
      LogFormat("GetMinutes(%d) returning calculated value of %d ORVOminutes.", tag, MinutesSinceOut);
      LogFormat("GetMinutes(%d) now using values of %d %d %d %d against Out values of %d %d %d %d.", tag,
                now.year, now.day, now.hour, now.minute, out.year, out.day, out.hour, out.minute);
    }
    return;
  }
  MinutesSinceOut = FrozenMinutes;
  if (timeLogging != 0) {
    LogFormat("GetMinutes(%d) returning pre-calculated value of %d ORVOminutes.", tag, MinutesSinceOut);
    // The fresh difference goes to the log only and MinutesSinceOut stays frozen. FlightNowPoint
    // is still overwritten, so from state 6 on it moves only while time logging is on.
    GetZuluTime(&now.year, &now.day, &now.hour, &now.minute);
    int fresh = MinutesBetween(now.year, now.day, now.hour, now.minute, out.year, out.day, out.hour, out.minute);
    LogFormat(
        "GetMinutes(%d) now using values of %d %d %d %d against Out values of %d %d %d %d for what should be "
        "an ORVOminutes value of %d.",
        tag, now.year, now.day, now.hour, now.minute, out.year, out.day, out.hour, out.minute, fresh);
  }
}

// Adds the full months before the given one to the day: 25 July 2022 is 181 + 25 = 206. A month
// below 1 counts as January, one above 12 adds all twelve months, and the day is not checked.
int DayOfYear(int year, int month, int day) {
  if (month <= 1) return day;
  if (month > 12) month = 13;
  int total = day;
  for (int m = 1; m < month; ++m) total += MonthLength(year, m);
  return total;
}

int MonthDayFromDayOfYear(int year, int dayOfYear, int* month) {
  if (dayOfYear < 1) {
    if (month) *month = 1;
    return 1;
  }
  int rest = dayOfYear;
  int m = 1;
  // Testing m first ends the search at December, so MonthLength is not asked for a month 13.
  while (m < 12 && rest > MonthLength(year, m)) {
    rest -= MonthLength(year, m);
    ++m;
  }
  if (month) *month = m;
  return rest;
}

// Only the day is judged, so the caller must pass a month of 1..12. GetWeatherStampTimes uses this
// to find out whether tomorrow still lies in the same month.
uint8_t IsValidDay(int year, int month, int day) {
  if (day < 1 || day > 31) return 0;
  if (month == 2) return day > (year % 4 == 0 ? 29 : 28) ? 0 : 1;
  if (month == 4 || month == 6 || month == 9 || month == 11) return day > 30 ? 0 : 1;
  return 1;
}

int DayOfWeek(int month, int day, int year) {
  int y = year > 1900 ? year - 1900 : year;
  int offset = 0;
  // The offsets are all multiples of 4, so they shift the weekday by month without disturbing the
  // leap-year step that b / 4 makes below.
  switch (month) {
    case 1: case 5: offset = 20; break;
    case 3: case 11: offset = 16; break;
    case 4: case 7: offset = 24; break;
    case 8: offset = 4; break;
    case 9: case 12: offset = 12; break;
    case 10: offset = 8; break;
    default: offset = 0; break;  // February and June
  }
  // The 28-year cycle counts from 1921; years before it need the non-negative remainder.
  int cycle = (y - 21) % 28;
  if (cycle < 0) cycle += 28;
  // The extra 1 from March on makes b / 4 step up in a leap year only after February. 25 July
  // 2022: offset 24, cycle 17 and 1 give b = 42; 42 + 10 leaves 3 modulo 7, and 25 + 3 leaves 0, a
  // Monday.
  int b = offset + cycle + (month > 2 ? 1 : 0);
  int result = (day + ((b + b / 4) % 7)) % 7;
  if (result < 0) result += 7;
  return result;
}

int LeapDays(int year, int day) {
  int count = 0;
  for (int y = LeapBaseYear; y < year; ++y)
    if (y % 4 == 0) ++count;
  // Day 60 of a leap year is 29 February, so the year's own leap day counts from that date on.
  if (year % 4 == 0 && day >= 60) ++count;
  return count;
}

// The later point comes first, the reverse of TDIM's order. A later point in an earlier year gives
// -1.
int MinutesBetween(int y1, int d1, int h1, int m1, int y0, int d0, int h0, int m0) {
  if (y1 < y0) return -1;
  // Must be set before the points are computed, as LeapDays counts from this shared year.
  LeapBaseYear = y0;
  // The day of year already counts 29 February of its own year: only the leap years before the
  // point's year are added (LeapDays with day 1).
  auto point = [y0](int year, int day, int hour, int minute) {
    return ((((year - y0) * 365 + day + LeapDays(year, 1) - 1) * 24 + hour) * 60 + minute);
  };
  // From day 366 of 2024 at 23:50 to day 1 of 2025 at 00:10, the days differ by 366 - 365 = 1, so
  // the result is 1440 + 10 - 1430 = 20.
  int result = point(y1, d1, h1, m1) - point(y0, d0, h0, m0);
  // Covers a clock past midnight whose day number has not moved on: 00:10 against 23:50 of the
  // same day gives -1420, and one added day makes it 20.
  if (result < 0) result += 1440;
  return result;
}

int TDIM(int year1, int day1, int hour1, int minute1, int year2, int day2, int hour2, int minute2) {
  double daysInYear = 365.0;
  // The length of year1 serves for both points, and a leap year is considered only when both years
  // are above 1900 and at most one apart; otherwise 365 days are used.
  if (year1 > 1900 && year2 > 1900 && Abs(year1 - year2) <= 1) {
    bool leap = (year1 % 4 == 0 && year1 % 100 != 0) || year1 % 400 == 0;
    if (leap) daysInYear = 366.0;
  }
  const double d1 = day1 - 1.0, fh1 = hour1 / 24.0, fm1 = minute1 / 1440.0;
  const double d2 = day2 - 1.0, fh2 = hour2 / 24.0, fm2 = minute2 / 1440.0;
  const double t1 = year1 + (d1 + fh1 + fm1) / daysInYear;
  const double t2 = year2 + (d2 + fh2 + fm2) / daysInYear;
  // One minute, 1/1440 of a day, as a fraction of a year; dividing by it turns the difference in
  // years into minutes.
  const double unit = 0.0006944444444444445 / daysInYear;
  double m = (t2 - t1) / unit;
  // Rounds half away from zero, because the cast at the end cuts: a difference computed as 19.9999
  // would otherwise return 19.
  m = m < 0 ? m - 0.5 : (m > 0 ? m + 0.5 : m);
  LogFormat("TDIM() y1=%d d1=%d t1=%d:%d, y2=%d d2=%d t2=%d:%d, diy=%3.0f, vomty=%.20f", year1, day1, hour1,
            minute1, year2, day2, hour2, minute2, daysInYear, unit);
  LogFormat("TDIM(2) d1=%3.0f t1=%.0f:%.0f, d2=%3.0f t2=%.0f:%.0f", d1, fh1, fm1, d2, fh2, fm2);
  LogFormat("TDIM(3) dt1=%.20f dt2=%.20f dtd=%.20f, dim=%.20f", t1, t2, t2 - t1, m);
  return static_cast<int>(m);
}

void NowStamp(char* text) {
  if (!text) return;
  vplat::CivilTime now;
  vplat::LocalTime(&now);
  std::snprintf(text, 32, "%04d%02d%02d_%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                now.second);
}

void EnsureSessionStamp() {
  // A full stamp has 15 characters, so an existing one is kept and later calls do not change it
  // within the run.
  if (std::strlen(SessionStamp) < 10) NowStamp(SessionStamp);
}

int GetFileDateTime(const char* path, int* date, int* time) {
  int64_t seconds = path ? vplat::FileLastWriteUtc(path) : -1;
  // A null path and a failed read take the same way out, with both results zeroed.
  if (seconds < 0) {
    if (date) *date = 0;
    if (time) *time = 0;
    return 0;
  }
  vplat::CivilTime t;
  vplat::UnixToCivil(seconds, &t);
  // Packed as decimal digits, so that later dates compare greater: 25 July 2022 gives 20220725,
  // and 13:05:09 below gives 130509.
  if (date) *date = t.year * 10000 + t.month * 100 + t.day;
  if (time) *time = t.hour * 10000 + t.minute * 100 + t.second;
  return 1;
}

// Adds up the decimal digits, then folds the sum to one digit. 294 gives 15 and then 6; a sum of
// 19 folds to 10, so its last digit 9 is returned. The result is 0..9 for any n that is not
// negative.
int CheckDigit(int n) {
  int s = n / 100000000;
  int rest = n;
  for (int i = 0; i < 8; ++i) {
    s += rest % 10;
    rest /= 10;
  }
  int q = s / 10 + s % 10;
  return q <= 9 ? q : s % 10;
}

int GetWeatherStampTimes(const char* station, int* day, int* hour, int* minute, int* fromDay, int* toDay,
                         int* fromHour) {
  int year = 0, dayOfYear = 0, h = 0, m = 0, month = 0, dom = 0;
  GetZuluDate(&year, &dayOfYear, &h, &m, &month, &dom);
  int from = dom;
  // Validity ends on the next day of the month, or on the 1st when the month has no such day.
  int to = IsValidDay(year, month, dom + 1) ? dom + 1 : 1;
  int fromH = h;

  int sum = 0;
  // At most four characters count, and a null station sums to 0. The same station keeps its digit
  // c, so repeated calls give it a steady issue minute.
  for (int i = 0; station && i < 4 && station[i]; ++i) sum += static_cast<unsigned char>(station[i]);
  int c = CheckDigit(sum);
  int w = DayOfWeek(month, dom, year);

  int d = dom;
  // Late in the hour the issue time falls in this hour at minute 50..59. Otherwise it falls in the
  // hour before at 44..59, as c is at most 9 and w at most 6. KJFK has c = 6, so on a Monday at
  // 13:05 the issue time is 12:50.
  if (m > 54) {
    m = 59 - c;
  } else {
    h = h - 1;
    m = c + w + 44;
  }
  if (h < 0 && d != 1) {
    d = d - 1;
    h = 23;
  }
  if (day) *day = d;
  if (hour) *hour = h;
  if (minute) *minute = m;
  if (fromDay) *fromDay = from;
  if (toDay) *toDay = to;
  if (fromHour) *fromHour = fromH;
  return 0;
}

void ResetDateTimeState() {
  DateText[0] = 0;
  TimeText[0] = 0;
  DateMonthNumber = DateDayOfMonth = DateYear2 = 0;
  FlightOutText[0] = 0;
  FlightOutPoint = {0, 0, 0, 0};
  FlightNowPoint = {0, 0, 0, 0};
  MinutesSinceOut = 0;
  // Back to -1, not 0, so that "never measured" stays distinct from a flight of zero minutes.
  FrozenMinutes = -1;
  SessionStamp[0] = 0;
  LeapBaseYear = 0;
  Fs9CorrectionLogged = 0;
}

}  // namespace vt
