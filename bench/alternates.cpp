// The alternate of a leg over a full airport table: 32000 airports on a dense grid (0.1 degree
// apart, some 10000 of them within the alternate range of the destination at its centre, so the
// candidates are cut to the nearest 3192), every eighth with a tower and an ILS, and the weather
// of those read from a weather data file of the plain layout.
//
// The argument is the distance in NM from which the towered airports have a report in the file:
// 0 every one has (the first pass takes the nearest towered airport after one look-up), 150 the
// nearer ones have none (the first pass looks each of them up, a read of the file each, until the
// first beyond 150 NM), 9999 none has (the first two passes look up every towered candidate and
// the last pass takes the nearest airport). No neighbour's report stands in (WEATHERRANGE 0):
// with the default range every failed look-up would ask each airport within 40 NM as well.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Panel.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/SimState.h"
#include "Weather/Alternates.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherContext.h"
#include "Weather/WeatherFiles.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "bench/AirportGrid.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr int kAirports = vt::kMaxAirports;
constexpr int kColumns = 200;
constexpr int kDestination = (kAirports / kColumns / 2) * kColumns + kColumns / 2;  // the grid's centre
constexpr int kDeparture = 5 * kColumns + 5;                                       // a corner, out of range

double LatOf(int i) { return 37.0 + (i / kColumns) * 0.1; }
double LonOf(int i) { return -110.0 + (i % kColumns) * 0.1; }
bool Towered(int i) { return i % 8 == 3; }

std::string Root() {
  static std::string root;
  if (!root.empty()) return root;
  root = ts::FreshDir("benchalternates");
  vplat::FolderCreateAll((root + "Valtorine\\Config").c_str());
  vplat::FolderCreateAll((root + "Valtorine\\Airlines").c_str());
  vplat::FolderCreateAll((root + "Weather").c_str());
  std::string airports = std::string(vt::kAirportsHeader) + "\n";
  airports.reserve(kAirports * 200);
  char icao[8], line[512];
  for (int i = 0; i < kAirports; ++i) {
    bench::GridIdent(i, icao);
    const int tower = Towered(i) || i == kDestination || i == kDeparture;
    std::snprintf(line, sizeof line,
                  "%s,%.6f,%.6f,%d,%d,1,%d,%d,Generated Field %d,0,%d,0,0,0,,18000,18000,1,0,,0,"
                  "United States,SCENERY\\WORLD\\SCENERY,APX%05d.BGL,-7,09 27\n",
                  icao, LatOf(i), LonOf(i), (i * 13) % 5000, 9000, tower, tower ? 2 : 0, i, 9000, i % 99999);
    airports += line;
  }
  ts::WriteFile(root + "Valtorine\\Config\\airports.cfg", airports);
  return root;
}

// The weather file: a report for every towered airport at least fromNm from the destination.
std::string WeatherFile(int fromNm) {
  const std::string path = Root() + "Weather\\wx" + std::to_string(fromNm) + ".txt";
  std::string text;
  char icao[8], line[160];
  for (int i = 0; i < kAirports; ++i) {
    if (!Towered(i)) continue;
    const int nm = vt::DistanceAndBearing(LatOf(kDestination), LonOf(kDestination), LatOf(i), LonOf(i), 0.0);
    if (nm < fromNm) continue;
    bench::GridIdent(i, icao);
    std::snprintf(line, sizeof line, "%s 121851Z 31012KT 10SM FEW045 SCT250 08/M06 A3021\n", icao);
    text += line;
  }
  ts::WriteFile(path, text);
  return path;
}

void ResetWeather() {
  vt::ResetMetarParserState();
  vt::ResetWeatherSourcesState();
  vt::ResetWeatherFilesState();
  vt::SetWeatherZuluTimeForTests(2024, 72, 18, 55);
}

void BM_PickAlternate(benchmark::State& state) {
  const int fromNm = static_cast<int>(state.range(0));
  vt::ResetConfigState();
  vt::ResetTokenizerState();
  vt::ResetSimState();
  vt::ResetAirportState();
  vt::ResetAirportSuitabilityState();
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  vt::AircraftConfig = vt::AircraftConfigRec{};
  vt::AircraftConfig.VOLUMECLASS = 3;
  vt::AircraftConfig.MINRUNWAY = 6000;
  vt::AircraftConfig.SimEngineType = 1;
  vt::AircraftConfig.CRUISESPEED = 450;  // 45 reserve minutes: a range of 287 NM
  vt::AirlineConfig = vt::AirlineConfigRec{};
  bench::UsePositionPanel();
  vt::scpy(vt::SimRoot, vt::kPathSize, Root().c_str());
  const std::string weather = WeatherFile(fromNm);
  vt::ProfileSettings.MetarSource = 1;
  vt::ProfileSettings.MetarFormat = 2;
  vt::scpy(vt::ProfileSettings.MetarData, sizeof vt::ProfileSettings.MetarData, weather.c_str());
  vt::OptionSettings.WEATHERRANGE = 0;
  vt::OptionSettings.DISABLE_LOG_WX = 1;

  vt::SimStateRecord.PlaneLatitude = LatOf(kDestination);
  vt::SimStateRecord.PlaneLongitude = LonOf(kDestination);
  vt::SimStateRecord.SimOnGround = 1.0;
  if (vt::LoadAirportsNearAircraft() != 1 || vt::AirportTable.Count != kAirports) {
    state.SkipWithError("airports not loaded");
    return;
  }
  char dep[8], dest[8];
  bench::GridIdent(kDeparture, dep);
  bench::GridIdent(kDestination, dest);
  const int departure = vt::FindAirport(dep), destination = vt::FindAirport(dest);

  int alternate = -1, looked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetWeather();  // every choice reads the file afresh, no report cached from the one before
    state.ResumeTiming();
    alternate = vt::PickAlternate(departure, destination);
    benchmark::DoNotOptimize(alternate);
  }
  if (alternate < 0) {
    state.SkipWithError("no alternate");
    return;
  }
  int inRange = 0;
  for (int i = 0; i < vt::AirportTable.Count; ++i) {
    if (vt::AirportTable.Work[i] != 0) ++looked;
    if (vt::AirportTable.Distance[i] >= vt::kAlternateMinimumNm && vt::AirportTable.Distance[i] < 287) ++inRange;
  }
  state.counters["in_range"] = inRange;
  state.counters["weather_lookups"] = looked;
  state.counters["alternate_nm"] = vt::AirportTable.Distance[alternate];
}
BENCHMARK(BM_PickAlternate)->Arg(0)->Arg(150)->Arg(9999)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
