// The end-to-end runs through the stand-in simulator: a fresh copy of the test world for each
// test, a session on it with a gauge library, and readers of what the run left behind.
#pragma once
#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Api/Keyboard.h"
#include "Platform/Host/Raster.h"
#include "SimHost/Panel.h"
#include "SimHost/Picture.h"
#include "SimHost/Session.h"
#include "SimHost/World.h"

#ifndef VALTORINE_FIXTURES
#define VALTORINE_FIXTURES "tests/fixtures"
#endif
#ifndef VALTORINE_BINARY_DIR
#define VALTORINE_BINARY_DIR "build"
#endif

namespace e2e {

inline std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// Index of the first line at or after `from` that contains `text`; -1 when none.
inline int FindLine(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i) {
    if (lines[static_cast<size_t>(i)].find(text) != std::string::npos) return i;
  }
  return -1;
}

inline int CountLines(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

// The stand-in administrator's record of the calls it received (one letter a call).
inline std::string AdminCalls() {
  void* h = dlopen((std::string(VALTORINE_BINARY_DIR) + "/SimHost/standin/Valtorine.dll").c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!h) return "(not loaded)";
  auto calls = reinterpret_cast<const char* (*)()>(dlsym(h, "StandInAdminCalls"));
  std::string s = calls ? calls() : "(no record)";
  dlclose(h);
  return s;
}

class WorldRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // A session works inside the copy's simulator folder, as a simulator does in its own: the
    // suite's folder is entered again before the copy goes.
    char here[4096];
    ASSERT_NE(::getcwd(here, sizeof here), nullptr);
    suiteFolder_ = here;
    char tmpl[] = "/tmp/valtorine-e2e-XXXXXX";
    char* made = ::mkdtemp(tmpl);
    ASSERT_NE(made, nullptr);
    world_ = made;
    std::string cmd = "cp -r '" + std::string(VALTORINE_FIXTURES) + "/simhost/world/.' '" + world_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    ::unsetenv("VT_STANDIN_ADMIN_LEVEL");
  }
  void TearDown() override {
    if (simhost::GaugesRunning()) simhost::StopSession();
    simhost::UnloadSimModules();
    ::unsetenv("VT_STANDIN_ADMIN_LEVEL");
    if (!suiteFolder_.empty()) {
      EXPECT_EQ(::chdir(suiteFolder_.c_str()), 0) << suiteFolder_;
    }
    std::string cmd = "rm -rf '" + world_ + "'";
    std::system(cmd.c_str());
  }

  // Starts a session on the world with a built gauge library ("VCDUB.gau") and the stand-in
  // administrator (or "none").
  void Start(const char* library = "VCDUB.gau", const std::string& admin = "") {
    simhost::SessionOptions o;
    o.world = world_;
    o.library = simhost::DefaultGaugeLibrary(library);
    o.admin = admin;
    std::string error;
    ASSERT_EQ(simhost::StartSession(o, &error), 1) << error;
  }

  // The lines of the run's VCDU diagnostic log.
  std::vector<std::string> LogLines() const {
    std::string folder = world_ + "/c/Sim/Valtorine/Data/Logs";
    DIR* d = ::opendir(folder.c_str());
    std::string text;
    if (d) {
      while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if ((n.rfind("VCDU_", 0) == 0 || n.rfind("VCOM_", 0) == 0) && n.size() > 4 && n.substr(n.size() - 4) == ".log")
          text += ReadHostFile(folder + "/" + n);
      }
      ::closedir(d);
    }
    return SplitLines(text);
  }

  // Row `row` of the device's screen as text (24 columns on the VCDU).
  std::string ScreenRow(int row, int columns = 24, int rows = 14) const {
    std::vector<std::string> lines = SplitLines(simhost::ScreenAsText(simhost::ScreenContext("ACARS"), columns, rows));
    if (row < 0 || row >= static_cast<int>(lines.size())) return std::string();
    std::string s = lines[static_cast<size_t>(row)];
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }

  // Clicks the middle of a mouse area given by its top-left corner.
  static void Press(int x, int y) { ASSERT_EQ(simhost::Click(x + 5, y + 5), 1) << x << "," << y; }

  std::string world_;
  std::string suiteFolder_;  // the working folder the test began in
};

}  // namespace e2e
