// The flight pages: the Flight Menu's block time, phase and keys, OUT taken by its drawing, the
// arrival page's ON and IN, and the completion page's score, passengers and next page.
#include <cstring>

#include "Cabin/Loader.h"
#include "Device/ArrivalPages.h"
#include "Device/FlightPages.h"
#include "Foundation/DateTime.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Monitor/FlightScore.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"
#include "tests/Device/DeviceFixture.h"

namespace {

class FlightPagesTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetLogbookOpsState();
    vt::ResetScheduleState();
    vt::CurrentFlight.FlightNo = 181;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEN");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KCOS");
    vt::FlightOutText[0] = vt::FlightOffText[0] = vt::FlightOnText[0] = vt::FlightInText[0] = 0;
    vt::OnGround = 1;
    vt::LoadingState.BoardedPassengers = 0;
  }
  void TearDown() override {
    vt::FlightOutText[0] = vt::FlightOffText[0] = vt::FlightOnText[0] = vt::FlightInText[0] = 0;
    vt::ResetLogbookOpsState();
    DeviceTest::TearDown();
  }
  static void Draw(int page) {
    vt::SetPage(page);
    vt::DrawVcduPage();
  }
  // Flight Menu of a flight that is `actual` minutes into a `planned`-minute block.
  static void MenuAt(int planned, int actual) {
    std::snprintf(vt::FlightOutText, sizeof vt::FlightOutText, "03-JUN-24 16:30Z");
    vt::CurrentRecord.Rec.ETE = static_cast<int16_t>(planned);
    vt::MinutesSinceOut = actual;
    vt::FlightStage = 4;
    OnPage(vt::kPageFlightMenu, 4);
    Draw(vt::kPageFlightMenu);
  }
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
    EXPECT_EQ(vt::BlockTimeColour(100, c.actual), c.colour) << c.actual;
  }
}

// Fewer than 10 planned minutes left: <REVISE BLOCK is grey and its key dead; without an alternate
// L5 reads <ALTERNATE and leads to the airport choice (page 54).
TEST_F(FlightPagesTest, ReviseBlockAndAlternateKeys) {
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
    vt::FlightSensors.groundSpeed = 0;
    EXPECT_STREQ(vt::PhaseText(), c.text) << c.stage << "/" << c.airPhase;
  }
  vt::AirlineConfig.ROLE = 1;
  vt::FlightStage = 5;
  EXPECT_STREQ(vt::PhaseText(), "Taxi to Ramp");
  vt::FlightSensors.groundSpeed = 90;
  EXPECT_STREQ(vt::PhaseText(), "Rollout");
}

// Drawing the Flight Menu before OUT takes OUT, once however often it is drawn.
TEST_F(FlightPagesTest, TheFlightMenuBeforeOutTakesOutOnce) {
  vt::FlightStage = vt::MonitorStage = 2;
  OnPage(vt::kPageFlightMenu, 2);
  Draw(vt::kPageFlightMenu);
  Draw(vt::kPageFlightMenu);
  EXPECT_NE(vt::FlightOutText[0], 0);
  EXPECT_EQ(vt::MonitorStage, 3);
  EXPECT_EQ(vt::FlightStage, 3);
  int outs = 0;
  for (const std::string& m : ts::LogMessages()) outs += m.rfind("OUT(23) at ", 0) == 0;
  EXPECT_EQ(outs, 1);
  EXPECT_EQ(vt::CurrentRecord.Rec.Logno, 181);
  EXPECT_STREQ(vt::CurrentRecord.Rec.DST, "KCOS");
}

// A ferry flight at the stand ends with END FLIGHT> and no unloading.
TEST_F(FlightPagesTest, AFerryFlightAtTheStandShowsEndFlight) {
  std::snprintf(vt::FlightOnText, sizeof vt::FlightOnText, "x");
  std::snprintf(vt::FlightInText, sizeof vt::FlightInText, "x");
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
  vt::StageTransition.maxAglSinceOut = 6000;
  vt::FlightStage = vt::MonitorStage = 4;
  OnPage(vt::kPageArrivalPage, 4);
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
  vt::Logbook[0] = vt::logrec{};
  vt::Logbook[0].Logno = 181;
  vt::Logbook[0].Status = 1;
  vt::LogCount = 1;
  vt::ClosedRecordIndex = 0;
  OnPage(vt::kPageFlightComplete, 7);
  Draw(vt::kPageFlightComplete);
  ASSERT_NE(Find("Flight 181 has been logged."), nullptr);
  char score[40];
  std::snprintf(score, sizeof score, "Flight Score: %d", vt::ScoreFlight(0));
  EXPECT_NE(Find(score), nullptr) << score;
  EXPECT_EQ(vt::PageKeyCodes.Lsk[11], 1);

  vt::ClosedRecordIndex = -1;  // the write failed
  Draw(vt::kPageFlightComplete);
  ASSERT_NE(Find("Flight 181 was NOT logged."), nullptr);
  EXPECT_EQ(Entry(4, vt::kAlignCentre), nullptr);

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
    vt::FlightStage = vt::MonitorStage = 7;
    OnPage(vt::kPageFlightComplete, 7);
    Draw(vt::kPageFlightComplete);
    vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[11]);
    EXPECT_EQ(vt::CurrentPage, c.page) << c.code;
    EXPECT_EQ(vt::FlightStage, 0) << c.code;
    EXPECT_EQ(vt::MonitorStage, 0) << c.code;
  }
}

}  // namespace
