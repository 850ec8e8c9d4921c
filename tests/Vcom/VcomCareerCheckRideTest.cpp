// The VCOM's career pages (5 Statistics, 49 Congratulations) and its check-ride and test pages
// (47 Failure Trigger Tests, 50 Check Required / Practice Mode, 51 Check Status / Practice Status).
#include <cstring>
#include <string>
#include <vector>

#include "Device/CommandProcessor.h"
#include "Device/InFlightPages.h"
#include "Device/StatisticsPages.h"
#include "Foundation/DateTime.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/CheckRide.h"
#include "Record/FailureTable.h"
#include "Monitor/Failures.h"
#include "Monitor/MonitorState.h"
#include "Monitor/SimActions.h"
#include "Monitor/Touchdown.h"
#include "Selection/OpenFlights.h"
#include "tests/Vcom/VcomFixture.h"

using vcomtest::Cell;

namespace {

std::vector<uint32_t> KeyEvents;
int32_t TriggerKeyEvent(uint32_t id, uint32_t) {
  KeyEvents.push_back(id);
  return 1;
}

class VcomCareerCheckRide : public VcomTest {
 protected:
  void SetUp() override {
    VcomTest::SetUp();
    vt::ResetCheckRideState();
    vt::CheckrideState = vt::CheckrideStateRec{};
    vt::LegChangeInputs = vt::LegChangeInputsRec{};
    vt::ResetSimActionsState();
    vt::scpy(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "RDG");
    vt::scpy(vt::AircraftConfig.TYPE, sizeof vt::AircraftConfig.TYPE, "B738");
    vt::AirlineConfig.CHECKRIDE = 1;
    KeyEvents.clear();
    panels_.triggerKeyEvent = TriggerKeyEvent;
  }
  void TearDown() override {
    vt::ResetCheckRideState();
    vt::CheckrideState = vt::CheckrideStateRec{};
    vt::LegChangeInputs = vt::LegChangeInputsRec{};
    vt::ResetSimActionsState();
    vt::ResetStatisticsPagesState();
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::AirlineConfig.CHECKRIDE = 0;
    vt::ProfileSettings.Altitude = 1;
    vt::MinutesSinceOut = 0;
    vt::FlightSensors.onGround = 1;
    vt::FailurePlan.ForcedCode = 0;
    VcomTest::TearDown();
  }
  static void Press(int key) { vt::ProcessAcarsKey(key); }
  static int Count(const std::string& line) {
    int n = 0;
    for (const std::string& m : ts::LogMessages()) n += m == line;
    return n;
  }
  // A ride started from Check Required (or Practice Mode) as the pilot starts it.
  void StartRide() {
    vt::ResetLogbookOpsState();
    vt::StageTransition.recordWritten = 0;
    vt::FlightInText[0] = 0;
    vt::FlightSensors.onGround = 1;
    Draw(50);
    Press(1);
    ASSERT_EQ(vt::MonitorStage, -2);
    ASSERT_EQ(vt::CurrentPage, 51);
  }
};

// Statistics of the last landing and the flight's fuel; a turbulence level outside 0..4 is N/A.
TEST_F(VcomCareerCheckRide, StatisticsRows) {
  vt::LandingStatsRec& s = vt::LandingStats;
  s.GroundSpeed = 112;
  s.VerticalSpeed = -240;
  s.MinG = 9500;
  s.MaxG = 14500;
  s.MaxTurbulence = 7;
  s.InitialFuel = 5000;
  s.FuelAboard = 3800;
  s.FlightMinutes = 40;
  s.FaultCode = 201;
  vt::PageLive = 1;
  Draw(vt::kPageStatistics);
  ExpectCells({{0, 16, vt::kColourWhite, "Statistics"},
               {2, 5, vt::kColourGreen, "Ground Speed : 112KT"},
               {3, 5, vt::kColourGreen, "Landing Speed: 240 FPM"},
               {4, 5, vt::kColourGreen, "Minimum Gs   : 0.95"},
               {5, 5, vt::kColourGreen, "Maximum Gs   : 1.45"},
               {6, 5, vt::kColourGreen, "Maximum Turb : N/A"},
               {7, 5, vt::kColourGreen, "Fuel Burn    : 1200LB"},
               {8, 5, vt::kColourGreen, "Fuel Burn PPH: 1800LB"},
               {9, 5, vt::kColourGreen, "Fault Code   : 201"},
               {11, 15, vt::kColourBlue, "F9=Return"}});
  EXPECT_EQ(Keys(), "F9 RST");
  EXPECT_EQ(vt::PageLive, 0);
  // The named levels; a flight of no minutes burns its fuel in one.
  const char* levels[] = {"None", "Light", "Moderate", "Heavy", "Severe"};
  for (int level = 0; level <= 4; ++level) {
    s.MaxTurbulence = level;
    Draw(vt::kPageStatistics);
    EXPECT_EQ(std::string(At(6, 5)->Text), std::string("Maximum Turb : ") + levels[level]);
  }
  s.FlightMinutes = 0;
  Draw(vt::kPageStatistics);
  ExpectCells({{8, 5, vt::kColourGreen, "Fuel Burn PPH: 72000LB"}});
  vt::ReturnPages.Stat = 30;
  Press(9);
  EXPECT_EQ(vt::CurrentPage, 30);
}

// Congratulations: the level reached, its pay, and what the next level asks (flights, hours and
// average score of the level table's row of the present level).
TEST_F(VcomCareerCheckRide, CongratulationsNamesTheNextLevel) {
  vt::LogCount = 0;
  Draw(49);
  EXPECT_EQ(Row(0), "");  // no header
  ExpectCells({{1, 12, vt::kColourWhite, "Congratulations!"},
               {3, 7, vt::kColourGreen, "You Have Achieved Level 0!"},
               {4, 11, vt::kColourGreen, "<<< Qualifier >>>"},
               {5, 6, vt::kColourGreen, "Pay rate will be $20.00/hour"},
               {7, 2, vt::kColourGreen, "Advancement to level 1 will require"},
               {8, 4, vt::kColourGreen, "3 flights, 10 more hours, and an"},
               {9, 2, vt::kColourGreen, "average score of 75 for this level."},
               {11, 15, vt::kColourBlue, "F1=Proceed"}});
  EXPECT_EQ(Keys(), "F1");
  EXPECT_EQ(vt::PageLive, 0);
  Press(1);
  EXPECT_EQ(vt::CurrentPage, 10);
  vt::LogCount = -1;
}

// Failure Trigger Tests: F1/F2 walk the failure table, F3 sends the selected failure now, F4 makes
// it the flight's failure.
TEST_F(VcomCareerCheckRide, FailureTriggerTestsSelectSendAndForce) {
  const int first = vt::FailureTable[0].StoredCode / 10;
  const int second = vt::FailureTable[1].StoredCode / 10;
  vt::PageLive = 1;
  Draw(47);
  EXPECT_EQ(Row(0), "");
  ExpectCells({{1, 9, vt::kColourWhite, "Failure Trigger Tests"},
               {6, 16, vt::kColourBlue, "Pending"},
               {11, 0, vt::kColourBlue, "F1=DEC F2=INC F3=NOW F4=FAULT F9=Return"}});
  EXPECT_EQ(Row(4), "Fault Code: " + std::to_string(first));
  EXPECT_EQ(At(4, (40 - static_cast<int>(Row(4).size())) / 2)->Colour, vt::kColourWhite);
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F9");
  EXPECT_EQ(vt::PageLive, 1);  // left as it was
  Press(1);  // at the first row already
  EXPECT_EQ(vt::VcomFailureTestRow, 0);
  Press(2);
  EXPECT_EQ(vt::VcomFailureTestRow, 1);
  EXPECT_EQ(Row(4), "Fault Code: " + std::to_string(second));
  Press(4);
  EXPECT_EQ(vt::FailurePlan.ForcedCode, second);
  EXPECT_EQ(vt::CurrentPage, 47);
  Press(3);
  ASSERT_NE(vt::LastSimAction.Code, 0);
  const std::string sent = Row(6);
  EXPECT_EQ(sent, "Sent! Code=" + std::to_string(vt::LastSimAction.Code) + "," +
                      std::to_string(vt::LastSimAction.Number) + "," + std::to_string(vt::LastSimAction.EngineByte));
  EXPECT_EQ(At(6, (40 - static_cast<int>(sent.size())) / 2)->Colour, vt::kColourRed);
  EXPECT_EQ(vt::CurrentPage, 47);
  Press(9);
  EXPECT_EQ(vt::CurrentPage, 23);
}

// Check Required: the airline's own check, waived only where CHECKRIDE allows it; after an
// accident the check flight is required; a pilot without a check practises.
TEST_F(VcomCareerCheckRide, CheckRequiredByTheAirlineOrAfterAnAccident) {
  Draw(50);
  ExpectCells({{0, 14, vt::kColourWhite, "Check Required"},
               {2, 1, vt::kColourGreen, "Before you can conduct RDG flights"},
               {3, 1, vt::kColourGreen, "in B738 aircraft you must complete"},
               {4, 1, vt::kColourGreen, "a standard RDG Check Flight."},
               {6, 1, vt::kColourGreen, "Requires: 7 total landings. "},
               {7, 1, vt::kColourGreen, "          1 emergency landing."},
               {8, 1, vt::kColourGreen, "          1 stall recovery."},
               {9, 1, vt::kColourGreen, "          1 360 steep turn."},
               {11, 3, vt::kColourBlue, "F1=Checkride  F2=Waive  F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F2 F9");
  EXPECT_EQ(vt::PageLive, 0);
  // CHECKRIDE 2: no waiver.
  vt::AirlineConfig.CHECKRIDE = 2;
  Draw(50);
  ExpectCells({{11, 8, vt::kColourBlue, "F1=Checkride  F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F9");
  Press(2);
  EXPECT_EQ(vt::LegChangeInputs.CheckrideOverride, 0);
  EXPECT_EQ(vt::CurrentPage, 50);
  // After an accident.
  vt::CheckrideState.Crashed = 1;
  Draw(50);
  ExpectCells({{2, 1, vt::kColourGreen, "Because of the accident on your"},
               {3, 1, vt::kColourGreen, "last flight in the B738 aircraft,"},
               {4, 1, vt::kColourGreen, "you must complete a Check Flight."},
               {6, 1, vt::kColourGreen, "Requires: 7 total landings. "},
               {11, 5, vt::kColourBlue, "F1=Start Checkride   F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F9");
  Press(9);
  EXPECT_EQ(vt::CurrentPage, 10);
  // Practice mode.
  vt::CheckrideState = vt::CheckrideStateRec{};
  vt::CheckrideState.Qualified = 1;
  Draw(50);
  ExpectCells({{0, 14, vt::kColourWhite, "Practice Mode"},
               {5, 4, vt::kColourGreen, "Press F1 to Begin Practice Mode"},
               {11, 8, vt::kColourBlue, "F1=Begin      F9=Return"}});
  EXPECT_EQ(Keys(), "F1 F9");
}

// The waiver lets the pilot select flights; F1 starts the ride and shows its status.
TEST_F(VcomCareerCheckRide, CheckRequiredWaivesOrStarts) {
  Draw(50);
  Press(2);
  EXPECT_EQ(vt::LegChangeInputs.CheckrideOverride, 1);
  EXPECT_EQ(vt::CheckRideState.Waived, 1);
  EXPECT_EQ(vt::CurrentPage, 10);
  vt::LegChangeInputs.CheckrideOverride = 0;
  vt::CheckRideState.Waived = 0;
  Draw(50);
  Press(1);
  EXPECT_EQ(vt::MonitorStage, -2);
  EXPECT_EQ(vt::CurrentPage, 51);
  EXPECT_NE(Row(0).find("Check Status"), std::string::npos) << Row(0);
}

// Check Status: the landings and tests; the tests are offered in flight above 3000 ft radio height
// only, else the climb line names the height in the pilot's unit.
TEST_F(VcomCareerCheckRide, CheckStatusOffersTheTestsAboveTheHeight) {
  vt::CheckRideRec& c = vt::CheckRideState;
  c.LandingStep = 2;
  c.Landings = 3;
  vt::FlightSensors.onGround = 0;
  vcomtest::Vars["(A:RADIO HEIGHT,feet)"] = 2500;
  vt::PageLive = 0;
  Draw(51);
  ExpectCells({{0, 15, vt::kColourWhite, "Check Status"},
               {2, 13, vt::kColourGreen, "Status: Flight"},
               {4, 5, vt::kColourGreen, "Landings............"},
               {4, 27, vt::kColourWhite, "3"},
               {5, 5, vt::kColourGreen, "Emergency Landing..."},
               {5, 27, vt::kColourGreen, "Pending"},
               {6, 5, vt::kColourGreen, "Steep Turns........."},
               {6, 27, vt::kColourGreen, "Pending"},
               {7, 5, vt::kColourGreen, "Stall Recovery......"},
               {7, 27, vt::kColourGreen, "Pending"},
               {9, 3, vt::kColourWhite, "(Climb to > 3000FT AGL for tests)"},
               {11, 12, vt::kColourBlue, "F9=End Checkride"}});
  EXPECT_EQ(Row(10), "");
  EXPECT_EQ(Keys(), "F9");
  EXPECT_EQ(vt::PageLive, 1);
  vt::ProfileSettings.Altitude = 0;  // metres
  Draw(51);
  ExpectCells({{9, 4, vt::kColourWhite, "(Climb to > 914M AGL for tests)"}});

  // Above the height the tests not yet passed are offered and F9 moves aside.
  vcomtest::Vars["(A:RADIO HEIGHT,feet)"] = 3500;
  c.TurnPassed = 1;
  Draw(51);
  ExpectCells({{10, 1, vt::kColourBlue, "F1=Emergency Ldg"},
               {10, 19, vt::kColourBlue, "F3=Stall Recovery"},
               {6, 27, vt::kColourGreen, "Complete"},
               {11, 19, vt::kColourBlue, "F9=End Checkride"}});
  EXPECT_EQ(At(11, 1), nullptr);
  EXPECT_EQ(Keys(), "F1 F3 F9");
  // A running test names itself; the ride's message is red.
  c.StallArmed = 1;
  c.StallState = 1;
  vt::scpy(c.Result, sizeof c.Result, "Turn Success!");
  Draw(51);
  ExpectCells({{2, 7, vt::kColourGreen, "Status: Stall Recovery (1)"}, {9, 13, vt::kColourRed, "Turn Success!"}});
}

// Seven landings but the stall recovery pending: not passed. All done: passed. On the ground in a
// started ride F9 ends and records it.
TEST_F(VcomCareerCheckRide, CheckStatusPassedOnlyWithEverything) {
  vt::CheckRideRec& c = vt::CheckRideState;
  c.LandingStep = 3;
  c.Landings = 7;
  c.EngineOutPassed = c.TurnPassed = 1;
  vt::MonitorStage = -2;
  vt::FlightSensors.onGround = 1;
  Draw(51);
  ExpectCells({{2, 13, vt::kColourGreen, "Status: Landed"}, {11, 11, vt::kColourBlue, "F9=End and Record"}});
  EXPECT_EQ(Row(9), "");
  c.StallPassed = 1;
  Draw(51);
  ExpectCells({{9, 2, vt::kColourWhite, "Congratulations! Check Ride Passed!"}});
}

// The exercise keys open the instructions of their test (the shared codes 3, 1 and 2).
TEST_F(VcomCareerCheckRide, CheckStatusKeysOpenTheInstructions) {
  vt::CheckRideState.LandingStep = 2;
  vt::FlightSensors.onGround = 0;
  vcomtest::Vars["(A:RADIO HEIGHT,feet)"] = 4000;
  const struct {
    int key;
    int exercise;
    const char* title;
  } cases[] = {{1, vt::kExerciseEmergencyLanding, "Simulated Emergency Landing"},
               {2, vt::kExerciseSteepTurn, "Steep Turn Check"},
               {3, vt::kExerciseStallRecovery, "Stall Recovery Check"}};
  for (const auto& c : cases) {
    Draw(51);
    Press(c.key);
    EXPECT_EQ(vt::CurrentPage, 52) << c.key;
    EXPECT_EQ(vt::InFlightPages.Exercise, c.exercise) << c.key;
    EXPECT_EQ(vt::InFlightPages.ExerciseReturn, 51) << c.key;
    EXPECT_EQ(Row(2), c.title) << c.key;
  }
}

// Practice Status: the state word and the minutes since OUT.
TEST_F(VcomCareerCheckRide, PracticeStatus) {
  vt::CheckrideState.Qualified = 1;
  vt::CheckRideState.LandingStep = 2;
  vt::CheckRideState.SteepTurnArmed = 1;  // not named in practice
  vt::MinutesSinceOut = 12;
  Draw(51);
  ExpectCells({{0, 13, vt::kColourWhite, "Practice Status"},
               {5, 12, vt::kColourGreen, "Status : Flight"},
               {7, 14, vt::kColourGreen, "Elapsed: 12"},
               {11, 10, vt::kColourBlue, "F9=End Practice Mode"}});
  EXPECT_EQ(Keys(), "F9");
}

// F9 in a check ride started and back on the ground ends and records it: the record carries the
// check bits (seven landings 7, engine-out 0x8, steep turn 0x10, stall 0x20), the stage is closed,
// dispatch's page follows and the ride's marks are gone.
TEST_F(VcomCareerCheckRide, EndAndRecordWritesTheRideWithItsCheckBits) {
  StartRide();
  vt::CheckRideRec& c = vt::CheckRideState;
  c.LandingStep = 1;
  c.Landings = 7;
  c.EngineOutPassed = c.TurnPassed = 1;
  Draw(51);
  ExpectCells({{11, 11, vt::kColourBlue, "F9=End and Record"}});
  const int written = Count("Writelog(0) Location 51");
  Press(9);
  EXPECT_EQ(Count("Writelog(0) Location 51") - written, 1);
  ASSERT_GE(vt::ClosedRecordIndex, 0);
  EXPECT_EQ(vt::ClosedRecordIndex, vt::LogCount - 1);
  EXPECT_EQ(vt::Logbook[vt::ClosedRecordIndex].Check, 7 + 0x8 + 0x10);
  EXPECT_NE(vt::FlightInText[0], 0);
  EXPECT_EQ(vt::MonitorStage, 0);
  EXPECT_EQ(vt::FlightStage, 0);
  EXPECT_EQ(vt::CurrentPage, 10);
  EXPECT_EQ(vt::ScreenTable.Page, 10);
  EXPECT_EQ(c.Landings, 0);
  EXPECT_TRUE(KeyEvents.empty());
}

// F9 ends without a record in the air (an engine failed by the running exercise given back), in
// practice mode on the ground, and before a ride has started.
TEST_F(VcomCareerCheckRide, EndCheckrideAndEndPracticeWriteNothing) {
  struct Case {
    const char* what;
    bool practice, start, airborne, engineFailed;
    const char* prompt;
    int stageAfter;
  };
  const Case cases[] = {
      {"check ride in the air", false, true, true, true, "F9=End Checkride", -1},
      {"practice on the ground", true, true, false, false, "F9=End Practice Mode", -1},
      {"ride not started", false, false, false, false, "F9=End Checkride", -1},
  };
  for (const Case& k : cases) {
    vt::ResetCheckRideState();
    vt::CheckrideState.Qualified = k.practice ? 1 : 0;
    vt::FlightStage = vt::MonitorStage = -1;
    KeyEvents.clear();
    if (k.start) {
      StartRide();
    } else {
      vt::ResetLogbookOpsState();
      vt::FlightSensors.onGround = 1;
    }
    vt::CheckRideRec& c = vt::CheckRideState;
    c.Landings = 3;
    if (k.airborne) {
      vt::FlightSensors.onGround = 0;
      c.LandingStep = 2;
    }
    if (k.engineFailed) {
      c.EngineArmed = 1;
      c.EngineState = 1;
    }
    Draw(51);
    EXPECT_EQ(Row(11), k.prompt) << k.what;
    // Before the first load the logbook counts -1: a load is no record.
    const int records = vt::LogCount < 0 ? 0 : vt::LogCount;
    const int written = Count("Writelog(0) Location 51");
    Press(9);
    EXPECT_EQ(Count("Writelog(0) Location 51"), written) << k.what;
    EXPECT_EQ(vt::LogCount < 0 ? 0 : vt::LogCount, records) << k.what;
    EXPECT_EQ(vt::MonitorStage, k.stageAfter) << k.what;
    EXPECT_EQ(vt::CurrentPage, 10) << k.what;
    EXPECT_EQ(c.Landings, 0) << k.what;
    EXPECT_EQ(c.EngineArmed, 0) << k.what;
    if (k.engineFailed) {
      ASSERT_EQ(KeyEvents.size(), 1u) << k.what;
      EXPECT_EQ(KeyEvents[0], 66313u);
    } else {
      EXPECT_TRUE(KeyEvents.empty()) << k.what;
    }
  }
}

}  // namespace
