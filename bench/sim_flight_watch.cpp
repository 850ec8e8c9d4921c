// The monitor's update with every watch running over 1024 AI objects in the scan, against the
// stand-in simulator in-process: a taxiing flight (ground protection over the whole object list,
// collision detection, the delay evidence, effects) and an airborne one in descent (air phases,
// waypoint tracking, GPWS, the go-around watch, the unattended pause armed, turbulence and storms).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/AiTraffic.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Callouts.h"
#include "Monitor/CheckRide.h"
#include "Monitor/Failures.h"
#include "Monitor/FlightWatch.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/UnattendedPause.h"
#include "SimHost/Panel.h"
#include "SimHost/World.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/SimState.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"

namespace {

constexpr double kLat = 47.4490;
constexpr double kLon = -122.3093;

// The object list as the simulator answered it: 1024 aircraft spread around the user aircraft, a
// quarter of them within the protection zone.
void FillObjects() {
  vt::AiObjectTable.Count = vt::kMaxAiObjects;
  vt::AiObjectTable.Complete = 1;
  for (int i = 0; i < vt::kMaxAiObjects; ++i) {
    vt::AiObjectRow& r = vt::AiObjectTable.Rows[i];
    r = vt::AiObjectRow{};
    r.ObjectId = static_cast<uint32_t>(100 + i);
    std::snprintf(r.Category, sizeof r.Category, "Airplane");
    std::snprintf(r.AtcId, sizeof r.AtcId, "N%dAI", i);
    std::snprintf(r.AtcModel, sizeof r.AtcModel, "A320");
    std::snprintf(r.TrafficState, sizeof r.TrafficState, "taxi");
    const double metres = 20.0 + (i % 400);
    r.Latitude = kLat + metres / 111195.0 * ((i % 2) ? 1 : -1);
    r.Longitude = kLon + (i % 7) * 0.00005;
    r.Altitude = 433;
    r.Heading = (i * 37) % 360;
    r.GroundSpeed = 6;
    r.OnGround = 1;
    r.Radius = 15;
  }
}

void Prepare(int airborne) {
  simhost::ResetWorld();
  ImportTable.panels.pointer = const_cast<vplat::PanelServices*>(simhost::PanelServicesTable());
  vt::ResetMonitorState();
  vt::ResetFlightWatchState();
  vt::OptionSettings.AtpActive = 1;
  vt::ProfileSettings.EnableGpws = 1;
  vt::ProfileSettings.HazardCb = 1;
  vt::ProfileSettings.SimconnectCollisionDetect = 1;
  vt::OptionSettings.ENABLE_ENGINE_FAILURE_IN_CAT = 1;
  vt::FlightStage = vt::MonitorStage = airborne ? 4 : 3;
  vt::PlannedFlight.CruiseAltitude = 30000;
  vt::PlannedFlight.BlockMinutes = 120;
  vt::FlightPlan.WaypointCount = 5;
  for (int i = 0; i < 5; ++i) {
    vt::FlightPlan.Waypoint[i].Latitude = kLat - i;
    vt::FlightPlan.Waypoint[i].Longitude = kLon;
  }
  FillObjects();
  vt::FlightSensors.onGround = airborne ? 0 : 1;
  vt::FlightSensors.groundSpeed = airborne ? 250 : 12;
  vt::FlightSensors.agl = airborne ? 1500 : 0;
  vt::FlightSensors.altitude = airborne ? 1933 : 433;
  vt::FlightSensors.verticalSpeed = airborne ? -800 : 0;
  vt::FlightSensors.latitude = kLat;
  vt::FlightSensors.longitude = kLon;
  vt::FlightSensors.autopilot = 1;
  vt::AirPhase = airborne ? 3 : 0;
  vt::ALP = airborne ? 1 : 3;
  vt::ArmIbb();
  vt::ProfileSettings.FailurePct = 0;
  vt::FailurePlan.ForcedCode = 303;
  vt::MakeFailure();
}

// One update's watch steps in the monitor's order, the scan and its response included.
void WatchUpdate() {
  vt::UnattendedPause();
  if (!vt::FlightSensors.onGround) vt::UpdateAirPhase();
  vt::BackgroundSound();
  vt::WaypointTracking();
  vt::FrozenTraffic.ScanCounter = 17;  // the scan on every measured update
  vt::ScanAiObjects();
  vt::CollisionResponse();
  vt::GpwsCallouts();
  vt::DelayEvidence();
  vt::ApproachWatch();
  vt::InFlightEffects();
  vt::CabinChimesAndHazards();
  vt::TakeoffCallouts();
  vt::FailureStrikes();
  vt::CheckRide();
  vt::CollisionCounter = 0;
}

void BM_WatchUpdateTaxiing1024Objects(benchmark::State& state) {
  Prepare(0);
  for (auto _ : state) WatchUpdate();
  state.SetItemsProcessed(state.iterations() * vt::kMaxAiObjects);
}
BENCHMARK(BM_WatchUpdateTaxiing1024Objects)->Unit(benchmark::kMicrosecond);

void BM_WatchUpdateAirborne1024Objects(benchmark::State& state) {
  Prepare(1);
  for (auto _ : state) WatchUpdate();
  state.SetItemsProcessed(state.iterations() * vt::kMaxAiObjects);
}
BENCHMARK(BM_WatchUpdateAirborne1024Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
