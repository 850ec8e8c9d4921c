// Runs of `simhost fly` (or `simhost run`) on a scratch copy of the demo world: the demo flight's
// script changed where a test needs it, a setting of the world changed, and readers of what the
// run left behind (the device's log, its logbook, the screens the fly printed).
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Environment.h"
#include "WorldData/Airline.h"
#include "tests/e2e/E2eSupport.h"

namespace e2e {

// Reads the logbook a run (the host folder of its copy) left, as the gauges do; the index of its
// last closed record, or -1.
inline int ReadRunLogbook(const std::string& run) {
  vt::ResetConfigState();
  vt::ResetLogbookOpsState();
  vplat::SetHostRoot(run.c_str());
  vt::scpy(vt::SimRoot, sizeof vt::SimRoot, "C:\\Sim\\");
  if (vt::LoadCfg() != 1) return -1;
  vt::scpy_s(vt::AirlineCode, vt::kAirlineCodeSize, vt::ProfileSettings.CurrentAirline, 0);
  vt::LoadAirline();
  if (vt::LoadLog() < 0) return -1;
  int index = -1;
  for (int i = 0; i < vt::LogCount; ++i)
    if (vt::Logbook[i].Status == 1) index = i;
  return index;
}

class DemoWorldRun : public WorldRun {
 protected:
  void SetUp() override {
    WorldRun::SetUp();
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ +
                            "' && rm -rf '" + world_ + "/out'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    script_ = ReadHostFile(world_ + "/flight.txt");
  }
  void TearDown() override {
    vt::ResetLogbookOpsState();
    vt::ResetConfigState();
    WorldRun::TearDown();
  }
  static std::string Simhost() { return std::string(VALTORINE_BINARY_DIR) + "/SimHost/simhost"; }
  static bool SimhostBuilt() { return ::access(Simhost().c_str(), X_OK) == 0; }

  // A "KEY=value" line of a world file (relative to the world) given another value.
  void SetKey(const std::string& file, const std::string& key, const std::string& value) {
    const std::string path = world_ + "/" + file;
    std::string text = ReadHostFile(path);
    const size_t at = text.find("\n" + key + "=");
    ASSERT_NE(at, std::string::npos) << key << " in " << file;
    const size_t begin = at + key.size() + 2;
    const size_t end = text.find_first_of("\r\n\t ;", begin);
    text.replace(begin, end - begin, value);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  // Replaces the demo script's line `line` (with its line end) by `text`.
  void Replace(const std::string& line, const std::string& text) {
    const size_t at = script_.find(line + "\n");
    ASSERT_NE(at, std::string::npos) << line;
    script_.replace(at, line.size() + 1, text);
  }
  // Cuts the script from `line` on.
  void CutFrom(const std::string& line) {
    const size_t at = script_.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    script_.erase(at);
  }
  // `simhost fly` with the script; its output.
  std::string Fly() {
    std::ofstream(world_ + "/variant.txt") << script_;
    const std::string out = world_ + "/fly-out.txt";
    std::system(("'" + Simhost() + "' fly '" + world_ + "' --flight '" + world_ + "/variant.txt' > '" + out + "' 2>&1")
                    .c_str());
    return ReadHostFile(out);
  }
  // `simhost run` with the script for `updates` panel updates and the options `more` ("--show U"),
  // the screens printed with their colours; its output.
  std::string RunFor(long updates, const std::string& more = "") {
    std::ofstream(world_ + "/variant.txt") << script_;
    const std::string out = world_ + "/run-out.txt";
    std::system(("'" + Simhost() + "' run '" + world_ + "' --flight '" + world_ + "/variant.txt' --updates " +
                 std::to_string(updates) + " --colours " + more + " > '" + out + "' 2>&1")
                    .c_str());
    return ReadHostFile(out);
  }
  std::string Run() const { return world_ + "/out/run"; }
  std::vector<std::string> RunLog() const {
    std::string text;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Run() + "/c/Sim/Valtorine/Data/Logs", ec))
      if (e.path().filename().string().rfind("VCDU_", 0) == 0) text += ReadHostFile(e.path().string());
    return SplitLines(text);
  }
  // Reads the run's logbook back as the gauges do; the index of its last closed record, or -1.
  int ReadLogbookBack() const { return ReadRunLogbook(Run()); }
  // The screen the fly printed when `page` was shown at or after update `from` (and its update).
  static std::string Screen(const std::string& out, const std::string& page, long from = 0, long* update = nullptr) {
    const std::string head = "Page " + page + " at update ";
    for (size_t at = out.find(head); at != std::string::npos; at = out.find(head, at + 1)) {
      const long u = std::atol(out.c_str() + at + head.size());
      if (u < from) continue;
      if (update) *update = u;
      const size_t end = out.find("\n\n", at);
      return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return "";
  }
  // The lines of the last screen `simhost run` printed, from its "Screen:" line on.
  static std::vector<std::string> LastScreen(const std::string& out) {
    const size_t at = out.rfind("\nScreen:\n");
    return at == std::string::npos ? std::vector<std::string>() : SplitLines(out.substr(at + 1));
  }
  std::string script_;
};

}  // namespace e2e
