// The administrator's Flight Log over a full logbook of one pilot (4096 records): filling the page's
// 17-column list (one walk of the pilot totals for all rows), and the economics export EP(4096)
// once with every record's figures stored in the extended log (the usual export) and once
// computing every record (the first export of an airline, or after a rebuild).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "Administrator/Operations/EconomicsExport.h"
#include "Administrator/Operations/ExtendedLog.h"
#include "Administrator/Operations/FlightLogPage.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Dialogs.h"
#include "Platform/Api/Files.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "tests/support/TestSupport.h"

namespace {

void Set(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  std::strncpy(field, text, size - 1);
}

void PutFile(const std::string& path, const std::string& bytes) {
  vplat::File* f = vplat::FileOpen(path.c_str(), "wb");
  if (!f) return;
  vplat::FileWrite(f, bytes.data(), bytes.size());
  vplat::FileClose(f);
}

// A simulator root with the airline TST (one route for any pair, its economics), the fixture
// airports and a logbook of 4096 closed flights of pilot 7, written as the airline's .log file.
void PrepareLogbook() {
  vt::ResetDiagnosticLogState();
  vt::ResetLogbookState();
  vt::ResetExtendedLogState();
  vt::ResetEconomicsExportState();
  vt::ResetAirportState();
  std::string root = ts::FreshDir("benchflightlog");
  vplat::FolderCreateAll((root + "Valtorine\\Data\\Logs").c_str());
  vplat::FolderCreateAll((root + "Valtorine\\Airlines").c_str());
  vplat::FolderCreateAll((root + "Valtorine\\Config").c_str());
  std::ifstream airports(std::string(VALTORINE_FIXTURES) + "/airports/airports.cfg", std::ios::binary);
  std::stringstream bytes;
  bytes << airports.rdbuf();
  PutFile(root + "Valtorine\\Config\\airports.cfg", bytes.str());
  PutFile(root + "Valtorine\\Airlines\\TST.cfg", "NAME=Test Air\r\nCODE=TST\r\nCURRENCY=$\r\n");
  PutFile(root + "Valtorine\\Airlines\\TST_Routes.cfg", "TICKET=*,*,0,5000,100,300,500,0.5,1,0.75,2\r\n");
  vt::scpy(vt::SimRoot, vt::kPathSize, root.c_str());
  Set(vt::ProfileSettings.LogRoot, sizeof vt::ProfileSettings.LogRoot, "Valtorine\\Data\\");
  Set(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "TST");
  vt::ProfileSettings.CurrentPilot = 7;
  vt::ProfileLoaded = 0;  // no log lines in the timings
  vt::SetDeliverable(vt::Deliverable::Administrator);
  static const char* kAirports[] = {"KSFO", "KOAK", "KSJC", "KLAX", "KSMF", "KRNO"};
  for (int i = 0; i < vt::kLogbookSize; ++i) {
    vt::logrec& r = vt::Logbook[i];
    r = vt::logrec{};
    r.Logno = 1000 + i;
    r.Status = 1;
    r.Stored = 1;
    r.PilotNo = 7;
    r.Type = static_cast<uint16_t>(i % 4 == 0 ? 1 : 2);
    r.EngineCount = 2;
    Set(r.ACType, sizeof r.ACType, "B738");
    Set(r.ACID, sizeof r.ACID, "N123VT");
    Set(r.SRC, sizeof r.SRC, kAirports[i % 6]);
    Set(r.DST, sizeof r.DST, kAirports[(i + 1) % 6]);
    Set(r.Code, sizeof r.Code, "--");
    r.Payload = 20000 + i;
    r.PAX = static_cast<uint16_t>(r.Type == 2 ? 100 + i % 80 : 0);
    r.OutYear = r.LocalOutYear = 2024;
    r.OutDay = r.LocalOutDay = static_cast<int16_t>(1 + i % 365);
    r.InYear = r.LocalInYear = 2024;
    r.InDay = r.LocalInDay = r.OutDay;
    r.OutHour = r.LocalOutHour = 10;
    r.InHour = r.LocalInHour = 12;
    r.Minutes = 120;
    r.ETE = 115;
    r.AvgGS = 350;
    r.MaxG = 13000;
    r.MinG = 8000;
    r.FuelBurn = 9000 + i;
  }
  vt::LogCount = vt::kLogbookSize;
  vt::WriteLogBin(0);
  vt::scpy(vt::AirlineCode, sizeof vt::AirlineCode, "TST");
  vt::LoadAirline();
}

void BM_FillFlightLogList(benchmark::State& state) {
  PrepareLogbook();
  vt::RegisterAdminDialogs();
  vt::ResetFlightLogPageState();
  vplat::WindowHandle page = vplat::DialogCreate(nullptr, vt::kPageFlightLog, nullptr, vt::FlightLogPageProc, 0);
  if (!page || vt::LogCount != vt::kLogbookSize) state.SkipWithError("page or logbook missing");
  for (auto _ : state) {
    const int rows = vt::FillFlightLogList();
    if (rows != vt::kLogbookSize) state.SkipWithError("rows missing");
    benchmark::DoNotOptimize(rows);
  }
  vplat::WindowDestroy(page);
  state.SetItemsProcessed(state.iterations() * vt::kLogbookSize);
}
BENCHMARK(BM_FillFlightLogList)->Unit(benchmark::kMillisecond);

void BM_ExportStoredFigures(benchmark::State& state) {
  PrepareLogbook();
  vt::EP(vt::kEconomicsAllStored);  // computes every record once and stores them
  for (auto _ : state) {
    vt::EP(vt::kEconomicsAllStored);
    if (vt::EconomicsExport.RowsWritten != vt::kLogbookSize) state.SkipWithError("rows missing");
  }
  state.SetItemsProcessed(state.iterations() * vt::kLogbookSize);
}
BENCHMARK(BM_ExportStoredFigures)->Unit(benchmark::kMillisecond);

void BM_ExportComputingEveryRecord(benchmark::State& state) {
  PrepareLogbook();
  for (auto _ : state) {
    vt::EP(0);
    if (vt::EconomicsExport.RowsWritten != vt::kLogbookSize) state.SkipWithError("rows missing");
  }
  state.SetItemsProcessed(state.iterations() * vt::kLogbookSize);
}
BENCHMARK(BM_ExportComputingEveryRecord)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
