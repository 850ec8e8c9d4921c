// The VCOM's dispatch and flight selection pages and the adjusted block time.
#include "Foundation/LogRecord.h"
#include "Foundation/Options.h"
#include "Selection/FlightSelection.h"
#include "WorldData/Schedule.h"
#include "tests/Vcom/VcomFixture.h"

using vcomtest::Cell;

namespace {

// All four parameters are plain ints, so a swapped pair still compiles. The order is climb rate,
// then climb, descent and cruise speed, the same as the first four fields of the case table below.
// The values stay in the shared configuration, so each case has to set all four again.
void Aircraft(int climbFpm, int climb, int descent, int cruise) {
  vt::AircraftConfig.CLIMBFPM = climbFpm;
  vt::AircraftConfig.CLIMBSPEED = climb;
  vt::AircraftConfig.DESCENTSPEED = descent;
  vt::AircraftConfig.CRUISESPEED = cruise;
}

}  // namespace

TEST_F(VcomTest, AdjustedBlockTimeAgainstHandComputations) {
  struct {
    int climbFpm, climb, descent, cruise;
    // The hand figures follow from whole-number steps. In the first case 35000 / 2000 gives T 17,
    // 280 / 60 gives 4 miles a minute and 17 * 4 is Dc 68, while 300 / 60 gives 5 and so Dd 85.
    // That leaves 347 of the 500 miles at 450, which is Mcr 46. The 20 in the sum is the ground
    // time.
    int distance, ground, altitude, wind, planned;
    // In the guarded cases this equals the planned minutes; in the others it differs from them, so
    // falling back to the plan by mistake cannot pass.
    int expected;
  } cases[] = {
      // T 17; Dc 68, Dd 85; Mcr 46, Md 16, Mc 14: 14 + 20 + 16 + 46 + 1.
      {2000, 280, 300, 450, 500, 20, 35000, 0, 123, 97},
      // Headwind 30: Dc 68, Dd 68; Mcr 51, Md 15, Mc 16.
      {2000, 280, 300, 450, 500, 20, 35000, -30, 123, 103},
      // Climb speed + wind below 60: no climb distance, no climb minutes; Mcr 55, Md 16.
      {2000, 50, 300, 450, 500, 20, 35000, 0, 123, 92},
      // Guarded: no climb rate, or a speed plus wind below 1, keeps the planned minutes.
      {0, 280, 300, 450, 500, 20, 35000, 0, 123, 123},
      {2000, 280, 300, 450, 500, 20, 35000, -450, 123, 123},
      {2000, 280, 0, 450, 500, 20, 35000, 0, 77, 77},
      {2000, 0, 300, 450, 500, 20, 35000, 0, 77, 77},
  };
  for (const auto& c : cases) {
    Aircraft(c.climbFpm, c.climb, c.descent, c.cruise);
    EXPECT_EQ(vt::AdjustedBlockTime(c.distance, c.ground, c.altitude, c.wind, c.planned), c.expected)
        << c.climbFpm << " " << c.climb << " " << c.wind;
    // The result is also left in a global, which has to agree with the return value even when the
    // planned minutes are kept.
    EXPECT_EQ(vt::VcomAdjustedBlockMinutes, c.expected);
  }
}

TEST_F(VcomTest, CommitmentsListFourAndMarkTheLastHours) {
  vt::ProfileSettings.CurrentPilot = 7;
  // The Expr column is this limit less the elapsed hours: record 101 has used 2 of 12 and shows
  // 10, record 102 has used 6 and shows 6.
  vt::AirlineConfig.DROPHOURS = 12;
  vt::LogCount = 5;
  // The list keeps logbook order and does not sort by expiry. The fifth record, 105 with 8 hours
  // left, is there to show that the list stops after four.
  const int outHours[] = {10, 6, 11, 9, 8};  // elapsed 2, 6, 1, 3, 4 hours at 12:05Z
  for (int i = 0; i < 5; ++i) {
    vt::logrec& r = vt::Logbook[i];
    r = vt::logrec{};
    r.Status = 0;
    r.PilotNo = 7;
    r.Logno = 101 + i;
    std::snprintf(r.SRC, sizeof r.SRC, "KSEA");
    std::snprintf(r.DST, sizeof r.DST, "KPDX");
    std::snprintf(r.ACType, sizeof r.ACType, "B738");
    std::snprintf(r.ACID, sizeof r.ACID, "N123VT");
    r.OutYear = 2024;
    // 2024 is a leap year, so day 75 is 15 March. The elapsed hours above hold only while the
    // fixture's clock stands on that day.
    r.OutDay = 75;
    r.OutHour = outHours[i];
    // The same minute as the clock's 12:05, so the elapsed times are whole hours and no rounding
    // enters the expected figures.
    r.LogOutMin = 5;
  }
  Draw(6);
  ExpectCells({{0, 15, vt::kColourWhite, "Commitments"},
               {2, 1, vt::kColourGreen, "Flt  From  To  Expr Aircraft"},
               {3, 1, vt::kColourGreen, " 101 KSEA KPDX   10 B738-N123VT"},
               {4, 1, vt::kColourGreen, " 102 KSEA KPDX    6 B738-N123VT"},
               {4, 16, vt::kColourWhite, "   6"},
               {6, 1, vt::kColourGreen, " 104 KSEA KPDX    9 B738-N123VT"},
               {11, 15, vt::kColourBlue, "F9=Return"}});
  // The white mark is a second cell drawn over the hours at column 16. Record 101, with 10 hours
  // left, must not have one, while record 102 with 6 does.
  EXPECT_EQ(At(3, 16), nullptr);
  // Rows 3 to 6 hold the four entries, so a fifth would appear here.
  EXPECT_EQ(Row(7), "");
  EXPECT_EQ(Keys(), "F9 RST");
  vt::LogCount = -1;
}

TEST_F(VcomTest, FlightUnavailableNamesTheNextFlightAndWrapsPastMidnight) {
  vt::OptionSettings.USE_ZULU_TIME = 1;
  std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KSEA");
  std::snprintf(vt::AircraftConfig.TYPE, sizeof vt::AircraftConfig.TYPE, "B738");
  vt::AirlineConfig.CHARTERPCT = 100;
  vt::AirlineConfig.CHARTERMAX = 10;
  // This clock counts minutes since midnight, 1430 here, and is shown as 2350Z. The Dep fields
  // below are written as hours and minutes instead, so 610 means 6:10.
  vt::ScheduleTimeNow = 23 * 60 + 50;
  vt::ScheduleCount = 0;
  Draw(12);
  ExpectCells({{0, 12, vt::kColourWhite, "Flight Unavailable"},
               {2, 5, vt::kColourGreen, "No flights available from KSEA"},
               {3, 8, vt::kColourGreen, "at current time of 2350Z"},
               {5, 4, vt::kColourGreen, "No Scheduled flights available."},
               {7, 2, vt::kColourGreen, "You may change your time constraint"},
               {8, 3, vt::kColourGreen, "or you may reset and try again to"},
               {11, 15, vt::kColourBlue, "F9=Return"}});
  EXPECT_EQ(Keys(), "F9 RST");
  vt::ScheduleCount = 2;
  vt::ScheduleTable[0] = vt::ScheduledFlight{};
  vt::ScheduleTable[0].FlightNumber = 99;
  std::snprintf(vt::ScheduleTable[0].From, sizeof vt::ScheduleTable[0].From, "KLAX");
  // Only five minutes ahead of the clock, but leaving from KLAX. A search that ignored the
  // departure airport would pick this one.
  vt::ScheduleTable[0].Dep = 2355;
  vt::ScheduleTable[1] = vt::ScheduledFlight{};
  vt::ScheduleTable[1].FlightNumber = 123;
  std::snprintf(vt::ScheduleTable[1].From, sizeof vt::ScheduleTable[1].From, "KSEA");
  std::snprintf(vt::ScheduleTable[1].To, sizeof vt::ScheduleTable[1].To, "KPDX");
  // 6:10 is numerically earlier than 23:50, so the flight is found only if the search carries on
  // into the next day.
  vt::ScheduleTable[1].Dep = 610;
  Draw(12);
  ExpectCells({{5, 3, vt::kColourGreen, "Next flight: 123 to KPDX at 6:10Z"}});
  // The only change is the flight's type. It no longer matches the B738, and the message moves
  // from the next flight to the aircraft type, taking two rows.
  std::snprintf(vt::ScheduleTable[1].Type, sizeof vt::ScheduleTable[1].Type, "A320");
  Draw(12);
  EXPECT_EQ(Row(5), "No scheduled flights are available");
  EXPECT_EQ(Row(6), "for a B738 type aircraft");
  // No entry in the table leaves from KBFI, so row 5 now names the airport rather than the
  // aircraft type.
  std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KBFI");
  vt::AirlineConfig.CHARTERMAX = 0;
  Draw(12);
  EXPECT_EQ(Row(5), "No scheduled flights from KBFI.");
  EXPECT_EQ(Row(8), "or try a time nearer departure time");
  vt::ScheduleCount = 0;
  vt::ScheduleTimeNow = 0;
  vt::CurrentAirport = vt::CurrentAirportRec{};
}

TEST_F(VcomTest, TimeConstraintShowsTheSearchLimit) {
  std::snprintf(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "VTA");
  // Held in minutes and shown as hours and minutes: 150 is 2H 30M, and 180 after F2 is 3H 00M with
  // the minutes padded to two digits.
  vt::MaxFlightMinutes = 150;
  Draw(15);
  ExpectCells({{0, 13, vt::kColourWhite, "Time Constraint"},
               {2, 1, vt::kColourGreen, "The VTA flights presented on your"},
               {8, 17, vt::kColourGreen, "2H 30M"},
               {10, 1, vt::kColourBlue, "F1=Decrease"},
               {11, 22, vt::kColourBlue, "F9=Cancel"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F9 RST");
  vt::ProcessAcarsKey(2);  // the shared case adds 30 minutes and redraws
  EXPECT_EQ(vt::MaxFlightMinutes, 180);
  EXPECT_EQ(Row(8), "3H 00M");
}

TEST_F(VcomTest, PaxCountStepsAndNeverGoesBelowZero) {
  Draw(57);
  ExpectCells({{0, 15, vt::kColourWhite, "Specify PAX"},
               {6, 9, vt::kColourGreen, "PAX for this flight: 0"},
               {7, 8, vt::kColourGreen, "(leave zero to generate)"},
               {11, 1, vt::kColourBlue, "F7=Accept             F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F5 F6 F7 F9");
  struct {
    // Each step starts from the count the one before it left, so the order matters. F5, F1 and F2
    // add 100, 10 and 1, and F6, F3 and F4 take the same amounts away. The last F4 is pressed at 0
    // and must leave 0.
    int key, count;
  } steps[] = {{5, 100}, {1, 110}, {2, 111}, {4, 110}, {3, 100}, {6, 0}, {4, 0}};
  for (const auto& s : steps) {
    vt::ProcessAcarsKey(s.key);
    EXPECT_EQ(vt::VcomPaxCount, s.count) << "F" << s.key;
  }
  // Page 65 has to show the count already held, not start again from zero.
  vt::VcomPaxCount = 42;
  Draw(65);
  ExpectCells({{0, 13, vt::kColourWhite, "Revise PAX Count"}, {6, 8, vt::kColourGreen, "PAX for this flight: 42"}});
}

TEST_F(VcomTest, DispatchOnlineShowsTheAircraftAndOffersCommitments) {
  std::snprintf(vt::AircraftConfig.TYPE, sizeof vt::AircraftConfig.TYPE, "B738");
  std::snprintf(vt::SimAircraft.Registration, sizeof vt::SimAircraft.Registration, "N123VT");
  std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KSEA");
  // Drawing the page has to turn -1 into 0, which is checked below.
  vt::LogCount = -1;
  Draw(10);
  ExpectCells({{0, 13, vt::kColourWhite, "Dispatch Online"},
               {2, 6, vt::kColourGreen, "B738 N123VT Aircraft @ KSEA"},
               {9, 1, vt::kColourBlue, "F1=Select Flight    F4=Destination"},
               {10, 1, vt::kColourBlue, "F2=Review History   F5=Characteristics"},
               {11, 1, vt::kColourBlue, "F3=Time Constraint  F6=Ferry Mode"}});
  EXPECT_EQ(vt::LogCount, 0);
  EXPECT_EQ(Row(1), "");
  EXPECT_EQ(Row(7), "");
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F5 F6 RST");
  EXPECT_EQ(vt::PageLive, 1);
  // The records below carry this pilot number, which makes them the pilot's own commitments. They
  // bring up the row 7 notice, the F7 prompt and the F7 key together.
  vt::ProfileSettings.CurrentPilot = 7;
  vt::LogCount = 2;
  for (int i = 0; i < 2; ++i) {
    vt::Logbook[i] = vt::logrec{};
    vt::Logbook[i].PilotNo = 7;
    vt::Logbook[i].Logno = 500 + i;
  }
  // Row 1 was empty in the first drawing; with this switch on it shows the monitor stage.
  vt::VcomDebugMode = 1;
  vt::MonitorStage = 3;
  Draw(10);
  ExpectCells({{1, 16, vt::kColourGreen, "Mode = 3"},
               {7, 4, vt::kColourWhite, "(You have 2 flight commitments)"},
               {8, 9, vt::kColourBlue, "F7=Review Commitments"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F5 F6 F7 RST");
  vt::LogCount = -1;
  vt::CurrentAirport = vt::CurrentAirportRec{};
}

TEST_F(VcomTest, FlightAvailableShowsTheOfferAndItsFuelLoads) {
  vt::FlightChoices.Count = 2;
  // Counted from zero: index 1 is the second entry and reads "2 of 2".
  vt::FlightChoices.Shown = 1;
  // A reference into the shared table, so the later change to the departure time reaches the page
  // without storing the entry again.
  vt::FlightChoice& c = vt::FlightChoices.Entry[1];
  c = vt::FlightChoice{};
  c.FlightNo = 123;
  c.DepTime = 1405;
  std::snprintf(c.Dep, sizeof c.Dep, "KSEA");
  std::snprintf(c.Arr, sizeof c.Arr, "KPDX");
  c.Distance = 129;
  c.BlockMinutes = 65;
  c.Payload = 20000;
  c.Fuel = 9000;
  c.OverCapacity = 100;
  // 9000 of fuel over a capacity of 4000 is 2.25, and the row shows X3, so a part load counts as a
  // whole one.
  vt::AircraftConfig.FUELCAPACITY = 4000;
  vt::AircraftConfig.FUELTYPE = 67;
  vt::ProfileSettings.Liquid = 3;
  Draw(11);
  ExpectCells({{0, 13, vt::kColourWhite, "Flight Available"},
               {2, 1, vt::kColourGreen, "Flight: 123 (2 of 2) Departs 14:05"},
               {5, 1, vt::kColourGreen, "Alt   : (none)"},
               {6, 1, vt::kColourGreen, "Dist  :   129NM"},
               {7, 1, vt::kColourGreen, "Est   :  1:05"},
               {8, 1, vt::kColourGreen, "Payld :  20000LB (Fuel  9000LB X3)"},
               {10, 30, vt::kColourBlue, "F4=KPDX Wx"},
               {11, 1, vt::kColourBlue, "F1=Next  F2=Prev  F3=Accept  F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F9 RST");
  // A charter has no departure time; with no fuel capacity known the load count is left out.
  c.DepTime = -1;
  // A zero capacity leaves nothing to divide by. The fuel weight stays on the row and only the X
  // count goes.
  vt::AircraftConfig.FUELCAPACITY = 0;
  Draw(11);
  EXPECT_EQ(Row(2), "Flight: 123 (2 of 2) Charter");
  EXPECT_EQ(Row(8), "Payld :  20000LB (Fuel  9000LB)");
  vt::FlightChoices.Count = 0;
  vt::FlightChoices.Shown = 0;
}
