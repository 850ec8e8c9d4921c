// One slow pass of the flight monitor in cruise with the whole crew at work, against the stand-in
// simulator in-process: the altitude triggers, the first officer's call-outs, the barber pole and
// the passengers' distress check, the cabin crew with a service under way for 180 passengers, the
// approach clearance waiting for the destination's weather, the report watch, and the comfort
// samples and counters (run on every measured pass). Each pass is timed on its own; the median,
// the 99th percentile and the worst pass are reported as counters in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Cabin/CabinService.h"
#include "Cabin/CrewSpeech.h"
#include "Cabin/Loader.h"
#include "Device/CommunicationsPages.h"
#include "Foundation/DateTime.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Monitor/AirPhases.h"
#include "Monitor/ApproachClearance.h"
#include "Monitor/CabinCrew.h"
#include "Monitor/ComfortCounters.h"
#include "Monitor/CrewCallouts.h"
#include "Monitor/MonitorState.h"
#include "Monitor/SlowCycle.h"
#include "SimHost/Panel.h"
#include "SimHost/World.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"

namespace {

void Prepare() {
  simhost::ResetWorld();
  ImportTable.panels.pointer = const_cast<vplat::PanelServices*>(simhost::PanelServicesTable());
  vt::ResetMonitorState();
  vt::ResetSlowCycleState();
  vt::OptionSettings.AtpActive = 1;
  vt::SimulatorKind.Generation = 10;
  vt::FlightType = 2;
  std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KPDX");
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KSEA");
  vt::CurrentFlight.Passengers = vt::LoadingState.BoardedPassengers = 180;
  vt::CurrentFlight.Service = 2;
  vt::CurrentRecord.Rec.ETE = 240;
  vt::AircraftConfig.COPILOT = 1;
  vt::AircraftConfig.ATTENDANTS = 4;
  vt::AircraftConfig.RETRACTGEAR = 1;
  vt::AircraftConfig.DEAD_RECKONING_MINUTES = 0;
  vt::AirlineConfig.POLICYPOS = 20;
  vt::SetCrewAboard();
  vt::ResetCabinCrewForFlight();
  vt::FlightStage = vt::MonitorStage = 4;
  vt::AirPhase = 2;
  vt::MinutesSinceOut = 60;
  vt::StageTransition.llaf = 10000;
  vt::StageTransition.transitionAltitude = 18000;
  vt::FlightSensors.onGround = 0;
  vt::FlightSensors.altitude = vt::FlightSensors.indicatedAltitude = 35000;
  vt::FlightSensors.agl = 34000;
  vt::FlightSensors.indicatedAirspeed = 280;
  vt::FlightSensors.groundSpeed = 460;
  simhost::SetVar('A', "CABIN SEATBELTS ALERT SWITCH", "bool", 0);
  // the service under way, the approach asked for and waiting for its weather, reports due
  vt::CommsState.ServiceRequest = vt::kServiceStart;
  vt::CommsState.TocReported = 1;
  vt::AirPhaseWatch.PositionReports = 1;
  vt::AirPhaseWatch.LastReportMinute = 50;
  vt::ApproachState.WeatherAsked = 1;
  std::snprintf(vt::ApproachState.AskedStation, sizeof vt::ApproachState.AskedStation, "KSEA");
}

void BM_SlowPassWithTheCrewAtWork(benchmark::State& state) {
  Prepare();
  std::vector<double> micros;
  micros.reserve(1 << 16);
  for (auto _ : state) {
    vt::CommsState.ApproachRequested = 1;
    vt::ApproachState.WeatherPasses = 0;
    if (vt::CabinServiceState.Status == vt::kServiceNone) vt::CommsState.ServiceRequest = vt::kServiceStart;
    const auto start = std::chrono::steady_clock::now();
    vt::SlowCycle();
    vt::ComfortCounters();
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(seconds);
    micros.push_back(seconds * 1e6);
    vt::SpeechQueue.Count = 0;  // the voice step would have played them
  }
  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) {
    const size_t n = micros.size();
    state.counters["median_us"] = micros[n / 2];
    state.counters["p99_us"] = micros[std::min(n - 1, n * 99 / 100)];
    state.counters["worst_us"] = micros[n - 1];
  }
}
BENCHMARK(BM_SlowPassWithTheCrewAtWork)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
