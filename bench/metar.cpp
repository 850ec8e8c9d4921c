// METAR decoding speed: reports decoded per second over a few thousand real-world style reports
// (US and ICAO forms, trends, remarks, runway groups and the simulator's dialect), each written
// back as text as the parser does after every decode.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Weather/MetarReport.h"

namespace {

// Times the METAR parser on a fixed mix of sixteen report strings, repeated in turn until the
// requested number is reached. The list is built before timing starts; each timed pass then puts
// one report after another into the parser's global text buffer and calls the parser, whose result
// is kept in a global record. Successful decodes are counted over the whole run and compared at
// the end, so a run with a failed report ends in an error.
const char* const kReports[] = {
    "METAR KJFK 121853Z 27015G25KT 10SM -RA BKN030 OVC080 12/08 A2992 RMK AO2 SLP132 T01220083",
    "EDDF 121850Z 24008MPS 9999 FEW020 M02/M05 Q1003",
    "LFPG 121830Z 22005KT CAVOK 18/09 Q1021 NOSIG",
    "KLAX 121853Z VRB03KT 10SM SKC 20/12 A2995",
    "EGLL 121850Z 24015G28KT 210V270 9999 SCT035 BKN045 14/07 Q1008",
    "EGKK 120650Z 00000KT 0150 R26L/P1500 R08R/0600V1200FT/U FG VV001 08/08 Q1025",
    "KORD 121851Z 03012KT 1 1/2SM -SN BR OVC008 M01/M02 A2968 RMK AO2 SLP061 P0002",
    "EHAM 121855Z 25020KT 9999 SCT025 12/06 Q1002 TEMPO 25030G45KT 3000 SHRA BKN012CB",
    "KBOS 121854Z AUTO 09007KT 3SM BR OVC004 07/06 A3001 RMK AO2",
    "SPECI KSFO 121912Z 28018G26KT 2SM +TSRA BKN012CB OVC025 16/14 A2990 RMK LTG DSNT ALQDS",
    "UUEE 121830Z 18004MPS 2000 -SN BR OVC005 M04/M05 Q1009 R24/450230 NOSIG",
    "KMIA 121853Z 09012KT P6SM FEW025 28/22 A3004",
    "LOWW 121850Z 32010KT CAVOK 15/03 Q1018 BECMG 32020KT",
    "RJTT 121900Z 34012KT 9999 FEW030 SCT100 BKN200 16/08 Q1014 NOSIG",
    "YSSY 121900Z 16015KT 9999 -SHRA SCT025 BKN040 17/13 Q1011 FM1930 18020KT",
    "KSEA 121853Z 16010KT&D305NG 15020KT&A1524NG 10SM&B-448&D3048 FEW035&CU001FMLN000N "
    "SCT090&AC001FNMN000N 12/08&A0 Q1013 @@@ 50 16025 -05 100 17035 -15 200 18045 -32 300 19055 -45 "
    "400 20065 -55 500 21075 -60",
};

void BM_DecodeReports(benchmark::State& state) {
  vt::ProfileLoaded = 0;  // no log file
  vt::OptionSettings.DISABLE_LOG_WX = 1;
  vt::ResetMetarParserState();
  std::vector<std::string> reports;
  const int count = static_cast<int>(state.range(0));
  const int kinds = static_cast<int>(sizeof kReports / sizeof kReports[0]);
  // Cycling through the kinds gives each an equal share: 4000 reports over 16 kinds make 250
  // copies of each.
  for (int i = 0; i < count; ++i) reports.emplace_back(kReports[i % kinds]);
  int decoded = 0;
  for (auto _ : state) {
    for (const std::string& r : reports) {
      // ParseMetar is not passed the text, so the buffer must be refilled before each call; this
      // copy is part of the measured time.
      std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", r.c_str());
      decoded += vt::ParseMetar(0) == 1;
    }
    benchmark::DoNotOptimize(vt::MetarReport);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(reports.size()));
  // One failure in any pass makes the totals differ: 10 passes over 4000 reports must give exactly
  // 40000.
  if (decoded != static_cast<int>(state.iterations()) * count) state.SkipWithError("a report was not decoded");
}
BENCHMARK(BM_DecodeReports)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
