// A scratch simulator root for the administrator shell's tests: Valtorine\Data\Logs for the
// diagnostic log, a frozen clock, and clean configuration, log and shell state.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Shell/ModuleLifecycle.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "SimLink/SimState.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace admintest {

// The lines of the run's diagnostic log without the module tag and time ("Valtorine.DLL:: hh:mm:ss ").
inline std::vector<std::string> LogLines() {
  std::vector<std::string> out;
  const char* path = vt::LogFilePath();
  if (!path || !*path) return out;
  std::string bytes = ts::ReadFile(path);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    const std::string tag = "Valtorine.DLL:: ";
    if (line.compare(0, tag.size(), tag) == 0 && line.size() >= tag.size() + 9) line = line.substr(tag.size() + 9);
    out.push_back(line);
    start = end + 2;
  }
  return out;
}

inline bool Logged(const std::string& text) {
  for (const std::string& l : LogLines())
    if (l == text) return true;
  return false;
}

// A fixture file of tests/fixtures/admin, copied to the scratch drive so that the same call works
// on the host and under wine.
inline std::string FixtureText(const std::string& name) {
  static bool copied = false;
  const std::string folder = ts::Path("fixtures-admin\\");
  if (!copied) copied = ts::CopyFixtureTree("admin", folder);
  return ts::ReadFile(folder + name);
}

class AdminFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    vt::ResetAdminShellState();
    ts::ResetConfigLogTokenizer();
    vt::SimulatorKind = vt::SimulatorKindRec{};
    vt::SetDeliverable(vt::Deliverable::Administrator);
    ts::FreezeClock(2024, 6, 3, 1, 155, 9, 30);
    ts::MakeSimRoot("sim", {"Valtorine\\Data\\Logs"}, &root_);
    vt::ProfileLoaded = 1;  // logging on, as after the configuration was read
  }
  void TearDown() override {
    vt::ResetAdminShellState();
    vplat::SetFixedTime(nullptr, 0);
  }
  std::string root_;  // the simulator root, ending in "\"
};

}  // namespace admintest
