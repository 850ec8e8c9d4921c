// The slow pass: the active fault list published to the stand-in simulator, the reaction setter
// over the failure catalogue, and the reaction watch that makes the first officer call a failure.
#include <gtest/gtest.h>

#include <string>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Loader.h"
#include "Monitor/SlowCycle.h"
#include "WorldData/AircraftConfig.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

class SlowCycle : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    vt::ResetSlowCycleState();
    vt::SpeechQueue = vt::SpeechQueueRec{};
    vt::PauseWatch.localSeconds = 36000;
  }
  // Joins the first officer's codes in queue order, each followed by a space, so one call reads
  // "SYSGER " and no call reads "". Entries of other roles are skipped, and the queue is left as
  // it is, so earlier calls show up again in later reads.
  static std::string FoCalls() {
    std::string calls;
    for (int i = 0; i < vt::SpeechQueue.Count; ++i)
      if (vt::SpeechQueue.Entry[i].Role == vt::kRoleFo) calls += std::string(vt::SpeechQueue.Entry[i].Code) + " ";
    return calls;
  }
  // Steps the reaction watch alone, without the rest of the slow pass, so n is the exact number of
  // steps a delay is measured in.
  static void Passes(int n) {
    for (int i = 0; i < n; ++i) vt::ReactionWatchStep();
  }
};

TEST_F(SlowCycle, ThreeFaultsArePublishedWithTheirEntries) {
  for (int entry : {1308, 2304, 1700}) ASSERT_EQ(vt::AppendFault(entry), 1);
  vt::SlowCycle();
  EXPECT_EQ(simhost::Var('L', "ORVO_FAULTS", "number", -1), 3);
  EXPECT_EQ(simhost::Var('L', "ORVO_FAULTS_1", "number", -1), 1308);
  EXPECT_EQ(simhost::Var('L', "ORVO_FAULTS_2", "number", -1), 2304);
  EXPECT_EQ(simhost::Var('L', "ORVO_FAULTS_3", "number", -1), 1700);
  EXPECT_FALSE(simhost::VarDefined('L', "ORVO_FAULTS_4"));
  // The first fault got its reaction (its due time was long past); the next wait their spacing.
  EXPECT_EQ(vt::ReactionWatch.LastIndex, 0);
  // Fri 3 is the catalogue's reaction for 1308, the entry at index 0.
  EXPECT_EQ(vt::ReactionWatch.Fri, 3);
  EXPECT_EQ(vt::SlowPass.Passes, 1);
}

TEST_F(SlowCycle, AFullFaultListDropsTheAppendAndSaysSo) {
  for (int i = 0; i < vt::kMaxActiveFaults; ++i) ASSERT_EQ(vt::AppendFault(1100 + i), 1);
  // 1312 lies outside the codes 1100 to 1131 already in the list, so only the full list can
  // explain the 0.
  EXPECT_EQ(vt::AppendFault(1312), 0);
  EXPECT_EQ(vt::FaultList.Count, vt::kMaxActiveFaults);
  EXPECT_TRUE(ts::LogHas("Fault list full (32): fault 1312 dropped"));
}

TEST_F(SlowCycle, SetReactionSearchesTheCatalogue) {
  struct {
    int code, engineType, fri, frd;
    const char* log;
  } cases[] = {
      {1308, 0, 3, 2, "Reaction Set - sTF:1308, fI:-1 FRI:3, FRD:2"},
      {450, 0, 19, 25, "Reaction Set - sTF:450, fI:-1 FRI:19, FRD:25"},  // searched as 400
      {700, 1, 21, 2, "Reaction Set - sTF:700, fI:-1 FRI:21, FRD:2"},    // a jet
      {700, 0, 20, 2, "Reaction Set - sTF:700, fI:-1 FRI:20, FRD:2"},
      {1101, 0, -1, 15, "Reaction Set - sTF:1101, fI:-1 FRI:-1, FRD:15"},  // NAV1: a row without reaction
  };
  for (const auto& c : cases) {
    // Without the reset, Pending left at 1 by an earlier case would spoil the 1101 case, which
    // expects 0.
    vt::ResetSlowCycleState();
    vt::AircraftConfig.SimEngineType = c.engineType;
    vt::SetReaction(c.code, -1);
    EXPECT_EQ(vt::ReactionWatch.Fri, c.fri) << c.code;
    EXPECT_EQ(vt::ReactionWatch.Frd, c.frd) << c.code;
    // A negative Fri arms nothing, although Frd is still stored and the log line still written:
    // 1101 gives Frd 15 and Pending 0.
    EXPECT_EQ(vt::ReactionWatch.Pending, c.fri >= 0 ? 1 : 0) << c.code;
    EXPECT_TRUE(ts::LogHas(c.log)) << c.log;
  }
  vt::ResetSlowCycleState();
  // Code 0 is ignored even with a valid index: LastIndex stays at -1 instead of becoming 4.
  vt::SetReaction(0, 4);
  EXPECT_EQ(vt::ReactionWatch.LastIndex, -1);
  EXPECT_FALSE(ts::LogHasStart("Reaction Set - sTF:0"));
}

TEST_F(SlowCycle, AGearReactionWaitsWhileTheGearStaysAtTheStruckHandle) {
  simhost::SetVar('A', "GEAR HANDLE POSITION", "bool", 1);
  vt::ReactionWatch.GearHandleAtStrike = 1;
  vt::SetReaction(1312, 0);  // Fri 6, Frd 5
  ASSERT_EQ(vt::ReactionWatch.Fri, 6);
  // Far more steps than the delay of 5, yet no call, because the handle still equals
  // GearHandleAtStrike.
  Passes(40);
  EXPECT_EQ(FoCalls(), "");
  EXPECT_EQ(vt::ReactionWatch.Pending, 1);
  simhost::SetVar('A', "GEAR HANDLE POSITION", "bool", 0);
  // The delay starts only once the handle has moved: with Frd 5, five steps stay silent and the
  // sixth calls. Had the 40 waiting steps counted, the call would come earlier.
  Passes(5);
  EXPECT_EQ(FoCalls(), "");
  Passes(1);
  EXPECT_EQ(FoCalls(), "SYSGER ");
  EXPECT_EQ(vt::ReactionWatch.Pending, 0);
  // Called once a flight: a second strike of the same kind clears the watch without a call.
  vt::SetReaction(1312, 1);
  Passes(10);
  EXPECT_EQ(FoCalls(), "SYSGER ");
  EXPECT_EQ(vt::ReactionWatch.Pending, 0);
}

TEST_F(SlowCycle, PressurisationIsCalledHighAbove14000Feet) {
  vt::OnGround = 0;
  for (int altitude : {15000, 9000}) {
    vt::ResetSlowCycleState();
    // The queue must be emptied, or the 9000 ft case would read "SYSPRH SYSPRL ".
    vt::SpeechQueue = vt::SpeechQueueRec{};
    vt::FlightSensors.indicatedAltitude = altitude;
    vt::SetReaction(1308, 0);  // Frd 2
    // Frd 2 means two silent steps and the call on the third.
    Passes(3);
    EXPECT_EQ(FoCalls(), altitude > 14000 ? "SYSPRH " : "SYSPRL ") << altitude;
  }
}

TEST_F(SlowCycle, TheArmedFuelLoadingStartsOnceNothingHoldsIt) {
  vt::OptionSettings.HONOR_OTHER_GROUND_SERVICES = 1;
  vt::OnGround = 1;
  struct {
    const char* name;
    int stage, armed, refuelling, hose, loaded, marker;
    bool starts;
  } cases[] = {
      {"loaded flight, armed", 2, 1, 0, 0, 0, 0, true},
      {"started flight, armed", 1, 1, 0, 0, 0, 0, true},
      {"not armed", 2, 0, 0, 0, 0, 0, false},
      {"after OUT", 3, 1, 0, 0, 0, 0, false},
      {"fuel already in", 2, 1, 0, 0, 500, 0, false},
      {"the ground service's truck on its way", 2, 1, 4, 0, 0, 0, false},
      {"the truck's hose connected", 2, 1, 4, 1, 0, 0, true},
      {"a manual allocation runs", 2, 1, 4, 0, 0, 1, false},
      {"a negative marker is reset", 2, 1, 0, 0, 0, -1, true},
  };
  for (const auto& c : cases) {
    vt::ResetSlowCycleState();
    vt::LoadingState = vt::LoadingStateRec{};
    vt::LoadingState.FuelState = vt::kLoadInitialised;
    vt::LoadingState.RequestedFuel = 12000;
    vt::FlightStage = vt::MonitorStage = c.stage;
    vt::FuelLoadingArmed = c.armed;
    vt::LoadingState.FuelLoaded = c.loaded;
    vt::FuelAllocationMarker = c.marker;
    simhost::SetVar('L', "FSDT_GSX_REFUELING_STATE", "number", c.refuelling);
    simhost::SetVar('L', "FSDT_GSX_FUELHOSE_CONNECTED", "number", c.hose);
    vt::SlowCycle();
    EXPECT_EQ(vt::SlowPass.FuelLoadsStarted, c.starts ? 1 : 0) << c.name;
    // The arm is spent only by a start; a held load stays armed.
    EXPECT_EQ(vt::FuelLoadingArmed, c.starts ? 0 : c.armed) << c.name;
    EXPECT_EQ(vt::FuelAllocationMarker, c.marker > 0 ? c.marker : 0) << c.name;
    if (c.marker > 0) {
      // A running manual allocation holds the load before any waiting for the truck is counted,
      // even with refuelling state 4.
      EXPECT_EQ(vt::SlowPass.RefuelWait, 0) << c.name;
    }
    if (c.starts) {
      EXPECT_TRUE(ts::LogHasStart("Loader(88) init: LS:1, F:1, C:0,")) << c.name;
    }
    vt::SlowCycle();  // started once: the arm is spent
    EXPECT_EQ(vt::SlowPass.FuelLoadsStarted, c.starts ? 1 : 0) << c.name;
  }
  EXPECT_TRUE(Logged("Waiting for GSX refueling to get in place."));
  vt::OptionSettings.HONOR_OTHER_GROUND_SERVICES = 0;
  vt::LoadingState = vt::LoadingStateRec{};
  vt::FuelAllocationMarker = 0;
}

// While the ground service boards, each pass reads its passenger count and cargo percentage: a
// count that falls starts a new group and adds the last one to the total.
TEST_F(SlowCycle, BoardingByTheGroundServiceCountsItsPassengers) {
  vt::OptionSettings.HONOR_OTHER_GROUND_SERVICES = 1;
  vt::OnGround = 1;
  vt::FlightStage = vt::MonitorStage = 2;
  simhost::SetVar('L', "FSDT_GSX_BOARDING_STATE", "number", 5);
  simhost::SetVar('L', "FSDT_GSX_BOARDING_CARGO_PERCENT", "enum", 40);
  // 30 to 60 is a rise within one group, so nothing is added; 12 is below 60, so 60 goes to the
  // total and 12 begins the next group.
  for (int count : {30, 60, 12}) {
    simhost::SetVar('L', "FSDT_GSX_NUMPASSENGERS_BOARDING", "enum", count);
    // One pass per count is needed, since the fall is found by comparing with the count of the
    // pass before.
    vt::SlowCycle();
  }
  EXPECT_TRUE(Logged("GSP() Was: 60, is: 12, total: 60."));
  EXPECT_EQ(vt::GsxCargoPercentLast, 40);
  vt::OptionSettings.HONOR_OTHER_GROUND_SERVICES = 0;
  simhost::SetVar('L', "FSDT_GSX_BOARDING_STATE", "number", 0);
}

}  // namespace
