// A scripted flight from Denver to Colorado Springs with the monitor running on every update: the
// air phases follow the flight, a forced electrical failure strikes in the air and fails the
// stand-in's electrics, the GPWS calls the approach, and the landing-phase state follows the rollout.
#include <gtest/gtest.h>

#include <string>

#include "Foundation/Profile.h"
#include "SimHost/FlightScript.h"
#include "Weather/FuelEstimate.h"
#include "tests/host_flightwatch/FlightWatchFixture.h"

namespace {

const char* const kScript =
    "SEED 3\n"
    "RUNWAY DEN17R 39.8780 -104.6970 39.8280 -104.6970 5330\n"
    "RUNWAY COS17L 38.8230 -104.7110 38.7960 -104.7110 6187\n"
    "BURN 3000\n"
    "taxi DEN17R 15\n"
    "takeoff DEN17R 150\n"
    "climb 16000 2000 250\n"
    "cruise 280 30\n"
    "descent 9000 1500 250\n"
    "approach COS17L 140\n"
    "touchdown 180 1.25\n"
    "rollout 20\n";

std::string NoScreen() { return ""; }
int NoKey(const char*) { return 1; }

class ScriptedFlight : public fwtest::FlightWatchFixture {};

TEST_F(ScriptedFlight, TheWatchFollowsAFlightAndItsFailure) {
  simhost::SetFlightScriptDevice(NoScreen, NoKey);
  simhost::SetVar('A', "PLANE LATITUDE", "degrees", 39.8494);
  simhost::SetVar('A', "PLANE LONGITUDE", "degrees", -104.6735);
  simhost::SetVar('A', "PLANE ALTITUDE", "feet", 5434);
  simhost::SetVar('A', "GROUND ALTITUDE", "feet", 5434);
  std::string error;
  ASSERT_EQ(simhost::ParseFlightScript(kScript, &error), 1) << error;
  FlyingAt(3);
  vt::UnitPowered = 1;
  vt::SCT = 59;
  vt::ProfileSettings.EnableGpws = 1;
  vt::PlannedFlight.CruiseAltitude = 16000;
  vt::PlannedFlight.BlockMinutes = 20;
  vt::ProfileSettings.FailurePct = 0;
  vt::FailurePlan.ForcedCode = 303;
  vt::MakeFailure();
  ASSERT_EQ(vt::FailurePlan.AFF, 303);
  EXPECT_EQ(vt::FailurePlan.AFPT, 0);  // waits for the air
  vt::FailurePlan.Minute = 4;
  bool phases[4] = {};
  int struckAirborne = -1;
  for (long n = 0; simhost::FlightScriptState() == simhost::kScriptRunning && n < 18L * 3600; ++n) {
    Update();
    if (vt::AirPhase >= 0 && vt::AirPhase < 4) phases[vt::AirPhase] = true;
    if (struckAirborne < 0 && vt::FailurePlan.StrikeKind != 0) struckAirborne = vt::FlightSensors.onGround ? 0 : 1;
  }
  ASSERT_EQ(simhost::FlightScriptState(), simhost::kScriptDone);
  EXPECT_TRUE(phases[1] && phases[2] && phases[3]);
  EXPECT_EQ(Logged("Stage: AirPhase=2(2.1)"), 1);
  EXPECT_EQ(struckAirborne, 1);
  EXPECT_EQ(vt::FaultList.Entry[0], 1303);
  EXPECT_EQ(simhost::Var('L', "ORVO_FAULTS_1", "number"), 1303);
  EXPECT_EQ(simhost::Var('A', "PARTIAL PANEL ELECTRICAL", "bool"), 1);
  EXPECT_EQ(Plays("elecshort.wav"), 1);
  EXPECT_EQ(Plays("GPWS500.wav"), 1);
  EXPECT_EQ(Plays("GPWS10.wav"), 1);
  EXPECT_GE(vt::MonitorStage, 5);
  EXPECT_EQ(vt::AirPhase, 0);
  EXPECT_TRUE(vt::ALP == 2 || vt::ALP == 3) << vt::ALP;
}

}  // namespace
