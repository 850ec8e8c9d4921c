// The pilot totals over a full logbook: every record is scored on each call (when a leg starts, when
// a payload is drawn, for the statistics pages), and one flight event block, on the simulator's thread.
#include <benchmark/benchmark.h>

#include <cstring>

#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Monitor/FlightEvents.h"
#include "Record/FlightScore.h"
#include "Record/PilotTotals.h"

namespace {

void FillLogbook() {
  vt::ResetLogbookOpsState();
  vt::ProfileSettings.CurrentPilot = 1;
  for (int i = 0; i < vt::kLogbookSize; ++i) {
    vt::logrec& r = vt::Logbook[i];
    r = vt::logrec{};
    r.Status = 1;
    r.PilotNo = static_cast<uint16_t>(i % 7 == 0 ? 2 : 1);
    r.Type = static_cast<uint16_t>(1 + i % 3);  // cargo records take the base from the hours before them
    r.PAX = static_cast<uint16_t>(r.Type == 1 ? 0 : 120);
    std::strcpy(r.SRC, "KAAA");
    std::strcpy(r.DST, "KBBB");
    std::strcpy(r.Code, i % 50 == 0 ? "DW" : "--");
    r.ETE = 120;
    r.Minutes = 110 + i % 30;
    r.MinG = 8000;
    r.MaxG = 13000;
    r.LandSpeed = static_cast<int16_t>(-100 - i % 500);
    r.Complainer = static_cast<uint8_t>(10 + i % 2);
    r.Comment = static_cast<uint16_t>(i % 5 == 0 ? 0x440 : 0);
    r.Violations = static_cast<uint16_t>(i % 11 == 0 ? 0x80 : 0);
    r.RecVersion[0] = 1;
    r.RecVersion[1] = 8;
    r.RecVersion[2] = 3;
    r.Arrival = -1;
  }
  vt::LogCount = vt::kLogbookSize;
}

void BM_ComputePilotTotalsFullLogbook(benchmark::State& state) {
  FillLogbook();
  for (auto _ : state) benchmark::DoNotOptimize(vt::ComputePilotTotals(vt::kLogbookSize - 1));
  state.SetItemsProcessed(state.iterations() * vt::kLogbookSize);
}
BENCHMARK(BM_ComputePilotTotalsFullLogbook)->Unit(benchmark::kMillisecond);

// One landing event: the simulator reads, the touchdown zone look-up and the formatted block (the
// diagnostic log is not opened here, so the file write itself is not measured).
void BM_LogFlightEventOn(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vt::LogFlightEvent("ON", vt::kEventOn));
}
BENCHMARK(BM_LogFlightEventOn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
