// Flights saved on the stand while a ground service runs: the own tug half-way through its push and
// the manual de-icing with its trucks beside the aircraft. After a restart and the restore each runs
// on from where it was to its end: the push stops at the set distance from where it began, and the
// de-icing ends in the released hold with its holdover, its two trucks taken away again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FlightState/FlightSave.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Units.h"
#include "Weather/MetarReport.h"
#include "WorldData/AircraftConfig.h"
#include "Monitor/Deicing.h"
#include "Monitor/Pushback.h"
#include "Monitor/WeatherHolds.h"
#include "Platform/Api/Files.h"
#include "SimHost/AircraftSystems.h"
#include "SimHost/SimConnectServer.h"
#include "SimLink/SimAiObjects.h"
#include "Weather/IcingAdvisories.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace {

class GroundServiceSave : public montest::MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    Connect();
    ASSERT_EQ(vplat::FolderCreateAll((std::string(vt::SimRoot) + "Valtorine\\Data\\Saves").c_str()), 0);
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
    save_ = std::string(vt::SimRoot) + "Valtorine\\Data\\Saves\\VTA_B738.sav";
    vplat::FileDelete(save_.c_str());  // the scratch root is the program's: no other test's save
    Start();
    OnStand();
  }
  void TearDown() override {
    vplat::FileDelete(save_.c_str());
    MonitorFixture::TearDown();
  }
  // The gauge's side as a fresh module finds it.
  static void Start() {
    vt::ResetMonitorState();
    vt::ResetLogbookOpsState();
    vt::ResetPendingAircraftState();
    vt::ResetDeviceState();
    vt::ResetPendingDeviceState();
    vt::ResetFlightEventState();
    vt::ResetSlowCycleState();
    vt::ResetTouchdownState();
    vt::ResetFlightLimitsState();
    vt::ResetSimAutosaveState();
    vt::ResetFlightSaveState();
    vt::CurrentFlight = vt::CurrentFlightRec{};
    for (char* text : {vt::FlightOutText, vt::FlightOffText, vt::FlightOnText, vt::FlightInText}) text[0] = 0;
    vt::SimAircraft = vt::SimAircraftRec{};
    std::snprintf(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
    vt::CurrentPage = 22;  // the stand's page (the flight menu would take OUT)
    vt::UnitPowered = 1;
  }
  // Flight 1207 on its stand at Seattle, loaded and not yet out.
  static void OnStand() {
    vt::CurrentFlight.FlightNo = 1207;
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KSEA");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
    vt::CurrentRecord.Rec.Logno = 1207;
    vt::FlightStage = vt::MonitorStage = 2;
  }
  // The simulator's own save, a restart, and the simulator's load of that flight.
  void SaveRestartRestore() {
    simhost::RaiseSystemEvent("FlightSaved", "Stand.FLT");
    ASSERT_GT(PumpUntil([&] { return vplat::FileExists(save_.c_str()) == 1; }), 0);
    Start();
    ASSERT_EQ(vt::PushbackState, 0);
    ASSERT_EQ(vt::DeiceState, 0);
    simhost::RaiseSystemEvent("FlightLoaded", "Stand.FLT");
    ASSERT_GT(PumpUntil([&] { return Logged("Attempting to restore for 3"); }), 0);
    ASSERT_EQ(vt::CurrentFlight.FlightNo, 1207);
  }
  // The de-icing trucks the stand-in holds.
  static int Trucks() {
    int n = 0;
    for (int i = 0; i < simhost::AiObjectCount(); ++i) {
      const simhost::AiObjectState* o = simhost::AiObjectAt(i);
      n += o && o->CreatedBy != 0 && std::strcmp(o->Spec.Title, "VEH_ORVO_deicer") == 0;
    }
    return n;
  }
  // One update with the simulator's answers handed over.
  static void Run(int n = 1) {
    for (int i = 0; i < n; ++i) {
      Update();
      vt::PumpSimConnect();
    }
  }
  std::string save_;
};

TEST_F(GroundServiceSave, AnOwnTugPushSavedWhilePushingStopsAtItsDistanceAfterTheRestore) {
  vt::OptionSettings.PUSHBACK_ANGLE_DIFF = 2;
  vt::PushSettings.distanceFeet = 99;  // 30.2 m
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  vt::PushbackState = 1;
  const double startLat = simhost::Var('A', "PLANE LATITUDE", "degrees");
  const double startLon = simhost::Var('A', "PLANE LONGITUDE", "degrees");
  auto pushed = [&] {
    return vt::GreatCircle(nullptr, startLat, startLon, simhost::Var('A', "PLANE LATITUDE", "degrees"),
                           simhost::Var('A', "PLANE LONGITUDE", "degrees")) * 1852.0;
  };
  for (int i = 0; i < 2000 && (vt::PushbackState != 3 || pushed() < 10.0); ++i) Run();
  ASSERT_EQ(vt::PushbackState, 3);
  ASSERT_EQ(simhost::TugPushing(), 1);

  SaveRestartRestore();
  ASSERT_EQ(vt::PushbackState, 3);
  EXPECT_EQ(vt::PushbackActive, 1);
  EXPECT_EQ(vt::PushSettings.distanceFeet, 99);
  EXPECT_DOUBLE_EQ(vt::PushbackWork.startLatitude, startLat);
  EXPECT_DOUBLE_EQ(vt::PushbackWork.startLongitude, startLon);

  for (int i = 0; i < 2000 && vt::PushbackState != 6; ++i) Run();
  ASSERT_EQ(vt::PushbackState, 6);
  EXPECT_EQ(simhost::TugPushing(), 0);
  // The stop went out at the distance counted from the stand, not from the restore.
  EXPECT_GE(pushed(), 99 / 3.28084);
  EXPECT_LT(pushed(), 99 / 3.28084 + 2.0);
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 1);
  for (int i = 0; i < 400 && vt::PushbackState != 0; ++i) Run();
  EXPECT_EQ(vt::PushbackState, 0);
  EXPECT_EQ(vt::PushbackActive, 0);
  EXPECT_EQ(vt::MonitorStage, 3);
}

TEST_F(GroundServiceSave, AManualDeicingSavedWithItsTrucksOutRunsToTheReleasedHoldAfterTheRestore) {
  vt::OptionSettings.ENABLE_DEICERS_ON_STAND = 1;
  vt::GroundHold[1] = vt::kHoldIcing;
  vt::Deicing.procedure = 1;  // scraping: no fluid, no flaps
  vt::Deicing.deiceFluid = 0;
  vt::Deicing.antiIceFluid = 0;
  vt::DeiceReturnPage = 22;
  vt::DeiceState = 4;
  for (int i = 0; i < 50 && (vt::DeiceState != 5 || vt::DeicingVehicleTable.ObjectId[1] == 0); ++i) Run();
  ASSERT_EQ(vt::DeiceState, 5);
  ASSERT_EQ(Trucks(), 2);
  ASSERT_EQ(vt::DeicingVehicleTable.Count, 2);
  ASSERT_NE(vt::DeicingVehicleTable.ObjectId[1], 0u);
  const int countdown = vt::Deicing.countdown;
  ASSERT_GT(countdown, 100);

  SaveRestartRestore();
  ASSERT_EQ(vt::DeiceState, 5);
  EXPECT_EQ(vt::DeiceStatePrevious, 4);
  EXPECT_EQ(vt::Deicing.procedure, 1);
  EXPECT_EQ(vt::Deicing.trucksMade, 1);
  EXPECT_NEAR(vt::Deicing.countdown, countdown, 60);
  EXPECT_EQ(vt::DeiceReturnPage, 22);
  EXPECT_EQ(vt::GroundHold[1], vt::kHoldIcing);
  EXPECT_EQ(vt::DeicingVehicleTable.Count, 2);

  for (int i = 0; i < 20000 && vt::DeiceState != 0; ++i) Run();
  ASSERT_EQ(vt::DeiceState, 0);
  EXPECT_EQ(Trucks(), 0);  // no second pair was made, the first pair went away at the end
  // The stand-in's record of what was made: the two trucks beside the aircraft, both taken away.
  int made = 0;
  for (int i = 0; i < simhost::CreatedObjectCount(); ++i) {
    const simhost::CreatedObjectRecord* r = simhost::CreatedObjectAt(i);
    ASSERT_NE(r, nullptr);
    if (std::strcmp(r->Title, "VEH_ORVO_deicer") != 0) continue;
    ++made;
    EXPECT_GT(r->RemovedUpdate, r->CreatedUpdate);
    const double metres = vt::GreatCircle(nullptr, r->Latitude, r->Longitude, simhost::Var('A', "PLANE LATITUDE", "degrees"),
                                          simhost::Var('A', "PLANE LONGITUDE", "degrees")) * 1852.0;
    EXPECT_NEAR(metres, vt::ClassWingspan(vt::AircraftConfig.VOLUMECLASS) / 2.0, 1.0);
  }
  EXPECT_EQ(made, 2);
  EXPECT_EQ(simhost::CreatedObjectsPresent(nullptr), 0);
  EXPECT_EQ(vt::DeicingVehicleTable.Count, 0);
  EXPECT_EQ(vt::GroundHold[1], 0);
  const int hot = vt::ManualHoldoverMinutes(vt::AmbientIcingClass(), 0);
  EXPECT_EQ(vt::DeicingHoldoverTime, hot);
  EXPECT_TRUE(Logged("Ground ice hold released due to successful deicing procedure.  HOT: " + std::to_string(hot)));
  // The holdover runs from the anti-icing on (state 7), a few minutes before the end.
  EXPECT_GT(vt::HoldoverMinutesLeft(), 0);
  EXPECT_LE(vt::HoldoverMinutesLeft(), hot);
}

}  // namespace
