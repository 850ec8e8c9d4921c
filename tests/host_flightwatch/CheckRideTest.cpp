// The check ride's exercises judged update by update from the sensors and the world.
#include <gtest/gtest.h>

#include "tests/host_flightwatch/FlightWatchFixture.h"

namespace {

// Feeds vt::CheckRide() one update at a time with hand-written sensor values, then reads the step,
// count and result text left in vt::CheckRideState. SetUp calls vt::SCR() after the fixture's own
// set-up, so a test begins with the ride already started. Ride holds one attitude for n updates,
// and Circuit chains three Rides into a flight, a touchdown and a ground roll. Sensors fills
// vt::FlightSensors and not the simulated world, so tests that depend on a simulator variable set
// it through simhost as well.
class CheckRide : public fwtest::FlightWatchFixture {
 protected:
  void SetUp() override {
    FlightWatchFixture::SetUp();
    vt::SCR();
  }
  static void Ride(int n, int onGround, int altitude, int vs, int bank = 0) {
    for (int i = 0; i < n; ++i) {
      // The field lies at 433 feet, so 1500 feet in the air gives 1067 above ground, and on the
      // ground the height is forced to 0.
      Sensors(onGround, altitude, onGround ? 0 : altitude - 433, 120, 120, vs);
      vt::FlightSensors.bank = bank;
      vt::CheckRide();
    }
  }
  // A circuit: off the ground, then down at `vs` and `groundUpdates` on the ground.
  static void Circuit(int vs, int groundUpdates) {
    Ride(5, 0, 1500, 0);
    // The sink rate is present for this single update; the ground roll after it reads 0, so a hard
    // landing has to be caught here.
    Ride(1, 1, 433, vs);
    Ride(groundUpdates, 1, 433, 0);
  }
};

TEST_F(CheckRide, TheRideStartsAtStageMinusTwoFromThePresentAirport) {
  EXPECT_EQ(vt::FlightStage, -2);
  EXPECT_EQ(vt::MonitorStage, -2);
  EXPECT_STREQ(vt::CurrentFlight.Dep, vt::CurrentFlight.Dest);
  EXPECT_EQ(Logged("Stage: -2 SCR()"), 1);
}

TEST_F(CheckRide, LandingsTouchAndGoesAndHardLandings) {
  Ride(2, 1, 433, 0);
  Circuit(-300, 50);  // a touch-and-go: not judged
  EXPECT_EQ(vt::CheckRideState.LandingStep, 3);
  Ride(1, 0, 600, 500);
  EXPECT_EQ(vt::CheckRideState.LandingStep, 2);
  EXPECT_EQ(vt::CheckRideState.Landings, 0);
  for (int i = 0; i < 8; ++i) Circuit(-300, 95);
  EXPECT_EQ(vt::CheckRideState.Landings, 7);  // the eighth stays 7
  Circuit(-601, 95);
  EXPECT_STREQ(vt::CheckRideState.Result, "Landing failed: too hard");
  EXPECT_EQ(vt::CheckRideState.Landings, 7);
  EXPECT_EQ(vt::FailurePlan.InspectionLevel, 2);
  // The landing count fills the low three bits, which is why it stops at 7; the turn (0x10) and
  // stall (0x20) bits are still clear.
  EXPECT_EQ(vt::CheckRideBits(), 7);
  // The result leaves the display after 360 updates.
  Ride(361, 1, 433, 0);
  EXPECT_STREQ(vt::CheckRideState.Result, "");
}

TEST_F(CheckRide, ASteepTurnStartsAbove40DegreesAndPassesOnTheRollOut) {
  vt::CheckRideState.SteepTurnArmed = 1;
  simhost::SetVar('A', "INDICATED ALTITUDE", "feet", 5000);
  Ride(10, 0, 5000, 0, 40);
  EXPECT_EQ(vt::CheckRideState.TurnState, 0);
  Ride(700, 0, 5000, 0, 45);  // the entry and 699 updates of holding
  EXPECT_EQ(vt::CheckRideState.TurnState, 1);
  Ride(1, 0, 5000, 0, 45);
  EXPECT_EQ(vt::CheckRideState.TurnState, 2);
  Ride(1, 0, 5000, 0, 3);
  EXPECT_STREQ(vt::CheckRideState.Result, "Turn Success!");
  EXPECT_EQ(vt::CheckRideBits() & 0x10, 0x10);
  // Lost bank fails it.
  vt::CheckRideState.SteepTurnArmed = 1;
  Ride(5, 0, 5000, 0, 45);
  // The bank drops after 5 updates at 45 degrees, far short of the 701 that brought TurnState to 2
  // above, so this is a failure and not a roll-out.
  Ride(1, 0, 5000, 0, 30);
  EXPECT_STREQ(vt::CheckRideState.Result, "Bank angle not maintained");
  EXPECT_EQ(vt::CheckRideState.SteepTurnArmed, 0);
}

TEST_F(CheckRide, AStallRecoveryMayLoseAtMost400Feet) {
  // 6000 - 401 = 5599 feet fails and 5601 passes. The passing case runs last, and the stall bit is
  // read after the loop.
  for (int lost : {401, 399}) {
    vt::CheckRideState.StallArmed = 1;
    simhost::SetVar('A', "STALL WARNING", "bool", 1);
    Ride(1, 0, 6000, -1000);
    simhost::SetVar('A', "STALL WARNING", "bool", 0);
    Ride(351, 0, 6000 - lost, 1500);
    EXPECT_EQ(vt::CheckRideState.StallArmed, 1);  // still climbing at 400 fpm or more
    Ride(1, 0, 6000 - lost, 0);
    EXPECT_STREQ(vt::CheckRideState.Result, lost > 400 ? "Lost more than 400 feet altitude" : "Success!") << lost;
  }
  EXPECT_EQ(vt::CheckRideBits() & 0x20, 0x20);
}

TEST_F(CheckRide, TheEngineExerciseFailsEngineOneAndWaitsForTheRestart) {
  vt::CheckRideState.EngineArmed = 1;
  Ride(1, 0, 4000, 0);
  EXPECT_EQ(Events(66313), 1);
  EXPECT_EQ(simhost::Var('A', "GENERAL ENG FAILED:1", "bool"), 1);
  Ride(200, 0, 4000, 0);
  EXPECT_EQ(vt::CheckRideState.EngineState, 2);
  // The event is a toggle: the exercise sent it once to fail the engine, and sending it again
  // clears the failure.
  simhost::SendEvent(66313, 0);  // the pilot restarts it
  Ride(1, 0, 4000, 0);
  EXPECT_STREQ(vt::CheckRideState.Result, "Engine Restarted");
  EXPECT_EQ(Plays("alert.wav"), 1);
}

}  // namespace
