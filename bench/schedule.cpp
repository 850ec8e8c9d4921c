// Loading a full schedule: 20000 FLIGHT lines of the writer's form, every fourth a three-leg trip
// followed by its EXPAND line, read into the schedule table as the device does when the airline
// changes; the look-up of a flight by number over the full table; the Airline Schedule dialog's
// column sort of the full table by each key, and its Save (the whole table written beside the old
// file and renamed over it) read back.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Administrator/Operations/ScheduleDialog.h"

#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "WorldData/Airline.h"
#include "WorldData/Schedule.h"
#include "tests/support/TestSupport.h"

namespace {

const char* const kAirports[] = {"KDEN", "KSLC", "KPHX", "KABQ", "KLAS", "KORD", "KDFW", "KMSP",
                                 "KSEA", "KBOI", "KOMA", "KMCI", "KBIL", "KASE", "KEGE", "KJAC"};

// Writes the schedule file of airline "BEN" and returns its size in bytes.
long PrepareSchedule(int entries) {
  vt::ResetConfigState();
  vt::ResetTokenizerState();
  vt::ResetAirlineState();
  vt::ResetScheduleState();
  std::string root = ts::FreshDir("benchschedule");
  vplat::FolderCreateAll((root + "Valtorine\\Airlines").c_str());
  vt::scpy(vt::SimRoot, vt::kPathSize, root.c_str());
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "BEN");
  vt::OptionSettings.OptionsLoadCount = 1;  // as at run time: the options are read first

  std::string text =
      "; This file is written by the Valtorine Administrator and should only be hand-edited\n"
      "; by those Captains with nerves of steel, and who have first made a backup of the original.\n"
      "; Learn more at http://valtorine.example/\n;\n";
  text.reserve(static_cast<size_t>(entries) * 70);
  char line[160];
  for (int i = 0; i < entries; ++i) {
    const char* from = kAirports[i % 16];
    const char* to = kAirports[(i * 7 + 3) % 16];
    int dep = (i % 24) * 100 + (i % 4) * 15;
    if (i % 4 == 0) {
      const char* leg2 = kAirports[(i * 5 + 1) % 16];
      const char* leg3 = kAirports[(i * 3 + 2) % 16];
      std::snprintf(line, sizeof line, "Flight=%d,%s,%s,%d,%d,%s,%s,%s,,,\n", 1000 + i, from, to, i % 5, dep,
                    "12345", leg2, leg3);
      text += line;
      std::snprintf(line, sizeof line, "Expand=%d,%s,%d,%d,%d,%d,%d,%d,%d,%d\n", 1000 + i, "B738", dep + 130, 1,
                    dep + 200, dep + 315, 2, dep + 400, dep + 510, 0);
    } else {
      std::snprintf(line, sizeof line, "Flight=%d,%s,%s,%d,%d,%s,,,,,\n", 1000 + i, from, to, i % 5, dep,
                    "1234567");
    }
    text += line;
  }
  std::string path = root + "Valtorine\\Airlines\\BEN_schedule.txt";
  ts::WriteFile(path, text);
  return vplat::FileSize(path.c_str());
}

void BM_LoadSchedule(benchmark::State& state) {
  int entries = static_cast<int>(state.range(0));
  long bytes = PrepareSchedule(entries);
  for (auto _ : state) {
    int r = vt::LoadSchedule();
    if (r != 1 || vt::ScheduleCount != entries) state.SkipWithError("schedule not loaded");
    benchmark::DoNotOptimize(vt::ScheduleCount);
  }
  state.SetItemsProcessed(state.iterations() * entries);
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_LoadSchedule)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The last flight of a full table by number and departure: a walk over every entry.
void BM_FindScheduledFlightLast(benchmark::State& state) {
  PrepareSchedule(vt::kScheduleSize);
  vt::LoadSchedule();
  const vt::ScheduledFlight& last = vt::ScheduleTable[vt::kScheduleSize - 1];
  for (auto _ : state) benchmark::DoNotOptimize(vt::FindScheduledFlight(last.FlightNumber, last.From));
}
BENCHMARK(BM_FindScheduledFlightLast)->Unit(benchmark::kMicrosecond);

// The dialog's column sort of a full table in no order (the same shuffle for every run), by each
// key: 1 flight, 2 from, 3 to, 4 size, 5 departure.
void BM_SortScheduleList(benchmark::State& state) {
  const int key = static_cast<int>(state.range(0));
  PrepareSchedule(vt::kScheduleSize);
  vt::LoadSchedule();
  std::vector<vt::ScheduledFlight> shuffled(vt::ScheduleTable, vt::ScheduleTable + vt::ScheduleCount);
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(20000));
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(shuffled.begin(), shuffled.end(), vt::ScheduleTable);
    state.ResumeTiming();
    vt::SortScheduleList(key, 1);
    benchmark::DoNotOptimize(vt::ScheduleTable[0].FlightNumber);
  }
  state.SetItemsProcessed(state.iterations() * vt::ScheduleCount);
}
BENCHMARK(BM_SortScheduleList)->DenseRange(vt::kSortNumber, vt::kSortDeparture)->Unit(benchmark::kMillisecond);

// Save and the next load: the full table written and read back.
void BM_WriteLoadScheduleRoundTrip(benchmark::State& state) {
  PrepareSchedule(vt::kScheduleSize);
  vt::LoadSchedule();
  for (auto _ : state) {
    if (vt::WriteSchedule() != 1) state.SkipWithError("schedule not written");
    if (vt::LoadSchedule() != 1 || vt::ScheduleCount != vt::kScheduleSize) state.SkipWithError("schedule not read back");
  }
  state.SetItemsProcessed(state.iterations() * vt::kScheduleSize);
}
BENCHMARK(BM_WriteLoadScheduleRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
