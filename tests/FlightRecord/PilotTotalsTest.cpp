// The pilot totals: levels, pay, the load factor of the next flight, and which records count.
#include "tests/FlightRecord/ScoreFixture.h"

namespace {

using sct::CleanRecord;
using sct::ScoreTest;

class PilotTotals : public ScoreTest {};

TEST_F(PilotTotals, LevelTenAt1500HoursAndAnAverageOf95PaysRowNine) {
  vt::logrec r = CleanRecord();
  r.Minutes = r.ETE = 30000;
  r.Comment = 0x40;  // 85 + 5 on time + 5 very nice landing = 95
  for (int i = 0; i < 3; ++i) Add(r);
  // 500 h: level 7 (140 an hour, 233 cents a minute); 1000 h: level 9; 1500 h: level 10, paid by row 9
  // (200 an hour, 333 cents a minute).
  EXPECT_EQ(vt::ComputePilotTotals(2), (30000 * 233 + 50 + 2 * (30000 * 333 + 50) + 50) / 100);
  EXPECT_EQ(vt::PilotTotals.Level, 10);
  EXPECT_EQ(vt::PilotTotals.Hours, 1500);
  EXPECT_EQ(vt::PilotTotals.LevelAverage, 95);
  EXPECT_EQ(vt::PilotTotals.LastPay, 30000 * 333 + 50);
}

TEST_F(PilotTotals, SixtyMinutesAtLevelZero) {
  vt::logrec r = CleanRecord();
  r.Minutes = r.ETE = 60;
  Add(r);
  EXPECT_EQ(vt::ComputePilotTotals(0), 20);
  EXPECT_EQ(vt::PilotTotals.LastPay, 2030);
  EXPECT_EQ(vt::PilotTotals.Level, 0);
}

TEST_F(PilotTotals, TheLevelNeverFallsWithinAPass) {
  vt::logrec r = CleanRecord();
  r.Minutes = r.ETE = 600;  // 10 hours at 90: level 1
  Add(r);
  r.Minutes = r.ETE = 60;
  std::strcpy(r.Code, "XX");  // a 0 pulls the average at the level below 75
  Add(r);
  vt::ComputePilotTotals(1);
  EXPECT_EQ(vt::PilotTotals.Level, 1);
  EXPECT_EQ(vt::PilotTotals.LevelAverage, 45);
  EXPECT_EQ(vt::PilotTotals.AverageScore, 45);
}

TEST_F(PilotTotals, ACrashedLastFlightEarnsNothingAndLowersTheLoadFactor) {
  vt::AirlineConfig.NodeCount = 1;
  std::strcpy(vt::AirlineConfig.NodeName[0], "KBBB");  // the next flight leaves from the last DST
  vt::AirlineConfig.NodeWeight[0] = 80;
  vt::logrec r = CleanRecord();
  r.Minutes = r.ETE = 60;
  Add(r);
  std::strcpy(r.Code, "XX");
  Add(r);
  EXPECT_EQ(vt::ComputePilotTotals(1), 20);  // the first flight's 2030 cents only
  EXPECT_EQ(vt::PilotTotals.LastPay, 0);
  EXPECT_EQ(vt::PaxGoodwill, 1 - 50);
  EXPECT_EQ(vt::LoadFactor, 80 - 49 - 10);
}

TEST_F(PilotTotals, GoodwillAbove80CountsAs70) {
  struct {
    int pleasing;  // flights with +6 goodwill (on time, smooth, very nice, professional)
    int plain;     // flights with +1 (on time)
    int loadFactor;
  } cases[] = {{13, 2, 80}, {13, 3, 70}, {0, 1, 1}};
  for (const auto& c : cases) {
    SetUp();
    for (int i = 0; i < c.pleasing; ++i) {
      vt::logrec r = CleanRecord();
      r.Comment = 0x40 | 0x80 | 0x400;
      Add(r);
    }
    for (int i = 0; i < c.plain; ++i) Add(CleanRecord());
    vt::ComputePilotTotals(vt::LogCount - 1);
    EXPECT_EQ(vt::LoadFactor, c.loadFactor) << c.pleasing << "+" << c.plain;
  }
}

TEST_F(PilotTotals, CompetitionAtADepartureOutsideTheNodes) {
  vt::AirlineConfig.NodeCount = 1;
  std::strcpy(vt::AirlineConfig.NodeName[0], "KZZZ");
  vt::AirportTable.Count = 1;
  std::strcpy(vt::AirportTable.Icao[0], "KBBB");
  vt::AirportTable.Rwy[0] = 9000;
  for (int i = 0; i < 13; ++i) {
    vt::logrec r = CleanRecord();
    r.Comment = 0x40 | 0x80 | 0x400;
    Add(r);
  }
  vt::ComputePilotTotals(vt::LogCount - 1);
  EXPECT_EQ(vt::LoadFactor, 78 - (33 - (9000 / 1000 - 2)));
}

TEST_F(PilotTotals, OnlyThePilotsClosedRecordsUpToTheIndexCount) {
  vt::logrec mine = CleanRecord();
  mine.Minutes = mine.ETE = 60;
  vt::logrec other = mine;
  other.PilotNo = 2;
  vt::logrec open = mine;
  open.Status = 0;
  Add(mine);
  Add(other);
  Add(open);
  Add(mine);
  EXPECT_EQ(vt::ComputePilotTotals(2), 20);
  EXPECT_EQ(vt::PilotTotals.Flights, 1);
  EXPECT_EQ(vt::ComputePilotTotals(999), 41);  // cut to the last record: 4060 + 50 cents
  EXPECT_EQ(vt::PilotTotals.Flights, 2);
  EXPECT_EQ(vt::ComputePilotTotals(-1), 0);
  EXPECT_EQ(vt::PilotTotals.Flights, 0);
  EXPECT_EQ(vt::ComputePilotStats(), 41);
  EXPECT_EQ(vt::PilotStats.Flights, 2);  // status above 0 only
  EXPECT_EQ(vt::PilotStats.Minutes, 120);
}

}  // namespace
