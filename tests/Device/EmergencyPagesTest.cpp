// The emergency pages: page 36's declaration in the air and on the ground with its reason codes,
// page 48's emergency landing and evacuation until the flight is closed, page 25's airport entry,
// diversion and refuelling stop with the reply that makes the alternate the destination.
#include <cstring>
#include <string>

#include "Cabin/Loader.h"
#include "Device/CommunicationsPages.h"
#include "Device/EmergencyPages.h"
#include "Device/FlightPages.h"
#include "Foundation/DateTime.h"
#include "Foundation/LogbookOps.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Failures.h"
#include "Record/FlightScore.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "Monitor/SlowCycle.h"
#include "Monitor/Touchdown.h"
#include "SimLink/SimState.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/MetarReport.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "tests/Device/FlightLegFixture.h"

namespace {

class EmergencyPagesTest : public FlightLegTest {
 protected:
  void SetUp() override {
    FlightLegTest::SetUp();
    vt::FlightQuality = vt::FlightQualityRec{};
    std::snprintf(vt::CurrentFlight.Legs[0], sizeof vt::CurrentFlight.Legs[0], "KABQ");
    std::snprintf(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "Valtorine");
    vt::FlightSensors.groundSpeed = 250;
    vt::LoadingState.BoardedPassengers = 20;
    OnPage(vt::kPageFlightMenu, 4);
  }
  static void Stop() {
    vt::OnGround = 1;
    vt::FlightSensors.groundSpeed = 0.2;
  }
};

// The reason of a declaration in the air: the pilot's, mechanical with a failure or a fire, a cabin
// or medical emergency over both; it becomes the flight's comment code and is logged.
TEST_F(EmergencyPagesTest, DeclarationReasons) {
  struct Case {
    const char* name;
    void (*set)();
    const char* code;
    const char* logged;
  };
  const Case cases[] = {
      {"pilot", [] {}, "CP", " CP - Emergency Declared"},
      {"failure", [] { vt::FailureActive = 1; }, "CM", " CM - Emergency Declared"},
      {"engine fault listed", [] { vt::FaultList.Count = 1; vt::FaultList.Entry[0] = 1803; }, "CM",
       " CM - Emergency Declared"},
      {"cabin fire", [] { vt::FailurePlan.SmokeRunning = 1; }, "CM", " CM - Emergency Declared"},
      {"smoke emergency", [] { vt::CabinEmergency = 1; }, "CE", " CE - Emergency Declared"},
      {"medical and failure", [] { vt::MedicalEmergency = 1; vt::FailureActive = 1; }, "CE",
       " CE - Emergency Declared"},
  };
  for (const Case& c : cases) {
    vt::ResetEmergencyState();
    vt::FailureActive = 0;
    vt::FailurePlan.SmokeRunning = 0;
    vt::FaultList.Count = 0;
    c.set();
    const int before = Count(c.logged);
    Draw(vt::kPageDeclareEmergency);
    ASSERT_EQ(Code(12), 1) << c.name;
    Press(12);
    EXPECT_STREQ(vt::CurrentRecord.Rec.Code, c.code) << c.name;
    EXPECT_EQ(Count(c.logged), before + 1) << c.name;
    EXPECT_EQ(vt::EmergencyDeclared, 1) << c.name;
    EXPECT_EQ(vt::CurrentPage, vt::kPageEmergency) << c.name;
  }
  vt::FailureActive = 0;
}

// Declared in the air: "Flight will be canceled" on the page; the flight plan cleared, no further
// leg, a diversion assumed away from the destination, "WCLABAF(3)" logged once however often the
// emergency is declared.
TEST_F(EmergencyPagesTest, DeclaredInTheAir) {
  vt::FlightPlan.Loaded = 1;
  Draw(vt::kPageDeclareEmergency);
  EXPECT_NE(Find("Flight will be canceled"), nullptr);
  EXPECT_NE(Find("Message to Valtorine Dispatch"), nullptr);
  EXPECT_EQ(vt::PageKeyCodes.PageJump, 0);
  Press(12);
  EXPECT_EQ(Scratch(), "Message Transmitted");
  EXPECT_EQ(vt::FlightPlan.Loaded, 0);
  EXPECT_EQ(vt::CurrentFlight.Legs[0][0], 0);
  EXPECT_EQ(vt::AirPhaseWatch.Diverting, 1);
  Draw(vt::kPageDeclareEmergency);
  Press(12);
  EXPECT_EQ(Count("WCLABAF(3)"), 1);
  EXPECT_EQ(Count("WCLABAF(4)"), 0);
  // Over the destination: no diversion.
  vt::ResetEmergencyState();
  vt::AirPhaseWatch.Diverting = 0;
  vt::FlightSensors.latitude = 38.81;
  vt::FlightSensors.longitude = -104.70;
  Draw(vt::kPageDeclareEmergency);
  Press(12);
  EXPECT_EQ(vt::AirPhaseWatch.Diverting, 0);
}

// Page 48 in the air: nearest airport and destination with heading and distance, the range against
// both (yellow short of the destination, red short of the nearest) and the gross weight against the
// maximum landing weight (yellow above, red above it and a tenth); no keys.
TEST_F(EmergencyPagesTest, EmergencyLandingPendingInTheAir) {
  vt::FlightSensors.fuelGallons = 1000;
  vt::SimStateRecord.EstimatedFuelFlow = 0;
  Draw(vt::kPageEmergency);
  EXPECT_NE(Find("Emergency Landing Pending"), nullptr);
  EXPECT_NE(Find("Dest  :     KCOS"), nullptr);
  EXPECT_STREQ(Entry(12, vt::kAlignRight)->Text, " Range   : N/A   ");
  EXPECT_EQ(std::string(Entry(12, vt::kAlignLeft)->Text).rfind("Gross : ", 0), 0u);
  for (int key = 1; key <= 12; ++key) EXPECT_EQ(Code(key), 0) << key;
  struct Weight {
    int gross, colour;
  };
  const Weight weights[] = {{100000, vt::kColourGreen}, {100001, vt::kColourYellow}, {110000, vt::kColourYellow},
                            {110001, vt::kColourRed}};
  for (const Weight& w : weights) EXPECT_EQ(vt::GrossWeightColour(w.gross, 100000), w.colour) << w.gross;
  EXPECT_EQ(vt::GrossWeightColour(500000, -1), vt::kColourGreen);
  // 16 NM south of Denver, 48 NM north of Colorado Springs: a range of 30 NM is short of the
  // destination only (yellow), 10 NM short of the nearest airport too (red).
  vt::FlightSensors.latitude = 39.6;
  vt::FlightSensors.longitude = -104.69;
  const int pounds = vt::FuelOnBoardPounds();
  ASSERT_GT(pounds, 0);
  struct Reach {
    int nm;
    int colour;
    const char* nearest;
  };
  const Reach reaches[] = {{60, vt::kColourGreen, "Nearest :   KDEN"}, {30, vt::kColourYellow, "Nearest :   KDEN"},
                           {10, vt::kColourRed, "Nearest :   KDEN"}};
  for (const Reach& r : reaches) {
    vt::SimStateRecord.EstimatedFuelFlow = pounds * vt::FlightSensors.groundSpeed / (r.nm + 0.5);
    Draw(vt::kPageEmergency);
    EXPECT_NE(Find(r.nearest), nullptr);
    EXPECT_EQ(Entry(12, vt::kAlignRight)->Colour, r.colour) << r.nm << " " << Entry(12, vt::kAlignRight)->Text;
  }
  // A simulator without the estimate: the engines' own flows give the range, as on the progress page.
  vt::SimStateRecord.EstimatedFuelFlow = 0;
  vt::SimStateRecord.EngineFuelFlowPph[0] = vt::SimStateRecord.EngineFuelFlowPph[1] =
      pounds * vt::FlightSensors.groundSpeed / 30.5 / 2;
  Draw(vt::kPageEmergency);
  EXPECT_EQ(Entry(12, vt::kAlignRight)->Colour, vt::kColourYellow) << Entry(12, vt::kAlignRight)->Text;
  EXPECT_NE(std::string(Entry(12, vt::kAlignRight)->Text).find("30"), std::string::npos)
      << Entry(12, vt::kAlignRight)->Text;
  vt::SimStateRecord = vt::SimStateBlock{};
}

// On the ground: moving, no keys; stopped with passengers EVACUATION> empties the cabin step by step
// to "PAX Remaining: 0" and CABIN SECURE> closes the flight as an emergency landing.
TEST_F(EmergencyPagesTest, EvacuationOnTheGroundToACabinSecure) {
  std::snprintf(vt::FlightOffText, sizeof vt::FlightOffText, "03-JUN-24 16:40Z");
  std::snprintf(vt::FlightOutText, sizeof vt::FlightOutText, "03-JUN-24 16:30Z");
  vt::OnGround = 1;
  vt::FlightSensors.groundSpeed = 40;
  Draw(vt::kPageEmergency);
  EXPECT_NE(Find("Emergency Stop Pending"), nullptr);
  for (int key = 1; key <= 12; ++key) EXPECT_EQ(Code(key), 0);
  Stop();
  Draw(vt::kPageEmergency);
  EXPECT_NE(Find("Ready to Close Flight"), nullptr);
  ASSERT_EQ(Code(11), 5);
  EXPECT_EQ(Code(12), 0);
  Press(11);
  int draws = 0;
  while (Find("CABIN SECURE>") == nullptr && draws++ < 10) {
    ASSERT_NE(Find("Evacuation in Progress"), nullptr);
    vt::DrawVcduPage();
  }
  EXPECT_NE(Find("PAX Remaining: 0"), nullptr);
  EXPECT_EQ(draws, 2);  // 20 passengers, 8 a step: 12 left, 4, then none
  EXPECT_EQ(vt::LoadingState.BoardedPassengers, 0);
  ASSERT_EQ(Code(12), 1);
  Press(12);
  EXPECT_EQ(Count("EL-SL"), 1);
  EXPECT_EQ(Count("Writelog(0) Location 09"), 1);
  EXPECT_EQ(vt::CurrentPage, 10);
  EXPECT_EQ(vt::FlightStage, 0);
}

// Declared on the ground: "WCLABAF(4)", the evacuation starts at once.
TEST_F(EmergencyPagesTest, DeclaredOnTheGroundStartsTheEvacuation) {
  Stop();
  Draw(vt::kPageDeclareEmergency);
  EXPECT_NE(Find("PROCEED for evacuation"), nullptr);
  Press(12);
  EXPECT_EQ(Count("WCLABAF(4)"), 1);
  EXPECT_EQ(vt::EmergencyState.Mode, vt::kEvacuationMode);
  EXPECT_EQ(vt::CurrentPage, vt::kPageEmergency);
  EXPECT_NE(Find("Evacuation in Progress"), nullptr);
  EXPECT_NE(Find("PAX Remaining: 12"), nullptr);
}

// CABIN SECURE> before any flight: comment "CM", "NLG", ON and IN taken, the record written once
// ("Writelog(0) Location 09"); a record already written is not written again.
TEST_F(EmergencyPagesTest, CabinSecureBeforeAnyFlight) {
  vt::FlightStage = vt::MonitorStage = 2;
  vt::LoadingState.BoardedPassengers = 0;
  vt::MinutesSinceOut = 0;
  Stop();
  Draw(vt::kPageEmergency);
  ASSERT_EQ(Code(12), 1);
  Press(12);
  EXPECT_EQ(Count("NLG"), 1);
  EXPECT_EQ(Count("EL-SL"), 0);
  EXPECT_EQ(Count("Writelog(0) Location 09"), 1);
  EXPECT_EQ(vt::CurrentPage, 10);
  int found = 0;
  for (const std::string& m : ts::LogMessages()) found += m.rfind("ACARS 48: F1 O1: O2:", 0) == 0;
  EXPECT_EQ(found, 1);
  // Again with the record already written.
  vt::StageTransition.recordWritten = 1;
  vt::FlightStage = vt::MonitorStage = 2;
  Stop();
  Draw(vt::kPageEmergency);
  Press(12);
  EXPECT_EQ(Count("ERROR - Writelog() Location 09 not called!"), 1);
}

// Page 25: R6 with an empty scratchpad copies the alternate; a typed airport not in the database is
// "NOT IN DATABASE"; a known one awaits EXEC (right keys dead) and becomes the alternate.
TEST_F(EmergencyPagesTest, AirportEntryForTheDiversion) {
  Draw(vt::kPageDivertRequest);
  EXPECT_NE(Find("Current: KCOS"), nullptr);
  const vt::ScreenText* to = Find("KPUB");
  ASSERT_NE(to, nullptr);
  EXPECT_EQ(to->Colour, vt::kColourGreen);
  Press(12);
  EXPECT_STREQ(vt::Scratchpad.Text, "KPUB");
  Type("KXXX");
  Press(12);
  EXPECT_EQ(Scratch(), "NOT IN DATABASE");
  EXPECT_EQ(vt::ExecPending, 0);
  Type("KDEN");
  Press(12);
  EXPECT_EQ(vt::ExecPending, 1);
  EXPECT_EQ(Find("KDEN")->Colour, vt::kColourWhite);
  EXPECT_EQ(Code(11), 0);
  EXPECT_EQ(Code(12), 0);
  Exec();
  EXPECT_STREQ(vt::CurrentFlight.Alt, "KDEN");
  EXPECT_EQ(vt::ExecPending, 0);
  EXPECT_EQ(Code(11), 33);
}

// DIVERT>: the reason (last that applies wins), "Request Transmitted", the reply after 15..34 s;
// when it arrives the alternate is the destination. <CANCEL clears the reason and the mark.
TEST_F(EmergencyPagesTest, DivertReasonsAndTheReply) {
  struct Case {
    const char* name;
    void (*set)();
    const char* reason;
  };
  const Case cases[] = {
      {"own", [] {}, "AO"},
      {"weather", [] { vt::DestinationWeather.visibilityMetres = 100; }, "AW"},
      {"weather and failure", [] { vt::DestinationWeather.visibilityMetres = 100; vt::FailureActive = 1; }, "AM"},
      {"failure and medical", [] { vt::FailureActive = 1; vt::MedicalEmergency = 1; }, "AC"},
  };
  for (const Case& c : cases) {
    vt::ResetEmergencyState();
    vt::FailureActive = 0;
    vt::DestinationWeather = vt::DestinationWeatherRec{};
    std::snprintf(vt::DestinationWeather.station, sizeof vt::DestinationWeather.station, "KCOS");
    vt::DestinationWeather.visibilityMetres = 9999;
    vt::DestinationWeather.ceiling = 9999;
    c.set();
    Draw(vt::kPageDivertRequest);
    Press(11);
    EXPECT_STREQ(vt::EmergencyState.DivertReason, c.reason) << c.name;
    EXPECT_EQ(vt::EmergencyState.DivertMark, 1);
    EXPECT_EQ(Scratch(), "Request Transmitted");
    EXPECT_EQ(vt::PendingReply.Kind, 3);
    EXPECT_GE(vt::PendingReply.Delay, 15);
    EXPECT_LT(vt::PendingReply.Delay, 35);
    EXPECT_STREQ(vt::PendingReply.Line1, "DIVERSION TO KPUB ACCEPTED");
    EXPECT_EQ(vt::CurrentPage, vt::kPageFlightMenu);
    vt::PendingReply.Pending = 0;
  }
  vt::FailureActive = 0;
  Draw(vt::kPageDivertRequest);
  Press(6);
  EXPECT_EQ(vt::EmergencyState.DivertReason[0], 0);
  EXPECT_EQ(vt::EmergencyState.DivertMark, 0);
  // The reply makes the alternate the destination.
  Draw(vt::kPageDivertRequest);
  Press(11);
  Updates(40 * vt::kUpdatesPerSecond);
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KPUB");
  EXPECT_STREQ(vt::MessageQueue.Entries[vt::MessageQueue.Count - 1].Line1, "DIVERSION TO KPUB ACCEPTED");
}

// Dispatch's answer makes the diversion's reason the record's status code; a weather diversion so
// answered is an approved one. A diversion cancelled before the answer keeps the record's code; a
// refuel stop has no reason and changes none.
TEST_F(EmergencyPagesTest, TheAnsweredDiversionsReasonBecomesTheRecordsCode) {
  struct Case {
    const char* name;
    bool weather;
    int key;          // 11 DIVERT>, 10 REFUEL STOP>
    bool cancelled;   // <CANCEL pressed on page 25 before the answer
    const char* code;
    int approved;
  };
  const Case cases[] = {
      {"weather", true, 11, false, "AW", 1},
      {"own", false, 11, false, "AO", 0},
      {"weather, cancelled", true, 11, true, "--", 0},
      {"refuel stop", true, 10, false, "--", 0},
  };
  for (const Case& c : cases) {
    vt::ResetEmergencyState();
    vt::ReplyEffects = vt::ReplyEffectsRec{};
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    std::snprintf(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KPUB");
    std::snprintf(vt::CurrentRecord.Rec.Code, sizeof vt::CurrentRecord.Rec.Code, "--");
    vt::CurrentRecord.Rec.DeviceFlag160 = 0;
    vt::DestinationWeather = vt::DestinationWeatherRec{};
    std::snprintf(vt::DestinationWeather.station, sizeof vt::DestinationWeather.station, "KCOS");
    vt::DestinationWeather.visibilityMetres = c.weather ? 100 : 9999;
    vt::DestinationWeather.ceiling = 9999;
    Draw(vt::kPageDivertRequest);
    Press(c.key);
    if (c.cancelled) {
      Draw(vt::kPageDivertRequest);
      Press(6);
    }
    Updates(40 * vt::kUpdatesPerSecond);
    EXPECT_EQ(vt::PendingReply.Pending, 0) << c.name;
    EXPECT_STREQ(vt::CurrentRecord.Rec.Code, c.code) << c.name;
    EXPECT_EQ(vt::CurrentRecord.Rec.DeviceFlag160, c.approved) << c.name;
    EXPECT_EQ(vt::ReplyEffects.PendingCode[0], 0) << c.name;
  }
}

// REFUEL STOP>: the refuelling-stop mark and its reply, which diverts the same way.
TEST_F(EmergencyPagesTest, RefuelStop) {
  Draw(vt::kPageDivertRequest);
  ASSERT_EQ(Code(10), 16);
  Press(10);
  EXPECT_EQ(vt::EmergencyState.RefuelStopMark, 1);
  EXPECT_STREQ(vt::PendingReply.Line1, "REFUEL AT KPUB ACKNOWLEDGED");
  EXPECT_EQ(vt::PendingReply.Kind, 3);
  EXPECT_EQ(vt::PlannedFlight.AlternateIndex, 2);
  Updates(40 * vt::kUpdatesPerSecond);
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KPUB");
}

// The authorisation lines of page 25 in the air.
TEST_F(EmergencyPagesTest, DivertAuthorisations) {
  Draw(vt::kPageDivertRequest);
  EXPECT_NE(Find("(No WX Report for KCOS)"), nullptr);
  std::snprintf(vt::DestinationWeather.station, sizeof vt::DestinationWeather.station, "KCOS");
  vt::DestinationWeather.visibilityMetres = 100;
  vt::FailureActive = 1;
  vt::CabinEmergency = 1;
  Draw(vt::kPageDivertRequest);
  EXPECT_EQ(Entry(6, vt::kAlignLeft) ? std::string(Entry(6, vt::kAlignLeft)->Text) : "", "(WX - Authorized)");
  EXPECT_EQ(Entry(7, vt::kAlignLeft) ? std::string(Entry(7, vt::kAlignLeft)->Text) : "", "(Fault - Authorized)");
  EXPECT_EQ(Entry(8, vt::kAlignLeft) ? std::string(Entry(8, vt::kAlignLeft)->Text) : "", "(Mech/Med - Authorized)");
  vt::FlightStage = 5;
  Draw(vt::kPageDivertRequest);
  EXPECT_EQ(Find("(WX - Authorized)"), nullptr);
  vt::FailureActive = 0;
}

}  // namespace
