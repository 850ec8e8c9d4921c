// The flight pages: the Flight Menu's block time, phase and keys, OUT taken by its drawing, the
// arrival page's ON and IN, and the completion page's score, passengers and next page.
#include <cstring>

#include "Cabin/CabinService.h"
#include "Cabin/Loader.h"
#include "Cabin/Manifest.h"
#include "Cabin/PendingCabin.h"
#include "Device/EmergencyPages.h"
#include "Device/PageRenderer.h"
#include "Device/StartUp.h"
#include "Monitor/Deicing.h"
#include "Monitor/Failures.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/Touchdown.h"
#include "Monitor/UnattendedPause.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/ReaderLinks.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "Device/ArrivalPages.h"
#include "Device/FlightPages.h"
#include "Foundation/DateTime.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Record/FlightScore.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"
#include "tests/Device/DeviceFixture.h"
#include "tests/Device/SimVariables.h"

namespace {

// Fixture for the tests below: it puts flight 181 from KDEN to KCOS on the ground with nobody
// aboard and no times taken. Unlike FlightLegTest it sets no alternate and fills no airport table,
// so a test that needs either writes it itself. The pages read their state from globals in vt,
// which is why each test sets globals first, draws, and then looks at the screen table, the key
// codes and the log.
class FlightPagesTest : public DeviceTest {
 protected:
  void SetUp() override {
    // The base resets run before the flight's own values are written, so nothing they clear can
    // undo the flight set up here.
    DeviceTest::SetUp();
    vt::ResetLogbookOpsState();
    vt::ResetScheduleState();
    vt::CurrentFlight.FlightNo = 181;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    // An empty first character means that the time has not been taken. With OUT empty, the first
    // draw of the Flight Menu takes OUT, so a test that wants a flight under way must write
    // FlightOutText before it draws.
    vt::FlightOutText[0] = vt::FlightOffText[0] = vt::FlightOnText[0] = vt::FlightInText[0] = 0;
    vt::OnGround = 1;
    vt::LoadingState.BoardedPassengers = 0;
  }
  // These globals outlive a test, and several of them, such as FlightSensors and AircraftConfig,
  // are not among those DeviceTest::SetUp assigns. Anything a new test changes that neither
  // function puts back has to be restored here or at the end of that test. The base TearDown comes
  // last, after this fixture's own state is gone.
  void TearDown() override {
    vt::FlightOutText[0] = vt::FlightOffText[0] = vt::FlightOnText[0] = vt::FlightInText[0] = 0;
    vt::ResetLogbookOpsState();
    simvars::Remove();
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::CabinServiceState = vt::CabinServiceStateRec{};
    vt::FailurePlan = vt::FailurePlanRec{};
    vt::UnattendedState = vt::UnattendedStateRec{};
    vt::EffectsState = vt::EffectsStateRec{};
    vt::ResetRunwayState();
    vt::ResetTouchdownState();
    vt::DeicingHoldoverTime = 0;
    for (int& e : vt::EngineRunningTable) e = 0;
    vt::FlightSensors = vt::FlightSensorsRec{};
    vt::AirlineConfig.ASSIGNGATES = 0;
    vt::AirlineConfig.ROLE = 0;
    vt::FailureDrawMade = 0;
    DeviceTest::TearDown();
  }
  static void Draw(int page) {
    vt::SetPage(page);
    vt::DrawVcduPage();
  }
  // Flight Menu of a flight that is `actual` minutes into a `planned`-minute block.
  static void MenuAt(int planned, int actual) {
    // A filled OUT text marks the flight as already out, so the draw below does not take OUT. Air
    // phase and OnGround are left as the caller set them.
    std::snprintf(vt::FlightOutText, sizeof vt::FlightOutText, "03-JUN-24 16:30Z");
    vt::CurrentRecord.Rec.ETE = static_cast<int16_t>(planned);
    vt::MinutesSinceOut = actual;
    vt::FlightStage = 4;
    // OnPage powers the unit and sets the monitor's stage, but binds the keys as free. The codes a
    // test reads from PageKeyCodes are those of the page only after Draw has run.
    OnPage(vt::kPageFlightMenu, 4);
    Draw(vt::kPageFlightMenu);
  }
  // Counts whole lines, so a message that carries a time or other changing text needs a prefix
  // search instead. The log keeps growing through a test, so a loop over cases must compare with
  // the count taken before its own case.
  static int Count(const std::string& line) {
    int n = 0;
    for (const std::string& m : ts::LogMessages()) n += m == line;
    return n;
  }
};

// The block time of a 100-minute plan at both tolerances: late by 6 (5 % + 1) still white, by 7 red;
// early within 16 (15 % + 1) white, beyond green.
TEST_F(FlightPagesTest, BlockTimeColoursAtBothTolerancesOfAHundredMinutePlan) {
  struct Case {
    int actual;
    int colour;
    const char* text;
  };
  // The text is planned minus actual minutes as h:mm, with the minus sign behind it when the block
  // is overrun. At 107 minutes the flight is 7 over, giving 0:07- in red; at 83 there are 17 left,
  // giving 0:17 in green; at 0 the whole 100 minutes remain, giving 1:40.
  const Case cases[] = {
      {107, vt::kColourRed, "Block Time 0:07-"}, {106, vt::kColourWhite, "Block Time 0:06-"},
      {100, vt::kColourWhite, "Block Time 0:00"},  {84, vt::kColourWhite, "Block Time 0:16"},
      {83, vt::kColourGreen, "Block Time 0:17"},   {0, vt::kColourGreen, "Block Time 1:40"},
  };
  for (const Case& c : cases) {
    MenuAt(100, c.actual);
    const vt::ScreenText* row = Entry(4, vt::kAlignCentre);
    ASSERT_NE(row, nullptr) << c.actual;
    EXPECT_STREQ(row->Text, c.text) << c.actual;
    EXPECT_EQ(row->Colour, c.colour) << c.actual;
    // The colour function is also asked directly with the same minutes, which tells a wrong
    // tolerance apart from a page that draws the right colour wrongly.
    EXPECT_EQ(vt::BlockTimeColour(100, c.actual), c.colour) << c.actual;
  }
}

// Fewer than 10 planned minutes left: <REVISE BLOCK is grey and its key dead; without an alternate
// L5 reads <ALTERNATE and leads to the airport choice (page 54).
TEST_F(FlightPagesTest, ReviseBlockAndAlternateKeys) {
  // 40 planned less 31 flown leaves 9 minutes, just under the limit; the second draw, at 30,
  // leaves exactly 10 and the key works again. Lsk is indexed from 0 with L1 to L6 first, so
  // Lsk[3] is L4 and Lsk[4] is L5.
  MenuAt(40, 31);
  const vt::ScreenText* revise = Find("<REVISE BLOCK");
  ASSERT_NE(revise, nullptr);
  EXPECT_EQ(revise->Colour, vt::kColourGrey);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[3], 0);
  MenuAt(40, 30);
  EXPECT_EQ(Find("<REVISE BLOCK")->Colour, vt::kColourGreen);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[3], 1);
  ASSERT_NE(Find("<ALTERNATE"), nullptr);
  EXPECT_EQ(Find("<DIVERT"), nullptr);
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[4]);
  EXPECT_EQ(vt::CurrentPage, 54);
  std::snprintf(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KASE");
  // Text and key codes are made by the draw, so the new alternate shows on L5 only after the page
  // is drawn again.
  MenuAt(40, 30);
  ASSERT_NE(Find("<DIVERT"), nullptr);
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[4]);
  EXPECT_EQ(vt::CurrentPage, 25);
}

// The phase text follows the stage before the flight's: OUT taxis out, OFF flies by its air
// phase, ON taxis in, IN is at the ramp.
TEST_F(FlightPagesTest, PhaseTextsByStage) {
  struct Case {
    int stage;
    int airPhase;
    const char* text;
  };
  // The air phase matters only in the rows of stage 4, where 0 falls through to the general
  // "Enroute". Stage -3 lies outside the known stages and checks the fallback text.
  const Case cases[] = {
      {0, 0, "Login"},       {1, 0, "Pre-Load"},   {2, 0, "Loading"},         {3, 0, "Taxi for Departure"},
      {4, 1, "Climb"},       {4, 2, "Cruise"},     {4, 3, "Descent"},         {4, 0, "Enroute"},
      {5, 0, "Taxi to Gate"}, {6, 0, "At Ramp"},   {7, 0, "Unloading"},       {8, 0, "Parked"},
      {-3, 0, "Unknown!"},
  };
  vt::AirlineConfig.ROLE = 2;
  for (const Case& c : cases) {
    vt::FlightStage = c.stage;
    vt::AirPhase = c.airPhase;
    // Held at 0 because stage 5 has two texts: a standing or slow aircraft is taxiing, while at 90
    // knots, checked after the loop, the same stage reads "Rollout".
    vt::FlightSensors.groundSpeed = 0;
    EXPECT_STREQ(vt::PhaseText(), c.text) << c.stage << "/" << c.airPhase;
  }
  // ROLE changes only the word for the destination at stage 5 here: 2 gives "Taxi to Gate" and 1
  // gives "Taxi to Ramp". At 90 knots the rollout text wins, whatever the role's word would be.
  vt::AirlineConfig.ROLE = 1;
  vt::FlightStage = 5;
  EXPECT_STREQ(vt::PhaseText(), "Taxi to Ramp");
  vt::FlightSensors.groundSpeed = 90;
  EXPECT_STREQ(vt::PhaseText(), "Rollout");
}

// Drawing the Flight Menu before OUT takes OUT, once however often it is drawn.
TEST_F(FlightPagesTest, TheFlightMenuBeforeOutTakesOutOnce) {
  // Both stage counters start at 2 with OUT still empty from SetUp. The first draw fills the text
  // and moves both to 3; the second finds OUT taken and must leave the stages and the log alone.
  vt::FlightStage = vt::MonitorStage = 2;
  OnPage(vt::kPageFlightMenu, 2);
  Draw(vt::kPageFlightMenu);
  Draw(vt::kPageFlightMenu);
  EXPECT_NE(vt::FlightOutText[0], 0);
  EXPECT_EQ(vt::MonitorStage, 3);
  EXPECT_EQ(vt::FlightStage, 3);
  int outs = 0;
  // Searching backwards from position 0 can match only at the start of the line, so this is a
  // prefix test; the time that follows differs from run to run.
  for (const std::string& m : ts::LogMessages()) outs += m.rfind("OUT(23) at ", 0) == 0;
  EXPECT_EQ(outs, 1);
  // Taking OUT also fills the record from the current flight, so its number and destination must
  // be set before the menu is first drawn.
  EXPECT_EQ(vt::CurrentRecord.Rec.Logno, 181);
  EXPECT_STREQ(vt::CurrentRecord.Rec.DST, "KCOS");
}

// A ferry flight at the stand ends with END FLIGHT> and no unloading.
TEST_F(FlightPagesTest, AFerryFlightAtTheStandShowsEndFlight) {
  // Only a non-empty text is needed to show ON and IN as taken, so that drawing the arrival page
  // finds the flight at the stand; the texts need not be real times here.
  std::snprintf(vt::FlightOnText, sizeof vt::FlightOnText, "x");
  std::snprintf(vt::FlightInText, sizeof vt::FlightInText, "x");
  // A SpecialLoad of 8 makes this a ferry flight, which is what replaces PROCEED> by END FLIGHT>
  // on R6 (Lsk[11]).
  vt::CurrentFlight.SpecialLoad = 8;
  vt::AirlineConfig.ASSIGNGATES = 0;
  OnPage(vt::kPageArrivalPage, 6);
  Draw(vt::kPageArrivalPage);
  ASSERT_NE(Find("END FLIGHT>"), nullptr);
  EXPECT_EQ(Find("PROCEED>"), nullptr);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[11], 1);
  ASSERT_NE(Find("Ferry Flight Complete"), nullptr);
}

// Page 29 drawn twice takes ON and IN once: the record is written once.
TEST_F(FlightPagesTest, TheArrivalPageDrawnTwiceTakesOnAndInOnce) {
  vt::AirlineConfig.ASSIGNGATES = 0;
  std::snprintf(vt::FlightOutText, sizeof vt::FlightOutText, "03-JUN-24 16:30Z");
  std::snprintf(vt::FlightOffText, sizeof vt::FlightOffText, "03-JUN-24 16:38Z");
  // No monitor updates run in this test, so the height reached since OUT is set by hand along with
  // the OUT and OFF times.
  vt::StageTransition.maxAglSinceOut = 6000;
  vt::FlightStage = vt::MonitorStage = 4;
  OnPage(vt::kPageArrivalPage, 4);
  // The first draw finds ON and IN empty, takes both and writes the record. The second finds them
  // filled, so the stage line and the write line must each remain at one.
  Draw(vt::kPageArrivalPage);
  Draw(vt::kPageArrivalPage);
  EXPECT_EQ(Count("Stage+: A=5"), 1);
  EXPECT_EQ(Count("TAGI() Writelog(0)"), 1);
  EXPECT_NE(vt::FlightOnText[0], 0);
  EXPECT_NE(vt::FlightInText[0], 0);
}

// Page 30: the score of the record just written; none when it could not be written; passengers
// aboard with the exits closed: no PROCEED.
TEST_F(FlightPagesTest, TheCompletionPageScoresTheRecordJustWrittenOrSaysItWasNotLogged) {
  // The completion page finds its record through ClosedRecordIndex, so the logbook entry, LogCount
  // and the index have to agree: one record, at index 0.
  vt::Logbook[0] = vt::logrec{};
  vt::Logbook[0].Logno = 181;
  vt::Logbook[0].Status = 1;
  vt::LogCount = 1;
  vt::ClosedRecordIndex = 0;
  OnPage(vt::kPageFlightComplete, 7);
  Draw(vt::kPageFlightComplete);
  ASSERT_NE(Find("Flight 181 has been logged."), nullptr);
  char score[40];
  // The expected score is worked out by ScoreFlight for the same record, so a change to the
  // scoring rules does not break this test of the page.
  std::snprintf(score, sizeof score, "Flight Score: %d", vt::ScoreFlight(0));
  EXPECT_NE(Find(score), nullptr) << score;
  EXPECT_EQ(vt::PageKeyCodes.Lsk[11], 1);

  vt::ClosedRecordIndex = -1;  // the write failed
  Draw(vt::kPageFlightComplete);
  ASSERT_NE(Find("Flight 181 was NOT logged."), nullptr);
  // With index -1 there is no record to score, and the score's row stays empty rather than showing
  // a number left from the draw before.
  EXPECT_EQ(Entry(4, vt::kAlignCentre), nullptr);

  // The index is made valid again so that the five passengers are the one reason left for
  // withholding PROCEED>.
  vt::ClosedRecordIndex = 0;
  vt::LoadingState.BoardedPassengers = 5;
  Draw(vt::kPageFlightComplete);
  ASSERT_NE(Find("Passengers Onboard: 5"), nullptr);
  EXPECT_EQ(Find("PROCEED>"), nullptr);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[11], 0);
}

// PROCEED leads to the congratulations, or to the preflight menu after a cancelled last record.
TEST_F(FlightPagesTest, TheCompletionPageLeadsTo49OrTo10AfterACancelledRecord) {
  struct Case {
    const char* code;
    int page;
  };
  const Case cases[] = {{"--", vt::kPageCongratulations}, {"CR", 10}, {"XX", 10}};
  for (const Case& c : cases) {
    vt::Logbook[0] = vt::logrec{};
    vt::Logbook[0].Logno = 181;
    vt::Logbook[0].Status = 1;
    std::snprintf(vt::Logbook[0].Code, sizeof vt::Logbook[0].Code, "%s", c.code);
    vt::LogCount = 1;
    vt::ClosedRecordIndex = 0;
    // Set for each case because PROCEED> sends both stages back to 0; without this the later cases
    // would start from a flight already closed.
    vt::FlightStage = vt::MonitorStage = 7;
    OnPage(vt::kPageFlightComplete, 7);
    Draw(vt::kPageFlightComplete);
    vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[11]);
    EXPECT_EQ(vt::CurrentPage, c.page) << c.code;
    EXPECT_EQ(vt::FlightStage, 0) << c.code;
    EXPECT_EQ(vt::MonitorStage, 0) << c.code;
  }
}

// ---- page 23 -----------------------------------------------------------------------------------

// Row 7 of the Flight Menu: the first of the cabin service, a pending reply, the holdover and the
// V-speeds that applies.
TEST_F(FlightPagesTest, TheFlightMenusStatusLineIsTheFirstThatApplies) {
  struct Case {
    const char* what;
    void (*set)();
    const char* text;  // nullptr: the cabin service's own text
    int colour;
  };
  // The cases that set two conditions at once prove the order. A reply or a holdover set together
  // with V1 must hide the speeds, and a running service must hide the reply. Every set function
  // starts from the defaults the loop writes: stage 4, air phase 2, in the air, OUT taken.
  const Case cases[] = {
      {"service running",
       [] {
         vt::CabinServiceState.Started = 1;
         vt::CabinServiceState.Status = vt::kServiceRunning;
         vt::CabinServiceState.Aboard = 90;
       },
       nullptr, vt::kColourGreen},
      {"service suspended",
       [] {
         vt::CabinServiceState.Started = 1;
         vt::CabinServiceState.Status = vt::kServiceRunning;
         vt::CabinServiceState.Aboard = 90;
         vt::FailurePlan.ServiceSuspended = 1;
       },
       nullptr, vt::kColourYellow},
      {"service and a reply: the service",
       [] {
         vt::CabinServiceState.Started = 1;
         vt::CabinServiceState.Status = vt::kServiceRunning;
         vt::CabinServiceState.Aboard = 90;
         vt::PendingReply.Pending = 1;
       },
       nullptr, vt::kColourGreen},
      {"a reply pending", [] { vt::PendingReply.Pending = 1; }, "(Reply Pending)", vt::kColourWhite},
      {"a reply and the V-speeds: the reply",
       [] {
         vt::PendingReply.Pending = 1;
         vt::FlightStage = 3;
         vt::AircraftSignals.V1 = 140;
       },
       "(Reply Pending)", vt::kColourWhite},
      {"the holdover",
       [] {
         int y = 0, d = 0, h = 0, m = 0;
         vt::GetZuluTime(&y, &d, &h, &m);
         vt::FlightStage = 3;
         vt::DeicingHoldoverTime = 30;
         // The start is kept in minutes of the Zulu day, so 16:30 becomes 16 * 60 + 30 = 990.
         // Starting at the current minute leaves the 30-minute holdover still running when the
         // page is drawn.
         vt::Deicing.holdoverStart = h * 60 + m;
         vt::AircraftSignals.V1 = 140;
       },
       "HOT", vt::kColourWhite},
      {"before take-off", [] {
         vt::FlightStage = 3;
         vt::AircraftSignals.V1 = 140;
         vt::AircraftSignals.VR = 145;
         vt::AircraftSignals.V2 = 152;
         simvars::Table()["(A:FLAPS HANDLE PERCENT,number)"] = 5;
       },
       "Flaps 5 V1=140 VR=145 V2=152", vt::kColourWhite},
      {"in descent", [] {
         vt::FlightStage = 4;
         vt::AirPhase = 3;
         vt::AircraftSignals.VREF = 138;
         simvars::Table()["(A:FLAPS HANDLE PERCENT,number)"] = 30;
       },
       "Flaps 30 VRef=138", vt::kColourWhite},
  };
  for (const Case& c : cases) {
    // A fresh table has to be installed before c.set() runs, since two of the cases write the flap
    // setting into it. It also drops the flaps of the previous case.
    simvars::Install({});
    vt::CabinServiceState = vt::CabinServiceStateRec{};
    vt::FailurePlan = vt::FailurePlanRec{};
    vt::PendingReply = vt::PendingReplyRec{};
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::DeicingHoldoverTime = 0;
    vt::FlightStage = 4;
    vt::AirPhase = 2;
    vt::OnGround = 0;
    std::snprintf(vt::FlightOutText, sizeof vt::FlightOutText, "03-JUN-24 16:30Z");
    c.set();
    // The monitor's stage is read after c.set(), so it agrees with the flight's stage in the cases
    // that move it to 3.
    OnPage(vt::kPageFlightMenu, vt::FlightStage);
    Draw(vt::kPageFlightMenu);
    const vt::ScreenText* row = Entry(7, vt::kAlignCentre);
    ASSERT_NE(row, nullptr) << c.what;
    if (c.text) {
      // Only the beginning is compared, because the holdover line goes on after "HOT" with text
      // that depends on the clock.
      EXPECT_EQ(std::string(row->Text).rfind(c.text, 0), 0u) << c.what << ": " << row->Text;
    } else {
      char text[vt::kCabinServiceTextSize] = "";
      // The service's own text function supplies the expected row. Its second argument follows the
      // case: 1 while the service runs (green), 2 while it is suspended (yellow).
      vt::CabinServiceText(text, c.colour == vt::kColourGreen ? 1 : 2);
      EXPECT_STREQ(row->Text, text) << c.what;
    }
    EXPECT_EQ(row->Colour, c.colour) << c.what;
  }
  // A helicopter shows no take-off speeds.
  vt::PendingReply = vt::PendingReplyRec{};
  vt::FlightStage = 3;
  vt::AircraftSignals.V1 = 140;
  vt::AircraftConfig.ROTOR = 1;
  OnPage(vt::kPageFlightMenu, 3);
  Draw(vt::kPageFlightMenu);
  const vt::ScreenText* row = Entry(7, vt::kAlignCentre);
  // The row may be missing or may hold something else; only the speeds line is ruled out. The null
  // test comes first so that strncmp is not given a missing row.
  EXPECT_TRUE(row == nullptr || std::strncmp(row->Text, "Flaps", 5) != 0);
}

// After landing: the way to the assigned or the nearest gate while farther than twice its radius
// and nearer than 4 km; the stop prompts by undercarriage and engine type; a refuel stop's parking.
TEST_F(FlightPagesTest, AfterLandingTheGateThePromptsAndTheParkingKey) {
  vt::AirlineConfig.ASSIGNGATES = 1;
  std::snprintf(vt::ParkingSpotTable.Icao, sizeof vt::ParkingSpotTable.Icao, "KCOS");
  vt::ParkingSpotTable.Last = 0;
  vt::ParkingSpotTable.Entry[0] = vt::ParkingSpotRec{};
  vt::ParkingSpotTable.Entry[0].NameCode = 10;  // GATE
  vt::ParkingSpotTable.Entry[0].Number = 5;
  vt::ParkingSpotTable.Entry[0].Radius = 30;
  vt::ParkingSpotTable.Entry[0].Kind = vt::kSpotMediumGate;
  char gate[32] = "";
  // The expected gate name comes from the same table entry through ParkingSpotName, so the test
  // does not depend on how a name is spelled out.
  vt::ParkingSpotName(0, gate, sizeof gate, 0);
  const double lat = 38.80, lon = -104.70;
  struct Case {
    const char* what;
    double metresNorth;
    int assigned;
    bool distanceShown;
    const char* word;
  };
  // With a radius of 30 the inner limit is 60 m, so 50 m shows the gate without a distance. The
  // 3900 and 4100 m rows sit on either side of the outer limit of 4000 m.
  const Case cases[] = {
      {"nearest at 3900 m", 3900, -1, true, "Nearest:"},
      {"nearest at 4100 m", 4100, -1, false, "Nearest:"},
      {"nearest inside twice the radius", 50, -1, false, "Nearest:"},
      {"assigned at 1000 m", 1000, 0, true, "Assigned"},
  };
  for (const Case& c : cases) {
    simvars::Install({});
    vt::FlightSensors.latitude = lat;
    vt::FlightSensors.longitude = lon;
    // One minute of latitude is one nautical mile, 1852 m, so 1000 m is 0.54 minutes or 0.009
    // degrees. The longitude stays the same, which puts the gate due north.
    vt::ParkingSpotTable.Entry[0].Lat = lat + c.metresNorth / 1852.0 / 60.0;
    vt::ParkingSpotTable.Entry[0].Lon = lon;
    // -1 means no gate is assigned and the page falls back to the nearest one; 0 is the index of
    // the table's only filled entry.
    vt::CurrentFlight.GateIndex = c.assigned;
    vt::FlightStage = 5;
    vt::FlightSensors.groundSpeed = 10;
    OnPage(vt::kPageFlightMenu, 5);
    Draw(vt::kPageFlightMenu);
    const vt::ScreenText* row = Entry(7, vt::kAlignCentre);
    ASSERT_NE(row, nullptr) << c.what;
    const std::string text = row->Text;
    EXPECT_EQ(text.rfind(std::string(c.word) + " " + gate, 0), 0u) << c.what << ": " << text;
    const size_t open = text.find(" (");
    EXPECT_EQ(open != std::string::npos, c.distanceShown) << c.what << ": " << text;
    if (open != std::string::npos) {
      int bearing = -1, metres = -1;
      ASSERT_EQ(std::sscanf(text.c_str() + open, " (%d/%dM)", &bearing, &metres), 2) << text;
      // Due north may come out as 0 or, by a rounding error just west of it, as 359. The 10 m
      // margin allows for the difference between this simple conversion and the page's own
      // distance.
      EXPECT_TRUE(bearing == 0 || bearing == 359) << text;
      EXPECT_NEAR(metres, c.metresNorth, 10) << text;
    }
  }

  // Stopped at the stand: the brake first (not for floats, amphibians or helicopters), then the
  // engines of jets and turboprops.
  struct Stop {
    const char* what;
    int undercarriage, rotor, brake;
    const char* engine;
    const char* prompt;
  };
  const Stop stops[] = {
      {"wheels, brake off", 0, 0, 0, "Jet", "Set Parking Brake"},
      {"floats, brake off", 2, 0, 0, "Jet", "Shut Down All Engines"},
      {"amphibian, brake off", 1, 0, 0, "Piston", nullptr},
      {"helicopter, brake off", 0, 1, 0, "HeliTurbine", nullptr},
      {"jet, brake set", 0, 0, 1, "Jet", "Shut Down All Engines"},
      {"turboprop, brake set", 0, 0, 1, "Turboprop", "Shut Down All Engines"},
      {"piston, brake set", 0, 0, 1, "Piston", nullptr},
  };
  for (const Stop& c : stops) {
    simvars::Install({{"(A:BRAKE PARKING POSITION,bool)", static_cast<double>(c.brake)}});
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::AircraftConfig.UndercarriageCode = c.undercarriage;
    vt::AircraftConfig.ROTOR = c.rotor;
    std::snprintf(vt::AircraftConfig.ENGINETYPE, sizeof vt::AircraftConfig.ENGINETYPE, "%s", c.engine);
    // One running engine gives the shutdown prompt its reason. The piston with the brake set and
    // the helicopter have it running too, and still get no prompt.
    vt::EngineRunningTable[1] = 1;
    vt::FlightSensors.groundSpeed = 0;
    vt::FlightStage = 5;
    OnPage(vt::kPageFlightMenu, 5);
    Draw(vt::kPageFlightMenu);
    const vt::ScreenText* row = Entry(8, vt::kAlignCentre);
    if (c.prompt) {
      ASSERT_NE(row, nullptr) << c.what;
      EXPECT_STREQ(row->Text, c.prompt) << c.what;
      EXPECT_EQ(Find("<REVISE BLOCK"), nullptr) << c.what;  // the prompt holds row 8
    } else {
      // The message is built only when the check fails, that is when a row exists, so row->Text is
      // not read through a null pointer.
      EXPECT_EQ(row, nullptr) << c.what << ": " << row->Text;
    }
  }

  // <PARKING leads to page 61, dead and grey while a refuelling stop is planned.
  vt::AircraftConfig = vt::AircraftConfigRec{};
  // Moving again at 10 knots, the aircraft is no longer stopped at the stand. The stage and page
  // are still those of the last case in the loop.
  vt::FlightSensors.groundSpeed = 10;
  Draw(vt::kPageFlightMenu);
  ASSERT_NE(Find("<PARKING"), nullptr);
  EXPECT_EQ(Find("<PARKING")->Colour, vt::kColourGreen);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[4], 2);
  vt::EmergencyState.RefuelStopMark = 1;
  Draw(vt::kPageFlightMenu);
  EXPECT_EQ(Find("<PARKING")->Colour, vt::kColourGrey);
  EXPECT_EQ(vt::PageKeyCodes.Lsk[4], 0);
  EXPECT_STREQ(vt::PhaseText(), "Taxi to Fuel");
  vt::EmergencyState.RefuelStopMark = 0;
  // The last draw bound L5 to 0 and the page is not drawn again after the mark is cleared, so the
  // key's code is sent directly. At this stage code 2 opens the parking page; in flight the same
  // code opens the diversion page.
  vt::ProcessAcarsKey(2);
  EXPECT_EQ(vt::CurrentPage, 61);
}

// Code 9 asks for the destination's weather only when the METAR held of it is stale, then opens
// the cancellation page returning to 23; code 2 clears the typed divert airport.
TEST_F(FlightPagesTest, TheCancelAndDivertKeysAskForStaleWeatherOnly) {
  const char* const kMetar = "KCOS 031630Z 18010KT 10SM CLR 20/05 A3001";
  struct Case {
    int ageMinutes;
    bool asked;
  };
  for (const Case c : {Case{0, false}, Case{30, true}}) {
    std::snprintf(vt::MetarText, vt::kMetarTextSize, "%s", kMetar);
    vt::StampFauxMetarTime();
    // The stamp is moved back by the wanted age, with a step over midnight. A stamp of 00:10 less
    // 30 minutes gives -20, which becomes 1420, or 23:40 on the day before.
    int minute = vt::WeatherStamp.hour * 60 + vt::WeatherStamp.minute - c.ageMinutes;
    if (minute < 0) {
      minute += 1440;
      vt::WeatherStamp.day -= 1;
    }
    vt::WeatherStamp.hour = minute / 60;
    vt::WeatherStamp.minute = minute % 60;
    MenuAt(60, 20);
    vt::ProcessAcarsKey(9);
    EXPECT_EQ(vt::CurrentPage, 28) << c.ageMinutes;
    // A request shows itself by replacing the held text, so an unchanged METAR means the page was
    // opened without asking.
    EXPECT_EQ(std::strcmp(vt::MetarText, kMetar) != 0, c.asked) << c.ageMinutes;
  }
  std::snprintf(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KPUB");
  std::snprintf(vt::EmergencyState.TypedAirport, sizeof vt::EmergencyState.TypedAirport, "KDEN");
  MenuAt(60, 20);
  vt::ProcessAcarsKey(2);
  EXPECT_EQ(vt::CurrentPage, 25);
  EXPECT_EQ(vt::EmergencyState.TypedAirport[0], 0);
}

// The phase texts of a helicopter setting down, a go-around and the rollout's rate line in its
// colours; the captain away in cyan on row 11.
TEST_F(FlightPagesTest, SetdownGoAroundRolloutAndCaptainAway) {
  vt::AircraftConfig.ROTOR = 1;
  vt::FlightStage = 4;
  vt::AirPhase = 3;
  vt::OnGround = 0;
  vt::FlightSensors.agl = 300;
  vt::FlightSensors.groundSpeed = 35;
  MenuAt(60, 20);
  // Drawing a page can itself move the flight on, and MenuAt has just drawn one, so the stage,
  // phase and ground state are set again before the draw whose rows are checked.
  vt::FlightStage = 4;
  vt::AirPhase = 3;
  vt::OnGround = 0;
  Draw(vt::kPageFlightMenu);
  EXPECT_NE(Find("Setdown"), nullptr);
  EXPECT_NE(Find("GS: 35.000000  AGL: 300"), nullptr);
  // At 300 ft the descending helicopter is setting down; at 600 ft, with nothing else changed, it
  // is still in descent.
  vt::FlightSensors.agl = 600;
  EXPECT_STREQ(vt::PhaseText(), "Descent");
  vt::AircraftConfig.ROTOR = 0;
  vt::StageTransition.goArounds = 1;
  vt::AirPhase = 0;
  // With a go-around counted and air phase 0, ALP decides the text: 4 gives "Go Around" and 1
  // gives "Missed Approach".
  vt::ALP = 4;
  EXPECT_STREQ(vt::PhaseText(), "Go Around");
  vt::ALP = 1;
  EXPECT_STREQ(vt::PhaseText(), "Missed Approach");
  vt::StageTransition.goArounds = 0;

  // The rollout: the runway with the rate, yellow above the nice rate, red above the hard rate.
  vt::OptionSettings.NiceLandingMaxRate = 200;
  // The hard limit is read from the table so that the red case follows it: hard + 1 is the first
  // rate above it. The yellow case at 250 needs this limit to be at least 250.
  const int hard = vt::GLimitTable[0].LandingFpm[2];
  struct Rate {
    int fpm;
    int runway;
    const char* text;
    int colour;
  };
  char hardText[32];
  std::snprintf(hardText, sizeof hardText, "VSpeed:%d", -(hard + 1));
  const Rate rates[] = {{150, 0, "VSpeed:-150", vt::kColourGreen},
                        {250, 0, "VSpeed:-250", vt::kColourYellow},
                        {hard + 1, 0, hardText, vt::kColourRed}};
  for (const Rate& r : rates) {
    // The cases hold rates as positive numbers, while a descent is stored and shown as negative:
    // 150 becomes "VSpeed:-150".
    vt::Touchdown.VerticalSpeed = -r.fpm;
    vt::FlightStage = 5;
    vt::OnGround = 1;
    vt::FlightSensors.groundSpeed = 90;
    OnPage(vt::kPageFlightMenu, 5);
    Draw(vt::kPageFlightMenu);
    const vt::ScreenText* row = Entry(7, vt::kAlignCentre);
    ASSERT_NE(row, nullptr) << r.fpm;
    EXPECT_STREQ(row->Text, r.text);
    EXPECT_EQ(row->Colour, r.colour) << r.fpm;
  }
  vt::IdentifiedRunway.Id = 171;  // 17L
  char runway[16] = "";
  vt::RunwayOrientationText(171, runway, sizeof runway);
  Draw(vt::kPageFlightMenu);
  // Once a runway is identified its name leads the row and the label shortens to "VS:". The rate
  // is still the one from the last case of the loop, so the red case must stay last.
  EXPECT_EQ(std::string(Entry(7, vt::kAlignCentre)->Text), std::string(runway) + ", VS:" + std::to_string(-(hard + 1)));

  // The captain away: cyan on the Flight Menu's row 11.
  vt::UnattendedState.IbbArmed = 1;
  vt::UnattendedState.IbbStartMinute = 10;
  vt::UnattendedState.IbbGroundSpeed = 0;
  // 14 minutes since OUT less the start at minute 10 gives the 4 minutes shown.
  vt::MinutesSinceOut = 14;
  Draw(vt::kPageFlightMenu);
  const vt::ScreenText* away = Find("Captain Away: 4 m (0 kt)");
  ASSERT_NE(away, nullptr);
  EXPECT_EQ(away->Row, 11);
  EXPECT_EQ(away->Colour, vt::kColourCyan);
}

// The gear-up landing at the ON stage: the flight ends as a crash with its record, the inspection
// and page 74; not without the day's draws, with crash detection off, for floats, nor with the
// gear down.
TEST_F(FlightPagesTest, AGearUpLandingEndsTheFlightOnce) {
  struct Case {
    const char* what;
    int drawMade, disableCrash, undercarriage;
    double gear;
    bool crash;
  };
  // Each row after the first changes one value of the gear-up case, so a failure points at one
  // condition. Amphibians (1) count as a gear-up landing like wheels (0); pure floats (2) do not.
  const Case cases[] = {
      {"gear up", 1, 0, 0, 0.0, true},     {"gear down", 1, 0, 0, 1.0, false},
      {"no draw yet", 0, 0, 0, 0.0, false}, {"crash detection off", 1, 1, 0, 0.0, false},
      {"floats", 1, 0, 2, 0.0, false},      {"amphibian", 1, 0, 1, 0.0, true},
  };
  for (const Case& c : cases) {
    // The log still holds the lines of earlier cases, so the checks below use the increase over
    // these counts.
    const int written = Count("Writelog(0) Location 17"), reset = Count("ACARS reset - 3"),
              inspected = Count("Inspection requested: level 5 phase 1");
    vt::ResetLogbookOpsState();
    vt::ResetFlightEventState();
    vt::ResetFailureState();
    vt::OptionSettings.ENFORCE_INSPECTIONS = 1;
    // OUT, OFF and ON are taken while IN is empty and no record is written, which is the state
    // just after touchdown. A crash must then fill IN and write the record itself.
    vt::StageTransition.recordWritten = 0;
    vt::FlightInText[0] = 0;
    std::snprintf(vt::FlightOutText, sizeof vt::FlightOutText, "03-JUN-24 16:30Z");
    std::snprintf(vt::FlightOffText, sizeof vt::FlightOffText, "03-JUN-24 16:38Z");
    std::snprintf(vt::FlightOnText, sizeof vt::FlightOnText, "03-JUN-24 17:10Z");
    simvars::Install({});
    // The gear position goes into the table that Install has just replaced, so it has to come
    // after it. 0.0 is up and 1.0 is down.
    simvars::Gear(true, c.gear);
    vt::AircraftConfig.RETRACTGEAR = 1;
    vt::AircraftConfig.UndercarriageCode = c.undercarriage;
    vt::SimAircraft.Retractable = 1;
    vt::MonitorPosition.OnGround = 1;
    vt::FailureDrawMade = c.drawMade;
    vt::OptionSettings.DISABLE_CRASH = c.disableCrash;
    vt::FlightStage = 5;
    OnPage(vt::kPageFlightMenu, 5);
    Draw(vt::kPageFlightMenu);
    // Draws whichever page the first draw led to: page 74 after a crash, otherwise the Flight Menu
    // again. Either way the second draw must add no further record, reset or inspection.
    Draw(vt::CurrentPage);
    EXPECT_EQ(vt::CurrentPage, c.crash ? 74 : vt::kPageFlightMenu) << c.what;
    EXPECT_EQ(Count("Writelog(0) Location 17") - written, c.crash ? 1 : 0) << c.what;
    EXPECT_EQ(Count("ACARS reset - 3") - reset, c.crash ? 1 : 0) << c.what;
    EXPECT_EQ(Count("Inspection requested: level 5 phase 1") - inspected, c.crash ? 1 : 0) << c.what;
    if (c.crash) {
      EXPECT_STREQ(vt::CurrentRecord.Rec.Code, "XX") << c.what;
      EXPECT_EQ(vt::CurrentRecord.Rec.LogDamage, 999) << c.what;
      EXPECT_NE(vt::FlightInText[0], 0) << c.what;
      // Back on the Flight Menu the flight is not taken again.
      Draw(vt::kPageFlightMenu);
      EXPECT_EQ(Count("Writelog(0) Location 17") - written, 1) << c.what;
    }
  }
  // The options are put back by hand so that tests run later in the same process do not start with
  // crash detection off or inspections enforced.
  vt::OptionSettings.DISABLE_CRASH = 0;
  vt::OptionSettings.ENFORCE_INSPECTIONS = 0;
  vt::SimAircraft = vt::SimAircraftRec{};
}

// ---- page 26 -----------------------------------------------------------------------------------

// Row 6: the payload with the altimeter rule off, else the transition altitude (climb) or level
// (descent): red above it off standard, yellow within 2000 ft, none once the approach is cleared.
TEST_F(FlightPagesTest, TheProgressPagesTransitionRowGrossAndTurbulence) {
  vt::AirportTable.Count = 2;
  std::snprintf(vt::AirportTable.Icao[0], vt::kIcaoSize, "KDEN");
  std::snprintf(vt::AirportTable.Icao[1], vt::kIcaoSize, "KCOS");
  // Both airports get the same altitude, so the expected 18000 ft, or FL180 in descent, holds
  // whichever of them the page reads.
  vt::AirportTable.Ta[0] = 18000;
  vt::AirportTable.Ta[1] = 18000;
  struct Case {
    const char* what;
    int airPhase, altitude;
    double kohlsmanHg;
    int cleared;
    const char* text;
    int colour;
  };
  const double standard = 29.92, local = 30.12;
  // Against 18000 ft, 12000 is 6000 away and green, while 16500 is 1500 away and yellow. 21000 at
  // 30.12 is red, but 24000 at 29.92 is green. In descent 19000 is 1000 above the level and yellow
  // even at standard; clearing the approach turns it green although the setting is local.
  const Case cases[] = {
      {"climb, below", 1, 12000, local, 0, "TA    :  18000FT", vt::kColourGreen},
      {"climb, within 2000", 1, 16500, local, 0, "TA    :  18000FT", vt::kColourYellow},
      {"climb, above off standard", 1, 21000, local, 0, "TA    :  18000FT", vt::kColourRed},
      {"cruise, above at standard", 2, 24000, standard, 0, "TA    :  18000FT", vt::kColourGreen},
      {"descent, level", 3, 19000, standard, 0, "TL    :    FL180", vt::kColourYellow},
      {"descent, cleared", 3, 19000, local, 1, "TL    :    FL180", vt::kColourGreen},
  };
  for (const Case& c : cases) {
    simvars::Install({{"(A:KOHLSMAN SETTING HG,inHG)", c.kohlsmanHg}});
    vt::FlightStage = 4;
    vt::OnGround = 0;
    vt::AirPhase = c.airPhase;
    vt::FlightSensors.indicatedAltitude = c.altitude;
    vt::ApproachCleared = c.cleared;
    OnPage(vt::kPageProgress, 4);
    Draw(vt::kPageProgress);
    const vt::ScreenText* row = Entry(6, vt::kAlignLeft);
    ASSERT_NE(row, nullptr) << c.what;
    EXPECT_STREQ(row->Text, c.text) << c.what;
    EXPECT_EQ(row->Colour, c.colour) << c.what;
  }
  vt::ApproachCleared = 0;
  vt::OptionSettings.DISABLE_STD = 1;
  vt::CurrentFlight.Payload = 32500;
  Draw(vt::kPageProgress);
  EXPECT_EQ(std::string(Entry(6, vt::kAlignLeft)->Text).rfind("Payld : ", 0), 0u);
  vt::OptionSettings.DISABLE_STD = 0;

  // Gross: white above the maximum landing weight.
  vt::AircraftConfig.MAXLANDINGWEIGHT = 140000;
  for (double weight : {139000.0, 141000.0}) {
    simvars::Install({{"(A:TOTAL WEIGHT,pounds)", weight}});
    Draw(vt::kPageProgress);
    const vt::ScreenText* gross = Entry(6, vt::kAlignRight);
    ASSERT_NE(gross, nullptr);
    EXPECT_EQ(std::string(gross->Text).rfind("Gross : ", 0), 0u) << gross->Text;
    EXPECT_EQ(gross->Colour, weight > 140000 ? vt::kColourWhite : vt::kColourGreen) << weight;
  }

  // Turbulence by level, HEAVY and SEVERE in yellow; on the ground N/A.
  const char* const kTexts[] = {"None", "Light", "Moderate", "HEAVY", "SEVERE"};
  // The level is also the index into kTexts, so 3 and 4 are the two names in capitals and the two
  // in yellow.
  for (int level = 0; level <= 4; ++level) {
    vt::EffectsState.TurbulenceLevel = level;
    Draw(vt::kPageProgress);
    const vt::ScreenText* turb = Entry(8, vt::kAlignLeft);
    ASSERT_NE(turb, nullptr);
    EXPECT_EQ(std::string(turb->Text), std::string("Turb  : ") + kTexts[level]);
    EXPECT_EQ(turb->Colour, level >= 3 ? vt::kColourYellow : vt::kColourGreen) << level;
  }
  // The level is still 4 from the loop, so "N/A" shows that being on the ground outranks the level
  // held.
  vt::OnGround = 1;
  Draw(vt::kPageProgress);
  EXPECT_STREQ(Entry(8, vt::kAlignLeft)->Text, "Turb  : N/A");
}

}  // namespace
