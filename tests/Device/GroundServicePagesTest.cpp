// The ground-service pages: page 56's distance entry, steps and angle cycle, its set-up rows and
// keys; page 70's PROCEED steps and its return page; page 22's pushback prompt; page 74's text.
#include <cstring>
#include <string>

#include "Device/FlightPages.h"
#include "Device/GroundServicePages.h"
#include "Device/PageCases.h"
#include "Monitor/Deicing.h"
#include "Monitor/Failures.h"
#include "Monitor/Readiness.h"
#include "SimLink/CockpitSignals.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Pushback.h"
#include "WorldData/AirlineConfig.h"
#include "tests/Device/DeviceFixture.h"

namespace {

class GroundServicePagesTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetPushbackState();
    vt::ResetDeicingState();
    vt::ResetGroundPagesState();
    vt::OnGround = 1;
  }
  static void Draw(int page) {
    vt::SetPage(page);
    vt::DrawVcduPage();
  }
  static void Code(int page, int code) {
    vt::CurrentPage = page;
    vt::ProcessPageCode(page, code);
  }
};

TEST_F(GroundServicePagesTest, TheTypedDistanceIsAWholeNumberBelow1000) {
  struct Case {
    const char* typed;
    int metres, taken, feet;
  } cases[] = {{"999", 1, 1, 3277}, {"999", 0, 1, 999}, {"1000", 1, 0, 30}, {"-5", 0, 0, 30},
               {"12a", 0, 0, 30},   {"0", 0, 1, 0},     {"", 0, 0, 30}};
  for (const Case& c : cases) {
    vt::PushSettings = vt::PushSettingsRec{};
    vt::PushSettings.metres = c.metres;
    vt::ScratchpadMessages.Count = 0;
    EXPECT_EQ(vt::TakePushDistance(c.typed), c.taken) << c.typed;
    EXPECT_EQ(vt::PushSettings.distanceFeet, c.feet) << c.typed;
  }
  vt::PushSettings = vt::PushSettingsRec{};
  vt::ScratchpadMessages.Count = 0;
  vt::TakePushDistance("1000");
  ASSERT_EQ(vt::ScratchpadMessages.Count, 1);
  EXPECT_STREQ(vt::ScratchpadMessages.Text[0], "MAX IS 999");
  // Through the key: the typed entry is taken and the scratchpad emptied.
  OnPage(vt::kPagePushback, 2);
  Type("45");
  Code(vt::kPagePushback, 31);
  EXPECT_EQ(vt::PushSettings.distanceFeet, 45);
  EXPECT_EQ(vt::Scratchpad.Text[0], 0);
}

TEST_F(GroundServicePagesTest, StepsStopAtZeroAndTheAngleCycles) {
  OnPage(vt::kPagePushback, 2);
  struct Case {
    int distance, code, result;
  } cases[] = {{5, 3, 0}, {0, 4, 0}, {0, 3, 0}, {30, 1, 40}, {30, 2, 31}, {30, 3, 20}, {30, 4, 29}};
  for (const Case& c : cases) {
    vt::PushSettings.distanceFeet = c.distance;
    Code(vt::kPagePushback, c.code);
    EXPECT_EQ(vt::PushSettings.distanceFeet, c.result) << c.distance << " " << c.code;
  }
  std::vector<int> angles;
  vt::PushSettings.angle = 0;
  for (int i = 0; i < 3; ++i) {
    Code(vt::kPagePushback, 33);
    angles.push_back(vt::PushSettings.angle);
  }
  EXPECT_EQ(angles, (std::vector<int>{90, 45, 0}));
  vt::PushSettings.angle = 30;  // set elsewhere: stays
  Code(vt::kPagePushback, 5);
  EXPECT_EQ(vt::PushSettings.angle, 30);
  Code(vt::kPagePushback, 32);
  EXPECT_EQ(vt::PushSettings.direction, 1);
  // START> starts the monitor's push; STOP> then only sets the stop flag.
  Code(vt::kPagePushback, 8);
  EXPECT_EQ(vt::PushbackState, 1);
  Code(vt::kPagePushback, 8);
  EXPECT_EQ(vt::PushbackState, 1);
  EXPECT_EQ(vt::PushSettings.stop, 1);
}

TEST_F(GroundServicePagesTest, TheSetUpViewShowsTheSettingsAndBindsItsKeys) {
  vt::PushSettings.distanceFeet = 100;
  vt::PushSettings.metres = 1;
  vt::PushSettings.angle = 90;
  vt::PushSettings.direction = 1;
  OnPage(vt::kPagePushback, 2);
  Draw(vt::kPagePushback);
  ASSERT_NE(Entry(4, vt::kAlignLeft), nullptr);
  EXPECT_STREQ(Entry(4, vt::kAlignLeft)->Text, "30");  // metres, truncated
  EXPECT_STREQ(Entry(4, vt::kAlignRight)->Text, "Meters");
  EXPECT_STREQ(Entry(6, vt::kAlignLeft)->Text, "Tail Right");
  EXPECT_STREQ(Entry(8, vt::kAlignLeft)->Text, "90");
  EXPECT_NE(Find("START>"), nullptr);
  EXPECT_NE(Find("<RETURN"), nullptr);
  const int expected[12] = {0, 31, 32, 33, 0, 9, 0, 34, 0, 0, vt::DeicingOffered() ? 35 : 0, 8};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(vt::PageKeyCodes.Lsk[i], expected[i]) << i;
  // The own tug pushing: the sequence view, no RETURN.
  vt::PushbackState = 3;
  vt::PushbackWork.pushedMetres = 12.7;
  Draw(vt::kPagePushback);
  EXPECT_NE(Find("PUSHBACK SEQUENCE"), nullptr);
  EXPECT_NE(Find("  In Progress "), nullptr);
  EXPECT_NE(Find("Distance 12"), nullptr);
  EXPECT_EQ(Find("<RETURN"), nullptr);
  EXPECT_NE(Find("STOP>"), nullptr);
}

TEST_F(GroundServicePagesTest, ProceedTwiceFromIdleStartsTheProcedureAndStopReturns) {
  for (int from : {63, 22, 56}) {
    vt::ResetDeicingState();
    vt::DeiceReturnPage = from;
    OnPage(vt::kPageDeicing, 2);
    Code(vt::kPageDeicing, 1);
    EXPECT_EQ(vt::DeiceState, 1) << from;
    EXPECT_GE(vt::Deicing.countdown, 90);
    EXPECT_LE(vt::Deicing.countdown, 162);
    Code(vt::kPageDeicing, 1);
    EXPECT_EQ(vt::DeiceState, 2) << from;
    Code(vt::kPageDeicing, 9);
    EXPECT_EQ(vt::DeiceState, 0);
    EXPECT_EQ(vt::CurrentPage, from);
  }
}

TEST_F(GroundServicePagesTest, TheAntiIceFluidStepsSkipTypeI) {
  // Without a DeIce.cfg line of the airport: Type III and the alcohol mix only.
  EXPECT_EQ(vt::NextAntiIceFluid(0), 3);
  EXPECT_EQ(vt::NextAntiIceFluid(3), 5);
  EXPECT_EQ(vt::NextAntiIceFluid(5), 0);
  vt::DeiceConfig.fluid[1] = vt::DeiceConfig.fluid[2] = vt::DeiceConfig.fluid[4] = 1;
  EXPECT_EQ(vt::NextAntiIceFluid(0), 2);
  EXPECT_EQ(vt::NextAntiIceFluid(2), 4);
  EXPECT_EQ(vt::NextAntiIceFluid(4), 0);
}

TEST_F(GroundServicePagesTest, LoadCompleteOffersThePushbackGreyWhileTheBrakeIsOff) {
  vt::FlightStage = 2;
  vt::ReadinessBypass = 2;  // the departure check is skipped: cleared
  OnPage(vt::kPageLoadComplete, 2);
  for (int brake : {1, 0}) {
    vt::AircraftSignals.PBRAKE = brake ? 2 : 1;  // the interface's brake: 2 set
    Draw(vt::kPageLoadComplete);
    const vt::ScreenText* prompt = Find("PUSHBACK>");
    ASSERT_NE(Find("CLEARED FOR DEPARTURE"), nullptr);
    ASSERT_NE(prompt, nullptr) << brake;
    EXPECT_EQ(prompt->Colour, brake ? vt::kColourGreen : vt::kColourGrey);
    EXPECT_EQ(vt::PageKeyCodes.Lsk[9], 4) << brake;  // live either way
  }
  Code(vt::kPageLoadComplete, 4);
  EXPECT_EQ(vt::CurrentPage, vt::kPagePushback);
}

TEST_F(GroundServicePagesTest, TheInspectionPageByPhaseAndGroundingLevel) {
  std::snprintf(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "Ridgeline");
  struct Case {
    int phase, level, tod;
    const char* row3;
    const char* row4;
    const char* row8;
  } cases[] = {
      {1, 1, 1, "as today's flight has proven. You", "did well in managing everything!", "flightworthy - it needs an hour or so"},
      {2, 4, 3, "and your actions tonight where not", "expected of someone in your rank!", "flightworthy - it needs several days"},
      {3, 5, 1, "flight phase for Captains to manage", "and today you did so very poorly!", "flightworthy - it needs several weeks"},
      {4, 2, 3, "avoided, but with the airmanship you", "showed tonight, it's possible!", "flightworthy - it needs several hours"},
  };
  for (const Case& c : cases) {
    vt::FailurePlan.InspectionPhase = c.phase;
    vt::FailurePlan.InspectionLevel = c.level;
    vt::FlightSensors.timeOfDay = c.tod;
    OnPage(74, 5);
    Draw(74);
    ASSERT_NE(Entry(3, vt::kAlignLeft), nullptr);
    // The screen keeps the first 35 characters of a row.
    EXPECT_EQ(Entry(3, vt::kAlignLeft)->Text, std::string(c.row3).substr(0, 35)) << c.phase;
    EXPECT_EQ(Entry(4, vt::kAlignLeft)->Text, std::string(c.row4).substr(0, 35)) << c.phase;
    EXPECT_EQ(Entry(8, vt::kAlignLeft)->Text, std::string(c.row8).substr(0, 35)) << c.phase;
    EXPECT_STREQ(Entry(12, vt::kAlignLeft)->Text, c.level <= 2 ? "hours of briefings and paperwork!"
                                                               : "days of briefings and paperwork!");
    EXPECT_STREQ(Entry(13, vt::kAlignRight)->Text, "-Ridgeline Flight Ops");
    for (int k = 0; k < 12; ++k) EXPECT_EQ(vt::PageKeyCodes.Lsk[k], 0);
  }
}

}  // namespace
