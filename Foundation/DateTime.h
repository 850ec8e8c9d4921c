// Calendar and clock helpers: the simulator's zulu date and time, the device's date and time texts,
// the minutes of a flight since OUT, day-of-year and day-of-week arithmetic, time stamps for file
// names and weather texts, and minutes between two points by fractional years. A time point is
// (year, day of year 1.., hour 0..23, minute 0..59); zulu or local is the caller's choice, these
// routines do not convert between the two. Leap years are years divisible by 4, except in TDIM.
#pragma once
#include <cstdint>

namespace vt {

struct TimePoint {
  int year;
  int day;  // day of year, 1 = 1 January
  int hour;
  int minute;
};

// FormatDateTime's results: "25-JUL-22" and "13:05Z", with the month (1..12), day of month and
// two-digit year beside them.
extern char DateText[16];
extern char TimeText[16];
extern int DateMonthNumber;
extern int DateDayOfMonth;
extern int DateYear2;

// The flight's OUT time text (empty until the flight has gone OUT) and OUT point, both set by the
// OUT transition; the latest "now" point that GetMinutes read. A stage text is the date, a blank
// and the time ("25-JUL-22 13:05Z", 16 characters).
constexpr int kStageTextSize = 20;
extern char FlightOutText[kStageTextSize];
// The OFF, ON and IN texts of the flight in the same form ("" until the stage is reached), set by
// the flight monitor's stage transitions.
extern char FlightOffText[kStageTextSize];
extern char FlightOnText[kStageTextSize];
extern char FlightInText[kStageTextSize];
extern TimePoint FlightOutPoint;
extern TimePoint FlightNowPoint;
// Minutes of the current flight since OUT (GetMinutes), and the last value computed before the
// device reached state 6 (-1 until a first computation).
extern int MinutesSinceOut;
extern int FrozenMinutes;

// The run stamp "%Y%m%d_%H%M%S" that names the run's save and transit files.
extern char SessionStamp[32];

// The base year of LeapDays: MinutesBetween (Tokenizer.h) sets it to its earlier point's year.
extern int LeapBaseYear;

// The simulator's zulu time (and date). Every pointer may be null. On FS9 the day of year and
// the hour are corrected by the options Z_DOY_ADJ and Z_HOUR_ADJ.
void GetZuluTime(int* year, int* day, int* hour, int* minute);
void GetZuluDate(int* year, int* day, int* hour, int* minute, int* month, int* dayOfMonth);
// The FS9 correction of GetZuluTime, applied to a day of year and hour in place (when the
// simulator is FS9).
void ApplyFs9ZuluCorrection(int* day, int* hour);

// Fills DateText, TimeText and their numbers; parts out of range are replaced (never fails).
void FormatDateTime(int year, int day, int hour, int minute);
// Sets MinutesSinceOut from the OUT point; tag only shows in the log lines.
void GetMinutes(int tag);

int DayOfYear(int year, int month, int day);
// Day of month of a day of year, and its month through month (may be null).
int MonthDayFromDayOfYear(int year, int dayOfYear, int* month);
uint8_t IsValidDay(int year, int month, int day);
// 0 = Monday .. 6 = Sunday; right for the years 1901 to 2099.
int DayOfWeek(int month, int day, int year);
// Number of years from LeapBaseYear up to year-1 that are divisible by 4, plus 1 when year itself
// is divisible by 4 and day is 60 or more.
int LeapDays(int year, int day);
// Minutes from point 1 to point 2, by fractional years (logs three lines).
int TDIM(int year1, int day1, int hour1, int minute1, int year2, int day2, int hour2, int minute2);

// The local time as "%Y%m%d_%H%M%S" (buffer of at least 32 bytes).
void NowStamp(char* text);
// Fills SessionStamp by NowStamp when it holds fewer than 10 characters.
void EnsureSessionStamp();
// The file's last-write time (UTC): date yyyymmdd, time hhmmss. 1, or 0 (both 0) when the file's
// attributes cannot be read.
int GetFileDateTime(const char* path, int* date, int* time);
// Issue and validity times for a weather text of the station. Returns 0.
int GetWeatherStampTimes(const char* station, int* day, int* hour, int* minute, int* fromDay, int* toDay,
                         int* fromHour);
int CheckDigit(int n);

// Resets the module state of the date and time helpers for tests.
void ResetDateTimeState();

}  // namespace vt
