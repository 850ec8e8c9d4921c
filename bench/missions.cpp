// The contract reader on a full contract file (the last of 256 contracts, so every line before it
// is scanned), and the mission log's append on a Messages.txt of 10,000 lines (each write compares
// with the last line). Both run on the simulator's thread while the mission search or a mission
// runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionLog.h"
#include "Missions/MissionTables.h"
#include "Platform/Api/Files.h"
#include "WorldData/Airports.h"
#include "tests/support/TestSupport.h"

namespace {

// Times two mission file operations in a fresh scratch folder that stands in for the simulator's
// root. Both benchmarks first call PrepareRoot, which resets the global state, points the
// simulator path at that folder and writes a one-airport table. The reader benchmark then writes a
// large contract file and loads its last contract repeatedly; the log benchmark fills the message
// file and appends to it. The folder path is kept here because the file writers and the benchmarks
// build their paths from it.
std::string Root;

// Must run before anything else in a benchmark, as it sets Root. Paths are joined to Root
// directly, so it has to end in a separator.
void PrepareRoot() {
  vt::ResetDiagnosticLogState();
  vt::ResetAirportState();
  vt::ResetMissionState();
  Root = ts::FreshDir("benchmissions");
  vplat::FolderCreateAll((Root + "Valtorine\\Config").c_str());
  vplat::FolderCreateAll((Root + "Valtorine\\Contracts\\KSEA").c_str());
  vt::scpy(vt::SimRoot, vt::kPathSize, Root.c_str());
  vt::ProfileLoaded = 0;  // no diagnostic log
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  std::string airports = std::string(vt::kAirportsHeader) + "\n";
  // KSEA is the one airport the contracts name as offer, start and end.
  airports +=
      "KSEA,47.449,-122.309,433,11900,1,1,2,Seattle Tacoma,0,11900,0,0,0,,18000,18000,1,0,,0,United States,"
      "SCENERY\\WORLD,APX21190.BGL,-8,16L 34R\n";
  ts::WriteFile(Root + "Valtorine\\Config\\airports.cfg", airports);
}

// 256 contracts of two stages, each stage with points, a route, objects, messages and an effect.
void WriteFullContractFile() {
  std::string bytes = "; 256 contracts offered at KSEA\n";
  char line[512];
  // Numbering starts at 1, so contract 256 is the last in the file.
  for (int c = 1; c <= 256; c++) {
    std::snprintf(line, sizeof line,
                  "MISSION=%d,OFFERED=KSEA,PRIORITY=100,TIMES=5,VOLMIN=0,VOLMAX=4,NAME=BENCH CONTRACT %d,SCORE=3\n", c,
                  c);
    bytes += line;
    bytes += "TEXT=A contract of the benchmark file.\n";
    bytes += "TARGET=ZONE,LAT=47.60,LONG=-122.34,METERS=500,MINAGL=0,MAXAGL=1000,ACTION=U\n";
    for (int s = 1; s <= 2; s++) {
      std::snprintf(line, sizeof line,
                    "STAGE=%d,START=$KSEA,DEST=ZONE,END=$KSEA,TYPE=2,PAX=0,CARGO=1000,TIME=0,SPECIAL=0\n", s);
      bytes += line;
      for (int p = 1; p <= 8; p++) {
        // The two-digit fields keep the coordinates well formed: point 1 is at 47.41, -122.31 and
        // point 8 at 47.48, -122.38.
        std::snprintf(line, sizeof line, "POINT=P%d,LAT=47.%02d,LONG=-122.%02d,ALTITUDE=100,HEADING=90\n", p, 40 + p,
                      30 + p);
        bytes += line;
      }
      // Commas separate the route's entries, so an action in brackets has a semicolon before its
      // value.
      bytes += "ROUTE=R1,POINTS=P1,P2,[WAIT;30],P3,P4,[HUC;500],P5,P6,P7,P8\n";
      bytes += "OBJECT=Truck,TITLE=Fuel Truck,TYPE=GROUND,POINT=P1,ODDS=100,ROLE=0,ROUTE=R1\n";
      bytes += "OBJECT=Boat,TITLE=Tug,TYPE=SEA,POINT=P2,ODDS=50,ROLE=1\n";
      bytes += "MESSAGE=M1,TEXT=Cargo loaded, depart when ready.\n";
      bytes += "EFFECT=Smoke,TITLE=fx_smoke_w,POINT=P3,ACTIVE=1,DURATION=60\n";
      bytes += "REQUIREMENT=!HELICOPTER\n";
    }
  }
  ts::WriteFile(Root + "Valtorine\\Contracts\\KSEA\\KSEA.asl", bytes);
}

void BM_ProcessLastOf256Contracts(benchmark::State& state) {
  PrepareRoot();
  WriteFullContractFile();
  vt::WriteMissionLog("MISSION: benchmark start");
  for (auto _ : state) {
    vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");
    int result = vt::ProcessContractFile(256, 2);
    // Eight points are those of a single stage; sixteen would mean that both stages had been added
    // together.
    if (result != 1 || vt::MissionPointCount != 8 || vt::ContractHeader.Number != 256)
      state.SkipWithError("contract not loaded");
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ProcessLastOf256Contracts)->Unit(benchmark::kMillisecond);

void BM_WriteMissionLogOn10000Lines(benchmark::State& state) {
  PrepareRoot();
  vt::WriteMissionLog("MISSION: benchmark start");  // the run's first write creates the file
  std::string path = Root + "Valtorine\\Contracts\\Messages.txt";
  // Append mode keeps what the first write put in the file.
  vplat::File* f = vplat::FileOpen(path.c_str(), "a");
  for (int i = 0; i < 10000; i++) vplat::FilePrintf(f, "00:12:%02d MISSION: Object 'TRUCK%d' holds at entry 3\n", i % 60, i);
  vplat::FileClose(f);
  int n = 0;
  for (auto _ : state) {
    char text[64];
    // The rising number makes each text differ from the last line in the file, so every write has
    // a new line to add. The file therefore grows by a line per pass, and 10000 is its size at the
    // start.
    std::snprintf(text, sizeof text, "MISSION: benchmark event %d", n++);
    if (vt::WriteMissionLog(text) != 1) state.SkipWithError("not written");
  }
}
BENCHMARK(BM_WriteMissionLogOn10000Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
