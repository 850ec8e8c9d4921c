// The demo flight as `simhost fly` flies it (the real administrator and VCDUB on a scratch copy of
// worlds/demo, the screen read back as text after every update; no pictures), with the monitor's
// own time per panel update as the stand-in counts it (SimHost/OwnTime.h): both gauges' PRE_UPDATE,
// update and PRE_DRAW with the dispatch receiver, less the stand-in's services inside them.
//
// Reported in microseconds: median, p99, p99.9, worst and the count above 1 ms of the own time, for
// every update, for the updates that redraw the device, for the slow-pass updates (found by their
// period) and for the rest; per script phase; the first update and the close at IN named; the
// clock reads' cost; and the simulated-to-wall ratio of the whole run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "SimHost/AdminHost.h"
#include "SimHost/FlightScript.h"
#include "SimHost/OwnTime.h"
#include "SimHost/Panel.h"
#include "SimHost/Picture.h"
#include "SimHost/Session.h"
#include "SimHost/World.h"

#ifndef VALTORINE_SOURCE_DIR
#define VALTORINE_SOURCE_DIR VALTORINE_FIXTURES "/../.."
#endif

namespace {

namespace fs = std::filesystem;

struct Sample {
  double ownUs;
  double standInUs;
  int64_t clockReads;
  int phase;          // script phase index
  bool redraw;        // the device's picture was drawn anew
  bool slowPass = false;
};

struct PhaseName {
  int index;
  std::string name;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

struct Figures {
  size_t count = 0;
  double median = 0, p99 = 0, p999 = 0, worst = 0;
  int over1ms = 0;
};

template <typename Pred>
Figures FiguresOf(const std::vector<Sample>& s, Pred take) {
  std::vector<double> v;
  for (const Sample& x : s)
    if (take(x)) v.push_back(x.ownUs);
  Figures f;
  f.count = v.size();
  if (v.empty()) return f;
  f.median = Percentile(v, 0.5);
  f.p99 = Percentile(v, 0.99);
  f.p999 = Percentile(v, 0.999);
  f.worst = *std::max_element(v.begin(), v.end());
  for (double x : v) f.over1ms += x > 1000.0 ? 1 : 0;
  return f;
}

void PrintFigures(const char* what, const Figures& f) {
  std::printf("  %-28s %7zu  median %7.1f  p99 %7.1f  p99.9 %7.1f  worst %8.1f  >1ms %d\n", what, f.count, f.median,
              f.p99, f.p999, f.worst, f.over1ms);
}

// The slow pass runs on every (period)th update of the monitor: within each script phase, the
// period of 31 or 60 updates and its phase whose updates (redraws left aside) have the highest
// median, when that is clearly above the phase's median.
void MarkSlowPasses(std::vector<Sample>* samples) {
  std::vector<Sample>& s = *samples;
  size_t begin = 0;
  while (begin < s.size()) {
    size_t end = begin;
    while (end < s.size() && s[end].phase == s[begin].phase) ++end;
    std::vector<double> plain;
    for (size_t i = begin; i < end; ++i)
      if (!s[i].redraw) plain.push_back(s[i].ownUs);
    const double median = Percentile(plain, 0.5);
    int bestPeriod = 0, bestOffset = 0;
    double best = 0;
    for (int period : {31, 60}) {
      if (end - begin < static_cast<size_t>(3 * period)) continue;
      for (int offset = 0; offset < period; ++offset) {
        std::vector<double> at;
        for (size_t i = begin + static_cast<size_t>(offset); i < end; i += static_cast<size_t>(period))
          if (!s[i].redraw) at.push_back(s[i].ownUs);
        const double typical = Percentile(at, 0.5);
        if (!at.empty() && typical > best) {
          best = typical;
          bestPeriod = period;
          bestOffset = offset;
        }
      }
    }
    if (bestPeriod > 0 && best > 1.5 * median)
      for (size_t i = begin + static_cast<size_t>(bestOffset); i < end; i += static_cast<size_t>(bestPeriod))
        s[i].slowPass = !s[i].redraw;
    begin = end;
  }
}

// The cost of one monotonic clock read, nanoseconds.
double ClockReadNs() {
  constexpr int kReads = 1000000;
  const auto start = std::chrono::steady_clock::now();
  int64_t sink = 0;
  for (int i = 0; i < kReads; ++i) sink += std::chrono::steady_clock::now().time_since_epoch().count() & 1;
  const auto end = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(sink);
  return std::chrono::duration<double, std::nano>(end - start).count() / kReads;
}

bool ScratchWorld(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::remove_all(to, ec);
  fs::create_directories(to, ec);
  for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
    if (e.path().filename() == "out") continue;
    fs::copy(e.path(), to / e.path().filename(), fs::copy_options::recursive, ec);
    if (ec) return false;
  }
  return true;
}

void BM_DemoFlightOwnTime(benchmark::State& state) {
  const fs::path world = fs::path(VALTORINE_SOURCE_DIR) / "worlds" / "demo";
  const fs::path scratch = fs::temp_directory_path() / ("vt_bench_demo_" + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    if (!ScratchWorld(world, scratch)) {
      state.SkipWithError("the demo world cannot be copied");
      return;
    }
    simhost::SessionOptions options;
    options.world = scratch.string();
    options.admin = simhost::DefaultAdministrator();
    std::string error;
    if (simhost::StartSession(options, &error) != 1 ||
        simhost::LoadFlightScript((scratch / "flight.txt").c_str(), &error) != 1) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.ResumeTiming();

    std::vector<Sample> samples;
    std::vector<PhaseName> phases;
    samples.reserve(40000);
    simhost::OwnTimeEnable(1);
    simhost::OwnTimeTake();
    int takes = simhost::ScreenTakeCount("ACARS");
    const auto wallStart = std::chrono::steady_clock::now();
    const long limit = simhost::kUpdatesPerSecond * 3600L * 12;
    long n = 0;
    for (; n < limit && simhost::FlightScriptState() == simhost::kScriptRunning; ++n) {
      simhost::RunUpdate();
      const simhost::OwnTimeCounts c = simhost::OwnTimeTake();
      const int nowTakes = simhost::ScreenTakeCount("ACARS");
      const int phase = simhost::FlightScriptPhaseIndex();
      if (phases.empty() || phases.back().index != phase) phases.push_back({phase, simhost::FlightScriptPhaseName()});
      samples.push_back({c.ownNs / 1000.0, c.standInNs / 1000.0, c.clockReads, phase, nowTakes != takes});
      takes = nowTakes;
      // What simhost fly does after each update: the screen read back as text.
      vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
      if (dc) benchmark::DoNotOptimize(simhost::ScreenAsText(dc, 24, 14));
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    simhost::OwnTimeEnable(0);
    state.PauseTiming();
    simhost::StopSession();
    std::error_code ec;
    fs::remove_all(scratch, ec);
    state.ResumeTiming();

    MarkSlowPasses(&samples);
    const double clockNs = ClockReadNs();
    int64_t reads = 0;
    for (const Sample& s : samples) reads += s.clockReads;
    const double simulated = static_cast<double>(n) / simhost::kUpdatesPerSecond;
    std::printf("\nThe demo flight: %ld updates, %.1f simulated minutes in %.2f s of wall time (%.0fx)\n", n,
                simulated / 60.0, wall, simulated / wall);
    std::printf("Own time per update, microseconds (clock reads: %.1f per update at %.1f ns each, %.2f us per update,"
                " inside the figures):\n",
                samples.empty() ? 0.0 : static_cast<double>(reads) / static_cast<double>(samples.size()), clockNs,
                samples.empty() ? 0.0 : static_cast<double>(reads) / static_cast<double>(samples.size()) * clockNs / 1000.0);
    const Figures all = FiguresOf(samples, [](const Sample&) { return true; });
    PrintFigures("every update", all);
    PrintFigures("normal (no redraw, no slow)", FiguresOf(samples, [](const Sample& s) { return !s.redraw && !s.slowPass; }));
    PrintFigures("slow pass", FiguresOf(samples, [](const Sample& s) { return s.slowPass; }));
    PrintFigures("redraw (every 19th)", FiguresOf(samples, [](const Sample& s) { return s.redraw; }));
    std::printf("By script phase:\n");
    int flightFirst = -1, flightLast = -1;
    for (const PhaseName& p : phases) {
      char label[64];
      std::snprintf(label, sizeof label, "%d %s", p.index, p.name.empty() ? "(none)" : p.name.c_str());
      PrintFigures(label, FiguresOf(samples, [&p](const Sample& s) { return s.phase == p.index; }));
      if (p.name == "pushback" && flightFirst < 0) flightFirst = p.index;
      if (p.name == "taxiin") flightLast = p.index;
    }
    const Figures flight = FiguresOf(samples, [&](const Sample& s) { return s.phase >= flightFirst && s.phase <= flightLast; });
    PrintFigures("pushback to taxi-in", flight);
    if (!samples.empty()) std::printf("The first update: %.1f us own, %.1f us in the stand-in\n", samples[0].ownUs, samples[0].standInUs);
    // The close at IN: the costliest update from the stand on.
    size_t close = 0;
    for (size_t i = 0; i < samples.size(); ++i)
      if (samples[i].phase > flightLast && flightLast >= 0 && (close == 0 || samples[i].ownUs > samples[close].ownUs)) close = i;
    if (close > 0) std::printf("The close at IN: update %zu, %.1f us own, %.1f us in the stand-in\n", close + 1, samples[close].ownUs, samples[close].standInUs);
    double standIn = 0, own = 0;
    for (const Sample& s : samples) {
      standIn += s.standInUs;
      own += s.ownUs;
    }
    std::printf("Totals: own %.1f ms, the stand-in inside the module's calls %.1f ms\n", own / 1000.0, standIn / 1000.0);

    state.counters["updates"] = static_cast<double>(n);
    state.counters["own_median_us"] = all.median;
    state.counters["own_p99_us"] = all.p99;
    state.counters["own_p999_us"] = all.p999;
    state.counters["own_worst_us"] = all.worst;
    state.counters["own_over_1ms"] = all.over1ms;
    state.counters["flight_worst_us"] = flight.worst;
    state.counters["sim_to_wall"] = simulated / wall;
  }
}
BENCHMARK(BM_DemoFlightOwnTime)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
