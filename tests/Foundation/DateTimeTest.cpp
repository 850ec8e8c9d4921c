/*
 * Checks the date and time helpers against tables of worked cases and, for weekdays, against the
 * platform's own calendar conversion. Many helpers leave results in vt globals such as DateText,
 * LeapBaseYear and MinutesSinceOut, so a test reads them straight after the call that sets them.
 * Tests that look at log lines or stamps build on LogFixture, where the time is 25 July 2022,
 * 13:27:04, and the expected texts depend on that moment. Fs9Correction adds saving and restoring
 * of the simulator kind, options and flight state those tests change.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Monitor/MonitorState.h"
#include "Platform/Api/Clock.h"
#include "SimLink/SimState.h"
#include "tests/Foundation/LogTestFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using logtest::LogFixture;

TEST(DateTime, FormatDateTime) {
  struct Case {
    int year, day, hour, minute;
    const char* date;
    const char* time;
    int month, dayOfMonth, year2;
  };
  // Broken fields are replaced one by one, not refused: day 400 gives 23 November 1963, hour 24
  // becomes 17, minute 99 becomes 16 and a year out of range becomes 2009. Day 60 separates leap
  // from common years: 31 + 29 is 29 February in 2024, while in 2023 it is already 1 March.
  const Case cases[] = {
      {2022, 206, 13, 5, "25-JUL-22", "13:05Z", 7, 25, 22},
      {2024, 60, 0, 0, "29-FEB-24", "00:00Z", 2, 29, 24},
      {2023, 60, 0, 0, "01-MAR-23", "00:00Z", 3, 1, 23},
      {2009, 400, 10, 10, "23-NOV-63", "10:10Z", 11, 23, 63},  // broken day of an unset date: 1963
      {2021, 59, 24, 0, "28-FEB-21", "17:00Z", 2, 28, 21},     // hour replaced, year kept
      {2009, 10, 5, 99, "10-JAN-63", "05:16Z", 1, 10, 63},
      {3000, 10, 5, 5, "10-JAN-09", "05:05Z", 1, 10, 9},       // a broken year shows as 2009
      {1899, 32, 23, 59, "01-FEB-09", "23:59Z", 2, 1, 9},
      {1999, 365, 12, 0, "31-DEC-99", "12:00Z", 12, 31, 99},
      {2024, 366, 12, 0, "31-DEC-24", "12:00Z", 12, 31, 24},
      {2023, 366, 12, 0, "31-DEC-23", "12:00Z", 12, 31, 23},   // no 366th day: the year's last day
      {2021, 0, 0, 0, "00-JAN-21", "00:00Z", 1, 0, 21},
      {2021, 31, 0, 0, "31-JAN-21", "00:00Z", 1, 31, 21},
      {2021, 32, 0, 0, "01-FEB-21", "00:00Z", 2, 1, 21},
      {-2022, 206, 13, 5, "25-JUL-22", "13:05Z", 7, 25, 22},   // zulu-logged records carry the year negated
  };
  for (const Case& c : cases) {
    // Returns nothing that is checked here; the two texts and the month, day and two-digit year
    // are read from globals, which the next call overwrites.
    vt::FormatDateTime(c.year, c.day, c.hour, c.minute);
    EXPECT_STREQ(vt::DateText, c.date) << c.year << " " << c.day;
    EXPECT_STREQ(vt::TimeText, c.time) << c.year << " " << c.day;
    EXPECT_EQ(vt::DateMonthNumber, c.month) << c.year << " " << c.day;
    EXPECT_EQ(vt::DateDayOfMonth, c.dayOfMonth) << c.year << " " << c.day;
    EXPECT_EQ(vt::DateYear2, c.year2) << c.year << " " << c.day;
  }
}

// The arguments run month, day, year, and the result counts from Monday = 0 to Sunday = 6.
TEST(DateTime, DayOfWeekExamples) {
  EXPECT_EQ(vt::DayOfWeek(1, 1, 2024), 0);   // Monday
  EXPECT_EQ(vt::DayOfWeek(7, 24, 2022), 6);  // Sunday
  EXPECT_EQ(vt::DayOfWeek(7, 25, 2022), 0);
  EXPECT_EQ(vt::DayOfWeek(2, 29, 2000), 1);  // Tuesday
  EXPECT_EQ(vt::DayOfWeek(1, 1, 1901), 1);   // Tuesday
  EXPECT_EQ(vt::DayOfWeek(12, 31, 2099), 3); // Thursday
}

// The range stops short of 1900 and 2100, which divide by four but have no 29 February. IsValidDay
// accepts 29 February 1900, so the simple four-year rule and the calendar agree only between those
// years.
TEST(DateTime, DayOfWeekMatchesTheCalendar1901To2099) {
  int wrong = 0;
  for (int year = 1901; year <= 2099; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        if (!vt::IsValidDay(year, month, day)) continue;
        // Whole days since 1 January 1970, a Thursday (seconds at noon, rounded down).
        int64_t seconds = vplat::CivilToUnix(year, month, day, 12, 0, 0);
        // Integer division in C++ rounds toward zero, so dates before 1970 need the second form to
        // round down. Noon on 31 December 1969 is -43200 seconds: (43200 + 86399) / 86400 is 1,
        // giving day -1 and not 0.
        int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
        // Day 0 is a Thursday, which is 3 when Monday is 0, hence the + 3. The + 7 and second % 7
        // bring a negative remainder into 0 to 6; day -1 gives 2, a Wednesday.
        int monday0 = static_cast<int>(((days + 3) % 7 + 7) % 7);
        if (vt::DayOfWeek(month, day, year) != monday0) {
          // Reports the first four mismatches but goes on counting, so a general error does not
          // flood the output with tens of thousands of failures.
          if (++wrong < 5) ADD_FAILURE() << year << "-" << month << "-" << day;
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(DateTime, LeapYearsAndValidDays) {
  struct Case {
    int year, month, day;
    int valid;
  };
  const Case cases[] = {
      {2024, 2, 29, 1}, {2023, 2, 29, 0}, {2000, 2, 29, 1}, {1900, 2, 29, 1},  // every fourth year
      {2023, 2, 28, 1}, {2021, 4, 31, 0}, {2021, 4, 30, 1}, {2021, 6, 31, 0},  {2021, 9, 31, 0},
      {2021, 11, 31, 0}, {2021, 12, 31, 1}, {2021, 1, 0, 0}, {2021, 1, 32, 0}, {2021, 7, 31, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(vt::IsValidDay(c.year, c.month, c.day), c.valid) << c.year << "-" << c.month << "-" << c.day;
}

TEST(DateTime, DayOfYearBothWays) {
  struct Case {
    int year, dayOfYear, month, dayOfMonth;
  };
  const Case cases[] = {{2021, 1, 1, 1},    {2021, 31, 1, 31},   {2021, 32, 2, 1},  {2021, 59, 2, 28},
                        {2021, 60, 3, 1},   {2024, 60, 2, 29},   {2024, 61, 3, 1},  {2021, 365, 12, 31},
                        {2024, 366, 12, 31}, {2022, 206, 7, 25}};
  // Each row is run in both directions, so the two conversions must agree with the table and not
  // merely with each other. Setting month to -1 first shows that the call really stores it.
  for (const Case& c : cases) {
    int month = -1;
    EXPECT_EQ(vt::MonthDayFromDayOfYear(c.year, c.dayOfYear, &month), c.dayOfMonth) << c.year << " " << c.dayOfYear;
    EXPECT_EQ(month, c.month) << c.year << " " << c.dayOfYear;
    EXPECT_EQ(vt::DayOfYear(c.year, c.month, c.dayOfMonth), c.dayOfYear);
  }
  int month = -1;
  // A day of zero or below is taken as 1 January, and the month pointer may be null when the
  // caller needs just the day.
  EXPECT_EQ(vt::MonthDayFromDayOfYear(2021, 0, &month), 1);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(vt::MonthDayFromDayOfYear(2021, -5, nullptr), 1);
  // Every day of a common and a leap year goes there and back.
  for (int year : {2023, 2024}) {
    int days = year % 4 == 0 ? 366 : 365;
    for (int d = 1; d <= days; ++d) {
      int m = 0;
      int dom = vt::MonthDayFromDayOfYear(year, d, &m);
      ASSERT_EQ(vt::IsValidDay(year, m, dom), 1) << year << " " << d;
      ASSERT_EQ(vt::DayOfYear(year, m, dom), d) << year << " " << d;
    }
  }
}

TEST(DateTime, LeapDaysFromTheBaseYear) {
  // LeapDays counts the 29 Februaries from LeapBaseYear up to the given day, that day included.
  // With base 2020, day 59 of 2024 gives 1 (from 2020) and day 60, the 29th itself, gives 2.
  vt::LeapBaseYear = 2020;
  EXPECT_EQ(vt::LeapDays(2020, 59), 0);
  EXPECT_EQ(vt::LeapDays(2020, 60), 1);
  EXPECT_EQ(vt::LeapDays(2021, 1), 1);
  EXPECT_EQ(vt::LeapDays(2024, 59), 1);
  EXPECT_EQ(vt::LeapDays(2024, 60), 2);
  EXPECT_EQ(vt::LeapDays(2025, 1), 2);
  vt::LeapBaseYear = 2021;
  EXPECT_EQ(vt::LeapDays(2023, 100), 0);
  // MinutesBetween moves the shared base year as a side effect: it ends at 2028, the earlier year,
  // although that date is passed second. A LeapDays caller must therefore set the base itself
  // after such a call.
  vt::MinutesBetween(2030, 1, 0, 0, 2028, 1, 0, 0);
  EXPECT_EQ(vt::LeapBaseYear, 2028);
}

TEST(DateTime, CheckDigit) {
  struct Case {
    int n, digit;
  };
  // 199 is the row that rules out a plain repeated digit sum: that would go 19, 10, 1, but the
  // expected digit is 9. The other rows would pass with either method.
  const Case cases[] = {{199, 9}, {123, 6}, {0, 0}, {9, 9}, {19, 1}, {100000000, 1}, {999999999, 9}, {55, 1}};
  for (const Case& c : cases) EXPECT_EQ(vt::CheckDigit(c.n), c.digit) << c.n;
}

TEST_F(LogFixture, TdimMinutesByFractionalYears) {
  struct Case {
    int y1, d1, h1, m1, y2, d2, h2, m2;
    int minutes;
  };
  // The result is signed, negative when the second time is earlier. The first row crosses a year's
  // end: one hour left of day 365 plus one hour of day 1 makes 120 minutes.
  const Case cases[] = {
      {2021, 365, 23, 0, 2022, 1, 1, 0, 120},
      {2022, 100, 11, 0, 2022, 100, 10, 0, -60},
      {2022, 100, 10, 0, 2022, 100, 10, 0, 0},
      {2024, 366, 23, 30, 2025, 1, 0, 30, 60},
      {2022, 1, 0, 0, 2022, 2, 0, 1, 1441},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vt::TDIM(c.y1, c.d1, c.h1, c.m1, c.y2, c.d2, c.h2, c.m2), c.minutes) << c.y1 << " " << c.d1;
  }
  // Each call logs its three lines.
  vt::ResetDiagnosticLogState();
  // The table above has already logged through TDIM, so the old file must go before the three
  // lines of a single call can be counted.
  vplat::FileDelete(VcduLog().c_str());
  vt::TDIM(2021, 365, 23, 0, 2022, 1, 1, 0);
  std::vector<std::string> lines = LogLines();
  ASSERT_EQ(lines.size(), 3u);
  // The vomty value is one minute as a fraction of the year: 1 / (365 * 1440) is about 0.0000019.
  // Only the start of this line and of the third is compared; the second is matched whole and
  // shows the days counted from zero, 365 as 364.
  const std::string first = "VCDU.GAU:: 13:27:04 TDIM() y1=2021 d1=365 t1=23:0, y2=2022 d2=1 t2=1:0, diy=365, vomty=0.0000019";
  EXPECT_EQ(lines[0].substr(0, first.size()), first);
  EXPECT_EQ(lines[1], "VCDU.GAU:: 13:27:04 TDIM(2) d1=364 t1=1:0, d2=  0 t2=0:0");
  const std::string third = "VCDU.GAU:: 13:27:04 TDIM(3) dt1=2021.99";
  EXPECT_EQ(lines[2].substr(0, third.size()), third);
}

TEST_F(LogFixture, NowStampAndSessionStamp) {
  char stamp[32];
  vt::NowStamp(stamp);
  EXPECT_STREQ(stamp, "20220725_132704");

  vt::ResetDateTimeState();
  vt::EnsureSessionStamp();
  EXPECT_STREQ(vt::SessionStamp, "20220725_132704");
  // A complete stamp is kept even though the clock says otherwise, so one session keeps one stamp;
  // the malformed "short" below is replaced from the clock.
  std::strcpy(vt::SessionStamp, "20210101_000000");
  vt::EnsureSessionStamp();
  EXPECT_STREQ(vt::SessionStamp, "20210101_000000");
  std::strcpy(vt::SessionStamp, "short");
  vt::EnsureSessionStamp();
  EXPECT_STREQ(vt::SessionStamp, "20220725_132704");
  vt::ResetDateTimeState();
}

TEST(DateTime, FileDateTime) {
  std::string dir = ts::FreshDir("filetime");
  // Starting from -1 shows that a missing file sets both outputs to 0 and does not leave them
  // untouched.
  int date = -1, time = -1;
  EXPECT_EQ(vt::GetFileDateTime((dir + "missing.txt").c_str(), &date, &time), 0);
  EXPECT_EQ(date, 0);
  EXPECT_EQ(time, 0);

  ASSERT_TRUE(ts::WriteFile(dir + "file.txt", "x"));
  ASSERT_EQ(vt::GetFileDateTime((dir + "file.txt").c_str(), &date, &time), 1);
  vplat::CivilTime utc;
  vplat::UnixToCivil(vplat::FileLastWriteUtc((dir + "file.txt").c_str()), &utc);
  // Date and time are packed as decimal digits in UTC: 25 July 2022 would be 20220725 and 13:27:04
  // would be 132704.
  EXPECT_EQ(date, utc.year * 10000 + utc.month * 100 + utc.day);
  EXPECT_EQ(time, utc.hour * 10000 + utc.minute * 100 + utc.second);
  // The expected values come from the same platform clock calls, so this lower bound catches a
  // failed read that would make both sides agree on a date near 1970.
  EXPECT_GE(date, 20200101);
}

// Saves the globals after the base set-up and puts them back before the base tear-down. The date
// and time state is reset at both ends, so what one test left behind, such as a discovery line
// already logged, does not reach the next.
class Fs9Correction : public LogFixture {
 protected:
  void SetUp() override {
    LogFixture::SetUp();
    savedKind_ = vt::SimulatorKind;
    savedOptions_ = vt::OptionSettings;
    savedState_ = vt::AcarsState;
    vt::ResetDateTimeState();
  }
  void TearDown() override {
    vt::SimulatorKind = savedKind_;
    vt::OptionSettings = savedOptions_;
    vt::AcarsState = savedState_;
    vt::ResetDateTimeState();
    LogFixture::TearDown();
  }
  vt::SimulatorKindRec savedKind_;
  vt::OptionSettingsRec savedOptions_;
  int savedState_ = 0;
};

TEST_F(Fs9Correction, DayAndHourAdjustments) {
  struct Case {
    int generation, detected, dayAdjust, hourAdjust, day, hour;
    int dayAfter, hourAfter;
  };
  // Day and hour are corrected separately, with no carry: 22 + 3 is 25, shown as 1, and the day
  // stays 200. Days wrap above 366 whatever the year, since no year is passed: 364 + 7 is 371,
  // shown as 5.
  const Case cases[] = {
      {9, 9, 0, 3, 200, 22, 200, 1},    // the hour wraps, the day stays
      {9, 9, 1, 0, 366, 10, 1, 10},
      {9, 9, 1, 0, 365, 10, 366, 10},
      {9, 9, 7, 12, 364, 12, 5, 0},
      {9, 9, -7, -12, 3, 5, -4, -7},    // sums below the range stay as they are
      {10, 10, 1, 3, 200, 22, 200, 22}, // not FS9
      {9, 10, 1, 3, 200, 22, 200, 22},  // configured FS9, but the check found SimConnect
  };
  for (const Case& c : cases) {
    vt::SimulatorKind.Generation = c.generation;
    vt::SimulatorKind.DetectedGeneration = c.detected;
    vt::OptionSettings.Z_DOY_ADJ = c.dayAdjust;
    vt::OptionSettings.Z_HOUR_ADJ = c.hourAdjust;
    int day = c.day, hour = c.hour;
    vt::ApplyFs9ZuluCorrection(&day, &hour);
    EXPECT_EQ(day, c.dayAfter) << c.day << " " << c.hour;
    EXPECT_EQ(hour, c.hourAfter) << c.day << " " << c.hour;
  }
}

TEST_F(Fs9Correction, DiscoveryLineOnlyOnceAndOnlyInStateTwo) {
  vt::SimulatorKind.Generation = vt::SimulatorKind.DetectedGeneration = 9;
  vt::OptionSettings.Z_DOY_ADJ = 1;
  vt::OptionSettings.Z_HOUR_ADJ = 3;
  vt::OptionSettings.ENABLE_DISCOVERY_LOGGING = 2;
  int day = 100, hour = 22;
  vt::AcarsState = 1;
  vt::ApplyFs9ZuluCorrection(&day, &hour);
  EXPECT_TRUE(LogLines().empty());
  vt::AcarsState = 2;
  day = 100, hour = 22;
  vt::ApplyFs9ZuluCorrection(&day, &hour);
  // Other values are used on purpose: their line would have a different text, so its absence
  // cannot be due to the logger dropping duplicates.
  day = 150, hour = 10;
  vt::ApplyFs9ZuluCorrection(&day, &hour);
  EXPECT_EQ(LogLines(), std::vector<std::string>{"VCDU.GAU:: 13:27:04 DOY was 100 - is 101.  Hour was 22 - is 1."});
}

TEST_F(Fs9Correction, MinutesBeforeOutAndFrozenFromStateSix) {
  vt::OptionSettings.ENABLE_TIME_LOGGING = 1;
  // A leftover value that the call must overwrite with 0, as no out time has been set yet.
  vt::MinutesSinceOut = 77;
  vt::GetMinutes(5);
  EXPECT_EQ(vt::MinutesSinceOut, 0);
  EXPECT_EQ(LogLines(), std::vector<std::string>{"VCDU.GAU:: 13:27:04 GM() called before going OUT.  Returning 0."});

  std::strcpy(vt::FlightOutText, "13:05Z");
  // From 13:05 to the fixture's 13:27 is 22 minutes, so the expected 42 can only come from
  // FrozenMinutes and not from a fresh calculation.
  vt::FlightOutPoint = {2022, 206, 13, 5};
  vt::FrozenMinutes = 42;
  vt::AcarsState = 6;
  vt::GetMinutes(7);
  EXPECT_EQ(vt::MinutesSinceOut, 42);
  EXPECT_EQ(vt::FrozenMinutes, 42);
  EXPECT_EQ(LogLines()[1], "VCDU.GAU:: 13:27:04 GetMinutes(7) returning pre-calculated value of 42 ORVOminutes.");
}

}  // namespace
