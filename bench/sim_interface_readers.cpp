// One RunAircraftInterface call of the heaviest readers (2, 40 and 41) through the stand-in
// simulator's panel services and variable layer, as the FDR gauge makes it 18 times a second: every
// read and write is one calculator-code execution against the stand-in's world.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Cabin/LoadMaps.h"
#include "Foundation/DiagnosticLog.h"
#include "Monitor/Exits.h"
#include "SimHost/Panel.h"
#include "SimHost/World.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/SimState.h"

namespace {

void SetUpReader(int number) {
  vt::ResetDiagnosticLogState();
  vt::ResetSimState();
  vt::ResetCockpitSignalsState();
  vt::ResetInterfaceDetectionState();
  vt::ResetInterfaceReadersState();
  vt::ResetLoadMapsState();
  vt::ResetExitsState();
  simhost::ResetWorld();
  ImportTable.panels.pointer = const_cast<vplat::PanelServices*>(simhost::PanelServicesTable());
  // A cockpit with some switches on, so that the variables exist as they do in a running add-on.
  for (const char* v : {"AB_OVH_NO_SMOKING", "AB_OVH_SEATBELT", "Cab_climrate", "Left2_wheel_temp", "switch_222_74X",
                        "switch_131_74X", "7X7XCabinDoor1L", "7X7XforwardcargoDoor", "switch_29_a", "switch_112_a",
                        "7X7XCabinDoor2R"})
    simhost::SetVar('L', v, "number", 1);
  vt::AircraftInterface.Number = number;
  vt::RunAircraftInterface();  // the first update: the signs and the exit profile
}

void BM_RunAircraftInterface(benchmark::State& state) {
  SetUpReader(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    vt::RunAircraftInterface();
    benchmark::DoNotOptimize(vt::AircraftSignals.EXITS);
  }
  ImportTable.panels.pointer = nullptr;
}
BENCHMARK(BM_RunAircraftInterface)
    ->Arg(2)
    ->Arg(40)
    ->Arg(41)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

}  // namespace

BENCHMARK_MAIN();
