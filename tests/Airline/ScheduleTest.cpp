// The schedule file: FLIGHT and EXPAND lines with their field checks, the 20000-entry limit, the
// highest flight number, and the look-ups by number.
#include <cstring>
#include <string>

#include "WorldData/Schedule.h"
#include "tests/Airline/AirlineWorld.h"

namespace {

using airtest::AirlineWorld;
using vt::ScheduleTable;

// Feeds hand-made schedule files to LoadSchedule and checks the entries in ScheduleTable with
// ScheduleCount and SchMaxNo, then what the two look-ups copy from an entry into
// vt::CurrentFlight. A load replaces the entries, but SchMaxNo carries on until
// ResetScheduleState. FindScheduledFlight goes by the airport of departure, FindScheduledLeg by
// the further destinations; both return an index into the table, or -1.
class Schedule : public AirlineWorld {
 protected:
  // Replaces the whole schedule file before reading it. A failed ASSERT ends only this helper, not
  // the test that called it.
  void Load(const std::string& text) {
    Airline("_schedule.txt", text);
    ASSERT_EQ(vt::LoadSchedule(), 1);
  }
};

struct FlightCase {
  const char* line;
  // The expected ScheduleCount, 0 or 1; with 0 the fields after it are not compared.
  int counted;
  const char* from;
  const char* to;
  int size;
  int dep;
  const char* days;
  // Counts the airports after the weekdays, so a plain flight from one airport to another has 0.
  int legCount;
};

// The rows also fix the limits of a field: idents are cut to 6 characters and weekdays to 7, lower
// case becomes upper, a tab inside a field vanishes (KB, tab, OS gives KBOS), and the first empty
// further airport ends the legs, so KPHL,,KORD counts 1.
const FlightCase kFlightCases[] = {
    {"FLIGHT=101,KJFK,KBOS,2,0830,12345", 1, "KJFK", "KBOS", 2, 830, "12345", 0},
    {"Flight=101,KJFK,KBOS,2,830,12345,,,,,", 1, "KJFK", "KBOS", 2, 830, "12345", 0},  // the writer's form
    {"flight=101,kjfk,kbos,0,-1,0", 1, "KJFK", "KBOS", 0, -1, "0", 0},
    {"FLIGHT=101,KJFK,KBOS,2,,", 0, "", "", 0, 0, "", 0},      // no departure, no days
    {"FLIGHT=101,KJFK,KBOS,2,0830,", 0, "", "", 0, 0, "", 0},  // no days
    {"FLIGHT=101,KJFK,KBOS,,0830,12345", 0, "", "", 0, 0, "", 0},
    {"FLIGHT=101,,KBOS,2,0830,12345", 0, "", "", 0, 0, "", 0},
    {"FLIGHT=101,KJFK,KBOS,2,0830,12345,KPHL,KORD", 1, "KJFK", "KBOS", 2, 830, "12345", 2},
    {"FLIGHT=101,KJFK,KBOS,2,0830,12345,KPHL,,KORD", 1, "KJFK", "KBOS", 2, 830, "12345", 1},
    {"FLIGHT=101,KJFKXYZ,KBOS,2,0830,123456789", 1, "KJFKXY", "KBOS", 2, 830, "1234567", 0},
    {"FLIGHT=101\tx,KJFK,KB\tOS,2,0830,12345", 1, "KJFK", "KBOS", 2, 830, "12345", 0},
    {"FLIGHTS=101,KJFK,KBOS,2,0830,12345", 0, "", "", 0, 0, "", 0},
    {";FLIGHT=101,KJFK,KBOS,2,0830,12345", 0, "", "", 0, 0, "", 0},
};

TEST_F(Schedule, FlightLinesAreCountedOnlyWithEveryFieldUpToTheDays) {
  for (const FlightCase& c : kFlightCases) {
    // SchMaxNo outlives a reload and every row uses flight 101, so without the reset an earlier
    // row could satisfy the check below.
    vt::ResetScheduleState();
    Load(std::string(c.line) + "\n");
    ASSERT_EQ(vt::ScheduleCount, c.counted) << c.line;
    // A rejected line makes no entry, so there is nothing in slot 0 to compare.
    if (!c.counted) continue;
    const vt::ScheduledFlight& e = ScheduleTable[0];
    EXPECT_EQ(e.FlightNumber, 101) << c.line;
    EXPECT_STREQ(e.From, c.from) << c.line;
    EXPECT_STREQ(e.To, c.to) << c.line;
    EXPECT_EQ(e.Size, c.size) << c.line;
    EXPECT_EQ(e.Dep, c.dep) << c.line;
    EXPECT_STREQ(e.Days, c.days) << c.line;
    EXPECT_EQ(e.LegCount, c.legCount) << c.line;
    EXPECT_EQ(e.Expanded, 0) << c.line;
    EXPECT_EQ(vt::SchMaxNo, 101) << c.line;
  }
}

TEST_F(Schedule, SevenFurtherDestinationsKeepFiveLegsAndASpare) {
  Load("FLIGHT=7,KAAA,KBBB,1,900,1,KC01,KC02,KC03,KC04,KC05,KC06,KC07\n");
  ASSERT_EQ(vt::ScheduleCount, 1);
  const vt::ScheduledFlight& e = ScheduleTable[0];
  // Legs has a sixth slot that can be filled without being counted, so code that walks the legs
  // must stop at LegCount.
  EXPECT_EQ(e.LegCount, 5);
  EXPECT_STREQ(e.Legs[0], "KC01");
  EXPECT_STREQ(e.Legs[4], "KC05");
  EXPECT_STREQ(e.Legs[5], "KC06");  // the spare slot; the seventh is not read
}

TEST_F(Schedule, ExpandCompletesOnlyTheEntryReadJustBefore) {
  // An EXPAND line needs two things: a flight entry read just before it and the same number.
  // EXPAND=103 after flight 104 fails the second, although an entry 103 exists.
  Load("EXPAND=100,B738,1000,1\n"              // before any flight: ignored
       "FLIGHT=103,KJFK,KBOS,2,0830,12345,KPHL,KORD\n"
       "EXPAND=103,b738,0945,2,1030,1140,1,1230,1415,0,9,9,9\n"
       "FLIGHT=104,KBOS,KJFK,2,1100,12345\n"
       "EXPAND=103,A320,1200,1\n"             // after another entry: ignored
       "FLIGHT=105,KBOS,KPHL,2,1300,67,KORD\n"
       "EXPAND=105,,1420,-1,1500\n");        // the leg triple is cut short
  ASSERT_EQ(vt::ScheduleCount, 3);
  const vt::ScheduledFlight& a = ScheduleTable[0];
  EXPECT_EQ(a.Expanded, 1);
  EXPECT_STREQ(a.Type, "B738");
  EXPECT_EQ(a.Arr, 945);
  EXPECT_EQ(a.Service, 2);
  EXPECT_EQ(a.LegDep[0], 1030);
  EXPECT_EQ(a.LegArr[0], 1140);
  EXPECT_EQ(a.LegService[0], 1);
  EXPECT_EQ(a.LegDep[1], 1230);
  EXPECT_EQ(a.LegArr[1], 1415);
  EXPECT_EQ(a.LegService[1], 0);
  EXPECT_EQ(a.LegDep[2], 0);  // triples beyond the entry's legs are ignored
  const vt::ScheduledFlight& b = ScheduleTable[1];
  // Flight 104 is the entry just before the stray EXPAND=103 and must take nothing from it.
  EXPECT_EQ(b.Expanded, 0);
  EXPECT_STREQ(b.Type, "");
  EXPECT_EQ(b.Arr, 0);
  const vt::ScheduledFlight& c = ScheduleTable[2];
  EXPECT_EQ(c.Expanded, 1);
  EXPECT_STREQ(c.Type, "");
  EXPECT_EQ(c.Arr, 1420);
  EXPECT_EQ(c.Service, -1);
  // The fields present in a cut triple are still stored: 1500 becomes the departure, and arrival
  // and service stay 0.
  EXPECT_EQ(c.LegDep[0], 1500);
  EXPECT_EQ(c.LegArr[0], 0);
  EXPECT_EQ(c.LegService[0], 0);
}

TEST_F(Schedule, TheTableHolds20000EntriesAndSkipsEveryLaterLine) {
  std::string text;
  // A line is at most 37 characters long, so 40 for each reserves enough to build the text without
  // regrowth.
  text.reserve(20010 * 40);
  // Three flights more than the table holds.
  for (int i = 1; i <= 20003; ++i)
    text += "FLIGHT=" + std::to_string(i) + ",KDEN,KSLC,1,700,1234567\n";
  text += "EXPAND=20000,B738,900,1\n";  // would complete the 20000th entry, but comes too late
  Load(text);
  EXPECT_EQ(vt::ScheduleCount, vt::kScheduleSize);
  EXPECT_EQ(ScheduleTable[19999].FlightNumber, 20000);
  EXPECT_EQ(ScheduleTable[19999].Expanded, 0);
  EXPECT_EQ(vt::SchMaxNo, 20000);
}

TEST_F(Schedule, AReloadStartsOverButKeepsTheHighestFlightNumber) {
  Load("FLIGHT=900,KDEN,KSLC,1,700,1234567\nEXPAND=900,B738,900,1\nFLIGHT=901,KSLC,KDEN,1,1000,1\n");
  ASSERT_EQ(vt::ScheduleCount, 2);
  Load("FLIGHT=12,KDEN,KPHX,1,800,1234567\n");
  EXPECT_EQ(vt::ScheduleCount, 1);
  // The highest number over all loads since the last reset: 901 remains although the file now
  // holds only flight 12.
  EXPECT_EQ(vt::SchMaxNo, 901);
  // The new entry in slot 0 has no EXPAND line: nothing of the old entry 900 stays with it.
  EXPECT_EQ(ScheduleTable[0].Expanded, 0);
  EXPECT_STREQ(ScheduleTable[0].Type, "");
  EXPECT_EQ(ScheduleTable[0].Arr, 0);
  EXPECT_EQ(ScheduleTable[0].Service, 0);
}

TEST_F(Schedule, AMissingFileLeavesAnEmptyTable) {
  Load("FLIGHT=12,KDEN,KPHX,1,800,1234567\n");
  ASSERT_EQ(vplat::FileDelete((airlines_ + "TST_schedule.txt").c_str()), 0);
  EXPECT_EQ(vt::LoadSchedule(), -1);
  // The earlier entry 12 is gone too, so a caller that goes on after the -1 finds no flights
  // rather than old ones.
  EXPECT_EQ(vt::ScheduleCount, 0);
  EXPECT_TRUE(Logged("ERROR: LoadSchedule not opened (" + airlines_ + "TST_schedule.txt)"));
}

TEST_F(Schedule, FindScheduledFlightCopiesTheFirstLegsTimes) {
  // Two entries share number 103, so only the airport of departure tells them apart.
  Airline("_schedule.txt",
          "FLIGHT=103,KJFK,KBOS,2,0830,12345,KPHL\nEXPAND=103,,0945,2,1030,1140,1\n"
          "FLIGHT=103,KBOS,KJFK,2,1600,12345\n");
  // The look-up reads the schedule itself when the table is empty.
  EXPECT_EQ(vt::FindScheduledFlight(103, "KBOS"), 1);
  EXPECT_EQ(vt::ScheduleCount, 2);
  EXPECT_EQ(vt::CurrentFlight.SchedDep, 1600);
  // The second entry has no EXPAND line, so its arrival is 0.
  EXPECT_EQ(vt::CurrentFlight.SchedArr, 0);
  EXPECT_EQ(vt::FindScheduledFlight(103, "KJFK"), 0);
  EXPECT_EQ(vt::CurrentFlight.SchedDep, 830);
  // The arrival at KBOS from the EXPAND line, not the 1140 of the further leg to KPHL.
  EXPECT_EQ(vt::CurrentFlight.SchedArr, 945);
  EXPECT_EQ(vt::CurrentFlight.Service, 2);
  EXPECT_EQ(vt::CurrentFlight.ServiceScheduled, 2);
  // KPHL appears only as a further destination, which this look-up does not consider.
  EXPECT_EQ(vt::FindScheduledFlight(103, "KPHL"), -1);
  EXPECT_EQ(vt::FindScheduledFlight(104, "KJFK"), -1);
  EXPECT_EQ(vt::FindScheduledFlight(103, ""), -1);
}

TEST_F(Schedule, FindScheduledLegReturnsTheLastEntryThatReachesTheAirport) {
  // KMCI is a further destination of the first three entries, but only the first and the third
  // have times for it.
  Load("FLIGHT=201,KDEN,KOMA,1,815,12345,KMCI,KDEN\nEXPAND=201,,1055,0,1135,1215,1,1250,1425,0\n"
       "FLIGHT=201,KDEN,KOMA,1,1815,67,KMCI\n"
       "FLIGHT=201,KSLC,KDEN,1,1015,67,KMCI\nEXPAND=201,,1100,0,1500,1630,2\n"
       "FLIGHT=202,KDEN,KMCI,1,900,1,KORD\n");
  // A value no entry holds, so the check below proves that the look-up wrote the field.
  vt::CurrentFlight.SchedDep = -1;
  // Entries 0, 1 and 2 all match, and the last one wins.
  EXPECT_EQ(vt::FindScheduledLeg(201, "KMCI"), 2);
  EXPECT_EQ(vt::CurrentFlight.SchedDep, 1500);  // the last expanded entry's times
  EXPECT_EQ(vt::CurrentFlight.SchedArr, 1630);
  EXPECT_EQ(vt::CurrentFlight.Service, 2);
  EXPECT_EQ(vt::CurrentFlight.ServiceScheduled, 2);
  // KDEN is also where this entry departs and where entry 2 first lands, but neither counts. The
  // second triple of entry 0 supplies 1250 and 1425.
  EXPECT_EQ(vt::FindScheduledLeg(201, "KDEN"), 0);  // the second further leg of the first entry
  EXPECT_EQ(vt::CurrentFlight.SchedDep, 1250);
  EXPECT_EQ(vt::CurrentFlight.SchedArr, 1425);
  EXPECT_EQ(vt::FindScheduledLeg(201, "KOMA"), -1);  // the first leg is not a further leg
  // For flight 202 KMCI is the direct destination; its only further one is KORD.
  EXPECT_EQ(vt::FindScheduledLeg(202, "KMCI"), -1);
  EXPECT_EQ(vt::FindScheduledLeg(201, ""), -1);
}

}  // namespace
