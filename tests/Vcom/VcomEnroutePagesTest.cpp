// The VCOM's en-route and arrival pages: Flight Status (23) with its row 7 and the gear-up landing,
// Arrival (29) and Flight Complete (30), by row and column, and their function keys reaching the
// shared cases.
#include <cstring>
#include <string>

#include "Cabin/CabinService.h"
#include "Cabin/Loader.h"
#include "Device/ArrivalPages.h"
#include "Device/BlockTimePages.h"
#include "Device/CommandProcessor.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/FlightPages.h"
#include "Device/MessageQueue.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/DestinationEstimate.h"
#include "Monitor/Failures.h"
#include "Record/FlightScore.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Readiness.h"
#include "Monitor/Touchdown.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/ReaderLinks.h"
#include "Weather/MetarReport.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "tests/Vcom/VcomFixture.h"

namespace {

class VcomEnroutePages : public VcomTest {
 protected:
  void SetUp() override {
    VcomTest::SetUp();
    vt::ResetLogbookOpsState();
    vt::ResetEmergencyState();
    vt::ResetBlockTimePagesState();
    vt::ResetCommunicationsState();
    vt::CurrentFlight = vt::CurrentFlightRec{};
    vt::CurrentFlight.FlightNo = 181;
    vt::scpy(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
    vt::scpy(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    vt::scpy(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "Vtr");
    vt::FlightOutText[0] = vt::FlightOffText[0] = vt::FlightOnText[0] = vt::FlightInText[0] = 0;
    vt::OnGround = 1;
    vt::LoadingState.BoardedPassengers = 0;
    vt::DestinationEstimate = vt::DestinationEstimateRec{};
  }
  void TearDown() override {
    vt::FlightOutText[0] = vt::FlightOffText[0] = vt::FlightOnText[0] = vt::FlightInText[0] = 0;
    vt::ResetLogbookOpsState();
    vt::ResetEmergencyState();
    vt::ResetBlockTimePagesState();
    vt::ResetCommunicationsState();
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::CabinServiceState = vt::CabinServiceStateRec{};
    vt::FlightSensors = vt::FlightSensorsRec{};
    vt::DestinationEstimate = vt::DestinationEstimateRec{};
    vt::AirlineConfig.ASSIGNGATES = 0;
    vt::AirlineConfig.ROLE = 0;
    vt::ProfileSettings.RequireGate = 0;
    vt::OptionSettings.DISABLE_CRASH = 0;
    vt::FailureDrawMade = 0;
    vt::PendingReply = vt::PendingReplyRec{};
    vt::MonitorPosition.OnGround = 0;
    vt::PageParkingBrake = 0;
    for (int& e : vt::EngineRunningTable) e = 0;
    vt::CurrentFlight = vt::CurrentFlightRec{};
    VcomTest::TearDown();
  }
  static void Press(int key) { vt::ProcessAcarsKey(key); }
  static int Count(const std::string& line) {
    int n = 0;
    for (const std::string& m : ts::LogMessages()) n += m == line;
    return n;
  }
  // A flight `actual` minutes into a `planned`-minute block.
  static void BlockAt(int planned, int actual) {
    vt::scpy(vt::FlightOutText, sizeof vt::FlightOutText, "15-MAR-24 11:00Z");
    vt::CurrentRecord.Rec.ETE = static_cast<int16_t>(planned);
    vt::MinutesSinceOut = actual;
  }
  static void ClosedRecord(const char* code) {
    vt::Logbook[0] = vt::logrec{};
    vt::Logbook[0].Logno = 181;
    vt::Logbook[0].Status = 1;
    vt::scpy(vt::Logbook[0].Code, sizeof vt::Logbook[0].Code, code);
    vt::LogCount = 1;
    vt::ClosedRecordIndex = 0;
  }
};

// ---- page 23 ------------------------------------------------------------------------------------

// The page's rows and prompts in cruise, with its keys and live refresh.
TEST_F(VcomEnroutePages, FlightStatusInCruise) {
  BlockAt(100, 40);
  vt::FlightStage = 4;
  vt::AirPhase = 2;
  vt::OnGround = 0;
  vt::scpy(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KPUB");
  vt::PageLive = 0;
  Draw(vt::kPageFlightMenu);
  ExpectCells({{0, 14, vt::kColourWhite, "Flight Status"},
               {2, 9, vt::kColourGreen, "Vtr Flight 181 to KCOS"},
               {4, 7, vt::kColourGreen, " Remaining Block is   :  "},
               {4, 35, vt::kColourGreen, "1:00 "},
               {6, 10, vt::kColourGreen, "Flight Stage: Cruise"},
               {7, 13, vt::kColourGreen, "44 MINS EARLY"},
               {9, 2, vt::kColourBlue, "F1=Revise Block Time  F4=Communication"},
               {10, 2, vt::kColourBlue, "F2=Divert to KPUB"},
               {10, 21, vt::kColourBlue, "F5=Emergency"},
               {11, 2, vt::kColourBlue, "F3=Progress        F9=Save/Cancel"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F5 F9");
  EXPECT_EQ(vt::PageLive, 1);
  // No alternate: F2 selects one.
  vt::CurrentFlight.Alt[0] = 0;
  Draw(vt::kPageFlightMenu);
  ExpectCells({{10, 2, vt::kColourBlue, "F2=Select ALT"}});
}

// The remaining block against the estimated arrival: 10 minutes left with the flight 20 minutes
// late beyond the tolerance is red; an overrun ends in "-"; early beyond the tolerance green.
TEST_F(VcomEnroutePages, TheRemainingBlockIsColouredByTheEstimatedArrival) {
  struct Case {
    int actual;
    int remaining;  // estimated minutes still to fly, -1 no estimate
    const char* text;
    int colour;
    const char* row7;
  };
  // A 100-minute plan: late tolerance 6, early 16.
  const Case cases[] = {
      {90, 36, "0:10 ", vt::kColourRed, "20 MINS LATE"},
      {105, -1, "0:05-", vt::kColourWhite, "ON-TIME"},
      {107, -1, "0:07-", vt::kColourRed, "1 MIN LATE"},
      {40, 40, "1:00 ", vt::kColourGreen, "4 MINS EARLY"},
      {40, 50, "1:00 ", vt::kColourWhite, "ON-TIME"},
  };
  vt::FlightStage = 4;
  vt::AirPhase = 2;
  vt::OnGround = 0;
  for (const Case& c : cases) {
    BlockAt(100, c.actual);
    vt::DestinationEstimate.Known = c.remaining >= 0 ? 1 : 0;
    vt::DestinationEstimate.RemainingMinutes = c.remaining >= 0 ? c.remaining : 0;
    Draw(vt::kPageFlightMenu);
    const vt::ScreenText* e = At(4, 35);
    ASSERT_NE(e, nullptr) << c.actual;
    EXPECT_STREQ(e->Text, c.text) << c.actual;
    EXPECT_EQ(e->Colour, c.colour) << c.actual;
    EXPECT_EQ(Row(7), c.row7) << c.actual;
  }
}

// The stage texts by the monitor's stage (shown one higher, as the VCOM counts them).
TEST_F(VcomEnroutePages, TheStageTexts) {
  struct Case {
    int stage;
    int phase;
    void (*set)();
    const char* text;
  };
  const Case cases[] = {
      {-1, 0, [] {}, "Parked"},
      {0, 0, [] {}, "Login"},
      {2, 0, [] {}, "Loading"},
      {3, 0, [] {}, "Taxi for Departure"},
      {4, 1, [] {}, "Climb"},
      {4, 3, [] {}, "Descent"},
      {4, 0, [] {}, "Enroute"},
      {5, 0, [] {}, "Taxi to Gate"},
      {5, 0, [] { vt::AirlineConfig.ROLE = 1; }, "Taxi to Ramp"},
      {5, 0, [] { vt::EmergencyState.RefuelStopMark = 1; }, "Taxi to Fuel"},
      {6, 0, [] {}, "At Ramp"},
      {7, 0, [] {}, "Unloading"},
      {9, 0, [] {}, "Unknown!"},
  };
  BlockAt(100, 10);
  for (const Case& c : cases) {
    vt::AirlineConfig.ROLE = 0;
    vt::EmergencyState.RefuelStopMark = 0;
    c.set();
    vt::FlightStage = c.stage;
    vt::AirPhase = c.phase;
    Draw(vt::kPageFlightMenu);
    const std::string want = std::string("Flight Stage: ") + c.text;
    EXPECT_EQ(Row(6), want) << c.stage;
    EXPECT_EQ(At(6, (40 - static_cast<int>(want.size())) / 2)->Colour, vt::kColourGreen) << c.stage;
  }
}

// Row 7's lines, each written over the last: the service, the pending reply (which hides what was
// there), the V-speeds at the taxi-out written over "(Reply Pending)", VRef in the descent with the
// flaps out, the monitor's status line white while its counter runs.
TEST_F(VcomEnroutePages, RowSevenLinesAreWrittenInOrderOverEachOther) {
  BlockAt(100, 90);
  vt::FlightStage = 3;
  vt::PendingReply.Pending = 1;
  vt::PendingReply.Hold = 0;
  vt::AircraftSignals.V1 = 142;
  vt::AircraftSignals.VR = 146;
  vt::AircraftSignals.V2 = 151;
  Draw(vt::kPageFlightMenu);
  EXPECT_EQ(Row(7), "(Reply Pending)|" + std::string(At(7, 6) ? At(7, 6)->Text : "?"));
  const vt::ScreenText* speeds = nullptr;
  for (int i = 0; i < vt::ScreenTable.Count; ++i)
    if (vt::ScreenTable.Entries[i].Row == 7 && vt::ScreenTable.Entries[i].Colour >= 0) speeds = &vt::ScreenTable.Entries[i];
  ASSERT_NE(speeds, nullptr);
  EXPECT_EQ(std::string(speeds->Text).rfind("Flaps ", 0), 0u) << speeds->Text;
  EXPECT_NE(std::strstr(speeds->Text, "V1=142 VR=146 V2=151"), nullptr) << speeds->Text;
  // The cabin service is hidden by the pending reply.
  vt::AircraftSignals = vt::AircraftSignalsRec{};
  vt::FlightStage = 4;
  vt::AirPhase = 2;
  vt::OnGround = 0;
  vt::CabinServiceState.Status = vt::kServiceRunning;
  vt::CabinServiceState.Level = 2;
  vt::CabinServiceState.Served = 12;
  vt::CabinServiceState.Aboard = 94;
  Draw(vt::kPageFlightMenu);
  EXPECT_EQ(Row(7), "(Reply Pending)");
  vt::PendingReply.Pending = 0;
  Draw(vt::kPageFlightMenu);
  ExpectCells({{7, 8, vt::kColourGreen, "Meal Service: 12/94 PAX"}});
  // The monitor's one-shot line, white, counted down by each drawing, under the service.
  vt::CabinServiceState = vt::CabinServiceStateRec{};
  vt::scpy(vt::VcomStatusLine.Text, sizeof vt::VcomStatusLine.Text, "Holding Delay 4 min");
  vt::VcomStatusLine.Shown = 2;
  Draw(vt::kPageFlightMenu);
  ExpectCells({{7, 10, vt::kColourWhite, "Holding Delay 4 min"}});
  EXPECT_EQ(vt::VcomStatusLine.Shown, 1);
  Draw(vt::kPageFlightMenu);
  Draw(vt::kPageFlightMenu);
  EXPECT_EQ(vt::VcomStatusLine.Shown, 0);
  EXPECT_EQ(Row(7), "ON-TIME");
  // VRef in the descent, only with the flaps extended.
  vt::AirPhase = 3;
  vt::AircraftSignals.VREF = 138;
  Draw(vt::kPageFlightMenu);
  EXPECT_EQ(Row(7), "ON-TIME");
  vcomtest::Vars["(A:TRAILING EDGE FLAPS LEFT ANGLE,degrees)"] = 15;
  Draw(vt::kPageFlightMenu);
  ExpectCells({{7, 16, vt::kColourGreen, "VRef=138"}});
}

// Landed, standing at the ramp without the gate rule: the engines first, then the brake; with the
// gate rule the assigned spot (tested with the shared guidance) is named instead.
TEST_F(VcomEnroutePages, AtTheRampTheShutDownAndBrakePrompts) {
  BlockAt(100, 95);
  vt::FlightStage = 5;
  vt::FlightSensors.groundSpeed = 0;
  vt::scpy(vt::AircraftConfig.ENGINETYPE, sizeof vt::AircraftConfig.ENGINETYPE, "Jet");
  vt::EngineRunningTable[1] = 1;
  vt::PageParkingBrake = 0;
  Draw(vt::kPageFlightMenu);
  ExpectCells({{7, 2, vt::kColourWhite, "   >>>     When At Ramp      <<<    "},
               {8, 2, vt::kColourWhite, "   >>> Shut Down All Engines <<<    "}});
  vt::EngineRunningTable[1] = 0;
  Draw(vt::kPageFlightMenu);
  ExpectCells({{7, 2, vt::kColourWhite, "     >>>   When At Ramp    <<<      "},
               {8, 2, vt::kColourWhite, "     >>> Set Parking Brake <<<      "}});
  // Moving: nothing on rows 7 and 8.
  vt::FlightSensors.groundSpeed = 12;
  Draw(vt::kPageFlightMenu);
  EXPECT_EQ(Row(7), "");
  EXPECT_EQ(Row(8), "");
  // Gates required: F2 is the parking page's.
  vt::AirlineConfig.ASSIGNGATES = 1;
  Draw(vt::kPageFlightMenu);
  ExpectCells({{10, 2, vt::kColourBlue, "F2=Parking"}});
}

// With REQUIREGATE and the airline's gates after landing: the assigned or nearest spot, its
// distance and radius while outside it and within 4 km; standing inside it, the engines and the
// brake on row 8.
TEST_F(VcomEnroutePages, AfterLandingTheGateOnRowSeven) {
  vt::ProfileSettings.RequireGate = 1;
  vt::AirlineConfig.ASSIGNGATES = 1;
  vt::scpy(vt::ParkingSpotTable.Icao, sizeof vt::ParkingSpotTable.Icao, "KCOS");
  vt::ParkingSpotTable.Last = 0;
  vt::ParkingSpotTable.Entry[0] = vt::ParkingSpotRec{};
  vt::ParkingSpotTable.Entry[0].NameCode = 10;  // GATE
  vt::ParkingSpotTable.Entry[0].Number = 5;
  vt::ParkingSpotTable.Entry[0].Radius = 30;
  vt::ParkingSpotTable.Entry[0].Kind = vt::kSpotMediumGate;
  char gate[32] = "";
  vt::ParkingSpotName(0, gate, sizeof gate, 0);
  const double lat = 38.80, lon = -104.70;
  struct Case {
    const char* what;
    double metresNorth;
    int assigned;
    bool distanceShown;
    const char* word;
  };
  const Case cases[] = {
      {"assigned at 1000 m", 1000, 0, true, "Assigned"},
      {"nearest at 3900 m", 3900, -1, true, "Nearest:"},
      {"nearest at 4100 m", 4100, -1, false, "Nearest:"},
      {"inside the radius", 10, -1, false, "Nearest:"},
  };
  BlockAt(100, 95);
  vt::FlightStage = 5;
  for (const Case& c : cases) {
    vt::FlightSensors.latitude = lat;
    vt::FlightSensors.longitude = lon;
    vt::ParkingSpotTable.Entry[0].Lat = lat + c.metresNorth / 1852.0 / 60.0;
    vt::ParkingSpotTable.Entry[0].Lon = lon;
    vt::CurrentFlight.GateIndex = c.assigned;
    vt::FlightSensors.groundSpeed = 10;
    Draw(vt::kPageFlightMenu);
    const std::string text = Row(7);
    EXPECT_EQ(text.rfind(std::string(c.word) + " " + gate, 0), 0u) << c.what << ": " << text;
    const size_t open = text.find(" (");
    EXPECT_EQ(open != std::string::npos, c.distanceShown) << c.what << ": " << text;
    if (open != std::string::npos) {
      int metres = -1, radius = -1;
      ASSERT_EQ(std::sscanf(text.c_str() + open, " (%d/%dM)", &metres, &radius), 2) << text;
      EXPECT_NEAR(metres, c.metresNorth, 10) << text;
      EXPECT_EQ(radius, 30) << text;
    }
    EXPECT_EQ(Row(8), "") << c.what;
  }
  // Standing inside the spot with an engine running and the brake off: both prompts, the brake's
  // written last.
  vt::FlightSensors.groundSpeed = 0;
  vt::scpy(vt::AircraftConfig.ENGINETYPE, sizeof vt::AircraftConfig.ENGINETYPE, "Turboprop");
  vt::EngineRunningTable[1] = 1;
  vt::PageParkingBrake = 0;
  Draw(vt::kPageFlightMenu);
  EXPECT_EQ(Row(8), "   >>> Shut Down All Engines <<<    |     >>> Set Parking Brake <<<      ");
  vt::PageParkingBrake = 1;
  Draw(vt::kPageFlightMenu);
  EXPECT_EQ(Row(8), "   >>> Shut Down All Engines <<<    ");
  EXPECT_EQ(At(8, 2)->Colour, vt::kColourWhite);
  vt::EngineRunningTable[1] = 0;
  vt::ParkingSpotTable.Icao[0] = 0;
  vt::ParkingSpotTable.Last = -1;
}

// A gear-up touchdown at stage 5 with crash detection on: "XX", fault 999, the record written and
// logged, the sign-on page shown; with DISABLE_CRASH on, with the gear down or for floats nothing.
TEST_F(VcomEnroutePages, AGearUpLandingEndsTheFlightOnTheSignOnPage) {
  struct Case {
    const char* what;
    int disableCrash, undercarriage;
    double gear;
    bool crash;
  };
  const Case cases[] = {
      {"gear up", 0, 0, 0.0, true},
      {"crash detection off", 1, 0, 0.0, false},
      {"gear down", 0, 0, 1.0, false},
      {"floats", 0, 2, 0.0, false},
  };
  for (const Case& c : cases) {
    const int written = Count("Writelog(0) Location 17"), reset = Count("ACARS reset - 4"),
              inspected = Count("Inspection requested: level 5 phase 1");
    vt::ResetLogbookOpsState();
    vt::ResetFailureState();
    vt::OptionSettings.ENFORCE_INSPECTIONS = 1;
    vt::StageTransition.recordWritten = 0;
    vt::CurrentRecord.Rec.Code[0] = 0;
    vt::CurrentRecord.Rec.LogDamage = 0;
    vt::FlightInText[0] = 0;
    vt::scpy(vt::FlightOutText, sizeof vt::FlightOutText, "15-MAR-24 11:00Z");
    vt::scpy(vt::FlightOffText, sizeof vt::FlightOffText, "15-MAR-24 11:08Z");
    vt::scpy(vt::FlightOnText, sizeof vt::FlightOnText, "15-MAR-24 11:50Z");
    vcomtest::Vars["(A:IS GEAR RETRACTABLE,bool)"] = 1;
    for (const char* leg : {"LEFT", "RIGHT", "CENTER"})
      vcomtest::Vars[std::string("(A:GEAR ") + leg + " POSITION,percent over 100)"] = c.gear;
    vt::AircraftConfig.RETRACTGEAR = 1;
    vt::AircraftConfig.UndercarriageCode = c.undercarriage;
    vt::SimAircraft.Retractable = 1;
    vt::MonitorPosition.OnGround = 1;
    vt::FailureDrawMade = 1;
    vt::OptionSettings.DISABLE_CRASH = c.disableCrash;
    vt::FlightStage = 5;
    Draw(vt::kPageFlightMenu);
    EXPECT_EQ(vt::CurrentPage, c.crash ? vt::kPageSignOn : vt::kPageFlightMenu) << c.what;
    EXPECT_EQ(vt::ScreenTable.Page, c.crash ? vt::kPageSignOn : vt::kPageFlightMenu) << c.what;
    EXPECT_EQ(Count("Writelog(0) Location 17") - written, c.crash ? 1 : 0) << c.what;
    EXPECT_EQ(Count("ACARS reset - 4") - reset, c.crash ? 1 : 0) << c.what;
    // The VCOM asks for no inspection.
    EXPECT_EQ(Count("Inspection requested: level 5 phase 1") - inspected, 0) << c.what;
    if (c.crash) {
      EXPECT_STREQ(vt::CurrentRecord.Rec.Code, "XX");
      EXPECT_EQ(vt::CurrentRecord.Rec.LogDamage, 999);
      EXPECT_EQ(vt::FlightSummary.LogDamage, 999);
      EXPECT_NE(vt::FlightInText[0], 0);
      EXPECT_EQ(vt::ClosedRecordIndex, vt::LogCount - 1);
      // Drawn again, the flight is not taken twice.
      Draw(vt::kPageFlightMenu);
      EXPECT_EQ(Count("Writelog(0) Location 17") - written, 1);
    } else {
      EXPECT_STRNE(vt::CurrentRecord.Rec.Code, "XX") << c.what;
    }
  }
}

// F1 opens the revision (with enough block left), F3 progress, F4 communications, F5 the
// emergency, F9 the cancellation page, F2 the divert page with an alternate: the shared cases.
TEST_F(VcomEnroutePages, FlightStatusKeysReachTheSharedCases) {
  struct Case {
    int key;
    int page;
  };
  const Case cases[] = {{1, vt::kPageReviseBlock}, {2, vt::kPageDivertRequest}, {3, vt::kPageProgress},
                        {4, vt::kPageComms},       {5, vt::kPageDeclareEmergency}, {9, vt::kPageCancelFlight}};
  vt::scpy(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KPUB");
  vt::FlightStage = 4;
  vt::AirPhase = 2;
  vt::OnGround = 0;
  for (const Case& c : cases) {
    BlockAt(100, 40);
    Draw(vt::kPageFlightMenu);
    Press(c.key);
    EXPECT_EQ(vt::CurrentPage, c.page) << c.key;
  }
  // RST is dead on the page.
  Draw(vt::kPageFlightMenu);
  Press(vt::kVcomKeyRst);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenu);
}

// ---- page 29 ------------------------------------------------------------------------------------

// At the stand ready to unload: the arrival rows, IN taken once, "Press F1 to Start Unload"; F1
// closes the flight and opens page 30. A ferry flight ends with F1 too.
TEST_F(VcomEnroutePages, ArrivalReadyToUnload) {
  BlockAt(100, 112);
  vt::CurrentRecord.Rec.Minutes = 112;
  vt::scpy(vt::FlightOffText, sizeof vt::FlightOffText, "15-MAR-24 11:08Z");
  vt::scpy(vt::FlightOnText, sizeof vt::FlightOnText, "15-MAR-24 12:40Z");
  vt::FlightStage = vt::MonitorStage = 6;
  // IN taken and the record written at the first drawing (the shared routine's, tested with the
  // VCDU's page); here the stage times are those already taken.
  vt::scpy(vt::FlightInText, sizeof vt::FlightInText, "15-MAR-24 12:52Z");
  vt::StageTransition.recordWritten = 1;
  vt::ReadinessBypass = 3;
  Draw(vt::kPageArrivalPage);
  ExpectCells({{0, 17, vt::kColourWhite, "Arrival"},
               {2, 5, vt::kColourGreen, "Flight 181 has arrived at KCOS"},
               {3, 5, vt::kColourGreen, " Arrival Time was   :        "},
               {3, 31, vt::kColourGreen, "1:52 LATE"},
               {4, 10, vt::kColourGreen, "Flight 181 Complete"},
               {7, 8, vt::kColourWhite, "Press F1 to Start Unload"},
               {11, 15, vt::kColourBlue, "F1=Proceed"}});
  EXPECT_EQ(Keys(), "F1 F9");
  EXPECT_EQ(vt::PageLive, 1);
  Press(1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightComplete);
  EXPECT_EQ(vt::ScreenTable.Page, vt::kPageFlightComplete);
  // A ferry flight.
  vt::CurrentFlight.SpecialLoad = 8;
  vt::CurrentRecord.Rec.Minutes = 100;
  Draw(vt::kPageArrivalPage);
  ExpectCells({{3, 28, vt::kColourGreen, "1:40 ON-TIME"},
               {4, 9, vt::kColourGreen, "Ferry Flight Complete"},
               {7, 9, vt::kColourWhite, "Press F1 to End Flight"}});
}

// Not ready to unload: the readiness lines at rows 7..9 from column 6 and no F1; F9 returns to
// Flight Status.
TEST_F(VcomEnroutePages, ArrivalNotReadyListsTheProblems) {
  BlockAt(100, 98);
  vt::scpy(vt::FlightInText, sizeof vt::FlightInText, "15-MAR-24 12:38Z");
  vt::StageTransition.recordWritten = 1;
  vt::FlightStage = vt::MonitorStage = 6;
  vt::ReadinessBypass = 0;
  Draw(vt::kPageArrivalPage);
  if (vt::ConditionList.Count > 0) {
    ExpectCells({{7, 6, vt::kColourWhite, vt::ConditionList.Text[0]}});
    EXPECT_EQ(Keys(), "F9");
    EXPECT_EQ(At(11, 15), nullptr);
  }
  Press(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenu);
  EXPECT_EQ(vt::MonitorStage, 5);
}

// ---- page 30 ------------------------------------------------------------------------------------

// After a cancellation in the air: the closed record's flight number and score, "F1=Proceed" with
// the passengers still aboard, no exit asked for; F1 resets in flight to the sign-on page.
TEST_F(VcomEnroutePages, FlightCompleteAfterACancellationInTheAir) {
  ClosedRecord("CW");
  vt::CurrentFlight.FlightNo = 0;  // cleared by the cancellation's reply
  vt::OnGround = 0;
  vt::LoadingState.BoardedPassengers = 94;
  vt::FlightStage = vt::MonitorStage = -2;
  Draw(vt::kPageFlightComplete);
  char score[40];
  std::snprintf(score, sizeof score, "Flight Score: %d", vt::ScoreFlight(0));
  const int scoreColumn = (40 - static_cast<int>(std::strlen(score))) / 2;
  ExpectCells({{0, 13, vt::kColourWhite, "Flight Complete"},
               {3, 6, vt::kColourGreen, "Flight 181 has been logged."},
               {4, scoreColumn, vt::kColourWhite, score},
               {10, 1, vt::kColourBlue, "F1=Proceed  F2=Details  F3=Statistics"}});
  EXPECT_EQ(Row(6), "");
  EXPECT_EQ(Keys(), "F1 F2 F3");
  EXPECT_FALSE(ts::LogHasStart("Opening Passenger exits"));
  Press(1);
  EXPECT_EQ(Count("Reset in flight."), 1);
  EXPECT_EQ(vt::CurrentPage, vt::kPageSignOn);
}

// On the ground with passengers to leave: their count and no F1; the next leg and the schedule
// rows; F2 shows the record, F3 the statistics.
TEST_F(VcomEnroutePages, FlightCompleteAtTheStand) {
  ClosedRecord("--");
  vt::LoadingState.BoardedPassengers = 5;
  vt::FlightStage = vt::MonitorStage = 7;
  Draw(vt::kPageFlightComplete);
  ExpectCells({{6, 9, vt::kColourGreen, "Passengers Onboard: 5"},
               {10, 7, vt::kColourBlue, "F2=Details  F3=Statistics"}});
  EXPECT_EQ(Keys(), "F2 F3");
  vt::LoadingState.BoardedPassengers = 0;
  vt::scpy(vt::CurrentFlight.Legs[0], sizeof vt::CurrentFlight.Legs[0], "KPUB");
  vt::CurrentFlight.SchedArr = 1230;
  vt::OptionSettings.FlightZuluTimes = 1;
  vt::scpy(vt::FlightInText, sizeof vt::FlightInText, "15-MAR-24 12:41Z");
  vt::StageTimes.in.hour = 12;
  vt::StageTimes.in.minute = 41;
  Draw(vt::kPageFlightComplete);
  ExpectCells({{8, 7, vt::kColourWhite, "[Next leg will be to KPUB]"},
               {9, 6, vt::kColourGreen, "SCHED 1230 ARRV 1241 DIFF 11"}});
  EXPECT_EQ(Keys(), "F1 F2 F3");
  Press(2);
  EXPECT_EQ(vt::CurrentPage, 19);
  vt::OptionSettings.FlightZuluTimes = 0;
  vt::StageTimes = vt::StageTimesRec{};
}

}  // namespace
