// Reading a 32000-line data file with the shared tokenizer: every line read into the line buffer
// and cut into its comma-separated fields, as the airport database reader does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "tests/support/TestSupport.h"

namespace {

// Data lines only, without the ';' header; BM_TokenizeFile reports an error unless it counts
// exactly this many.
constexpr int kLines = 32000;

std::string MakeFile() {
  std::string dir = ts::FreshDir("benchtok");
  std::string path = dir + "airports.cfg";
  std::string bytes;
  bytes.reserve(static_cast<size_t>(kLines) * 110);
  bytes += "; airports: ICAO,name,city,country,lat,lon,elevation,runway,hard,tower,military,heli,ground,ta,tl,utc\r\n";
  char line[256];
  for (int i = 0; i < kLines; ++i) {
    // Sixteen fields a line. For i = 1: K001, latitude -59.99, longitude -169.99, elevation 1,
    // runway 3001, tower 1, heli 0, utc -11. The codes repeat every 1000 lines.
    std::snprintf(line, sizeof line,
                  "K%03d,Airport number %d,City %d,Country,%.6f,%.6f,%d,%d,1,%d,0,%d,1,18000,18000,%d\r\n", i % 1000,
                  i, i % 977, -60.0 + (i % 12000) * 0.01, -170.0 + (i % 34000) * 0.01, i % 9000, 3000 + i % 9000,
                  i & 1, (i >> 1) & 1, (i % 24) - 12);
    bytes += line;
  }
  ts::WriteFile(path, bytes);
  return path;
}

void BM_TokenizeFile(benchmark::State& state) {
  const std::string path = MakeFile();
  long fields = 0;
  for (auto _ : state) {
    vplat::File* f = vplat::FileOpen(path.c_str(), "r");
    if (!f) {
      state.SkipWithError("cannot open the file");
      return;
    }
    int lines = 0;
    while (true) {
      int length = vt::ReadLine(f, 1019);
      // Must come before the next test: at the end of the file a short read would otherwise
      // continue forever. A last line without a line break is still counted.
      if (vplat::FileEof(f) && length < 2) break;
      if (length < 2 || vt::LineBuffer[0] == ';') continue;
      ++lines;
      vt::GetToken(1);  // the ICAO code, upper-cased
      ++fields;
      // Relies on GetToken leaving Cursor on the delimiter; a comma means another field follows,
      // even an empty one.
      while (vt::LineBuffer[vt::Cursor] == ',') {
        vt::Cursor++;
        vt::GetToken(0);
        ++fields;
      }
    }
    vplat::FileClose(f);
    benchmark::DoNotOptimize(lines);
    if (lines != kLines) {
      state.SkipWithError("wrong line count");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  // The count runs over all passes, hence the division: 16 fields times 32000 lines gives 512000.
  state.counters["fields/file"] = static_cast<double>(fields) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TokenizeFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
