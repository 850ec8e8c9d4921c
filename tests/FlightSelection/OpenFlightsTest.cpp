// Open flights: the committed flight found at the airport by its departure window, the nearby one,
// the overdue check (also through a logbook read), the checkride state, NewDes and the ferry and
// special legs.
#include <algorithm>
#include <cstdlib>

#include "Cabin/StationReaders.h"
#include "Device/MessageQueue.h"
#include "Platform/Api/Files.h"
#include "tests/FlightSelection/SelectionWorld.h"

namespace seltest {
namespace {

// The simulator's clocks as the tests set them.
struct Clocks {
  int zuluYear = 2024;
  int zuluDay = 100;
  int zuluSeconds = 14 * 3600;
  int localSeconds = 9 * 3600;
};
// The fixture's SetUp puts these back to the defaults, so a time set by one test does not leak
// into the next.
Clocks g_clock;

// Stands in for the simulator's calculator: a code it knows yields 1 and a value, a null or
// unknown code yields 0 and leaves both outputs untouched. The two time codes are compared by
// prefix, so the unit that follows is ignored and the value is in seconds; the position comes from
// SimStateRecord.
int32_t ClockCalculator(const char* code, double* value, int32_t* integer, const char**) {
  if (!code) return 0;
  double v = 0;
  if (std::strcmp(code, "(E:ZULU YEAR,number)") == 0) v = g_clock.zuluYear;
  else if (std::strcmp(code, "(E:ZULU DAY OF YEAR,number)") == 0) v = g_clock.zuluDay;
  else if (std::strncmp(code, "(E:ZULU TIME", 12) == 0) v = g_clock.zuluSeconds;
  else if (std::strncmp(code, "(E:LOCAL TIME", 13) == 0) v = g_clock.localSeconds;
  else if (std::strcmp(code, "(A:PLANE LATITUDE,degrees)") == 0) v = vt::SimStateRecord.PlaneLatitude;
  else if (std::strcmp(code, "(A:PLANE LONGITUDE,degrees)") == 0) v = vt::SimStateRecord.PlaneLongitude;
  else return 0;
  // Either output may be null. The integer one is cut toward zero, so 40.6 becomes 40.
  if (value) *value = v;
  if (integer) *integer = static_cast<int32_t>(v);
  return 1;
}

class OpenFlights : public SelectionWorld {
 protected:
  void SetUp() override {
    // The base set-up comes first because the steps below work on the inherited panels_ and root_.
    SelectionWorld::SetUp();
    g_clock = Clocks{};
    panels_.executeCalculatorCode = ClockCalculator;
    vt::ResetMessageQueueState();
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "TST");
    // The same number that Open writes into its records, so they pass the pilot check unless a
    // test changes one side.
    vt::ProfileSettings.CurrentPilot = 7;
    ASSERT_EQ(vplat::FolderCreateAll((root_ + "Valtorine\\Data\\Manifests").c_str()), 0);
  }

  // An open record of pilot 7 from KJFK, OUT at the zulu day and time given.
  static vt::logrec& Open(int number, const char* dst, int outDay, int outHour, int outMin, const char* reg = "") {
    // Takes the next slot of the Logbook. The reference stays tied to that slot: after LogCount is
    // set back to 0, the next call writes over the same record.
    vt::logrec& r = vt::Logbook[vt::LogCount++];
    // A reused slot still holds the earlier record, so it is cleared before the fields are filled.
    std::memset(&r, 0, sizeof r);
    r.Logno = number;
    r.Status = 0;
    r.PilotNo = 7;
    vt::scpy(r.ACType, sizeof r.ACType, "B190");
    // With the default empty registration the record fits an aircraft of any registration.
    vt::scpy(r.ACID, sizeof r.ACID, reg);
    vt::scpy(r.SRC, sizeof r.SRC, "KJFK");
    vt::scpy(r.DST, sizeof r.DST, dst);
    vt::scpy(r.Code, sizeof r.Code, "--");
    // The negative year marks the OUT time as zulu; a positive one makes the departure window run
    // on local time, as LocalTimesForARecordOfLocalTimes shows.
    r.OutYear = -2024;
    r.OutDay = static_cast<int16_t>(outDay);
    r.OutHour = static_cast<int16_t>(outHour);
    r.LogOutMin = static_cast<int16_t>(outMin);
    return r;
  }
  // The preflight file of flight `number` to dst with its scheduled departure.
  static void Preflight(int number, const char* dst, int depart) {
    // WritePreflight takes the number and schedule from CurrentFlight, so the flight is set up
    // there first. It is blanked afterwards, so that a number found in CurrentFlight later was put
    // there by the search and not by this helper.
    vt::CurrentFlight.FlightNo = number;
    vt::CurrentFlight.Seq = 0;
    vt::CurrentFlight.SchedDep = depart;
    vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, dst);
    ASSERT_EQ(vt::WritePreflight(dst), 1);
    vt::CurrentFlight = vt::CurrentFlightRec{};
  }
  // Moves the zulu clock alone; the year and the local time stay. 08:44 becomes (8 x 60 + 44) x 60
  // = 31440 seconds.
  static void ZuluNow(int day, int hour, int minute) {
    g_clock.zuluDay = day;
    g_clock.zuluSeconds = (hour * 60 + minute) * 60;
  }
};

TEST_F(OpenFlights, FoundInsideTheDepartureWindow) {
  // Departure 1000 with ARRIVALMIN 15 and ARRIVALMAX 75: 08:45 to 09:45 zulu on the record's day.
  Open(500, "KBOS", 100, 10, 0);
  Preflight(500, "KBOS", 1000);
  // Both ends of the window belong to it: 1000 is minute 600, so it runs from 600 - 75 = 525 to
  // 600 - 15 = 585, and minutes 524 and 586 miss.
  struct Case {
    int hour, minute;
    bool found;
  } cases[] = {{8, 45, true}, {9, 45, true}, {9, 0, true}, {8, 44, false}, {9, 46, false}};
  for (const Case& c : cases) {
    ZuluNow(100, c.hour, c.minute);
    // The result is the index in the Logbook, or -1 when no record fits.
    const int i = vt::FindOpenFlight();
    EXPECT_EQ(i, c.found ? 0 : -1) << c.hour << ":" << c.minute;
    // The misses follow the hits in the table, so a miss must also clear the number 500 that the
    // case before it loaded.
    EXPECT_EQ(vt::CurrentFlight.FlightNo, c.found ? 500 : 0);
  }
  ZuluNow(100, 8, 44);
  vt::FindOpenFlight();
  EXPECT_TRUE(ts::LogHas("Found 500 (SchedDept Not Ready) - Now 524, Early 525, Late 585"));
  // The record passes the pilot, airport and type checks and counts as matching; the schedule is
  // judged after them, so it appears under Missed Schedule as well.
  EXPECT_TRUE(ts::LogHas("Finding Flights - R: 1, Open: 1, CorrectPilot: 1, AirportMatch: 1, AircraftType: 1, "
                         "Matching: 1, No Preflight: 0, Missed Schedule: 1"));
}

TEST_F(OpenFlights, LocalTimesForARecordOfLocalTimes) {
  vt::logrec& r = Open(501, "KBOS", 100, 10, 0);
  // The positive year turns the record into one of local times.
  r.OutYear = 2024;
  Preflight(501, "KBOS", 1000);
  ZuluNow(100, 9, 50);         // within 30 minutes of OUT
  // The zulu clock stays at 09:50 for both searches, so the local clock alone decides: 09:30 is
  // minute 570, inside 525 to 585, and 08:30 is minute 510, before it.
  g_clock.localSeconds = (9 * 60 + 30) * 60;
  EXPECT_EQ(vt::FindOpenFlight(), 0);
  g_clock.localSeconds = (8 * 60 + 30) * 60;
  EXPECT_EQ(vt::FindOpenFlight(), -1);
}

TEST_F(OpenFlights, RecordsThatDoNotFitAreSkipped) {
  Open(600, "KBOS", 100, 10, 0, "N999XX");   // another registration
  Open(601, "KPHL", 100, 10, 0);            // no preflight file
  vt::logrec& other = Open(602, "KBOS", 100, 10, 0);
  other.PilotNo = 8;
  // Flight 600 gets its file and the time set below lies in its window, so the registration is
  // what keeps it out of the first search.
  Preflight(600, "KBOS", 1000);
  vt::scpy(vt::AircraftConfig.REG, sizeof vt::AircraftConfig.REG, "N190AB");
  ZuluNow(100, 9, 0);
  EXPECT_EQ(vt::FindOpenFlight(), -1);
  EXPECT_TRUE(ts::LogHas("MPF 1"));
  // A record without a registration is taken.
  vt::Logbook[0].ACID[0] = 0;
  EXPECT_EQ(vt::FindOpenFlight(), 0);
}

TEST_F(OpenFlights, NoScheduledDepartureOrATimeMismatch) {
  Open(700, "KBOS", 100, 10, 0);
  Preflight(700, "KBOS", -1);
  // Seven hours before OUT. Without a scheduled departure there is no window to miss, so the
  // record is still found.
  ZuluNow(100, 3, 0);
  EXPECT_EQ(vt::FindOpenFlight(), 0);
  EXPECT_TRUE(ts::LogHas("Found 700 (No SchedDept)"));
  // The same flight is written again, now with a departure time, so the second search has a
  // schedule to judge.
  Preflight(700, "KBOS", 1000);
  // 10:31 is also past the end of the window at 09:45, but the log names the mismatch. Being early
  // is no mismatch: the first test finds a flight 75 minutes before its OUT.
  ZuluNow(100, 10, 31);  // 31 minutes after OUT
  EXPECT_EQ(vt::FindOpenFlight(), -1);
  EXPECT_TRUE(ts::LogHas("Found 700 (SchedDept / Time mismatch) Log: 2024 100 10:0Z / Now: 2024 100 10:31Z"));
}

TEST_F(OpenFlights, NearbyRecordWithinSixMiles) {
  // No preflight file is written here, and the nearby search finds the record without one.
  Open(800, "KJFK", 100, 10, 0);
  vt::scpy(vt::Logbook[0].SRC, sizeof vt::Logbook[0].SRC, "KLGA");
  // A minute of latitude is one nautical mile, so the aircraft stands 5.5 miles due north of the
  // field, then 6.5.
  AircraftAt(40.777250 + 5.5 / 60, -73.872611, true);
  EXPECT_EQ(vt::FindNearbyOpenFlight(), 0);
  AircraftAt(40.777250 + 6.5 / 60, -73.872611, true);
  EXPECT_EQ(vt::FindNearbyOpenFlight(), -1);
  // The pilot and type would fit, yet their counts are 0: distance is checked first and a record
  // too far away goes no further.
  EXPECT_TRUE(ts::LogHas("Finding Nearby Flights - Open: 1, AirportClose: 0, CorrectPilot: 0, AircraftType: 0, Matching: 0"));
}

class Overdue : public OpenFlights {
 protected:
  // One open record, OUT on day 100 at 00:00 zulu, judged at the given minutes later.
  int Judge(int minutesLater, int mode) {
    // Starting from an empty log makes the return value the verdict: 0 means the record was
    // dropped, 1 that it is still there, whether untouched or cancelled.
    vt::LogCount = 0;
    Open(900, "KBOS", 100, 0, 0);
    vt::AirlineConfig.STRICTMODE = mode;
    // Splits the minutes into day, hour and minute: 910 minutes give day 100, 15:10. A full 1440
    // would move on to day 101.
    ZuluNow(100 + minutesLater / 1440, minutesLater % 1440 / 60, minutesLater % 60);
    vt::CancelOverdueFlight();
    return vt::LogCount;
  }
};

TEST_F(Overdue, DropHoursDecideAndTheModeActs) {
  vt::AirlineConfig.DROPHOURS = 12;
  // Whole hours are compared, and they must exceed the limit: 12:59 counts as 12 and is kept,
  // 13:00 counts as 13 and is dropped.
  EXPECT_EQ(Judge(12 * 60 + 59, 1), 1);
  EXPECT_EQ(vt::Logbook[0].Status, 0);
  EXPECT_EQ(Judge(13 * 60, 1), 0);   // dropped
  EXPECT_EQ(Judge(13 * 60, 0), 1);   // mode 0: nothing
  EXPECT_EQ(vt::Logbook[0].Status, 0);
  EXPECT_EQ(Judge(15 * 60 + 10, 2), 1);  // cancelled
  const vt::logrec& r = vt::Logbook[0];
  // Mode 2 keeps the record but closes it: status 1, code CR, no minutes flown, and the present
  // time of 15:10 as its IN time.
  EXPECT_STREQ(r.Code, "CR");
  EXPECT_EQ(r.Status, 1);
  EXPECT_EQ(r.Minutes, 0);
  EXPECT_EQ(r.InHour, 15);
  EXPECT_EQ(r.Min, 10);
  ASSERT_EQ(vt::MessageQueue.Count, 1);
  EXPECT_STREQ(vt::MessageQueue.Entries[0].Line1, "Flight 900 to KBOS CANCELED");
  // 15:10 is 15 whole hours, less the 12 allowed.
  EXPECT_STREQ(vt::MessageQueue.Entries[0].Line2, "(3 hours over the 12 allowed)");
  // Once a run.
  EXPECT_EQ(Judge(15 * 60, 2), 1);
  // Judge wrote a fresh open record that is just as overdue, but a cancellation has already been
  // made, so it stays open and no second message is queued. The drop in mode 1 further up did not
  // use up that one chance.
  EXPECT_EQ(vt::Logbook[0].Status, 0);
  EXPECT_EQ(vt::MessageQueue.Count, 1);
  // Another pilot's record is left alone.
  vt::ProfileSettings.CurrentPilot = 3;
  EXPECT_EQ(Judge(20 * 60, 1), 1);
}

TEST_F(Overdue, ALogbookReadDropsTheOverdueRecords) {
  vt::AirlineConfig.DROPHOURS = 12;
  vt::AirlineConfig.STRICTMODE = 1;
  Open(1, "KBOS", 99, 0, 0);                 // 38 hours overdue
  // As old as the first record but closed, so age alone must not remove it.
  vt::logrec& closed = Open(2, "KBOS", 99, 0, 0);
  closed.Status = 1;
  Open(3, "KBOS", 100, 10, 0);              // 4 hours
  // The clock has to be set before the read, because LoadLog itself judges the records against it.
  ZuluNow(100, 14, 0);
  ASSERT_EQ(vt::WriteLogBin(0), 0);
  // Empties the log in memory, so that what is counted below came from the file.
  vt::LogCount = 0;
  ASSERT_GE(vt::LoadLog(), 0);
  ASSERT_EQ(vt::LogCount, 2);
  // The survivors close the gap and keep their order: records 2 and 3 move to slots 0 and 1.
  EXPECT_EQ(vt::Logbook[0].Logno, 2);
  EXPECT_EQ(vt::Logbook[1].Logno, 3);
}

TEST_F(OpenFlights, CheckrideEligibilityByRatingAndEngine) {
  vt::ProfileSettings.PilotCount = 1;
  // Must equal CurrentPilot, or the rating set in the loop would belong to somebody else.
  vt::ProfileSettings.Pilots[0].Id = 7;
  // Neighbouring rows often differ in one value: rating 1 passes with one engine of type 2 and
  // fails with two, and the twin of type 5 that rating 3 fails is passed by rating 4. Rating 0 is
  // not the lowest step: it passes with four engines of type 1, where rating 5 fails with two.
  struct Case {
    int rating, engine, engines, eligible;
  } cases[] = {
      {1, 2, 1, 1}, {1, 2, 2, 0}, {1, 1, 1, 0}, {2, 2, 4, 1}, {3, 1, 2, 0}, {3, 5, 2, 0},
      {4, 5, 2, 1}, {7, 0, 1, 1}, {5, 1, 2, 0}, {8, 1, 4, 1}, {0, 1, 4, 1},
  };
  for (const Case& c : cases) {
    vt::ProfileSettings.Pilots[0].P = c.rating;
    vt::AircraftConfig.SimEngineType = c.engine;
    vt::AircraftConfig.ENGINES = c.engines;
    EXPECT_EQ(vt::CheckrideEligibility(), c.eligible) << c.rating << " " << c.engine << " " << c.engines;
  }
}

TEST_F(OpenFlights, CheckrideStatusFromTheRecordsOfTheType) {
  vt::ProfileSettings.PilotCount = 1;
  vt::ProfileSettings.Pilots[0].Id = 7;
  vt::ProfileSettings.Pilots[0].P = 5;
  vt::AircraftConfig.SimEngineType = 1;  // a jet: rating 5 is not enough
  vt::AirlineConfig.CHECKRIDE = 1;
  // Builds on Open, then closes the record and replaces its departure. Source and destination
  // matter: the same airport twice makes a circuit, two airports a line flight.
  auto closed = [](const char* src, const char* dst, int comment, const char* code = "--") {
    vt::logrec& r = Open(1, dst, 99, 0, 0);
    r.Status = 1;
    vt::scpy(r.SRC, sizeof r.SRC, src);
    r.Comment = static_cast<uint16_t>(comment);
    vt::scpy(r.Code, sizeof r.Code, code);
  };
  vt::CheckrideStatus();
  EXPECT_EQ(vt::CheckrideState.Qualified, 0);
  // 8 + 32 + 3 = 43. The 8 sets Marks[0] and the 32 sets Marks[2]; the 16 for Marks[1] is absent,
  // so the ride is not yet passed.
  closed("KJFK", "KJFK", 8 + 32 + 3);   // a checkride circuit: level 3, marks 8 and 32
  vt::CheckrideStatus();
  EXPECT_EQ(vt::CheckrideState.Qualified, 0);
  EXPECT_EQ(vt::CheckrideState.Level, 3);
  EXPECT_EQ(vt::CheckrideState.Marks[0], 1);
  EXPECT_EQ(vt::CheckrideState.Marks[1], 0);
  EXPECT_EQ(vt::CheckrideState.Marks[2], 1);
  // 63 = 8 + 16 + 32 + 7, so the three marks are present and the ride qualifies, while code XX
  // separately reports the crash.
  closed("KJFK", "KJFK", 63, "XX");     // passed, but crashed
  vt::CheckrideStatus();
  EXPECT_EQ(vt::CheckrideState.Qualified, 1);
  EXPECT_EQ(vt::CheckrideState.Crashed, 1);
  // The records do not change; the state is worked out anew by each call, so the option takes
  // effect at the next one.
  vt::OptionSettings.DISABLE_CRASH = 1;
  vt::CheckrideStatus();
  EXPECT_EQ(vt::CheckrideState.Crashed, 0);
  // A line flight qualifies; CHECKRIDE 0 and the override qualify at once.
  vt::LogCount = 0;
  closed("KJFK", "KBOS", 0);
  vt::CheckrideStatus();
  EXPECT_EQ(vt::CheckrideState.Qualified, 1);
  // With no records left, the override alone must qualify the pilot. It is cleared again below so
  // that CHECKRIDE 0 is likewise tested by itself.
  vt::LogCount = 0;
  vt::LegChangeInputs.CheckrideOverride = 1;
  vt::CheckrideStatus();
  EXPECT_EQ(vt::CheckrideState.Qualified, 1);
  vt::LegChangeInputs.CheckrideOverride = 0;
  vt::AirlineConfig.CHECKRIDE = 0;
  vt::CheckrideStatus();
  EXPECT_EQ(vt::CheckrideState.Qualified, 1);
}

TEST_F(OpenFlights, NewDesFailuresAndTheLoweredCruise) {
  // A marker value: a failed NewDes must leave the fuel alone, and the successful one at the end
  // must replace it.
  vt::CurrentFlight.Fuel = 1234;
  vt::AircraftConfig.DESCENTSPEED = 0;
  EXPECT_EQ(vt::NewDes(3, 0, 1, 20000, "KJFK", "KBOS"), vt::kNewDesNoSpeeds);
  vt::AircraftConfig.DESCENTSPEED = 200;
  EXPECT_EQ(vt::NewDes(3, 0, 1, 20000, "KJFK", "ZZZZ"), vt::kNewDesNoAirport);
  // Two minutes of latitude put this field two nautical miles north of KJFK.
  Put("KTWO", 40.639751 + 2.0 / 60, -73.778925);
  EXPECT_EQ(vt::NewDes(3, 0, 1, 20000, "KJFK", "KTWO"), vt::kNewDesTooShort);
  EXPECT_EQ(vt::CurrentFlight.Fuel, 1234);
  // A slow climb caps 100 NM at (33 x 60 / 150) x 600 = 7920 ft; a fast descent leaves no cruise
  // there: 2000 ft lower each time until 4000 ft or less.
  vt::AircraftConfig.DESCENTSPEED = 900;
  vt::AircraftConfig.CLIMBFPM = 600;
  Put("KSHO", 40.639751 + 100.2 / 60, -73.778925, 13);
  EXPECT_EQ(vt::NewDes(3, 0, 1, 20000, "KJFK", "KSHO"), vt::kNewDesTooShort);
  // The log shows the three tries: 7920, then 5920, and 3920 as the last because it is not above
  // 4000. A try at 1920 must not appear.
  for (const char* a : {"a:7920,", "a:5920,", "a:3920,"})
    EXPECT_TRUE(ts::LogHasStart(std::string("NewDes(3 KSHO) p:0, E:1, ") + a)) << a;
  EXPECT_FALSE(ts::LogHasStart("NewDes(3 KSHO) p:0, E:1, a:1920,"));
  EXPECT_EQ(vt::CurrentFlight.Fuel, 1234);
  // Back to workable speeds, so the last call can find a cruise between climb and descent.
  vt::AircraftConfig.DESCENTSPEED = 200;
  vt::AircraftConfig.CLIMBFPM = 1500;
  const int minutes = vt::NewDes(3, 0, 1, 20000, "KJFK", "KBOS");
  EXPECT_GT(minutes, 30);
  EXPECT_EQ(vt::LegPlan.Distance, 161);  // KJFK-KBOS great circle
  EXPECT_GT(vt::RoutePlan.GroundMinTotal, 0);
  EXPECT_NE(vt::CurrentFlight.Fuel, 1234);
}

TEST_F(OpenFlights, NewDesCruisesAtTheCruiseSpeedWhenThePlanHasNoGroundSpeed) {
  // A loaded plan of two legs whose speeds are all 0: the aircraft's cruise speed serves.
  vt::PlannedFlight.PointCount = 3;
  vt::RoutePlan.PointCount = 3;
  vt::RoutePlan.LegDistance[1] = 100;
  vt::RoutePlan.LegDistance[2] = 100;
  const int minutes = vt::NewDes(3, 0, 1, 10000, "KJFK", "KBOS");
  ASSERT_GT(minutes, 0);
  // The sum of the plan's legs, 100 + 100, and not the 161 miles of the great circle.
  EXPECT_EQ(vt::LegPlan.Distance, 200);
  // And the ete raises the cruise to 95 % of it.
  EXPECT_EQ(vt::NewDes(3, 0, 200, 10000, "KJFK", "KBOS"), 190);
}

TEST_F(OpenFlights, FerryAndSpecialLegs) {
  vt::scpy(vt::LegChangeInputs.FerryDest, 8, "KBOS");
  vt::scpy(vt::LegChangeInputs.FerryAlt, 8, "KBDL");
  vt::PayloadStationTable.Total = 0;
  // Planted so that the zero expected below proves the ferry set-up clears the passengers.
  vt::CurrentFlight.Passengers = 12;
  vt::SetupFerryFlight();
  // A reference, so the checks after each later set-up read the new flight.
  const vt::CurrentFlightRec& f = vt::CurrentFlight;
  EXPECT_STREQ(f.Dep, "KJFK");
  EXPECT_STREQ(f.Dest, "KBOS");
  EXPECT_STREQ(f.Alt, "KBDL");
  EXPECT_GT(f.FlightNo, 0);
  EXPECT_EQ(f.SpecialLoad, 9);
  EXPECT_EQ(f.Passengers, 0);
  EXPECT_EQ(f.LoadMinutes, 0);
  EXPECT_EQ(f.SchedDep, -1);
  // Cargo limit: load capacity less fuel, at most the landing weight less the empty weight.
  EXPECT_EQ(f.FerryCargoLimit, std::min(4500 - f.Fuel, 16500 - 10000));
  // A fixed number and a forced alternate win.
  vt::LegChangeInputs.FixedFlightNo = 4242;
  vt::scpy(vt::LegChangeInputs.ForcedAlt, 8, "KALB");
  vt::SetupFerryFlight();
  EXPECT_EQ(f.FlightNo, 4242);
  EXPECT_STREQ(f.Alt, "KALB");

  vt::scpy(vt::LegChangeInputs.SpecialDest, 8, "KPHL");
  // Removes the forced alternate of the ferry part; the fixed number stays and is expected again
  // for the special leg.
  vt::LegChangeInputs.ForcedAlt[0] = 0;
  vt::SetupSpecialFlight(60);
  EXPECT_STREQ(f.Dest, "KPHL");
  EXPECT_EQ(f.FlightNo, 4242);
  EXPECT_EQ(f.SchedDep, -1);
  EXPECT_EQ(f.Service, 0);
  EXPECT_GE(f.Payload, 0);
  // The fraction is cut off before 1 is added, so a payload of 3000 gives 1.5, then 1, then 2
  // minutes, and no payload still gives 1. The ferry leg above had 0.
  EXPECT_EQ(f.LoadMinutes, static_cast<int>(60 * (f.Payload / 2000.0) / 60) + 1);
}

}  // namespace
}  // namespace seltest
