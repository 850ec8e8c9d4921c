// The Flight Dispatch page at full size: List Flights from a hub over a schedule of 20000 entries
// and an airport database of 32000 airports (the re-dispatch offer passing over a logbook of 4096
// records on the way), and the random pick from a blank departure over the same schedule, each
// driven on the headless page by control id as the pilot's clicks arrive; and the re-dispatch
// offer alone over the full logbook.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Foundation/Identity.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "Platform/Host/DialogDriver.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "bench/AirportGrid.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr int kAirports = vt::kMaxAirports;
constexpr int kEntries = 20000;

double LatOf(int i) { return 25.0 + (i / 320) * 0.25; }
double LonOf(int i) { return -125.0 + (i % 320) * 0.18; }

std::string g_root;

void Prepare() {
  if (!g_root.empty()) return;
  vt::ResetConfigState();
  vt::ResetTokenizerState();
  vt::SetDeliverable(vt::Deliverable::Administrator);
  g_root = ts::FreshDir("benchdispatch");
  ts::CopyFixtureTree("../../worlds/demo/c/Sim", g_root.substr(0, g_root.size() - 1));
  vt::scpy(vt::SimRoot, vt::kPathSize, g_root.c_str());
  // 32000 airports on a grid over the continent, the hub AAAA among them.
  std::string airports = std::string(vt::kAirportsHeader) + "\n";
  airports.reserve(kAirports * 120);
  char line[512], ident[8];
  for (int i = 0; i < kAirports; ++i) {
    bench::GridIdent(i, ident);
    std::snprintf(line, sizeof line,
                  "%s,%.6f,%.6f,500,9000,1,1,2,Grid Field %d,0,9000,0,0,0,,18000,18000,1,0,,0,United "
                  "States,SCENERY\\WORLD,APX.BGL,-7,09 27\n",
                  ident, LatOf(i), LonOf(i), i);
    airports += line;
  }
  ts::WriteFile(g_root + "Valtorine\\Config\\airports.cfg", airports);
  // 20000 flights: every 20th from the hub, the others between grid airports.
  std::string schedule = "; generated\n";
  schedule.reserve(kEntries * 48);
  char from[8], to[8];
  for (int i = 0; i < kEntries; ++i) {
    bench::GridIdent(i % 20 == 0 ? 0 : (i * 7) % kAirports, from);
    bench::GridIdent((i * 13 + 1) % 640, to);
    std::snprintf(line, sizeof line, "Flight=%d,%s,%s,2,%d,1234567,,,,,\n", 100 + i, from, to, 600 + (i % 12) * 100);
    schedule += line;
  }
  ts::WriteFile(g_root + "Valtorine\\Airlines\\RDG_schedule.txt", schedule);
  std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "RDG");
  vt::ProfileLoaded = 1;
  vt::LoadOptions();
  vt::OptionSettings.DISABLE_LOG_SEARCH = 1;
  std::snprintf(vt::AirlineCode, sizeof vt::AirlineCode, "RDG");
  vt::LoadAirline();
  std::snprintf(vt::AirlineConfig.HOMEBASE, sizeof vt::AirlineConfig.HOMEBASE, "AAAA");
  vt::ScannedAircraftEntry& e = vt::ScannedAircraft.Entry[0];
  std::snprintf(e.Type, sizeof e.Type, "B738");
  std::snprintf(e.DisplayName, sizeof e.DisplayName, "Valtorine Demo 737-800");
  std::snprintf(e.FolderName, sizeof e.FolderName, "Valtorine Demo 737-800");
  std::snprintf(e.Registrations, sizeof e.Registrations, "N738RD\x01");
  e.MaxGrossWeight = 174200;
  e.EmptyWeight = 91300;
  vt::ScannedAircraft.Count = 1;
  // A full logbook of closed flights and open ones of another type: the offer passes them all.
  vt::LogCount = vt::kLogbookSize;
  for (int i = 0; i < vt::kLogbookSize; ++i) {
    vt::Logbook[i] = vt::logrec{};
    vt::Logbook[i].Logno = 5000 + i;
    vt::Logbook[i].Status = static_cast<int8_t>(i % 2);
    std::snprintf(vt::Logbook[i].ACType, sizeof vt::Logbook[i].ACType, "C172");
    std::memcpy(vt::Logbook[i].SRC, "AAAA", 4);
  }
  vt::RegisterAdminDialogs();
}

vplat::WindowHandle OpenPage() {
  vdrive::ResetDialogs();
  return vplat::DialogCreate(nullptr, vt::kPageDispatch, nullptr, vt::DFP, 0);
}

void BM_ListFlightsFromTheHub(benchmark::State& state) {
  Prepare();
  vplat::WindowHandle page = OpenPage();
  int found = 0;
  for (auto _ : state) {
    vdrive::Type(page, vt::dfp::kDeparture, "AAAA");
    vdrive::Click(page, vt::dfp::kList);
    found = vt::FoundFlights.Count;
    vdrive::Click(page, vt::dfp::kReject);
  }
  state.counters["found"] = found;
  state.counters["airports"] = vt::AirportTable.Count;
  state.counters["schedule"] = vt::ScheduleCount;
  vplat::WindowDestroy(page);
}
BENCHMARK(BM_ListFlightsFromTheHub)->Unit(benchmark::kMillisecond)->Iterations(5);

// A blank departure with a window no entry falls in: one pass over the schedule, no pick.
void BM_RandomPickOverTheSchedule(benchmark::State& state) {
  Prepare();
  vplat::WindowHandle page = OpenPage();
  for (auto _ : state) {
    vdrive::Type(page, vt::dfp::kDeparture, "");
    vdrive::Type(page, vt::dfp::kTimeConstraint, "-2300");
    vdrive::Click(page, vt::dfp::kList);
  }
  state.counters["schedule"] = vt::ScheduleCount;
  vplat::WindowDestroy(page);
}
BENCHMARK(BM_RandomPickOverTheSchedule)->Unit(benchmark::kMillisecond)->Iterations(5);

// The re-dispatch offer alone over a full logbook of 4096 records. range 0: none is an open
// commitment of the type from the departure, one linear pass; range 1: every record is one and
// each question is answered No (every question logged and asked).
void BM_RedispatchOfferOverTheLogbook(benchmark::State& state) {
  Prepare();
  const int everyOneAsked = static_cast<int>(state.range(0));
  vplat::WindowHandle page = OpenPage();
  std::snprintf(vt::DispatchAircraft.Type, sizeof vt::DispatchAircraft.Type, "%s", everyOneAsked ? "C172" : "B738");
  for (int i = 0; i < vt::kLogbookSize; ++i) vt::Logbook[i].Status = static_cast<int8_t>(everyOneAsked ? 0 : i % 2);
  int taken = 0;
  for (auto _ : state) {
    state.PauseTiming();
    vdrive::ResetDialogs();
    page = vplat::DialogCreate(nullptr, vt::kPageDispatch, nullptr, vt::DFP, 0);
    if (everyOneAsked)
      for (int i = 0; i < vt::kLogbookSize; ++i) vdrive::AnswerBox(vplat::kIdNo);
    state.ResumeTiming();
    taken += vt::OfferRedispatch(page, "AAAA");
  }
  if (taken) state.SkipWithError("a commitment was taken");
  state.SetItemsProcessed(state.iterations() * vt::kLogbookSize);
  state.counters["asked"] = everyOneAsked ? static_cast<double>(vdrive::Boxes().size()) : 0;
  for (int i = 0; i < vt::kLogbookSize; ++i) vt::Logbook[i].Status = static_cast<int8_t>(i % 2);
  vplat::WindowDestroy(page);
}
BENCHMARK(BM_RedispatchOfferOverTheLogbook)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
