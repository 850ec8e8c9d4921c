// The airport database at full size: a generated airports.cfg of 32000 airports (lines of the
// builder's form, about 200 characters each) with its R5.csv, G5.csv and Helipads.csv, loaded as
// the gauges do at start-up (the table around the aircraft, the runways, parking spots and
// helipads of an airport at the end of the files), the area load around a departure, and the
// nearest-airport search and the look-up by ident over the full table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Panel.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "bench/AirportGrid.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr int kAirports = vt::kMaxAirports;

// Airport i's position: a grid over the inhabited latitudes, so that neighbours in the file are
// neighbours on the map.
double LatOf(int i) { return -55.0 + (i / 320) * 1.25; }
double LonOf(int i) { return -179.5 + (i % 320) * 1.12; }

struct World {
  std::string root;
  long airportsBytes = 0;
  long runwayBytes = 0;
};

World Prepare() {
  World w;
  vt::ResetConfigState();
  vt::ResetTokenizerState();
  vt::ResetSimState();
  vt::ResetAirportState();
  vt::ResetRunwayState();
  vt::AircraftConfig = vt::AircraftConfigRec{};
  vt::AircraftConfig.VOLUMECLASS = 3;
  vt::AircraftConfig.MINRUNWAY = 6000;
  vt::AircraftConfig.SimEngineType = 1;
  bench::UsePositionPanel();

  w.root = ts::FreshDir("benchairports");
  vplat::FolderCreateAll((w.root + "Valtorine\\Config").c_str());
  vplat::FolderCreateAll((w.root + "Valtorine\\MR").c_str());
  vt::scpy(vt::SimRoot, vt::kPathSize, w.root.c_str());

  std::string airports = std::string(vt::kAirportsHeader) + "\n";
  std::string runways, spots, helipads;
  airports.reserve(kAirports * 210);
  runways.reserve(kAirports * 2 * 100);
  char icao[8], line[512];
  for (int i = 0; i < kAirports; ++i) {
    bench::GridIdent(i, icao);
    const double lat = LatOf(i), lon = LonOf(i);
    const int rwy = 3000 + (i * 37) % 9000;
    std::snprintf(line, sizeof line,
                  "%s,%.6f,%.6f,%d,%d,1,%d,%d,Generated Field %d Regional,0,%d,0,0,0,%.3s,18000,18000,1,15,%s,0,"
                  "Country %d,SCENERY\\WORLD\\SCENERY,APX%05d.BGL,%d,09 27 18 36\n",
                  icao, lat, lon, (i * 13) % 5000, rwy, i % 3 != 0, i % 4, i, rwy, icao, icao, i % 200, i % 99999,
                  (i % 25) - 12);
    airports += line;
    // Two runway ends of one strip, east and west.
    std::snprintf(line, sizeof line, "%s,90,%.6f,%.6f,0,90,%d,110.30G,150,0,%.6f,%.6f,0,,\n%s,270,%.6f,%.6f,0,270,%d,0,150,0,%.6f,%.6f,0,,\n",
                  icao, lat, lon - 0.01, rwy, lat, lon, icao, lat, lon + 0.01, rwy, lat, lon);
    runways += line;
    if (i % 4 == 0) {
      for (int s = 1; s <= 4; ++s) {
        std::snprintf(line, sizeof line, "%s,GATE,%d,%.6f,%.6f,30,0,9,AAL,UAL\n", icao, s, lat + 0.001 * s, lon);
        spots += line;
      }
      std::snprintf(line, sizeof line, "%s,%.6f,%.6f,1,0,60,60,0,0\n", icao, lat + 0.002, lon);
      helipads += line;
    }
  }
  ts::WriteFile(w.root + "Valtorine\\Config\\airports.cfg", airports);
  ts::WriteFile(w.root + "Valtorine\\MR\\R5.csv", runways);
  ts::WriteFile(w.root + "Valtorine\\MR\\G5.csv", spots);
  ts::WriteFile(w.root + "Valtorine\\MR\\Helipads.csv", helipads);
  w.airportsBytes = static_cast<long>(airports.size());
  w.runwayBytes = static_cast<long>(runways.size());
  return w;
}

World& TheWorld() {
  static World w = Prepare();
  return w;
}

// The last airport of the files (its runways, spots and helipad lie at their ends).
const char* LastIdent() {
  static char icao[8];
  bench::GridIdent(kAirports - 4, icao);
  return icao;
}

void PlaceAircraftAtLast() {
  vt::SimStateRecord.PlaneLatitude = LatOf(kAirports - 4);
  vt::SimStateRecord.PlaneLongitude = LonOf(kAirports - 4);
  vt::SimStateRecord.SimOnGround = 1.0;
}

// The start-up load: every airport within range (no range limit: all 32000).
void BM_LoadAirportsNearAircraft(benchmark::State& state) {
  World& w = TheWorld();
  PlaceAircraftAtLast();
  for (auto _ : state) {
    if (vt::LoadAirportsNearAircraft() != 1 || vt::AirportTable.Count != kAirports) state.SkipWithError("not loaded");
  }
  state.SetItemsProcessed(state.iterations() * kAirports);
  state.SetBytesProcessed(state.iterations() * w.airportsBytes);
}
BENCHMARK(BM_LoadAirportsNearAircraft)->Unit(benchmark::kMillisecond);

// The whole load of the airport where the aircraft stands: the table, then its runways, parking
// spots and helipads, each at the end of its file, and the nearest airport.
void BM_WholeLoad(benchmark::State& state) {
  TheWorld();
  PlaceAircraftAtLast();
  for (auto _ : state) {
    vt::LoadAirportsNearAircraft();
    vt::LoadRunways(LastIdent());
    vt::LoadParkingSpots(LastIdent(), 0);
    vt::LoadHelipads(LastIdent());
    int nearest = vt::NearestAirport();
    if (nearest < 0 || std::strcmp(vt::AirportTable.Icao[nearest], LastIdent()) != 0 || vt::RunwayTable.Last != 1 ||
        vt::ParkingSpotTable.Last != 3)
      state.SkipWithError("wrong airport");
    benchmark::DoNotOptimize(nearest);
  }
}
BENCHMARK(BM_WholeLoad)->Unit(benchmark::kMillisecond);

// The runways of the last airport of R5.csv: a read of the whole file.
void BM_LoadRunwaysLast(benchmark::State& state) {
  World& w = TheWorld();
  PlaceAircraftAtLast();
  vt::LoadAirportsNearAircraft();
  for (auto _ : state) {
    if (vt::LoadRunways(LastIdent()) != 1 || vt::RunwayTable.Last != 1) state.SkipWithError("no runways");
  }
  state.SetBytesProcessed(state.iterations() * w.runwayBytes);
}
BENCHMARK(BM_LoadRunwaysLast)->Unit(benchmark::kMillisecond);

// The area load around a departure in the middle of the grid, 2 to 500 NM, with the suitability
// check of every airport in the band.
void BM_AreaLoad(benchmark::State& state) {
  TheWorld();
  char dep[8];
  bench::GridIdent(kAirports / 2 + 160, dep);
  for (auto _ : state) {
    char work[8];
    std::memcpy(work, dep, sizeof work);
    if (vt::LSA(work, 2, 500, 6000) != 1) state.SkipWithError("not loaded");
  }
  state.counters["airports"] = vt::AirportTable.Count;
}
BENCHMARK(BM_AreaLoad)->Unit(benchmark::kMillisecond);

// The nearest loaded airport to a position, over the full table.
void BM_NearestAirportFrom(benchmark::State& state) {
  TheWorld();
  PlaceAircraftAtLast();
  vt::LoadAirportsNearAircraft();
  int k = 0;
  for (auto _ : state) {
    int i = vt::NearestAirportFrom(LatOf(k % kAirports) + 0.3, LonOf(k % kAirports) + 0.2);
    benchmark::DoNotOptimize(i);
    k += 997;
  }
  state.SetItemsProcessed(state.iterations() * kAirports);
}
BENCHMARK(BM_NearestAirportFrom)->Unit(benchmark::kMicrosecond);

// A look-up by ident of the first airport of the file over the full table (the scan runs from
// the last entry down).
void BM_FindAirportFirstEntry(benchmark::State& state) {
  TheWorld();
  PlaceAircraftAtLast();
  vt::LoadAirportsNearAircraft();
  char first[8];
  bench::GridIdent(0, first);
  for (auto _ : state) {
    int i = vt::FindAirport(first);
    if (i != 0) state.SkipWithError("not found");
    benchmark::DoNotOptimize(i);
  }
}
BENCHMARK(BM_FindAirportFirstEntry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
