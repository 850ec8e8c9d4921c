// The own tug against the stand-in's tug: a straight push stops at its distance, a turn sends the
// tail's select key and stops at the new heading, a stalled turn gives up, a push whose brake is
// never set waits, and a tug that will not stop is told again after 1260 updates. The add-on's
// departure states lead the product's pushback into its states.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Foundation/Geodesy.h"
#include "Monitor/Pushback.h"
#include "SimHost/AircraftSystems.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

class PushbackTest : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::MonitorStage = 2;
    vt::FlightStage = 2;
    vt::OptionSettings.PUSHBACK_ANGLE_DIFF = 2;
    simhost::SetVar('A', "PLANE HEADING DEGREES TRUE", "degrees", 100);
    simhost::SetVar('A', "PLANE HEADING DEGREES MAGNETIC", "degrees", 100);
    simhost::SetVar('A', "MAGVAR", "degrees", 0);
    simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 1);
    simhost::ClearEvents();
    startLat_ = simhost::Var('A', "PLANE LATITUDE", "degrees");
    startLon_ = simhost::Var('A', "PLANE LONGITUDE", "degrees");
  }
  // One update: the world moves, the monitor reads what the pushback uses and steps it.
  static void Step() {
    simhost::AdvanceUpdate();
    vt::FlightSensors.latitude = simhost::Var('A', "PLANE LATITUDE", "degrees");
    vt::FlightSensors.longitude = simhost::Var('A', "PLANE LONGITUDE", "degrees");
    vt::FlightSensors.groundSpeed = simhost::Var('A', "GROUND VELOCITY", "knots");
    vt::AircraftSignals.PBRAKE = 0;  // the simulator's parking brake
    if (vt::PushbackState != 0) vt::Pushback();
  }
  // Steps until the state is `state` (at most limit updates); the updates taken, or -1.
  static int StepUntil(int state, int limit) {
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (vt::PushbackState == state) return i;
    }
    return -1;
  }
  double PushedMetres() const {
    return vt::GreatCircle(nullptr, startLat_, startLon_, simhost::Var('A', "PLANE LATITUDE", "degrees"),
                           simhost::Var('A', "PLANE LONGITUDE", "degrees")) * 1852.0;
  }
  bool LoggedStart(const std::string& start) const {
    for (const std::string& m : ts::LogMessages())
      if (m.rfind(start, 0) == 0) return true;
    return false;
  }
  static int Events(uint32_t id) { return simhost::CountEvents(id, nullptr); }
  static double Heading() { return simhost::Var('A', "PLANE HEADING DEGREES MAGNETIC", "degrees"); }
  double startLat_ = 0, startLon_ = 0;
};

TEST_F(PushbackTest, AStraightPushStopsOnTheFirstUpdateAtItsDistance) {
  vt::PushSettings.distanceFeet = 99;  // 30.2 m
  vt::PushbackState = 1;
  Step();
  EXPECT_EQ(vt::PushbackState, 2);
  EXPECT_EQ(vt::PushbackActive, 1);
  EXPECT_TRUE(LoggedStart("Pushback: Starting 1 - Distance (m): 30.175"));
  // The brake is still set: the push waits.
  Step();
  EXPECT_EQ(vt::PushbackState, 2);
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  Step();
  ASSERT_EQ(vt::PushbackState, 3);
  EXPECT_EQ(Events(66483), 1);
  EXPECT_EQ(simhost::TugPushing(), 1);
  double before = 0;
  while (vt::PushbackState == 3) {
    before = PushedMetres();
    Step();
    ASSERT_LT(before, 60.0);
  }
  // The stop went out on the update on which the pushed distance first reached 30.2 m.
  EXPECT_EQ(vt::PushbackState, 5);
  EXPECT_EQ(Events(66483), 2);
  EXPECT_LT(before, 99 / 3.28084);
  EXPECT_GE(vt::PushbackWork.pushedMetres, 99 / 3.28084);
  EXPECT_EQ(Events(65538) + Events(65539), 0);
  EXPECT_TRUE(Logged("KEY_PUSHBACK_SET (stop straight)"));
  EXPECT_EQ(simhost::TugPushing(), 0);
}

TEST_F(PushbackTest, ATurnSendsTheTailsSelectAndStopsAtTheNewHeading) {
  struct Case {
    int direction;
    uint32_t key;
    const char* line;
    int target;
  } cases[] = {{0, 65538, "KEY_SELECT_1", 190}, {1, 65539, "KEY_SELECT_2", 10}};
  for (const Case& c : cases) {
    simhost::SetVar('A', "PLANE HEADING DEGREES TRUE", "degrees", 100);
    simhost::SetVar('A', "PLANE HEADING DEGREES MAGNETIC", "degrees", 100);
    simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
    simhost::ClearEvents();
    vt::ResetPushbackState();
    vt::PushSettings.distanceFeet = 30;
    vt::PushSettings.angle = 90;
    vt::PushSettings.direction = c.direction;
    vt::PushbackState = 1;
    ASSERT_GT(StepUntil(4, 2000), 0) << c.line;
    EXPECT_EQ(vt::PushbackWork.targetHeading, c.target) << c.line;
    EXPECT_EQ(Events(c.key), 1) << c.line;
    EXPECT_TRUE(Logged(c.line));
    ASSERT_GT(StepUntil(5, 2000), 0) << c.line;
    EXPECT_NEAR(Heading(), c.target, 2.0) << c.line;
    EXPECT_TRUE(Logged("KEY_PUSHBACK_SET (stop after turn)"));
    EXPECT_EQ(simhost::TugPushing(), 0) << c.line;
  }
}

TEST_F(PushbackTest, AStalledTurnStopsAfterAboutTwelveSeconds) {
  vt::PushSettings.distanceFeet = 30;
  vt::PushSettings.angle = 45;
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  vt::PushbackState = 1;
  ASSERT_GT(StepUntil(4, 2000), 0);
  simhost::HoldTugHeading(1);
  const int updates = StepUntil(5, 1000);
  EXPECT_GE(updates, 200);  // seven heading logs 36 updates apart, the last six unchanged
  EXPECT_LE(updates, 260);
}

TEST_F(PushbackTest, WithTheBrakeNeverSetThePushWaitsInState6) {
  vt::PushSettings.distanceFeet = 30;
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  vt::PushbackState = 1;
  ASSERT_GT(StepUntil(6, 2000), 0);
  for (int i = 0; i < 3000; ++i) Step();
  EXPECT_EQ(vt::PushbackState, 6);
  EXPECT_EQ(vt::PushbackActive, 1);
  // Once set, the tug is released and leaves: state 8 runs down into the stage transition.
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 1);
  ASSERT_GT(StepUntil(8, 5), 0);
  ASSERT_GT(StepUntil(0, 300), 0);
  EXPECT_EQ(vt::PushbackActive, 0);
  EXPECT_TRUE(Logged("Pushback: resetting to 0"));
  EXPECT_TRUE(Logged("Transit(4) begins.") || Logged("Transit(4) bypassed."));
}

TEST_F(PushbackTest, ATugThatDoesNotStopIsToldAgainAfter1260Updates) {
  vt::PushbackState = 5;
  vt::PushbackWork.ticks = -1080;
  simhost::SetVar('A', "GROUND VELOCITY", "knots", 2.0);  // still rolling
  for (int i = 0; i < 1260; ++i) Step();
  EXPECT_EQ(Events(66483), 0);
  Step();
  EXPECT_EQ(Events(66483), 1);
  EXPECT_TRUE(Logged("KEY_PUSHBACK_SET (stop again)"));
  EXPECT_EQ(vt::PushbackState, 5);
}

TEST_F(PushbackTest, TheAddonsDepartureStatesLeadIntoItsPushback) {
  vt::GroundService.State = 1;
  std::snprintf(vt::GroundService.ShortName, sizeof vt::GroundService.ShortName, "GSX");
  struct Case {
    int departure, state;
  } cases[] = {{4, 2}, {5, 2}, {6, 0}};  // entered at 1, 2 and 8: 1 runs on to 2, 2 waits for the brake, 8 ends
  for (const Case& c : cases) {
    vt::ResetPushbackState();
    vt::AircraftSignals.GsxDeparture = c.departure;
    simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 1);
    vt::Pushback();
    EXPECT_EQ(vt::PushbackState, c.state) << c.departure;
    EXPECT_EQ(vt::PushbackActive, c.state != 0 ? 1 : 0) << c.departure;
  }
  // The add-on's pushback already done (departure state 6) ended in the stage transition.
  EXPECT_TRUE(Logged("GSX Pushback: 8"));
  EXPECT_TRUE(Logged("GSX Pushback Start"));
  EXPECT_EQ(vt::CurrentPage, 23);
}

}  // namespace
