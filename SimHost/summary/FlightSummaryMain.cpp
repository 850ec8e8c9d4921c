// flightsummary: the summary of the last flight of a world, read back from what the flight left.
//
//   flightsummary <world> [--since UNIXSECONDS]
//
// Reads the pilot's profile, airline and logbook of the world (its "c" folder is drive C:) the way
// the gauges do, takes the last closed record of the logbook and prints the flight and its route,
// OUT, OFF, ON and IN (OFF and ON from the flight events of the gauge's diagnostic log) with the
// block minutes against the plan, the planned block and ground minutes, the fuel at OUT (from the
// OUT event's aircraft data) against the dispatch release's TOTAL, the fuel burnt, the touchdown
// rate with the G logged at ON (the "ON V:" line; the record keeps none), the highest and lowest G
// in the air, the score with its sheet (ScoreFlight recomputes it from the record: the score is
// never stored) and, with --since, the files changed since then. Exits 1 when no closed record is
// found.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Record/FlightScore.h"
#include "Platform/Api/Environment.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/BlockTimes.h"

namespace {

namespace fs = std::filesystem;

// The zulu time of a flight event ("##! Flight Event: OFF. ... Std Time: 16:52Z.") from the log.
std::string EventTime(const std::vector<std::string>& log, const char* event) {
  const std::string key = std::string("##! Flight Event: ") + event + ". ";
  std::string found = "--:--Z";
  for (const std::string& line : log) {
    size_t at = line.find(key);
    if (at == std::string::npos) continue;
    size_t t = line.find("Std Time: ", at);
    if (t == std::string::npos) continue;
    found = line.substr(t + 10, 6);
  }
  return found;
}

// The number behind key in the first line after the line holding after ("" for any line), or -1.
long LoggedNumber(const std::vector<std::string>& log, const char* after, const char* key) {
  bool seen = after[0] == 0;
  for (const std::string& line : log) {
    if (!seen) {
      seen = line.find(after) != std::string::npos;
      continue;
    }
    size_t at = line.find(key);
    if (at == std::string::npos) continue;
    return std::strtol(line.c_str() + at + std::strlen(key), nullptr, 10);
  }
  return -1;
}

// The touchdown G x 10000 of the last "ON V:" line ("ON V:-180(0), K:140, P:0, B:0, G:17388, ..."), or -1.
long TouchdownG(const std::vector<std::string>& log) {
  long g = -1;
  for (const std::string& line : log) {
    const size_t on = line.find("ON V:");
    if (on == std::string::npos) continue;
    const size_t at = line.find(", G:", on);
    if (at != std::string::npos) g = std::strtol(line.c_str() + at + 4, nullptr, 10);
  }
  return g;
}

// The TOTAL fuel (pounds) of the flight's dispatch release ("TOTAL   12749LB    106MIN"), or -1.
long ReleaseTotal(const fs::path& manifests, int flight, const char* destination) {
  const std::string tail = "_release_" + std::to_string(flight) + "_" + destination + ".txt";
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(manifests, ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() <= tail.size() || name.compare(name.size() - tail.size(), tail.size(), tail) != 0) continue;
    std::ifstream in(e.path());
    for (std::string line; std::getline(in, line);)
      if (line.rfind("TOTAL ", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

std::vector<std::string> DiagnosticLog(const fs::path& logs) {
  std::vector<std::string> lines;
  std::error_code ec;
  std::vector<fs::path> files;  // in the order of their names, which hold the time they were started
  // The device's gauge library logs as VCDU or, the compact device, as VCOM.
  for (const fs::directory_entry& e : fs::directory_iterator(logs, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("VCDU", 0) == 0 || name.rfind("VCOM", 0) == 0) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  return lines;
}

}  // namespace

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: flightsummary <world> [--since UNIXSECONDS]\n"
               "  The last closed flight of the world's logbook (its c folder is drive C:), read back: route,\n"
               "  OUT OFF ON IN, block minutes against the plan, fuel, touchdown and the score with its sheet.\n"
               "  Exits 1 when the logbook holds no closed flight.\n"
               "  --since UNIXSECONDS   also the files changed since then\n"
               "  --help                this usage\n");
}

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      Usage(stdout);
      return 0;
    }
  }
  if (argc < 2 || argv[1][0] == '-') {
    Usage(stderr);
    return 2;
  }
  const fs::path world = fs::absolute(argv[1]);
  long long since = 0;
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    const bool given = std::strcmp(argv[i], "--since") == 0 && i + 1 < argc;
    if (given) since = std::strtoll(argv[i + 1], &end, 10);
    if (!given || end == argv[i + 1] || *end != '\0') {
      std::fprintf(stderr, "flightsummary: %s: not understood (flightsummary --help lists the options)\n", argv[i]);
      return 2;
    }
    ++i;
  }
  vplat::SetHostRoot(world.string().c_str());
  vt::scpy(vt::SimRoot, sizeof vt::SimRoot, "C:\\Sim\\");
  if (vt::LoadCfg() != 1) {
    std::printf("Flight summary: the pilot's profile could not be read.\n");
    return 1;
  }
  vt::scpy_s(vt::AirlineCode, vt::kAirlineCodeSize, vt::ProfileSettings.CurrentAirline, 0);
  vt::LoadAirline();
  const int loaded = vt::LoadLog();
  int index = -1;
  for (int i = vt::LogCount - 1; i >= 0 && index < 0; --i)
    if (vt::Logbook[i].Status == 1) index = i;
  if (loaded < 0 || index < 0) {
    std::printf("Flight summary: no closed flight in the logbook (load result %d, %d records).\n", loaded, vt::LogCount);
    return 1;
  }
  const vt::logrec& r = vt::Logbook[index];
  const std::vector<std::string> log = DiagnosticLog(world / "c/Sim/Valtorine/Data/Logs");
  std::printf("Flight summary (logbook record %d of %d, read back):\n", index + 1, vt::LogCount);
  std::printf("  Flight    %s %d  %s -> %s (alternate %s), %s %s\n", vt::AirlineCode, r.Logno, r.SRC, r.DST,
              r.ALT[0] ? r.ALT : "none", r.ACType, r.ACID);
  std::printf("  Load      %d passengers, payload %d lb\n", r.PAX, r.Payload);
  std::printf("  OUT %02d:%02dZ  OFF %s  ON %s  IN %02d:%02dZ\n", r.OutHour, r.LogOutMin,
              EventTime(log, "OFF").c_str(), EventTime(log, "ON").c_str(), r.InHour, r.Min);
  int late = 0, early = 0;
  const int left = vt::OnTimeTolerance(r.ETE, r.Minutes, &late, &early);
  std::printf("  Block     %d minutes against %d planned (%s)\n", r.Minutes, r.ETE,
              -left > late ? "late" : left > early ? "early" : "on time");
  int out = 0, in = 0, unused = 0;
  vt::GetGroundTimes(r.SRC, 0, &out, &unused);
  vt::GetGroundTimes(r.DST, 0, &unused, &in);
  std::printf("  Planned   block %d minutes, ground %d minutes (out %d at %s, in %d at %s)\n", r.ETE, out + in, out,
              r.SRC, in, r.DST);
  const long atOut = LoggedNumber(log, "##! Flight Event: OUT.", "Fuel remaining: ");
  const long total = ReleaseTotal(world / "c/Sim/Valtorine/Data/Manifests", r.Logno, r.DST);
  std::printf("  Fuel      %ld lb at OUT against the release's TOTAL of %ld lb; %d lb burnt, %d gal at IN\n", atOut,
              total, r.FuelBurn, r.InFuel);
  const long touchdownG = TouchdownG(log);
  if (touchdownG >= 0)
    std::printf("  Touchdown %d fpm, %.2f G as logged at ON\n", r.LandSpeed, touchdownG / 10000.0);
  else
    std::printf("  Touchdown %d fpm, no G logged at ON\n", r.LandSpeed);
  std::printf("  In flight highest %.2f G, lowest %.2f G\n", r.MaxG / 10000.0, r.MinG / 10000.0);
  const int score = vt::ScoreFlight(index);
  std::printf("  Score     %d\n", score);
  for (int i = 0; i < vt::ScoreSheet.Count; ++i) {
    const vt::ScoreLine& l = vt::ScoreSheet.Line[i];
    if (l.Points == vt::kInfoPoints) std::printf("    %s\n", l.Text);
    else if (l.Kind == vt::kScoreHeading) std::printf("    %-32s %d\n", l.Text, l.Points);
    else std::printf("    %-32s %+d\n", l.Text, l.Points);
  }
  std::printf("  The logbook is binary (%s.log); no .csv is written while the text log is off.\n", vt::AirlineCode);
  if (since <= 0) return 0;  // simhost fly lists the files of its run itself
  std::printf("  Files written:\n");
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(world / "c", ec), end; it != end; it.increment(ec)) {
    if (ec || !it->is_regular_file()) continue;
    struct stat st {};
    if (::stat(it->path().string().c_str(), &st) != 0 || static_cast<long long>(st.st_mtime) < since) continue;
    files.push_back(fs::relative(it->path(), world / "c").generic_string());
  }
  std::sort(files.begin(), files.end());
  for (const std::string& f : files) std::printf("    C:/%s\n", f.c_str());
  return 0;
}
