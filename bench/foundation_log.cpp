// The diagnostic log's cost per line: every line opens, appends to and closes the run's file, so
// the cost is mostly the file system's; a duplicate is dropped before any file work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "tests/support/TestSupport.h"

namespace {

void PrepareLog() {
  vt::ResetDiagnosticLogState();
  vt::ResetTokenizerState();
  std::string root = ts::FreshDir("benchlog");
  vplat::FolderCreateAll((root + "Valtorine\\Data\\Logs").c_str());
  vt::scpy(vt::SimRoot, vt::kPathSize, root.c_str());
  vt::ProfileLoaded = 1;
  vt::SetDeliverable(vt::Deliverable::Vcdub);
}

// Distinct lines: each one is written to the file.
void BM_LogMessageWritten(benchmark::State& state) {
  PrepareLog();
  char text[96];
  int i = 0;
  for (auto _ : state) {
    std::snprintf(text, sizeof text, "Stage: %d SOT() altitude %d feet, speed %d knots", i & 7, i, i % 450);
    benchmark::DoNotOptimize(vt::LogMessage(text));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
  vplat::FileDelete(vt::LogFilePath());
}
BENCHMARK(BM_LogMessageWritten);

// Lines formatted into LogText and logged with LogBuffer, the common way of the callers.
void BM_LogFormatWritten(benchmark::State& state) {
  PrepareLog();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vt::LogFormat("LoadAirline(%s) = %d", "VTA", i));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
  vplat::FileDelete(vt::LogFilePath());
}
BENCHMARK(BM_LogFormatWritten);

// A line repeated on every panel update: dropped by the duplicate test.
void BM_LogMessageDuplicate(benchmark::State& state) {
  PrepareLog();
  vt::LogMessage("Pause detected");
  for (auto _ : state) benchmark::DoNotOptimize(vt::LogMessage("Pause detected"));
  state.SetItemsProcessed(state.iterations());
  vplat::FileDelete(vt::LogFilePath());
}
BENCHMARK(BM_LogMessageDuplicate);

}  // namespace

BENCHMARK_MAIN();
