// A full logbook of 4096 records: loading the binary file, writing it back (with its "_backup" copy
// and the rename over the old file) and writing the CSV export. These run at sign-on and after every
// flight on the simulator's thread, so they must stay well below a frame's worth of stutter.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "tests/support/TestSupport.h"

namespace {

void Set(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  std::strncpy(field, text, size - 1);
}

// A simulator root with a full logbook in memory, written once as the airline's .log file.
void PrepareFullLogbook() {
  vt::ResetDiagnosticLogState();
  vt::ResetLogbookOpsState();
  std::string root = ts::FreshDir("benchlogbook");
  vplat::FolderCreateAll((root + "Valtorine\\Data\\Logs").c_str());
  vt::scpy(vt::SimRoot, vt::kPathSize, root.c_str());
  Set(vt::ProfileSettings.LogRoot, sizeof vt::ProfileSettings.LogRoot, "Valtorine\\Data\\");
  Set(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
  vt::ProfileLoaded = 1;
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  static const char* kAirports[] = {"KBOS", "KJFK", "KLGA", "KPHL", "KBWI", "KDCA", "KORD", "KATL"};
  for (int i = 0; i < vt::kLogbookSize; ++i) {
    vt::logrec& r = vt::Logbook[i];
    r.Logno = 1000 + i / 2;
    r.Seq = static_cast<uint16_t>(i % 2);
    r.Status = 1;
    r.Stored = 1;
    r.PilotNo = 7;
    Set(r.ACType, sizeof r.ACType, i % 3 ? "B737-800" : "Dash 8, \"Q400\"");
    Set(r.ACID, sizeof r.ACID, "N123VT");
    Set(r.SRC, sizeof r.SRC, kAirports[i % 8]);
    Set(r.DST, sizeof r.DST, kAirports[(i + 3) % 8]);
    Set(r.ALT, sizeof r.ALT, kAirports[(i + 5) % 8]);
    Set(r.Code, sizeof r.Code, "--");
    r.Payload = 20000 + i;
    r.PAX = static_cast<uint16_t>(100 + i % 80);
    r.OutYear = 2024;
    r.InYear = 2024;
    r.OutDay = static_cast<int16_t>(1 + i % 365);
    r.InDay = r.OutDay;
    r.OutHour = 10;
    r.InHour = 12;
    r.Minutes = 120;
    r.MaxG = 13000;
    r.MinG = 8000;
    r.FuelBurn = 9000 + i;
    Set(r.Remarks[0], sizeof r.Remarks[0], "NONE");
  }
  vt::LogCount = vt::kLogbookSize;
  vt::WriteLogBin(0);
}

void BM_LoadFullLogbook(benchmark::State& state) {
  PrepareFullLogbook();
  for (auto _ : state) {
    int result = vt::LoadLog();
    if (result != 0 || vt::LogCount != vt::kLogbookSize) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations() * vt::kLogbookSize);
}
BENCHMARK(BM_LoadFullLogbook)->Unit(benchmark::kMillisecond);

void BM_WriteFullLogbookBinary(benchmark::State& state) {
  PrepareFullLogbook();
  for (auto _ : state) {
    if (vt::WriteLogBin(0) != 0) state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations() * vt::kLogbookSize);
}
BENCHMARK(BM_WriteFullLogbookBinary)->Unit(benchmark::kMillisecond);

void BM_WriteFullLogbookCsv(benchmark::State& state) {
  PrepareFullLogbook();
  for (auto _ : state) {
    if (vt::WriteLogText() != 0) state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations() * vt::kLogbookSize);
}
BENCHMARK(BM_WriteFullLogbookCsv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
