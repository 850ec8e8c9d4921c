// The unattended-flight pause end to end: the world drifts, the monitor pauses the simulator once,
// shows page 75 and beeps while paused; the fuel reason and arming in the first block minute.
#include <gtest/gtest.h>

#include "Device/PageModel.h"
#include "Foundation/DateTime.h"
#include "tests/host_flightwatch/FlightWatchFixture.h"

namespace {

class UnattendedPause : public fwtest::FlightWatchFixture {
 protected:
  void SetUp() override {
    FlightWatchFixture::SetUp();
    simhost::SetVar('A', "SIM ON GROUND", "bool", 0);
    simhost::SetVar('A', "PLANE ALTITUDE", "feet", 35000);
    simhost::SetVar('A', "GROUND VELOCITY", "knots", 450);
    simhost::SetVar('A', "AUTOPILOT MASTER", "bool", 1);
    FlyingAt(4);
    vt::MinutesSinceOut = 90;
    vt::OptionSettings.IBB_ALTITUDE_VARIANCE = 500;
  }
  // The sensors, then arming as the device does it.
  static void Arm() {
    Update(3);
    vt::ArmIbb();
  }
};

TEST_F(UnattendedPause, ADriftBeyondTheAltitudeVariancePausesOnceAndShowsPage75) {
  vt::CurrentPage = 17;
  Arm();
  Update(20);
  EXPECT_EQ(vt::UnattendedState.IbbReasons, 0);
  EXPECT_EQ(Events(65794), 0);
  simhost::SetVar('A', "PLANE ALTITUDE", "feet", 35600);
  Update();
  EXPECT_EQ(vt::UnattendedState.IbbReasons, vt::kIbbAltitude);
  EXPECT_EQ(Events(65794), 1);
  EXPECT_EQ(simhost::Paused(), 1);  // the world took the pause
  EXPECT_EQ(vt::CurrentPage, vt::kUnattendedPage);
  EXPECT_EQ(vt::UnattendedState.IbbReturnPage, 17);
  EXPECT_EQ(Plays("Beep4.wav"), 1);
  // While the simulator is paused no second pause is sent, and the beep repeats every 270 updates.
  Update(54 + 270 * 2);
  EXPECT_EQ(Events(65794), 1);
  EXPECT_EQ(vt::PauseWatch.paused, 1);
  EXPECT_GE(Plays("Beep4.wav"), 3);
  EXPECT_EQ(Logged("IBB_PR = 4"), 1);
  // The pilot lets the simulator run on without putting it right: paused again.
  simhost::SetPaused(0);
  Update(40);
  EXPECT_EQ(Events(65794), 2);
  vt::DisarmIbb();
  EXPECT_EQ(vt::UnattendedState.IbbStartMinute, 0);
  EXPECT_EQ(vt::UnattendedState.IbbReasons, 0);
}

TEST_F(UnattendedPause, ArmedWithLittleFuelTheFuelReasonComesAtHalfTheMinimum) {
  vt::OptionSettings.IBB_MINIMUM_FUEL = 150;
  Update(2);
  vt::FlightSensors.autopilot = 1;
  vt::FlightSensors.fuelCapacity = 1000;
  vt::FlightSensors.fuelGallons = 120;  // 12 %: below the 15 % minimum
  vt::ArmIbb();
  EXPECT_DOUBLE_EQ(vt::UnattendedState.IbbFuelRatio, 0.075);
  struct {
    double gallons;
    int reason;
  } cases[] = {{120, 0}, {76, 0}, {74.9, vt::kIbbFuel}};
  for (const auto& c : cases) {
    vt::FlightSensors.fuelGallons = c.gallons;
    vt::UnattendedPause();
    EXPECT_EQ(vt::UnattendedState.IbbReasons & vt::kIbbFuel, c.reason) << c.gallons;
  }
  // Armed with enough fuel, the minimum stays whole.
  vt::FlightSensors.fuelGallons = 500;
  vt::ArmIbb();
  EXPECT_DOUBLE_EQ(vt::UnattendedState.IbbFuelRatio, 0.15);
}

TEST_F(UnattendedPause, ArmedInTheFirstBlockMinuteItStaysArmed) {
  vt::MinutesSinceOut = 1;
  Arm();
  EXPECT_EQ(vt::UnattendedState.IbbStartMinute, 0);  // the minute of arming less one
  EXPECT_EQ(vt::UnattendedState.IbbArmed, 1);
  simhost::SetVar('A', "AUTOPILOT MASTER", "bool", 0);
  Update();
  EXPECT_EQ(vt::UnattendedState.IbbReasons, vt::kIbbAutopilotOff);
  EXPECT_EQ(Events(65794), 1);
  vt::MinutesSinceOut = 31;
  vt::DisarmIbb();
  EXPECT_EQ(vt::UnattendedState.UnattendedMinutes, 30);
  EXPECT_EQ(vt::UnattendedState.IbbArmed, 0);
}

}  // namespace
