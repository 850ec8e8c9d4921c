// The hazards of the flight and the cabin: an engine lost to turbulence without ignition, the
// engine and electrical failures of a long thunderstorm, a medical emergency from its start to its
// outcome, the chime gesture of the no-smoking sign and the position reports of an unattended flight.
#include <gtest/gtest.h>

#include "Device/MessageQueue.h"
#include "Foundation/DateTime.h"
#include "Foundation/Profile.h"
#include "Monitor/SlowCycle.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/SimState.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"
#include "tests/host_flightwatch/FlightWatchFixture.h"

namespace {

// Runs the hazard steps by calling them directly, many times over, on an aircraft with two engines
// that SetUp has placed in flight. The outcomes depend on random draws, so the tests loop until a
// state field shows the event, with an upper bound that turns a missing event into a failed
// assertion instead of an endless loop. They then check the traces it left: fault list, key
// events, crew lines, messages and log.
class Hazards : public fwtest::FlightWatchFixture {
 protected:
  void SetUp() override {
    FlightWatchFixture::SetUp();
    vt::KeepEngineCount(2);
    vt::AircraftConfig.SimEngineType = 1;
    FlyingAt(4);
  }
};

TEST_F(Hazards, SevereTurbulenceWithoutIgnitionTakesAnEngineOnce) {
  vt::OptionSettings.ENABLE_ENGINE_FAILURE_IN_CAT = 1;
  vt::AircraftSignals.IGNITION = 1;  // the ignition switch reads off
  Sensors(0, 25000, 24500, 450, 280, 0);
  vt::EffectsState.TurbulenceLevel = 4;
  // TurbulenceEngineDone ends the loop at the update that takes the engine, so the counts below
  // describe that one event.
  for (int i = 0; i < 5000 && vt::EffectsState.TurbulenceEngineDone == 0; ++i) vt::CabinChimesAndHazards();
  ASSERT_EQ(vt::EffectsState.TurbulenceEngineDone, 1);
  EXPECT_EQ(Said("TRBIGN"), 2);  // the two warnings before
  EXPECT_EQ(Logged("Engine failure due to no ignition in excessive turbulence."), 1);
  const int code = vt::FailurePlan.AFF;
  ASSERT_TRUE(code == 701 || code == 702) << code;
  // The listed fault is the failure code with 5000 added, so 702 is listed as 5702; planned
  // strikes add 1000 instead.
  EXPECT_EQ(vt::FaultList.Entry[0], 5000 + code);
  // The key events follow the engine number: 701 gives 66313 and 702 gives 66314.
  EXPECT_EQ(Events(66312 + static_cast<uint32_t>(code - 700)), 1);
  EXPECT_EQ(vt::FailurePlan.RestartEngine, code - 700);
  EXPECT_EQ(Said("ENGTRB"), 1);
  for (int i = 0; i < 2000; ++i) vt::CabinChimesAndHazards();
  EXPECT_EQ(vt::FaultList.Count, 1);  // once a flight
}

TEST_F(Hazards, ALongThunderstormFailsEngineOneAndTheElectricsAndTheJamsEndUndoesThem) {
  vt::ProfileSettings.HazardCb = 1;
  Sensors(0, 12000, 11500, 300, 280, 0);
  simhost::SetStormAtAircraft(1, 30);
  simhost::SetVar('A', "GENERAL ENG FAILED:1", "bool", 0);
  // The value 3 means both bits are set, engine and electrics. They may come at different updates,
  // so the loop waits for the pair.
  for (int i = 0; i < 3000 && vt::EffectsState.StormFailBits != 3; ++i) vt::CabinChimesAndHazards();
  ASSERT_EQ(vt::EffectsState.StormFailBits, 3);
  EXPECT_GE(vt::EffectsState.StormCount, 100);
  EXPECT_EQ(simhost::Var('A', "GENERAL ENG FAILED:1", "bool"), 1);
  EXPECT_EQ(Said("SYSELE"), 1);
  EXPECT_EQ(Logged("Engine failure due to thunderstorm turbulence"), 1);
  EXPECT_EQ(Logged("Electrical failure due to thunderstorm activity"), 1);
  // The next jam's end gives both back.
  for (int i = 0; i < 3000 && vt::EffectsState.StormFailBits != 0; ++i) vt::CabinChimesAndHazards();
  EXPECT_EQ(vt::EffectsState.StormFailBits, 0);
  EXPECT_EQ(simhost::Var('A', "GENERAL ENG FAILED:1", "bool"), 0);
  // One event failed the electrics and a second one restored them, so the total over the whole
  // test is 2.
  EXPECT_EQ(Events(66306), 2);
}

TEST_F(Hazards, AMedicalEmergencyStartsAboveTheGateAndEndsInAnOutcome) {
  vt::ProfileSettings.CabinPct = 1000;
  vt::PlannedFlight.BlockMinutes = 90;
  vt::PlannedFlight.CruiseAltitude = 10000;
  vt::CurrentFlight.Passengers = 120;
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
  int medical = 0;
  // An emergency drawn by CabinEmer need not be a medical one, so seeds are tried until
  // MedicalPending is set.
  for (unsigned seed = 1; seed < 40 && !medical; ++seed) {
    vplat::SeedRand(seed);
    vt::CabinEmer();
    medical = vt::FailurePlan.MedicalPending;
  }
  ASSERT_EQ(medical, 1);
  // The strike also waits for its drawn minute; setting the clock to it leaves altitude as the
  // condition under test.
  vt::MinutesSinceOut = vt::FailurePlan.CabinEmergencyMinute;
  // Half of the 10000 feet cruise altitude is 5000, so 4000 is under the gate whatever FCA holds.
  Sensors(0, 4000, 3500, 250, 240, 0);  // below the greater of FCA and half the cruise altitude
  for (int i = 0; i < 5; ++i) vt::FailureStrikes();
  EXPECT_EQ(vt::FailurePlan.MedicalRunning, 0);
  Sensors(0, 9000, 8500, 250, 240, 0);
  vt::FailureStrikes();
  EXPECT_EQ(vt::FailurePlan.MedicalRunning, 1);
  EXPECT_EQ(Said("MEDALT"), 1);
  EXPECT_EQ(Said("CABINA"), 1);
  EXPECT_STREQ(vt::PendingMessage.Sender, "We are aware of your PAX medical");
  // The outcome takes further passes to arrive; 130 is the bound, and the check after the loop
  // fails if the emergency is still running.
  for (int i = 0; i < 130 && vt::FailurePlan.MedicalRunning; ++i) vt::FailureStrikes();
  EXPECT_EQ(vt::FailurePlan.MedicalRunning, 0);
  const int outcome = vt::FailurePlan.EmergencyOutcome;
  ASSERT_TRUE(outcome == 1 || outcome == 2) << outcome;
  EXPECT_EQ(Said(outcome == 1 ? "MEDCLR" : "MEDBAD"), 1);
  EXPECT_STREQ(vt::PendingMessage.Line2,
               outcome == 1 ? "standing by on arrival at KPDX." : "expecting your arrival ASAP.");
}

TEST_F(Hazards, TheNoSmokingSignOffAndOnAgainRaisesTheTakeoffChime) {
  FlyingAt(3);
  vt::SimulatorKind.Generation = 10;
  vt::CurrentFlight.Passengers = 50;
  vt::CabinServiceValues.CabinSecure = 1;
  // Holds the sign in one position for a number of updates, because the gesture is recognised by
  // how long the sign stays off.
  auto sign = [](int on, int updates) {
    simhost::SetVar('A', "CABIN NO SMOKING ALERT SWITCH", "bool", on);
    for (int i = 0; i < updates; ++i) vt::CabinChimesAndHazards();
  };
  sign(1, 5);
  sign(0, 150);  // too slow: no chime
  sign(1, 5);
  EXPECT_EQ(vt::MonitorRequests.takeoffChime, 0);
  // The same gesture with 60 updates off instead of 150 is quick enough, and the chime is raised
  // when the sign comes on again.
  sign(0, 60);
  sign(1, 5);
  EXPECT_EQ(vt::MonitorRequests.takeoffChime, 1);
}

TEST_F(Hazards, TheFirstOfficerSendsThePositionReportsOfAnUnattendedFlight) {
  vt::AirlineConfig.POLICYPOS = 30;
  vt::AirlineConfig.PositionReportMode = 2;
  Sensors(0, 35000, 34500, 450, 280, 0);
  vt::FlightSensors.autopilot = 1;
  vt::MinutesSinceOut = 10;
  vt::ArmIbb();
  // Minutes advance one by one as in flight. With a report due every 30 minutes, 30 and 60 fall
  // within the range, and the next, 90, lies beyond 75.
  for (int minute = 10; minute <= 75; ++minute) {
    vt::MinutesSinceOut = minute;
    vt::UnattendedPause();
  }
  EXPECT_EQ(vt::AirPhaseWatch.PositionReports, 2);  // at minutes 30 and 60
  EXPECT_EQ(vt::AirPhaseWatch.LastReportMinute, 60);
  EXPECT_EQ(Logged("Position Report transmitted by FO"), 2);
  EXPECT_EQ(Plays("click.wav"), 2);
}

}  // namespace
