// The flight-plan import (147) over the fixture aircraft list, flight plans and fleet file, and the
// airline aircraft list reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Operations/AirlineAircraft.h"
#include "Foundation/Options.h"
#include "tests/host_dispatch/ScheduleFixture.h"

namespace dispatchtest {
namespace {

using vdrive::Click;
using vdrive::Type;

// Works on a copy of the schedule files under the test's own root, so tests can write, save and
// delete there. Fleet fills the fleet table directly for calls to the import function, while Run
// drives the dialog.
class FlightPlanImport : public ScheduleFixture {
 protected:
  void SetUp() override {
    ScheduleFixture::SetUp();
    // root_ is read only after the base SetUp has run. If the copy fails, the fatal assertion
    // keeps the test body from running on missing files.
    folder_ = root_ + "Traffic\\";
    ASSERT_TRUE(ts::CopyFixtureTree("schedule", folder_));
    // Starts from an empty table, so the counts and indexes below are those of the import alone.
    vt::ScheduleCount = 0;
  }
  void Run(vdrive::Handler handler) {
    vdrive::OnDialog(vt::kDialogImportPlans, std::move(handler));
    vplat::DialogRun(nullptr, vt::kDialogImportPlans, nullptr, vt::ImportFlightPlansDlgProc, 0);
  }
  // Replaces the whole fleet. Only Id is filled and the other fields keep their defaults, which is
  // enough for the imports here; the number of ids is not checked against the table.
  static void Fleet(std::vector<const char*> ids) {
    vt::TrafficFleet.Count = 0;
    for (const char* id : ids) {
      vt::TrafficAircraftRow& r = vt::TrafficFleet.Row[vt::TrafficFleet.Count++];
      r = vt::TrafficAircraftRow{};
      std::snprintf(r.Id, sizeof r.Id, "%s", id);
    }
  }
  std::string folder_;
};

TEST_F(FlightPlanImport, DeparturesMoveWithTheZoneAndTheirDayMovesAcrossMidnight) {
  // Day digit 0 comes out as 7, so results run from 1 to 7. "0/23:30" one hour later is 00:30 on
  // day 1, and "1/00:30" one hour earlier is 23:30 on day 7. Without the weekly flag a time starts
  // on day 7: "22:45" plus 3 hours is 01:45 on day 1.
  struct Case {
    const char* field;
    int weekly, zone, hhmm, day;
  } cases[] = {
      {"1/08:15", 1, -2, 615, 1}, {"0/23:30", 1, 1, 30, 1},  {"1/00:30", 1, -1, 2330, 7},
      {"6/23:30", 1, 1, 30, 7},   {"3/12:00", 1, 0, 1200, 3}, {"08:15", 0, 0, 815, 7},
      {"22:45", 0, 3, 145, 1},
  };
  for (const Case& c : cases) {
    // -9 is neither a valid time nor a valid day, so a result left unwritten shows up.
    int hhmm = -9, day = -9;
    ASSERT_EQ(vt::TrafficDeparture(c.field, c.weekly, c.zone, &hhmm, &day), 1) << c.field;
    EXPECT_EQ(hhmm, c.hhmm) << c.field;
    EXPECT_EQ(day, c.day) << c.field;
  }
  int hhmm = 0, day = 0;
  ASSERT_EQ(vt::TrafficDeparture("12:00", 1, 0, &hhmm, &day), 1);  // a weekly time without a day: a drawn one
  // The day is drawn, so only its range can be checked.
  EXPECT_GE(day, 1);
  EXPECT_LE(day, 7);
  // Without the colon the text is refused with 0.
  EXPECT_EQ(vt::TrafficDeparture("1200", 1, 0, &hhmm, &day), 0);
  EXPECT_LT(vt::CompareDayDigits('1', '3'), 0);
  EXPECT_EQ(vt::CompareDayDigits('5', '5'), 0);
}

TEST_F(FlightPlanImport, TheFleetsFlightsBecomeEntriesAndOneNumberGathersItsDays) {
  Fleet({"AC#1"});
  ASSERT_EQ(vt::ImportTrafficFlightPlans((folder_ + "traffic_plans.txt").c_str(), -2), 1);
  ASSERT_EQ(vt::ScheduleCount, 3);
  // Order counts, as entries are compared by index. Flight 100 operates on three days yet takes
  // one entry, its digits joined in ascending order as "135".
  struct Want {
    int number;
    const char *from, *to;
    int dep;
    const char* days;
  } want[] = {{100, "KHUB", "KQTR", 615, "135"}, {101, "KQTR", "KHUB", 900, "1"}, {102, "KQTR", "KHUB", 2130, "7"}};
  for (int i = 0; i < 3; ++i) {
    const vt::ScheduledFlight& e = vt::ScheduleTable[i];
    EXPECT_EQ(e.FlightNumber, want[i].number);
    EXPECT_STREQ(e.From, want[i].from);
    EXPECT_STREQ(e.To, want[i].to);
    EXPECT_EQ(e.Dep, want[i].dep);
    EXPECT_STREQ(e.Days, want[i].days);
    // Imported entries have no size or further legs and are not expanded.
    EXPECT_EQ(e.Size, 0);
    EXPECT_EQ(e.LegCount, 0);
    EXPECT_EQ(e.Expanded, 0);
  }

  // Every day of the week gathers into "0".
  std::string plans;
  // Seven lines that differ only in their departure day, 0 to 6, are one flight; its full set of
  // digits is stored as the single "0" for daily.
  for (int day = 0; day < 7; ++day)
    plans += "AC#1,N100RA,100%,WEEK,IFR," + std::to_string(day) + "/10:00,1/11:00,240,F,300,KMID\r\n";
  ASSERT_TRUE(ts::WriteFile(folder_ + "week.txt", plans));
  ASSERT_EQ(vt::ImportTrafficFlightPlans((folder_ + "week.txt").c_str(), 0), 1);
  // The second import adds to the table instead of replacing it: three entries from before plus
  // one make four, so the new one is at index 3.
  ASSERT_EQ(vt::ScheduleCount, 4);
  EXPECT_STREQ(vt::ScheduleTable[3].Days, "0");
  // A file that cannot be found gives -1, as opposed to 1 for an import that ran.
  EXPECT_EQ(vt::ImportTrafficFlightPlans((folder_ + "missing.txt").c_str(), 0), -1);
}

TEST_F(FlightPlanImport, AFullTableStopsTheImportWithALogLine) {
  // Leaves one free slot. Numbers from 100000 up keep the filler apart from the imported flights,
  // which start at 100.
  for (int i = 0; i < vt::kScheduleSize - 1; ++i) Add(100000 + i, "KNBR", "KSTH", "0");
  Fleet({"AC#1"});
  // Running out of room still returns 1; the log line is what tells that the import stopped early.
  ASSERT_EQ(vt::ImportTrafficFlightPlans((folder_ + "traffic_plans.txt").c_str(), 0), 1);
  EXPECT_EQ(vt::ScheduleCount, vt::kScheduleSize);
  EXPECT_EQ(vt::ScheduleTable[vt::kScheduleSize - 1].FlightNumber, 100);
  EXPECT_TRUE(admintest::Logged(vt::kScheduleFullLog));
}

TEST_F(FlightPlanImport, AnAircraftListWithoutAcIsRefusedAsAWhole) {
  EXPECT_EQ(vt::ReadTrafficAircraft((folder_ + "not_aircraft.txt").c_str()), -1);
  // Nothing of a refused file is kept in the table.
  EXPECT_EQ(vt::TrafficAircraft.Count, 0);
  ASSERT_EQ(vt::ReadTrafficAircraft((folder_ + "traffic_aircraft.txt").c_str()), 1);
  ASSERT_EQ(vt::TrafficAircraft.Count, 3);
  EXPECT_STREQ(vt::TrafficAircraft.Row[1].Id, "AC#2");
  EXPECT_EQ(vt::TrafficAircraft.Row[1].Number, 2);
  EXPECT_STREQ(vt::TrafficAircraft.Row[1].Title, "Ridge Air Dash 8");

  // Answers for the file chooser and the box are queued ahead, because the browse button uses them
  // while the dialog runs.
  vdrive::AnswerChooser((folder_ + "not_aircraft.txt").c_str());
  vdrive::AnswerBox(vplat::kIdOk);
  Run([&](WindowHandle d) {
    Click(d, vt::dli::kBrowseAircraft);
    // The direct read above left three aircraft, yet the list is empty after the refused browse,
    // and there is nothing to move to the fleet.
    EXPECT_TRUE(vdrive::Entries(d, vt::dli::kAircraftList).empty());
    EXPECT_FALSE(vdrive::Enabled(d, vt::dli::kToFleet));
    Click(d, vt::dli::kCancel);
  });
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Text, "That file does not appear to be a valid TrafficTools Aircraft listing.");
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Input File Error");
}

TEST_F(FlightPlanImport, TheFleetIsPickedSavedAndLoadedBackUnchanged) {
  const std::string saved = folder_ + "MyFleet.cfg";
  // Chooser answers are used in the order queued: the first goes to the browse button, the second
  // to saving.
  vdrive::AnswerChooser((folder_ + "traffic_aircraft.txt").c_str());
  vdrive::AnswerChooser(saved.c_str());
  Run([&](WindowHandle d) {
    // Loading is possible from the start; saving needs at least one aircraft in the fleet, as the
    // later check shows.
    EXPECT_TRUE(vdrive::Enabled(d, vt::dli::kLoadFleet));
    EXPECT_FALSE(vdrive::Enabled(d, vt::dli::kSaveFleet));
    Click(d, vt::dli::kBrowseAircraft);
    EXPECT_EQ(vdrive::Entries(d, vt::dli::kAircraftList),
              (std::vector<std::string>{"Ridge Air Boeing 737-800", "Ridge Air Dash 8", "Other Airbus A320"}));
    Type(d, vt::dli::kFindText, "Dash");
    Click(d, vt::dli::kFind);
    EXPECT_EQ(vdrive::Selected(d, vt::dli::kAircraftList), 1);
    vdrive::AnswerBox(vplat::kIdOk);
    // The search goes on below the selected line and does not wrap round, so the only match is not
    // found twice.
    Click(d, vt::dli::kFind);  // nothing after it
    EXPECT_EQ(vdrive::Boxes().back().Text, "String not found");
    // The later line is moved first, so index 0 still means the Boeing, and the fleet is seen to
    // keep the order of picking rather than that of the list.
    vdrive::ChooseLine(d, vt::dli::kAircraftList, 2);
    Click(d, vt::dli::kToFleet);
    vdrive::ChooseLine(d, vt::dli::kAircraftList, 0);
    Click(d, vt::dli::kToFleet);
    EXPECT_EQ(vdrive::Entries(d, vt::dli::kAircraftList), (std::vector<std::string>{"Ridge Air Dash 8"}));
    EXPECT_EQ(vdrive::Entries(d, vt::dli::kFleetList),
              (std::vector<std::string>{"Other Airbus A320", "Ridge Air Boeing 737-800"}));
    EXPECT_TRUE(vdrive::Enabled(d, vt::dli::kSaveFleet));
    Click(d, vt::dli::kSaveFleet);
    Click(d, vt::dli::kCancel);
  });
  // One line per aircraft in fleet order: id, number, title.
  EXPECT_EQ(ts::ReadFile(saved), "AC#3,3,Other Airbus A320\r\nAC#1,1,Ridge Air Boeing 737-800\r\n");

  // A failed save leaves the old file.
  ASSERT_EQ(vplat::FolderCreateAll((saved + ".tmp").c_str()), 0);
  // The folder just made at the name with ".tmp" added blocks the save, which shows that the new
  // text goes there before the old file is replaced.
  vdrive::AnswerChooser((folder_ + "fleet.cfg").c_str());
  vdrive::AnswerChooser(saved.c_str());
  vdrive::AnswerBox(vplat::kIdOk);
  Run([&](WindowHandle d) {
    Click(d, vt::dli::kLoadFleet);
    // The loaded fleet has the reverse order of the saved one, so an overwritten file would differ
    // from the text checked below.
    EXPECT_EQ(vdrive::Entries(d, vt::dli::kFleetList),
              (std::vector<std::string>{"Ridge Air Boeing 737-800", "Other Airbus A320"}));
    Click(d, vt::dli::kSaveFleet);
    Click(d, vt::dli::kCancel);
  });
  EXPECT_EQ(vdrive::Boxes().back().Text, "That file did not save properly.");
  EXPECT_EQ(ts::ReadFile(saved), "AC#3,3,Other Airbus A320\r\nAC#1,1,Ridge Air Boeing 737-800\r\n");
  vplat::RemoveTree((saved + ".tmp").c_str());

  // Loaded back: the same rows; the aircraft list hides them.
  vdrive::AnswerChooser(saved.c_str());
  vdrive::AnswerChooser((folder_ + "traffic_aircraft.txt").c_str());
  Run([&](WindowHandle d) {
    Click(d, vt::dli::kLoadFleet);
    Click(d, vt::dli::kBrowseAircraft);
    // Aircraft already in the fleet are left out even when the list is read after the fleet.
    EXPECT_EQ(vdrive::Entries(d, vt::dli::kAircraftList), (std::vector<std::string>{"Ridge Air Dash 8"}));
    Click(d, vt::dli::kCancel);
  });
  // The fleet table outlasts the dialog, even one ended with Cancel.
  ASSERT_EQ(vt::TrafficFleet.Count, 2);
  EXPECT_STREQ(vt::TrafficFleet.Row[0].Id, "AC#3");
  EXPECT_EQ(vt::TrafficFleet.Row[0].Number, 3);
  EXPECT_STREQ(vt::TrafficFleet.Row[1].Title, "Ridge Air Boeing 737-800");
}

TEST_F(FlightPlanImport, ImportChecksTheZoneAndThePlansAndMarksTheTableChanged) {
  vdrive::AnswerChooser((folder_ + "fleet.cfg").c_str());
  vdrive::AnswerChooser((folder_ + "traffic_plans.txt").c_str());
  vdrive::AnswerBox(vplat::kIdOk);
  Run([&](WindowHandle d) {
    EXPECT_TRUE(vdrive::Enabled(d, vt::dli::kTimeZone));
    Click(d, vt::dli::kLoadFleet);
    // Import needs both a fleet and a plans file; either alone leaves it off.
    EXPECT_FALSE(vdrive::Enabled(d, vt::dli::kImport));
    Click(d, vt::dli::kBrowsePlans);
    EXPECT_TRUE(vdrive::Enabled(d, vt::dli::kImport));
    EXPECT_EQ(vdrive::Text(d, vt::dli::kPlansPath), folder_ + "traffic_plans.txt");
    // One past the limit of 23: the box appears and the dialog stays open for another try.
    Type(d, vt::dli::kTimeZone, "24");
    Click(d, vt::dli::kImport);
    EXPECT_FALSE(vdrive::Ended(d));
    Type(d, vt::dli::kTimeZone, "-2");
    Click(d, vt::dli::kImport);
    EXPECT_TRUE(vdrive::Ended(d));
  });
  EXPECT_EQ(vdrive::Boxes()[0].Text, "The Timezone Adjustment is not valid (+23 to -23).");
  // The same three entries as the direct call with zone -2 made.
  EXPECT_EQ(vt::ScheduleCount, 3);
  EXPECT_EQ(vt::ScheduleDialog.Changed, 1);

  // The paths are remembered; with zulu times the zone is 0 and cannot be changed.
  vt::OptionSettings.USE_ZULU_TIME = 1;
  // The remembered path now leads nowhere. Import can still be pressed, and the missing file is
  // noticed only then.
  ASSERT_EQ(vplat::FileDelete((folder_ + "traffic_plans.txt").c_str()), 0);
  vdrive::AnswerChooser((folder_ + "fleet.cfg").c_str());
  vdrive::AnswerBox(vplat::kIdOk);
  Run([&](WindowHandle d) {
    EXPECT_EQ(vdrive::Text(d, vt::dli::kPlansPath), folder_ + "traffic_plans.txt");
    EXPECT_EQ(vdrive::Text(d, vt::dli::kTimeZone), "0");
    EXPECT_FALSE(vdrive::Enabled(d, vt::dli::kTimeZone));
    Click(d, vt::dli::kLoadFleet);
    Click(d, vt::dli::kImport);
    Click(d, vt::dli::kCancel);
  });
  EXPECT_EQ(vdrive::Boxes().back().Text, "The Flight plans file was not found.");
}

// ---- the airline aircraft list -------------------------------------------------------------------------

TEST_F(FlightPlanImport, AirlineAircraftTakesOnlyACompleteLineAndTheFirstWins) {
  // The list is looked up by airline code, so the copy carries the code set on the next line in
  // its name.
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Airlines\\RDG_Aircraft.cfg", ts::ReadFile(folder_ + "RDG_Aircraft.cfg")));
  std::snprintf(vt::AirlineCode, vt::kAirlineCodeSize, "RDG");
  struct Case {
    const char* type;
    int result;
    // Hourly rate with fuel, hourly rate without, the fuel-separate flag, then the non-revenue
    // weight, as in the vector below. The two types that give -1 expect zeros: the values read for
    // DH8D just before must not remain.
    int values[4];
  } cases[] = {
      {"B738", 1, {2400, 1900, 1, 500}}, {"b738", 1, {2400, 1900, 1, 500}}, {"DH8D", 1, {1300, 1000, 0, 200}},
      {"A320", -1, {0, 0, 0, 0}},        {"C172", -1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vt::ReadAirlineAircraft(c.type, 1), c.result) << c.type;
    const vt::AirlineAircraftRec& a = vt::AirlineAircraft;
    EXPECT_EQ((std::vector<int>{a.HourlyWithFuel, a.HourlyWithoutFuel, a.FuelSeparate, a.NonRevenueWeight}),
              (std::vector<int>(c.values, c.values + 4)))
        << c.type;
  }
  ASSERT_EQ(vplat::FileDelete((root_ + "Valtorine\\Airlines\\RDG_Aircraft.cfg").c_str()), 0);
  // The type was found a moment ago, so -1 here comes from the deleted file alone.
  EXPECT_EQ(vt::ReadAirlineAircraft("B738", 0), -1);
  EXPECT_EQ(vt::AirlineAircraft.HourlyWithFuel, 0);
  EXPECT_TRUE(admintest::Logged("Airline aircraft data not found."));
}

}  // namespace
}  // namespace dispatchtest
