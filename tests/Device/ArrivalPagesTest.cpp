// The arrival pages: page 29's way to the gate or helipad, its own commit when the ground service
// deboards, the evacuation's and the diversion's ends and the close at the stand; page 30 after a
// cancellation in the air, with a next leg and after a diversion; page 32's booking views and the
// leg's dispatch.
#include <cstring>

#include "Cabin/Loader.h"
#include "Device/ArrivalPages.h"
#include "Device/EmergencyPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageRenderer.h"
#include "Papers/PreflightFile.h"
#include "Weather/FuelEstimate.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Record/FlightScore.h"
#include "Monitor/MonitorState.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Runways.h"
#include "tests/Device/FlightLegFixture.h"

namespace {

class ArrivalPagesTest : public FlightLegTest {
 protected:
  void SetUp() override {
    FlightLegTest::SetUp();
    vt::ResetLogbookOpsState();
    vt::OnGround = 1;
    vt::FlightSensors.latitude = 38.80;
    vt::FlightSensors.longitude = -104.70;
    std::snprintf(vt::FlightOutText, sizeof vt::FlightOutText, "03-JUN-24 16:30Z");
    std::snprintf(vt::FlightOffText, sizeof vt::FlightOffText, "03-JUN-24 16:38Z");
    std::snprintf(vt::FlightOnText, sizeof vt::FlightOnText, "03-JUN-24 17:10Z");
    std::snprintf(vt::FlightInText, sizeof vt::FlightInText, "03-JUN-24 17:14Z");
    vt::StageTransition.recordWritten = 1;
    vt::FlightStage = vt::MonitorStage = 6;
  }
  void TearDown() override {
    vt::ResetLogbookOpsState();
    vt::ResetRunwayState();
    vt::GroundService = vt::GroundServiceRec{};
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::AirlineConfig.ASSIGNGATES = 0;
    vt::AirlineConfig.ROLE = 0;
    vt::CurrentRecord = vt::FlightRecordValues{};
    FlightLegTest::TearDown();
  }
  // One parking spot of Colorado Springs, `metresNorth` of the aircraft.
  static void GateNorth(double metresNorth) {
    vt::AirlineConfig.ASSIGNGATES = 1;
    std::snprintf(vt::ParkingSpotTable.Icao, sizeof vt::ParkingSpotTable.Icao, "KCOS");
    vt::ParkingSpotTable.Last = 0;
    vt::ParkingSpotRec& s = vt::ParkingSpotTable.Entry[0];
    s = vt::ParkingSpotRec{};
    s.NameCode = 10;
    s.Number = 5;
    s.Radius = 30;
    s.Kind = vt::kSpotMediumGate;
    s.Lat = vt::FlightSensors.latitude + metresNorth / 1852.0 / 60.0;
    s.Lon = vt::FlightSensors.longitude;
  }
  // Logbook record 0: flight 181, closed.
  static void ClosedRecord(const char* code = "--") {
    vt::Logbook[0] = vt::logrec{};
    vt::Logbook[0].Logno = 181;
    vt::Logbook[0].Status = 1;
    std::snprintf(vt::Logbook[0].Code, sizeof vt::Logbook[0].Code, "%s", code);
    vt::LogCount = 1;
    vt::ClosedRecordIndex = 0;
  }
};

// ---- page 29 -------------------------------------------------------------------------------------

// The way to the gate: the nearest spot when none is assigned, a helicopter's helipad, none for a
// helicopter where no helipad is known.
TEST_F(ArrivalPagesTest, TheArrivalPageGuidesToTheNearestGateOrHelipad) {
  GateNorth(500);
  OnPage(vt::kPageArrivalPage, 6);
  Draw(vt::kPageArrivalPage);
  ASSERT_NE(Find("Taxi to Nearest Gate:"), nullptr);
  const vt::ScreenText* gate = Entry(8, vt::kAlignCentre);
  ASSERT_NE(gate, nullptr);
  int metres = 0, radius = 0;
  const char* open = std::strstr(gate->Text, " (");
  ASSERT_NE(open, nullptr) << gate->Text;
  ASSERT_EQ(std::sscanf(open, " (%d/%dM)", &metres, &radius), 2) << gate->Text;
  EXPECT_NEAR(metres, 500, 5);
  EXPECT_EQ(radius, 30);
  EXPECT_EQ(Code(12), 0);  // no PROCEED> on the way

  // A helicopter: the nearest helipad of the destination, or no gate at all.
  vt::AircraftConfig.ROTOR = 1;
  std::snprintf(vt::HelipadTable.Icao, sizeof vt::HelipadTable.Icao, "KCOS");
  vt::HelipadTable.Last = 1;
  vt::HelipadTable.Entry[0] = vt::HelipadRec{};
  vt::HelipadTable.Entry[0].Lat = 38.80 + 900 / 1852.0 / 60.0;
  vt::HelipadTable.Entry[0].Lon = -104.70;
  vt::HelipadTable.Entry[1] = vt::HelipadRec{};
  vt::HelipadTable.Entry[1].Lat = 38.80 + 300 / 1852.0 / 60.0;
  vt::HelipadTable.Entry[1].Lon = -104.70;
  vt::HelipadTable.Entry[1].Length = vt::HelipadTable.Entry[1].Width = 98;  // 30 m
  Draw(vt::kPageArrivalPage);
  ASSERT_NE(Find("Proceed to Helipad:"), nullptr);
  ASSERT_NE(Entry(8, vt::kAlignCentre), nullptr);
  ASSERT_EQ(std::sscanf(Entry(8, vt::kAlignCentre)->Text, "Helipad (%d/%dM)", &metres, &radius), 2)
      << Entry(8, vt::kAlignCentre)->Text;
  EXPECT_NEAR(metres, 300, 5);  // the nearer of the two
  EXPECT_EQ(radius, 14);        // half its 98 ft side
  vt::HelipadTable.Icao[0] = 0;
  vt::HelipadTable.Last = -1;
  Draw(vt::kPageArrivalPage);
  EXPECT_EQ(Find("Proceed to Helipad:"), nullptr);
  EXPECT_EQ(Find("Taxi to Nearest Gate:"), nullptr);

  // A cargo airline parking at the ramp needs no gate.
  vt::AircraftConfig.ROTOR = 0;
  vt::AirlineConfig.ROLE = 1;
  vt::AirlineConfig.RAMPOPTIONAL = 1;
  Draw(vt::kPageArrivalPage);
  EXPECT_EQ(Find("Taxi to Nearest Gate:"), nullptr);
  vt::AirlineConfig.RAMPOPTIONAL = 0;
}

// The ground service's deboarding under way (4) or done (5) commits the page once, as PROCEED>
// would; state 3 does not.
TEST_F(ArrivalPagesTest, TheAddOnsDeboardingCommitsThePageOnce) {
  for (int state : {3, 4, 5}) {
    const int before = Count("Auto-committing F29");
    vt::GroundService.State = 1;
    vt::AircraftSignals.GsxDeboarding = state;
    vt::FlightStage = vt::MonitorStage = 6;
    vt::ArrivalPages = vt::ArrivalPagesRec{};
    OnPage(vt::kPageArrivalPage, 6);
    Draw(vt::kPageArrivalPage);
    Draw(vt::CurrentPage);
    const bool commits = state != 3;
    EXPECT_EQ(Count("Auto-committing F29") - before, commits ? 1 : 0) << state;
    EXPECT_EQ(vt::CurrentPage, commits ? vt::kPageFlightComplete : vt::kPageArrivalPage) << state;
    if (commits) {
      EXPECT_EQ(vt::FlightStage, 7);
      EXPECT_EQ(vt::MonitorStage, 7);
    }
  }
}

// PROCEED> after an evacuation ("EL-SL": no next leg, page 10), after an accepted diversion ("DIV-SL":
// the next leg and the gate dropped, "WCLABAF(1)" once), and the normal close ("WCLABAF(2)" once,
// however often it is pressed, then page 30).
TEST_F(ArrivalPagesTest, TheArrivalPagesThreeEnds) {
  std::snprintf(vt::CurrentFlight.Legs[0], sizeof vt::CurrentFlight.Legs[0], "KPUB");
  vt::EmergencyState.Mode = vt::kEvacuationMode;
  OnPage(vt::kPageArrivalPage, 6);
  vt::ArrivalPageCode(vt::kPageArrivalPage, 1);
  EXPECT_EQ(Count("EL-SL"), 1);
  EXPECT_EQ(vt::CurrentPage, 10);
  EXPECT_EQ(vt::CurrentFlight.Legs[0][0], 0);

  vt::EmergencyState = vt::EmergencyStateRec{};
  vt::EmergencyState.DivertMark = 1;
  std::snprintf(vt::CurrentFlight.Legs[0], sizeof vt::CurrentFlight.Legs[0], "KPUB");
  vt::CurrentFlight.Gate = 5;
  vt::CurrentFlight.GateIndex = 0;
  for (int press = 0; press < 2; ++press) {
    OnPage(vt::kPageArrivalPage, 6);
    vt::ArrivalPageCode(vt::kPageArrivalPage, 1);
  }
  EXPECT_EQ(Count("DIV-SL"), 2);
  EXPECT_EQ(Count("WCLABAF(1)"), 1);
  EXPECT_EQ(vt::CurrentPage, 10);
  EXPECT_EQ(vt::CurrentFlight.Legs[0][0], 0);
  EXPECT_EQ(vt::CurrentFlight.GateIndex, -1);
  EXPECT_EQ(vt::MonitorStage, 7);

  vt::EmergencyState = vt::EmergencyStateRec{};
  vt::ArrivalPages = vt::ArrivalPagesRec{};
  for (int press = 0; press < 2; ++press) {
    OnPage(vt::kPageArrivalPage, 6);
    vt::ArrivalPageCode(vt::kPageArrivalPage, 1);
  }
  EXPECT_EQ(Count("WCLABAF(2)"), 1);
  EXPECT_EQ(Count("Stage: 7 A=7"), 2);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightComplete);
}

// ---- page 30 -------------------------------------------------------------------------------------

// A cancellation in the air: the reply closed the record and cleared the flight; page 30 names the
// record's flight with its score, opens no exit, offers PROCEED> and no NEXT LEG>; PROCEED> resets
// the device in the air.
TEST_F(ArrivalPagesTest, AfterACancellationInTheAirPage30ResetsTheDevice) {
  ClosedRecord("CW");
  vt::CurrentFlight.FlightNo = 0;  // cleared by the cancellation's reply
  std::snprintf(vt::CurrentFlight.Legs[0], sizeof vt::CurrentFlight.Legs[0], "KPUB");
  vt::OnGround = 0;
  vt::LoadingState.BoardedPassengers = 94;
  vt::FlightStage = vt::MonitorStage = -2;
  OnPage(vt::kPageFlightComplete, -2);
  Draw(vt::kPageFlightComplete);
  ASSERT_NE(Find("Flight 181 has been logged."), nullptr);
  char score[40];
  std::snprintf(score, sizeof score, "Flight Score: %d", vt::ScoreFlight(0));
  EXPECT_NE(Find(score), nullptr);
  EXPECT_EQ(Find("Passengers Onboard: 94"), nullptr);
  EXPECT_EQ(Find("Crew Will Open Exit(s)"), nullptr);
  EXPECT_EQ(Find("NEXT LEG>"), nullptr);
  ASSERT_NE(Find("PROCEED>"), nullptr);
  EXPECT_FALSE(ts::LogHasStart("Opening Passenger exits"));
  Press(12);
  EXPECT_EQ(Count("Reset in flight."), 1);
  EXPECT_EQ(vt::CurrentPage, -1);
}

// The last flight of the trip: page 10 after a cancelled or crashed record, else 49; any flight
// timer still running is reset on drawing; a diversion hides NEXT LEG> and shows <STATS.
TEST_F(ArrivalPagesTest, TheCompletionPagesNextStepTimersAndDiversion) {
  struct Case {
    const char* code;
    int page;
  };
  for (const Case& c : {Case{"CW", 10}, Case{"XX", 10}, Case{"--", vt::kPageCongratulations}}) {
    ClosedRecord(c.code);
    vt::FlightStage = vt::MonitorStage = 7;
    OnPage(vt::kPageFlightComplete, 7);
    Draw(vt::kPageFlightComplete);
    Press(12);
    EXPECT_EQ(vt::CurrentPage, c.page) << c.code;
  }
  // Timers left running after the flight: logged and cleared.
  ClosedRecord();
  std::snprintf(vt::FlightOutText, sizeof vt::FlightOutText, "03-JUN-24 16:30Z");
  vt::FlightInText[0] = 0;
  OnPage(vt::kPageFlightComplete, 7);
  Draw(vt::kPageFlightComplete);
  EXPECT_EQ(Count("VCOM 30 - non-zero time detected after flight completed - resetting and zeroing-out timers"), 1);
  EXPECT_EQ(vt::FlightOutText[0], 0);
  // A further leg: NEXT LEG> without <STATS; after a diversion PROCEED> and <STATS.
  std::snprintf(vt::CurrentFlight.Legs[0], sizeof vt::CurrentFlight.Legs[0], "KPUB");
  Draw(vt::kPageFlightComplete);
  EXPECT_NE(Find("NEXT LEG>"), nullptr);
  EXPECT_NE(Find("FLIGHT CONTINUES TO KPUB"), nullptr);
  EXPECT_EQ(Find("<STATS"), nullptr);
  vt::EmergencyState.DivertMark = 1;
  Draw(vt::kPageFlightComplete);
  EXPECT_EQ(Find("NEXT LEG>"), nullptr);
  EXPECT_NE(Find("PROCEED>"), nullptr);
  EXPECT_NE(Find("<STATS"), nullptr);
  EXPECT_EQ(Code(5), 2);
}

// NEXT LEG> with the leg's preflight file: the leg becomes the flight (both "LF" lines), its
// release goes to the kneeboard as "32 (1)" and page 32 resumes it; without the file the trip ends.
TEST_F(ArrivalPagesTest, NextLegTakesTheLegsPreflightFile) {
  std::snprintf(vt::AirlineCode, vt::kAirlineCodeSize, "RDG");
  std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "RDG");
  vplat::FolderCreateAll((root_ + "Valtorine\\Data\\Manifests").c_str());
  // The second leg's file, Colorado Springs to Pueblo, as the dispatch wrote it.
  const vt::CurrentFlightRec first = vt::CurrentFlight;
  std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KCOS");
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPUB");
  vt::CurrentFlight.Leg = 1;
  vt::CurrentFlight.Passengers = 60;
  vt::CurrentRecord.Rec.ETE = 25;
  vt::PlannedFlight.BlockMinutes = 25;
  ASSERT_EQ(vt::WritePreflight("KPUB"), 1);
  vt::CurrentFlight = first;
  vt::CurrentRecord.Rec.ETE = 60;

  ClosedRecord();
  std::snprintf(vt::CurrentFlight.Legs[0], sizeof vt::CurrentFlight.Legs[0], "KPUB");
  vt::FlightStage = vt::MonitorStage = 7;
  OnPage(vt::kPageFlightComplete, 7);
  Draw(vt::kPageFlightComplete);
  ASSERT_EQ(Code(12), 1);
  Press(12);
  EXPECT_EQ(Count("LF is set with a DST of KPUB."), 1);
  EXPECT_EQ(Count("LF=1, WR=0, FS=7, R=1."), 1);
  EXPECT_TRUE(ts::LogHasStart("CopyReleaseToKneeboard ")) << "the release copied";
  bool copied = false;
  for (const std::string& m : ts::LogMessages()) copied = copied || m.find("(32 (1))") != std::string::npos;
  EXPECT_TRUE(copied);
  EXPECT_EQ(vt::CurrentPage, vt::kPageResumeFlight);
  EXPECT_EQ(vt::CurrentFlight.FlightNo, 181);
  EXPECT_STREQ(vt::CurrentFlight.Dep, "KCOS");
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KPUB");
  EXPECT_EQ(vt::CurrentFlight.Leg, 1);
  EXPECT_EQ(vt::CurrentFlight.Legs[0][0], 0);
  EXPECT_EQ(vt::CurrentRecord.Rec.ETE, 25);
  EXPECT_EQ(vt::FlightStage, 0);
  ASSERT_NE(Find("Resuming Flt 181 to KPUB"), nullptr);

  // A leg without its file: the trip ends here.
  ClosedRecord();
  vt::CurrentFlight = first;
  std::snprintf(vt::CurrentFlight.Legs[0], sizeof vt::CurrentFlight.Legs[0], "KASE");
  vt::FlightStage = vt::MonitorStage = 7;
  OnPage(vt::kPageFlightComplete, 7);
  Draw(vt::kPageFlightComplete);
  Press(12);
  EXPECT_EQ(Count("LF is not set with a DST of KASE."), 1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageCongratulations);
}

// ---- page 32 -------------------------------------------------------------------------------------

// A booking of a newer administrator is shown without keys; a contract leg shows its contract.
TEST_F(ArrivalPagesTest, TheResumePagesBookingViews) {
  vt::CurrentRecord.Rec.RecVersion[0] = 1;
  vt::CurrentRecord.Rec.RecVersion[1] = 9;
  OnPage(vt::kPageResumeFlight, 0);
  Draw(vt::kPageResumeFlight);
  EXPECT_NE(Find("Flight 181 to KCOS"), nullptr);
  EXPECT_NE(Find("Booked in Administrator 1.9"), nullptr);
  EXPECT_NE(Find("Not compatible with this 1.8 VCDU"), nullptr);
  for (int key = 1; key <= 12; ++key) EXPECT_EQ(Code(key), 0) << key;
  EXPECT_EQ(Find("PROCEED>"), nullptr);

  vt::CurrentRecord.Rec.RecVersion[1] = 8;
  vt::CurrentRecord.Rec.ContractNo = 12;
  vt::CurrentRecord.Rec.ContractSub = 3;
  vt::CurrentRecord.Rec.ContractStage = 2;
  vt::CurrentFlight.SchedDep = 1015;
  vt::CurrentFlight.SchedArr = 1120;
  vt::OptionSettings.FlightZuluTimes = 1;
  Draw(vt::kPageResumeFlight);
  EXPECT_NE(Find("Contract 12-3 Stage 2"), nullptr);
  EXPECT_NE(Find("SCHED DEPT 10:15Z ARRV 11:20Z"), nullptr);
  EXPECT_NE(Find("PROCEED>"), nullptr);
  EXPECT_EQ(Code(12), 1);
  vt::OptionSettings.FlightZuluTimes = 0;
  vt::CurrentFlight.SchedArr = -1;
  Draw(vt::kPageResumeFlight);
  EXPECT_NE(Find("Scheduled 10:15L"), nullptr);
}

// PROCEED> dispatches the leg and logs its steps; the passenger count (57) when the aircraft asks
// for it and the airline carries passengers, else the preflight menu (13); a ferry leg page 22.
TEST_F(ArrivalPagesTest, TheResumePagesProceedOpens57Or13OrTheFerrysPage22) {
  std::snprintf(vt::AirlineCode, vt::kAirlineCodeSize, "RDG");
  vplat::FolderCreateAll((root_ + "Valtorine\\Data\\Manifests").c_str());
  vt::CurrentRecord.Rec.ETE = 60;
  struct Case {
    int prompt, role, special, page;
  };
  const Case cases[] = {{1, 2, 0, 57}, {1, 1, 0, 13}, {0, 2, 0, 13}, {1, 2, 8, 22}};
  for (const Case& c : cases) {
    vt::AircraftConfig.PAXPROMPT = c.prompt;
    vt::AirlineConfig.ROLE = c.role;
    vt::CurrentFlight.SpecialLoad = c.special;
    vt::ArrivalPages = vt::ArrivalPagesRec{};
    vt::ArrivalPages.NextLeg = 1;
    OnPage(vt::kPageResumeFlight, 0);
    Draw(vt::kPageResumeFlight);
    Press(12);
    EXPECT_EQ(vt::CurrentPage, c.page) << c.prompt << "/" << c.role << "/" << c.special;
  }
  int steps = 0;
  for (const std::string& m : ts::LogMessages())
    if (m.rfind("ACARS 32: F1-NF-L-", 0) == 0 && m.find("-PAX=") != std::string::npos &&
        m.find("Block Time=60") != std::string::npos)
      ++steps;
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(ts::LogHas("ACARS 32: F1-Ferry"));
  vt::AircraftConfig.PAXPROMPT = 0;
  vt::CurrentFlight.SpecialLoad = 0;
}

}  // namespace
