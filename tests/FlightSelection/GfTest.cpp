// GF: the schedule walk's tests in their order, the leg an entry gives where the aircraft stands,
// the charter fallback and the weight corrections at the finish.
#include "tests/FlightSelection/SelectionWorld.h"

namespace seltest {
namespace {

class Gf : public SelectionWorld {
 protected:
  // One walk over the table from its start.
  int Walk() {
    vt::SchPtr = 0;
    return vt::GF("", 5, 3);
  }
};

TEST_F(Gf, DepartureWindowAroundTheScheduledTime) {
  // Departure 1000 with ARRIVALMIN 15 and ARRIVALMAX 75: from 525 to 585 minutes of the day.
  struct Case {
    int now;
    bool passes;
  } cases[] = {{545, true}, {530, true}, {525, true}, {585, true}, {524, false}, {586, false}, {0, true}};
  for (const Case& c : cases) {
    vt::ScheduleCount = 0;
    Entry(100, "KJFK", "KBOS", 1000);
    vt::ScheduleTimeNow = c.now;
    vt::LogText[0] = 0;
    const int r = Walk();
    if (c.passes) {
      EXPECT_EQ(r, vt::SearchAirportTable("KBOS")) << c.now;
      EXPECT_EQ(vt::CurrentFlight.SchedDep, 1000) << c.now;
    } else {
      EXPECT_EQ(r, vt::kGfNoFlight) << c.now;
      EXPECT_EQ(Reason(), "GF() SchPtr:0 Not Now") << c.now;
    }
  }
}

TEST_F(Gf, EachRejectionNamesItsReasonWithThePointer) {
  vt::OptionSettings.ENFORCE_DEST_RUNWAY_LENGTH = 1;
  vt::ScheduleCount = 0;
  Entry(1, "KJFK", "KBOS", 1000).Size = 3;         // the aircraft is of class 2
  vt::scpy(Entry(2, "KJFK", "KBOS", 1000).Type, 16, "DH8D");
  vt::scpy(Entry(3, "KJFK", "KBOS", 1000).Days, 8, "135");  // today is 2
  Entry(4, "KJFK", "ZZZZ", 1000);                  // in no table and no database
  Put("KSML", 40.70, -73.70, 10, 3000);           // 3000 ft below 4000 x 0.95
  Entry(5, "KJFK", "KSML", 1000);
  Put("KNXT", 40.65, -73.79, 10, 9000);           // under 1 NM from KJFK
  Entry(6, "KJFK", "KNXT", 1000);
  Entry(7, "KLGA", "KBOS", 1000);                  // neither end is here
  const char* expected[] = {"AC Size", "AC Type", "NotToday", "CantFindAP", "TooSmall", "TooClose", "NotHere"};
  for (int i = 0; i < 7; ++i) {
    vt::SchPtr = i;
    vt::ScheduleCount = i + 1;
    EXPECT_EQ(vt::GF("", 5, 2), vt::kGfNoFlight) << i;
    EXPECT_EQ(Reason(), "GF() SchPtr:" + std::to_string(i) + " " + expected[i]);
  }
}

TEST_F(Gf, ForcedDestinationRefusesOthers) {
  Entry(1, "KJFK", "KBOS", 1000);
  Entry(2, "KJFK", "KPHL", 1000);
  vt::scpy(vt::ForcedDest, vt::kForcedDestSize, "KPHL");
  EXPECT_EQ(Walk(), vt::SearchAirportTable("KPHL"));
  EXPECT_EQ(vt::CurrentFlight.FlightNo, 2);
  vt::scpy(vt::ForcedDest, vt::kForcedDestSize, "KORD");
  EXPECT_EQ(Walk(), vt::kGfNoFlight);
  EXPECT_EQ(Reason(), "GF() SchPtr:1 NotThere");
}

TEST_F(Gf, ContinuationLegsFromWhereTheAircraftStands) {
  Entry(300, "KJFK", "KBOS", 800, {"KPHL", "KORD"});
  Here("KBOS");
  ASSERT_EQ(Walk(), vt::SearchAirportTable("KPHL"));
  EXPECT_STREQ(vt::CurrentFlight.Dep, "KBOS");
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KPHL");
  EXPECT_STREQ(vt::CurrentFlight.Legs[0], "KORD");
  EXPECT_STREQ(vt::CurrentFlight.Legs[1], "");
  Here("KPHL");
  ASSERT_EQ(Walk(), vt::SearchAirportTable("KORD"));
  EXPECT_STREQ(vt::CurrentFlight.Legs[0], "");
  Here("KORD");
  EXPECT_EQ(Walk(), vt::kGfNoFlight);
  EXPECT_EQ(Reason(), "GF() SchPtr:0 LastLink2");
}

TEST_F(Gf, TimeConstrainedDistancesAgainstTheRange) {
  // DEFTIMELIMIT 120 at 200 kt: MaxRangeNM 400; longer than 480 or shorter than 200 is refused.
  vt::OptionSettings.TIME_CONSTRAIN_SCHEDULES = 1;
  const int far = Put("XFAR", 40.639751 + 481.5 / 60, -73.778925, 10, 9000);
  const int near = Put("XNEA", 40.639751 + 199.5 / 60, -73.778925, 10, 9000);
  const int fits = Put("XFIT", 40.639751 + 300.5 / 60, -73.778925, 10, 9000);
  (void)fits;
  struct Case {
    const char* to;
    const char* reason;
  } cases[] = {{"XFAR", "TooLong"}, {"XNEA", "TooQuick"}, {"XFIT", nullptr}};
  for (const Case& c : cases) {
    vt::ScheduleCount = 0;
    Entry(9, "KJFK", c.to, 1000);
    const int r = Walk();
    EXPECT_EQ(vt::MaxRangeNM, 400);
    if (c.reason) {
      EXPECT_EQ(r, vt::kGfNoFlight) << c.to;
      EXPECT_EQ(Reason(), std::string("GF() SchPtr:0 ") + c.reason);
    } else {
      EXPECT_EQ(r, vt::SearchAirportTable(c.to));
    }
  }
  (void)far;
  (void)near;
}

TEST_F(Gf, AnAirportIssueRejectsWithoutAReason) {
  vt::AirportTable.Military[vt::SearchAirportTable("KBOS")] = 1;
  Entry(1, "KJFK", "KBOS", 1000);
  vt::scpy(vt::LogText, vt::kLogTextSize, "before");
  EXPECT_EQ(Walk(), vt::kGfNoFlight);
  EXPECT_EQ(Reason(), "before");
  EXPECT_EQ(vt::SchPtr, 1);
}

TEST_F(Gf, ExpandedEntryGivesItsLegTimesAndService) {
  vt::ScheduledFlight& e = Entry(40, "KJFK", "KBOS", 700, {"KPHL"});
  e.Expanded = 1;
  vt::scpy(e.Type, sizeof e.Type, "B190");
  e.Arr = 815;
  e.Service = 1;
  e.LegDep[0] = 900;
  e.LegArr[0] = 1030;
  e.LegService[0] = 2;
  ASSERT_GE(Walk(), 0) << Reason();
  EXPECT_EQ(vt::CurrentFlight.SchedDep, 700);
  EXPECT_EQ(vt::CurrentFlight.SchedArr, 815);
  EXPECT_EQ(vt::CurrentFlight.Service, 1);
  EXPECT_STREQ(vt::CurrentFlight.SpecType, "B190");
  EXPECT_STREQ(vt::AircraftConfig.TYPE, "B190");
  Here("KBOS");
  ASSERT_GE(Walk(), 0) << Reason();
  EXPECT_EQ(vt::CurrentFlight.SchedDep, 900);
  EXPECT_EQ(vt::CurrentFlight.SchedArr, 1030);
  EXPECT_EQ(vt::CurrentFlight.Service, 2);
  EXPECT_EQ(vt::CurrentFlight.ServiceScheduled, 2);
  // Not expanded: no type, no arrival, no service; a departure of 0000 without arrival is none.
  vt::ScheduleCount = 0;
  Here("KJFK");
  Entry(41, "KJFK", "KBOS", 0);
  ASSERT_GE(Walk(), 0);
  EXPECT_EQ(vt::CurrentFlight.SchedDep, -1);
  EXPECT_EQ(vt::CurrentFlight.SchedArr, -1);
  EXPECT_EQ(vt::CurrentFlight.Service, 0);
}

TEST(WeightCorrection, LandingAndTakeoffExcessesLeaveThePayload) {
  struct Case {
    int payload, fuel, empty, burnt, maxLanding, takeoffLimit, left;
  } cases[] = {
      {4000, 3000, 10000, 1500, 99999, 16650, 4000 - 450},   // take-off 350 over: 450 leave
      {4000, 3000, 10000, 1000, 15800, 99999, 4000 - 200},   // landing 16000 is 200 over
      {4000, 3000, 10000, 1000, 15800, 16650, 4000 - 200 - 250},  // both: the take-off after the landing cut
      {4000, 3000, 10000, 1000, 0, 0, 4000},                 // no limits
      {4000, 3000, 10000, 1000, 99999, 10000, 0},            // the empty aircraft alone fills the limit
  };
  for (const auto& c : cases)
    EXPECT_EQ(vt::WeightCorrectedPayload(c.payload, c.fuel, c.empty, c.burnt, c.maxLanding, c.takeoffLimit), c.left)
        << c.maxLanding << " " << c.takeoffLimit;
}

TEST_F(Gf, FinishKeepsThePayloadWithinTheLimits) {
  Entry(1, "KJFK", "KBOS", 1000);
  ASSERT_GE(Walk(), 0);
  const vt::CurrentFlightRec& f = vt::CurrentFlight;
  EXPECT_GT(f.Payload, 0);
  EXPECT_LE(f.Payload + f.Fuel + vt::AircraftConfig.EMPTYWEIGHT, vt::AircraftConfig.MAXTAKEOFFWEIGHT);
  EXPECT_LE(f.Payload + f.Fuel + vt::AircraftConfig.EMPTYWEIGHT - vt::PlannedFlight.TripFuel - vt::PlannedFlight.TaxiFuel,
            vt::AircraftConfig.MAXLANDINGWEIGHT);
}

TEST_F(Gf, LoadMinutesByWholeTons) {
  // Whole tons of payload x SECSPERTON / 60 + 1: 6500 lb is 3 tons.
  Entry(1, "KJFK", "KBOS", 1000);
  ASSERT_GE(Walk(), 0);
  const int p = vt::CurrentFlight.Payload;
  EXPECT_EQ(vt::CurrentFlight.LoadMinutes, p / 2000 * 60 / 60 + 1);
  EXPECT_EQ(6500 / 2000 * 60 / 60 + 1, 4);
}

TEST_F(Gf, FailuresOfTheFinishAndTheCharter) {
  // No flight and no charter: -3. Charters allowed but no destination: -2.
  EXPECT_EQ(Walk(), vt::kGfNoFlight);
  vt::CharterAllowed = 1;
  vt::MaxRangeNM = 0;
  vt::AircraftConfig.MaxRange = 10;  // nothing lies within 10 NM but KLGA's 9 ... and that is under 20
  EXPECT_EQ(Walk(), vt::kGfNoCharterDest);
  // A payload that cannot be drawn: -1.
  vt::AircraftConfig.MaxRange = 1200;
  vt::AircraftConfig.MAXPAYLOAD = 50;
  vt::AircraftConfig.PAXSEATS = 0;
  Entry(1, "KJFK", "KBOS", 1000);
  EXPECT_EQ(Walk(), vt::kGfPayloadFailed);
}

TEST_F(Gf, GivenDestinationPlansThatLeg) {
  Entry(77, "KJFK", "KBOS", 1000);
  vt::CurrentFlight.FlightNo = 55;
  vt::scpy(vt::CurrentFlight.Legs[0], vt::kFlightCodeSize, "KBOS");
  vt::scpy(vt::CurrentFlight.Legs[1], vt::kFlightCodeSize, "KPHL");
  EXPECT_EQ(vt::GF("KBOS", 5, 3), vt::SearchAirportTable("KBOS"));
  EXPECT_STREQ(vt::CurrentFlight.Dep, "KJFK");
  EXPECT_STREQ(vt::CurrentFlight.Legs[0], "KPHL");
  EXPECT_EQ(vt::CurrentFlight.SchedDep, -1);
  EXPECT_GT(vt::LegPlan.Distance, 150);
}

TEST_F(Gf, PalCopiesOnlyAirportsThatPass) {
  char target[vt::kFlightCodeSize] = "";
  EXPECT_EQ(vt::PAL(target, ""), 0);
  EXPECT_EQ(vt::PAL(target, "ZZZZ"), 0);
  EXPECT_TRUE(ts::LogHas("PAL(__, ZZZZ) Dest not found."));
  EXPECT_EQ(vt::PAL(target, "KBOS"), 1);
  EXPECT_STREQ(target, "KBOS");
  EXPECT_TRUE(ts::LogHas("PAL(__, KBOS) "));
}

}  // namespace
}  // namespace seltest
