// Planning and Commit on the Flight Dispatch page: typed fuel amounts, SHIFT-Recalculate's block
// and fuel, the times of the record in both time bases, and the commitments the logbook cannot take
// (nothing written, the page left in planning), a declined question, an unshown second leg.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Operations/LogCorrections.h"
#include "Cabin/Manifest.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "tests/host_dispatch/DemoDispatchFixture.h"

namespace {

using dispatchtest::WindowHandle;
using namespace vt::dfp;

TEST(FuelText, UnitsToPounds) {
  vt::AircraftConfig.FUELTYPE = 67;
  struct Case {
    const char* text;
    int pounds;
  } cases[] = {{"100 GAL", 671}, {"100 gal", 671}, {"100GL", 671}, {"100 GA", 671}, {"100 KG", 221},
               {"100 LT", 177},  {"100", 100},     {"12345.9", 12345}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(vt::FuelTextToPounds(c.text), c.pounds) << c.text;
  vt::AircraftConfig = vt::AircraftConfigRec{};
}

TEST(LegTimes, BothTimeBasesAndTheDayRoll) {
  struct Case {
    int year, day, hour, minute, zulu, bias;
    int otherYear, otherDay, otherHour;
  } cases[] = {
      {2024, 155, 23, 30, 0, 2, 2024, 156, 1},   // 23:30 local, bias +2: 01 the next day
      {2024, 366, 23, 30, 0, 2, 2025, 1, 1},     // 31 December of a leap year: day 1
      {2023, 365, 23, 30, 0, 2, 2024, 1, 1},
      {2025, 1, 0, 30, 0, -2, 2024, 366, 22},    // 1 January back to the leap year's last day
      {2024, 1, 0, 30, 0, -2, 2023, 365, 22},
      {2024, 155, 1, 0, 1, 2, 2024, 154, 23},    // zulu 01:00 is local 23:00 the day before
      {2024, 155, 12, 0, 1, -3, 2024, 155, 15},
  };
  for (const Case& c : cases) {
    const vt::LegTimeRec t = vt::ConvertLegTime(c.year, c.day, c.hour, c.minute, c.zulu, c.bias);
    EXPECT_EQ(t.Hour, c.hour);
    EXPECT_EQ(t.OtherYear, c.otherYear) << c.year << "/" << c.day << " " << c.hour;
    EXPECT_EQ(t.OtherDay, c.otherDay) << c.year << "/" << c.day << " " << c.hour;
    EXPECT_EQ(t.OtherHour, c.otherHour) << c.year << "/" << c.day << " " << c.hour;
  }
}

class DispatchCommit : public dispatchtest::DemoDispatchFixture {
 protected:
  // Lists the hub's flights and selects the first (181 to KCOS).
  WindowHandle Planned() {
    WindowHandle p = Open();
    vdrive::Click(p, kList);
    vdrive::ChooseRow(p, kFlights, 0);
    vdrive::Click(p, kSelect);
    return p;
  }
  std::string ManifestPath(const char* destination) {
    char path[300] = "";
    vt::ManifestFilePath(path, sizeof path, destination);
    return path;
  }
};

TEST_F(DispatchCommit, ShiftRecalculateTakesTypedBlockAndFuel) {
  WindowHandle p = Planned();
  vdrive::HoldShift(1);
  vdrive::Type(p, kBlock, "95");
  vdrive::Type(p, kFuel, "15000");
  vdrive::Click(p, kRecalculate);
  EXPECT_EQ(vdrive::Text(p, kBlock), "1:35");
  EXPECT_EQ(vt::PlannedFlight.BlockMinutes, 95);
  EXPECT_EQ(vt::PlannedFlight.TotalFuel, 15000);
  // 24:00 is refused.
  vdrive::Type(p, kBlock, "24:00");
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::Click(p, kRecalculate);
  EXPECT_EQ(LastBox(), "Invalid Block Time value: 24 hours and 0 minutes.");
  // A typed fuel of 0 recomputes the fuel as without SHIFT.
  vdrive::Type(p, kBlock, "1:10");
  vdrive::Type(p, kFuel, "0");
  vdrive::Click(p, kRecalculate);
  EXPECT_NE(vdrive::Text(p, kFuel), "0LB");
  EXPECT_EQ(vt::PlannedFlight.TotalFuel, vt::FuelPartsSum());
  vdrive::HoldShift(0);
}

TEST_F(DispatchCommit, FuelAboveCapacityIsRefusedWithTheLimitShown) {
  WindowHandle p = Planned();
  vdrive::HoldShift(1);
  vdrive::Type(p, kBlock, "1:00");
  vdrive::Type(p, kFuel, "99999");
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::Click(p, kRecalculate);
  EXPECT_EQ(LastBox().rfind("Fuel is over aircraft capacity of ", 0), 0u) << LastBox();
  EXPECT_EQ(vdrive::Text(p, kFuel), LastBox().substr(34, LastBox().size() - 35));
  vdrive::HoldShift(0);
}

// A typed fuel against the minimum the setting asks: 2 the direct flight (trip, taxi and the PMF
// part), 1 that and the reserve, 0 none. Below it the minimum goes into the fuel edit and the box
// names it; at or above it the typed fuel is taken.
TEST_F(DispatchCommit, TypedFuelAgainstTheMinimumOfEachSetting) {
  WindowHandle p = Planned();
  int32_t parts[7];
  vt::CurrentFuelParts(parts);
  const int direct = parts[0] + parts[1] + parts[5], noAlternate = direct + parts[3];
  ASSERT_GT(parts[3], 1);
  struct Case {
    int setting, fuel;
    const char* refusal;  // nullptr: taken
    int limit;
  } cases[] = {
      {0, direct - 1, nullptr, 0},
      {2, direct - 1, "Fuel is below minimum direct flight recommendation of ", direct},
      {2, direct, nullptr, 0},
      {2, noAlternate - 1, nullptr, 0},
      {1, noAlternate - 1, "Fuel is below minimum no-Alternate flight recommendation of ", noAlternate},
      {1, direct - 1, "Fuel is below minimum no-Alternate flight recommendation of ", noAlternate},
      {1, noAlternate, nullptr, 0},
  };
  vdrive::HoldShift(1);
  for (const Case& c : cases) {
    vt::OptionSettings.DISPATCH_REQUIRES_MIN_FUEL = c.setting;
    vdrive::Type(p, kBlock, "1:00");
    vdrive::Type(p, kFuel, std::to_string(c.fuel));
    const size_t boxes = vdrive::Boxes().size();
    if (c.refusal) vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(p, kRecalculate);
    if (!c.refusal) {
      EXPECT_EQ(vdrive::Boxes().size(), boxes) << c.setting << " " << c.fuel;
      EXPECT_EQ(vt::PlannedFlight.TotalFuel, c.fuel) << c.setting;
      continue;
    }
    ASSERT_EQ(vdrive::Boxes().size(), boxes + 1) << c.setting << " " << c.fuel;
    const std::string box = LastBox();
    EXPECT_EQ(box.rfind(c.refusal, 0), 0u) << box;
    const std::string shown = box.substr(std::strlen(c.refusal), box.size() - std::strlen(c.refusal) - 1);
    EXPECT_EQ(vdrive::Text(p, kFuel), shown) << c.setting;
    EXPECT_EQ(vt::FuelTextToPounds(shown.c_str()) / 10, c.limit / 10) << shown << " " << c.limit;
  }
  vdrive::HoldShift(0);
  vt::OptionSettings.DISPATCH_REQUIRES_MIN_FUEL = 0;
}

TEST_F(DispatchCommit, DeclinedQuestionWritesNothing) {
  WindowHandle p = Planned();
  vdrive::AnswerBox(vplat::kIdNo);
  vdrive::Click(p, kCommit);
  EXPECT_EQ(LastBox(), "Really want to commit to flight 181 KDEN to KCOS in B738?");
  EXPECT_TRUE(admintest::Logged("IOK(-99)"));
  EXPECT_LE(vt::LogCount, 0);
  EXPECT_FALSE(vplat::FileExists(ManifestPath("KCOS").c_str()));
  EXPECT_EQ(vdrive::Enabled(p, kCommit), 1);  // still planning
}

// A logbook that cannot take the record stops the commitment before any file: full, or its
// writes refused. The page stays in planning and the logbook in memory is as it was.
TEST_F(DispatchCommit, LogbookThatCannotTakeTheRecordWritesNothing) {
  struct Case {
    int full, blocked;
  } cases[] = {{1, 0}, {0, 1}};
  for (const Case& c : cases) {
    WindowHandle p = Planned();
    vt::LogCount = c.full ? vt::kLogbookSize : 0;
    for (int i = 0; i < vt::LogCount; ++i) {
      vt::Logbook[i] = vt::logrec{};
      vt::Logbook[i].Logno = 1000 + i;
      vt::Logbook[i].Status = 1;
    }
    vt::LogWriteBlocked = c.blocked;
    const int before = vt::LogCount;
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(p, kCommit);
    EXPECT_EQ(LastBox().rfind("Flight 181 cannot be committed: its logbook record could not be ", 0), 0u) << LastBox();
    EXPECT_EQ(vt::LogCount, before);
    EXPECT_FALSE(vplat::FileExists(ManifestPath("KCOS").c_str()));
    EXPECT_EQ(vdrive::Enabled(p, kCommit), 1);
    EXPECT_EQ(vdrive::Enabled(p, kRecalculate), 1);
    vt::LogWriteBlocked = 0;
    vt::LogCount = 0;
  }
}

TEST_F(DispatchCommit, SecondLegNotShownIsRefused) {
  WindowHandle p = Open();
  vdrive::Click(p, kList);
  // 201 goes on to KMCI and KDEN.
  int row = -1;
  for (int i = 0; i < vt::FoundFlights.Count; ++i)
    if (vt::FoundFlights.Entry[i].FlightNo == 201) row = i;
  ASSERT_GE(row, 0);
  vdrive::ChooseRow(p, kFlights, row);
  vdrive::Click(p, kSelect);
  EXPECT_EQ(vt::LegPlanning.LegCount, 3);
  vdrive::AnswerBox(vplat::kIdOk);
  vdrive::Click(p, kCommit);
  EXPECT_EQ(LastBox(),
            "This flight contains 3 legs and you haven't planned all of them.  Use the >> button to advance to "
            "subsequent legs, review and modify each as necessary.");
  EXPECT_LE(vt::LogCount, 0);
  EXPECT_FALSE(vplat::FileExists(ManifestPath("KOMA").c_str()));
}

// A single leg committed: the open record, its manifest, preflight file and release; the page back
// in search mode.
TEST_F(DispatchCommit, SingleLegCommitmentWritesItsFiles) {
  WindowHandle p = Planned();
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::Click(p, kCommit);
  ASSERT_EQ(vt::LogCount, 1);
  const vt::logrec& r = vt::Logbook[0];
  EXPECT_EQ(r.Logno, 181);
  EXPECT_EQ(r.Status, 0);
  EXPECT_STREQ(std::string(r.SRC, 4).c_str(), "KDEN");
  EXPECT_STREQ(std::string(r.DST, 4).c_str(), "KCOS");
  EXPECT_STREQ(r.ACType, "B738");
  EXPECT_EQ(r.ACID[0], 0);
  EXPECT_EQ(r.OutYear, 2024);
  EXPECT_EQ(r.OutDay, 155);  // the search date, 3 June
  EXPECT_EQ(r.OutHour, 9);
  EXPECT_EQ(r.LogOutMin, 55);
  EXPECT_EQ(r.InHour, 10);
  EXPECT_EQ(r.Min, 40);
  EXPECT_TRUE(vplat::FileExists(ManifestPath("KCOS").c_str()));
  EXPECT_TRUE(admintest::Logged("Planning to write Leg 1 / 1."));
  EXPECT_TRUE(admintest::Logged("IOK(-99)"));
  for (int id : {kDeparture, kList, kAssignment, kSpecify}) EXPECT_EQ(vdrive::Enabled(p, id), 1) << id;
  for (int id : {kCommit, kReject, kRecalculate}) EXPECT_EQ(vdrive::Enabled(p, id), 0) << id;
}

// The record keeps the zulu date and time in its main set (the year negative for a zulu flight) and
// the local ones in its second set, whichever the schedule's times are in, and names the current
// pilot: the gauges find the flight at its departure by the main set and the pilot. On a computer
// on Denver's summer time (6 hours behind), 181's 0955 and 1040.
TEST_F(DispatchCommit, TheRecordHoldsZuluAndLocalTimesAndThePilot) {
  vplat::CivilTime denver{};
  denver.year = 2024, denver.month = 6, denver.day = 3, denver.hour = 9, denver.minute = 30;
  vplat::SetFixedTime(&denver, 360);
  struct Case {
    int zulu;
    int outYear, outHour, localOutHour, inHour, localInHour, localInDay;
  } cases[] = {
      {0, 2024, 15, 9, 16, 10, 155},   // local times: zulu 15:55 and 16:40
      {1, -2024, 9, 3, 10, 4, 155},    // zulu times: local 03:55 and 04:40
  };
  for (const Case& c : cases) {
    vt::ResetLogbookState();
    vt::LogCount = 0;
    vt::OptionSettings.USE_ZULU_TIME = c.zulu;
    vt::ProfileSettings.CurrentPilot = 3;
    WindowHandle p = Planned();
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::Click(p, kCommit);
    ASSERT_EQ(vt::LogCount, 1) << c.zulu;
    const vt::logrec& r = vt::Logbook[0];
    EXPECT_EQ(r.PilotNo, 3) << c.zulu;
    EXPECT_EQ(r.OutYear, c.outYear) << c.zulu;
    EXPECT_EQ(r.OutDay, 155) << c.zulu;
    EXPECT_EQ(r.OutHour, c.outHour) << c.zulu;
    EXPECT_EQ(r.LogOutMin, 55) << c.zulu;
    EXPECT_EQ(r.LocalOutYear, 2024) << c.zulu;
    EXPECT_EQ(r.LocalOutDay, 155) << c.zulu;
    EXPECT_EQ(r.LocalOutHour, c.localOutHour) << c.zulu;
    EXPECT_EQ(r.InYear, 2024) << c.zulu;
    EXPECT_EQ(r.InDay, 155) << c.zulu;
    EXPECT_EQ(r.InHour, c.inHour) << c.zulu;
    EXPECT_EQ(r.Min, 40) << c.zulu;
    EXPECT_EQ(r.LocalInHour, c.localInHour) << c.zulu;
    EXPECT_EQ(r.LocalInDay, c.localInDay) << c.zulu;
    Close();
  }
  vt::OptionSettings.USE_ZULU_TIME = 0;
}

// "Assign VA Flt #" opens dialog 164 for the flight; the number kept goes into the record.
TEST_F(DispatchCommit, VaFlightNumberGoesIntoTheRecord) {
  WindowHandle p = Planned();
  vdrive::OnDialog(164, [](WindowHandle d) {
    vdrive::Type(d, 1334, "4321");
    vdrive::Click(d, 1087);
    vdrive::Click(d, vplat::kIdOk);
  });
  vdrive::Click(p, kVaNumber);
  EXPECT_EQ(vt::DispatchVaFlightNumber, 4321);
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::Click(p, kCommit);
  ASSERT_EQ(vt::LogCount, 1);
  EXPECT_EQ(vt::Logbook[0].FlightNo2, 4321);
  EXPECT_EQ(vt::DispatchVaFlightNumber, 0);
}

}  // namespace
