// Saving and restoring a flight whose logbook holds 4096 records: SaveFlight (the file through its
// temporary name and the backup copy) and RestoreFlight (the checking walk and the reading walk).
// Both run on the simulator's thread at the simulator's own save and load.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "FlightState/FlightSave.h"
#include "FlightState/FlightStateFile.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Panel.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingSimConnect.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/Schedule.h"
#include "tests/support/TestSupport.h"

namespace {

// Answers the panel's variable reads. The three position strings must match character for
// character; any other name, or a null one, reads as 0. Either output pointer may be null, and the
// integer one gets the value cut toward zero, so 47.5 arrives as 47.
int32_t AtSavedPosition(const char* code, double* f, int32_t* i, const char**) {
  const std::string c = code ? code : "";
  const double v = c == "(A:PLANE LATITUDE,degrees)" ? 47.5 : c == "(A:PLANE LONGITUDE,degrees)" ? -121.0
                   : c == "(A:INDICATED ALTITUDE,feet)" ? 35000.0 : 0.0;
  if (f) *f = v;
  if (i) *i = static_cast<int32_t>(v);
  return 1;
}
int32_t NoTrigger(uint32_t, uint32_t) { return 1; }

std::string Prepare() {
  // Static because ImportTable keeps only its address, which has to stay valid after Prepare
  // returns and the timed calls run.
  static vplat::PanelServices panel = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, AtSavedPosition,
                                       NoTrigger, nullptr};
  ImportTable.panels.pointer = &panel;
  vt::ResetDiagnosticLogState();
  vt::ResetLogbookOpsState();
  vt::ResetFlightSaveState();
  std::string root = ts::FreshDir("benchflightstate");
  vplat::FolderCreateAll((root + "Valtorine\\Data\\Saves").c_str());
  vt::scpy(vt::SimRoot, vt::kPathSize, root.c_str());
  vt::scpy(vt::ProfileSettings.LogRoot, sizeof vt::ProfileSettings.LogRoot, "Valtorine\\Data\\");
  vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
  vt::scpy(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
  vt::OptionSettings.DISABLE_LOG_SAVEFILE = 1;
  vt::ProfileLoaded = 1;
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  // Log numbers run from 1000 to 5095, so the flight number 1207 set below is that of the record
  // at index 207.
  for (int i = 0; i < vt::kLogbookSize; ++i) {
    vt::logrec& r = vt::Logbook[i];
    r.Logno = 1000 + i;
    r.Status = 1;
    vt::scpy(r.ACType, sizeof r.ACType, "B737-800");
    vt::scpy(r.SRC, sizeof r.SRC, "KSEA");
    vt::scpy(r.DST, sizeof r.DST, "KPDX");
  }
  vt::LogCount = vt::kLogbookSize;
  vt::CurrentFlight.FlightNo = 1207;
  vt::CurrentRecord.Rec.Logno = 1207;
  // The same altitude, latitude and longitude that AtSavedPosition reports, so the aircraft stands
  // exactly at the last save position; change both together.
  vt::LastSavePosition = {35000, 47.5, -121.0};
  // Put together by hand from the LogRoot, airline and model set above. The benchmarks use it only
  // to measure the file, so a change to one of those values must be repeated here.
  return root + "Valtorine\\Data\\Saves\\VTA_B738.sav";
}

void BM_SaveFlight4096(benchmark::State& state) {
  const std::string path = Prepare();
  for (auto _ : state) {
    if (vt::SaveFlight() != 1) state.SkipWithError("save failed");
  }
  state.counters["file_bytes"] = static_cast<double>(vplat::FileSize(path.c_str()));
}
BENCHMARK(BM_SaveFlight4096)->Unit(benchmark::kMillisecond);

void BM_RestoreFlight4096(benchmark::State& state) {
  const std::string path = Prepare();
  // One untimed save supplies the file that every pass reads. Nothing is reset between passes, so
  // later ones restore over state already loaded.
  if (vt::SaveFlight() != 1) state.SkipWithError("save failed");
  for (auto _ : state) {
    if (vt::RestoreFlight(0) != 1) state.SkipWithError("restore failed");
  }
  state.counters["file_bytes"] = static_cast<double>(vplat::FileSize(path.c_str()));
}
BENCHMARK(BM_RestoreFlight4096)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
