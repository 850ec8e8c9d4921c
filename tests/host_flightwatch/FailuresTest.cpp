// The failure model against the stand-in: the draw's threshold and its rejections, the strike by
// phase, minute and speed, leaks, bird strikes, the restart, the resets, and a flight forced to an
// engine failure from the strike through the add-ons' variable and the crew's reaction to the restart.
#include <gtest/gtest.h>

#include <cstdio>

#include "Device/FlightWatchPages.h"
#include "Device/PageCases.h"
#include "Device/PageModel.h"
#include "Foundation/DateTime.h"
#include "Foundation/Profile.h"
#include "Record/FailureTable.h"
#include "Monitor/SimActions.h"
#include "Monitor/SlowCycle.h"
#include "SimLink/CockpitSignals.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "tests/host_flightwatch/FlightWatchFixture.h"

namespace {

class Failures : public fwtest::FlightWatchFixture {
 protected:
  void SetUp() override {
    FlightWatchFixture::SetUp();
    vt::KeepEngineCount(2);
    vt::AircraftConfig.SimEngineType = 1;
    vt::PlannedFlight.BlockMinutes = 120;
  }
  // A forced failure drawn for the flight (no draw of its own: FAILUREPCT 0).
  static void Forced(int code) {
    vt::ResetFailureState();
    vt::ProfileSettings.FailurePct = 0;
    vt::FailurePlan.ForcedCode = code;
    vt::MakeFailure();
  }
  static void Passes(int n) {
    for (int i = 0; i < n; ++i) vt::FailureStrikes();
  }
  static void Tanks(std::initializer_list<const char*> withCapacity) {
    for (const char* t : vt::kTankSimNames) {
      char name[64];
      std::snprintf(name, sizeof name, "FUEL TANK %s CAPACITY", t);
      bool has = false;
      for (const char* w : withCapacity) has = has || std::strcmp(w, t) == 0;
      simhost::SetVar('A', name, "gallons", has ? 1000 : 0);
      std::snprintf(name, sizeof name, "FUEL TANK %s QUANTITY", t);
      simhost::SetVar('A', name, "gallons", has ? 500 : 0);
      std::snprintf(name, sizeof name, "FUEL TANK %s LEVEL", t);
      simhost::SetVar('A', name, "percent over 100", has ? 0.5 : 0);
    }
  }
};

TEST_F(Failures, TheThresholdComesFromProfileAirlineAndAircraft) {
  struct {
    int pct, reliability, maintenance;
    int threshold, percent;
  } cases[] = {
      {0, -1, 0, 0, 0},       // no failures wanted
      {30, 1000, 0, 0, 30},   // a perfectly reliable aircraft
      {30, 900, 0, 100, 30},  // 10 %
      {20, -1, 3, 60, 60},    // maintenance D triples the percentage
      {20, -1, 1, 30, 30},    // B: one and a half
      {40, 990, 2, 80, 80},   // C doubles it, above the aircraft's 10 per mille
  };
  for (const auto& c : cases) {
    vt::ProfileSettings.FailurePct = c.pct;
    vt::AircraftConfig.RELIABILITY = c.reliability;
    vt::AirlineConfig.MAINTENANCE = c.maintenance;
    int percent = -1;
    EXPECT_EQ(vt::FailureThreshold(&percent), c.threshold) << c.pct << "/" << c.reliability << "/" << c.maintenance;
    EXPECT_EQ(percent, c.percent);
    EXPECT_EQ(vt::ProfileSettings.FailurePct, c.pct);  // the profile is not changed
  }
  vt::ProfileSettings.FailurePct = 0;
  vt::AircraftConfig.RELIABILITY = -1;
  for (unsigned seed = 1; seed <= 50; ++seed) {
    vplat::SeedRand(seed);
    vt::MakeFailure();
    EXPECT_EQ(vt::FailurePlan.AFF, 0);
  }
}

TEST_F(Failures, AHelicopterNeverDrawsBrakeFlapSpoilerOrReverserFailures) {
  vt::ProfileSettings.FailurePct = 1000;  // every flight draws
  vt::AircraftConfig.SimEngineType = 3;
  vt::AircraftConfig.HYDRAULIC = vt::AircraftConfig.RETRACTGEAR = vt::AircraftConfig.PRESSURIZED = 1;
  int drawn = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    vplat::SeedRand(seed);
    vt::MakeFailure();
    const int f = vt::FailureFamily(vt::FailurePlan.AFF);
    drawn += vt::FailurePlan.AFF > 0;
    EXPECT_TRUE(f != 305 && f != 306 && f != 307 && f != 310 && f != 311 && f < 900) << vt::FailurePlan.AFF;
  }
  EXPECT_GT(drawn, 350);
  // An aeroplane does draw them now and then.
  vt::AircraftConfig.SimEngineType = 1;
  int brakesOrReversers = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    vplat::SeedRand(seed);
    vt::MakeFailure();
    const int f = vt::FailureFamily(vt::FailurePlan.AFF);
    brakesOrReversers += (f >= 305 && f <= 307) || f >= 900;
  }
  EXPECT_GT(brakesOrReversers, 0);
}

TEST_F(Failures, AFlightControlFailureStrikesAtMinuteZeroWhileTaxiingOthersWaitForTheAir) {
  FlyingAt(3);
  vt::MinutesSinceOut = 0;
  Sensors(1, 433, 0, 12, 12, 0);
  Forced(313);
  ASSERT_EQ(vt::FailurePlan.AFF, 313);
  EXPECT_EQ(vt::FailurePlan.Minute, 0);
  EXPECT_EQ(vt::FailurePlan.AFPT, 1);
  Passes(1);
  EXPECT_EQ(vt::FailurePlan.StrikeKind, vt::kStrikePlanned);
  EXPECT_EQ(vt::FailurePlan.ControlFailed[0], 1);
  ASSERT_EQ(vt::FaultList.Count, 1);
  EXPECT_EQ(vt::FaultList.Entry[0], 1313);

  Forced(304);
  EXPECT_EQ(vt::FailurePlan.AFPT, 0);  // 200 and above: no taxi-out strike
  vt::FailurePlan.Minute = 0;
  Passes(5);
  EXPECT_EQ(vt::FailurePlan.StrikeKind, 0);
  Sensors(0, 3000, 2500, 180, 180, 1500);
  Passes(1);
  EXPECT_EQ(vt::FailurePlan.StrikeKind, vt::kStrikePlanned);
  EXPECT_EQ(vt::FaultList.Entry[0], 1304);
  EXPECT_EQ(Events(66307), 1);  // the pitot blockage through its key event
}

TEST_F(Failures, AStrikeWaitsWhileItsAirPhaseForbidsIt) {
  FlyingAt(4);
  Forced(303);
  vt::MinutesSinceOut = vt::FailurePlan.Minute;
  Sensors(0, 20000, 19500, 300, 280, 2000);
  vt::AirPhase = 1;
  vt::OptionSettings.FAILURES_ALLOWED_CLIMBOUT = 0;
  Passes(3);
  EXPECT_EQ(vt::FailurePlan.StrikeKind, 0);
  vt::AirPhase = 2;
  Passes(1);
  EXPECT_EQ(vt::FailurePlan.StrikeKind, vt::kStrikePlanned);
}

TEST_F(Failures, AnEngineFailureWaitsForMoreThanTheDrawnSpeed) {
  FlyingAt(4);
  Forced(700);
  ASSERT_GE(vt::FailurePlan.AFF, 701);
  ASSERT_LE(vt::FailurePlan.AFF, 702);
  vt::FailurePlan.Minute = 30;
  vt::MinutesSinceOut = 30;
  Sensors(0, 5000, 4500, 55, 55, 0);  // never above the lowest threshold (56)
  Passes(100);
  EXPECT_EQ(vt::FailurePlan.StrikeKind, 0);
  vt::FlightSensors.indicatedAirspeed = 120;  // above every threshold (at most 119)
  Passes(1);
  EXPECT_EQ(vt::FailurePlan.StrikeKind, vt::kStrikePlanned);
  EXPECT_EQ(vt::FaultList.Entry[0], 1000 + vt::FailurePlan.AFF);
  EXPECT_EQ(vt::CurrentRecord.Rec.Fault, vt::FailurePlan.AFF);
}

TEST_F(Failures, APlainFuelLeakIsListedAndDrainsNothingATankLeakDrainsItsTank) {
  FlyingAt(4);
  Sensors(0, 5000, 4500, 200, 200, 0);
  Tanks({});
  Forced(400);
  EXPECT_EQ(vt::FailurePlan.AFF, 400);
  vt::MinutesSinceOut = vt::FailurePlan.Minute;
  vt::ResetSimActionsState();
  Passes(40);
  EXPECT_EQ(vt::FaultList.Entry[0], 1400);
  EXPECT_EQ(vt::FailurePlan.FuelLeakTank, 0);
  EXPECT_NE(vt::LastSimAction.Code, 20);

  Tanks({"LEFT MAIN"});
  Forced(400);
  EXPECT_EQ(vt::FailurePlan.AFF, 404);  // the only tank with a capacity
  vt::MinutesSinceOut = vt::FailurePlan.Minute;
  Passes(18);
  EXPECT_EQ(vt::FailurePlan.FuelLeakTank, 4);
  EXPECT_EQ(vt::LastSimAction.Code, 20);
  EXPECT_EQ(vt::LastSimAction.Number, 4);
}

TEST_F(Failures, BirdsTakeAnEngineOfATwinButNeverOfASingle) {
  FlyingAt(4);
  vt::ProfileSettings.BirdStrikePct = 1099;  // level 10, a strike at every window
  vt::OptionSettings.MULTI_ENGINE_BIRD_FAILURE = 1;
  for (int engines : {1, 2}) {
    vt::KeepEngineCount(engines);
    simhost::SetVar('A', "GENERAL ENG FAILED:1", "bool", 0);
    simhost::SetVar('A', "GENERAL ENG FAILED:2", "bool", 0);
    vt::ResetFailureState();
    vt::BirdStrike();
    ASSERT_EQ(vt::FailurePlan.BirdArmed, 1);
    Sensors(0, 1500, 900, 200, 200, 1000);
    Passes(91);
    EXPECT_EQ(vt::FailurePlan.BirdLevel, 10) << engines;
    EXPECT_EQ(vt::BirdStrikeActive, 1);
    Passes(6);  // past the moment: the damage, then the end of the strike
    EXPECT_EQ(vt::BirdStrikeActive, 0);
    EXPECT_EQ(vt::FailurePlan.BirdArmed, 0);
    const int failed = static_cast<int>(simhost::Var('A', "GENERAL ENG FAILED:1", "bool") +
                                        simhost::Var('A', "GENERAL ENG FAILED:2", "bool"));
    if (engines == 1) {
      EXPECT_EQ(failed, 0);
      EXPECT_EQ(Logged("Single engine aircraft grace applied - no engine failure!"), 1);
    } else {
      EXPECT_GE(failed, 1);
      EXPECT_EQ(vt::FailurePlan.StrikeKind, vt::kStrikeBirds);
      EXPECT_EQ(vt::FailurePlan.AFF / 100, 7);
    }
    EXPECT_EQ(Said("BIRDS2"), engines);  // level above 4
  }
  EXPECT_EQ(Plays("birdstrike3.wav"), 2);
  EXPECT_EQ(vt::FailurePlan.InspectionLevel, 3);
}

TEST_F(Failures, AnEngineRestartsOnlyWhenItIsStillFailed) {
  for (int stillFailed : {1, 0}) {
    simhost::ClearEvents();
    vt::ResetFailureState();
    simhost::SetVar('A', "GENERAL ENG FAILED:1", "bool", stillFailed);
    EXPECT_EQ(vt::ArmEngineRestart(1, 3), 3 * (vt::SCT + 1) / 18);
    Passes(2);
    EXPECT_EQ(Events(66313), 0);
    Passes(1);
    EXPECT_EQ(Events(66313), stillFailed);
    EXPECT_EQ(vt::FailurePlan.RestartEngine, 0);
  }
  EXPECT_EQ(simhost::Var('A', "GENERAL ENG FAILED:1", "bool"), 0);
  EXPECT_EQ(Logged("Unfailing Engine 1 following in-flight failure"), 1);
  EXPECT_EQ(Logged("Engine 1 was previously unfailed manually"), 1);
}

TEST_F(Failures, ResetFailuresClearsTheAddOnVariablesUpToTheFirstZero) {
  vt::FailurePlan.AFF = 303;
  vt::FailurePlan.StrikeKind = 1;
  vt::FailureActive = 1;
  for (int e : {1303, 2304, 4306}) vt::AppendFault(e);
  simhost::SetVar('L', "ORVO_FAULTS", "number", 3);
  simhost::SetVar('L', "ORVO_FAULTS_1", "number", 1303);
  simhost::SetVar('L', "ORVO_FAULTS_2", "number", 0);
  simhost::SetVar('L', "ORVO_FAULTS_3", "number", 4306);
  vt::RAAF();
  EXPECT_EQ(simhost::Var('L', "ORVO_FAULTS", "number"), 0);
  EXPECT_EQ(simhost::Var('L', "ORVO_FAULTS_1", "number"), 0);
  EXPECT_EQ(simhost::Var('L', "ORVO_FAULTS_3", "number"), 4306);  // past the first 0: left alone
  EXPECT_EQ(vt::FaultList.Count, 0);
  EXPECT_EQ(vt::FailurePlan.AFF, 0);
  EXPECT_EQ(vt::FailureActive, 0);
  EXPECT_EQ(Logged("RAAF-S"), 1);
  EXPECT_EQ(Logged("RAAF-E"), 1);
}

TEST_F(Failures, TheRecordedListKeepsEachFaultOnceAndDropsPastItsRoom) {
  EXPECT_EQ(vt::RecordFaultOnce(101, "Gear damaged by speed"), 1);
  EXPECT_EQ(vt::RecordFaultOnce(101, "Gear damaged by speed"), 0);
  for (int i = 1; i < vt::kMaxRecordedFaults; ++i) EXPECT_EQ(vt::RecordFaultOnce(1000 + i, "fault"), 1);
  EXPECT_EQ(vt::RecordFaultOnce(2000, "one too many"), -1);
  EXPECT_EQ(vt::FailurePlan.RecordedCount, vt::kMaxRecordedFaults);
  EXPECT_EQ(Logged("Recorded fault list full (32): fault 2000 dropped"), 1);
  // The simulator's own failures are adopted once each.
  vt::ResetFailureState();
  simhost::SetVar('A', "PARTIAL PANEL ADF", "enum", 1);
  simhost::SetVar('A', "GENERAL ENG FAILED:2", "bool", 1);
  int codes[8];
  EXPECT_EQ(vt::DetectSimFailures(0, codes, 8), 2);
  EXPECT_EQ(codes[0], 105);
  EXPECT_EQ(codes[1], 702);
  vt::DetectSimFailures(0, codes, 8);
  EXPECT_EQ(vt::FailurePlan.RecordedCount, 2);
}

// A flight forced to an engine failure: the strike above the drawn speed, the world's engine stops,
// the add-ons' variable, the first officer's reaction after the reaction delay, and the restart.
TEST_F(Failures, AForcedEngineFailureStrikesStopsTheEngineIsPublishedAndRestarts) {
  FlyingAt(4);
  vt::SCT = 59;
  simhost::SetVar('A', "GENERAL ENG COMBUSTION:1", "bool", 1);
  simhost::SetVar('A', "GENERAL ENG COMBUSTION:2", "bool", 1);
  // Forced on the page of failure tests.
  vt::ResetFailureState();
  vt::ProfileSettings.FailurePct = 0;
  vt::UnitPowered = 1;
  vt::SetPage(vt::kPageFailureTests);
  std::snprintf(vt::Scratchpad.Text, sizeof vt::Scratchpad.Text, "700");
  vt::ProcessPageCode(vt::kPageFailureTests, 1);
  ASSERT_EQ(vt::FailurePlan.ForcedCode, 700);
  const int code = vt::FailurePlan.AFF;
  const int engine = code - 700;
  char combustion[48], failed[48];
  std::snprintf(combustion, sizeof combustion, "GENERAL ENG COMBUSTION:%d", engine);
  std::snprintf(failed, sizeof failed, "GENERAL ENG FAILED:%d", engine);
  vt::MinutesSinceOut = vt::FailurePlan.Minute;
  Sensors(0, 9000, 8500, 250, 250, 0);
  vt::SlowCycle();
  ASSERT_EQ(vt::FailurePlan.StrikeKind, vt::kStrikePlanned);
  EXPECT_EQ(simhost::Var('A', failed, "bool"), 1);
  EXPECT_EQ(simhost::Var('A', combustion, "bool"), 0);  // it stopped burning
  EXPECT_EQ(Plays("engfail.wav"), 1);
  vt::SlowCycle();  // published on the next pass
  EXPECT_EQ(simhost::Var('L', "ORVO_FAULTS_1", "number"), 1000 + code);
  EXPECT_EQ(simhost::Var('L', "ORVO_FAULTS", "number"), 1);
  // The reaction: "ENGTRB" for a jet, once the engine has been found out for FRD passes.
  const int row = vt::FailureRowOf(700);
  simhost::AdvanceUpdate();
  for (int i = 0; i < 3 + vt::FailureTable[static_cast<std::size_t>(row)].Frd && !Said("ENGTRB"); ++i) {
    for (int u = 0; u < 18 * 15; ++u) simhost::AdvanceUpdate();  // the reaction spacing is in seconds
    vt::PauseWatch.localSeconds = static_cast<int>(simhost::Var('E', "LOCAL TIME", "seconds"));
    vt::SlowCycle();
  }
  EXPECT_EQ(Said("ENGTRB"), 1);
  for (int i = 0; i < 16 && simhost::Var('A', failed, "bool") != 0; ++i) vt::SlowCycle();
  EXPECT_EQ(simhost::Var('A', failed, "bool"), 0);
  EXPECT_EQ(simhost::Var('A', combustion, "bool"), 1);  // burning again
  EXPECT_EQ(Logged("Speed Dependent Failure: (code: "), 1);
}

}  // namespace
