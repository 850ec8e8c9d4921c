// A scratch installation (simulator root with Valtorine\Config and Valtorine\Data\Logs), a frozen
// clock and clean configuration, log and tokenizer state, for the profile and options tests.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

namespace cfgtest {

using ts::Lines;

// LF line ends to the CRLF that the text writers put on disk.
inline std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The bytes of a file of tests/fixtures/config (copied to the scratch drive first, so that the
// same call works on the host and under wine).
inline std::string FixtureText(const std::string& name) {
  static bool copied = false;
  const std::string folder = ts::Path("fixtures-config\\");
  if (!copied) copied = ts::CopyFixtureTree("config", folder);
  return ts::ReadFile(folder + name);
}

inline void ResetAll() {
  ts::ResetConfigLogTokenizer();
  vt::SimulatorKind = vt::SimulatorKindRec{};
}

class ConfigFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAll();
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    ts::FreezeClock(2022, 7, 25, 1, 206, 13, 27, 4);
    ASSERT_TRUE(ts::MakeSimRoot("install", {"Valtorine\\Config", "Valtorine\\Data\\Logs"}, &root_));
    config_ = root_ + "Valtorine\\Config\\";
    logs_ = root_ + "Valtorine\\Data\\Logs\\";
  }

  void TearDown() override {
    vplat::SetFixedTime(nullptr, 0);
    ResetAll();
  }

  // SimRoot back to the scratch installation (after a reset of the state).
  void UseRoot() { vt::scpy(vt::SimRoot, vt::kPathSize, root_.c_str()); }

  // The run's log as the gauge library names it at the frozen time.
  std::string LogPath() const { return logs_ + "VCDU_20220725_132704.log"; }
  std::vector<std::string> LogLines() const { return Lines(ts::ReadFile(LogPath())); }
  // Log lines without their "VCDU.GAU:: hh:mm:ss " prefix.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const std::string& line : LogLines()) out.push_back(line.size() > 20 ? line.substr(20) : line);
    return out;
  }
  int CountMessage(const std::string& text) const {
    int n = 0;
    for (const std::string& m : Messages())
      if (m == text) ++n;
    return n;
  }
  // Turns logging on without reading a profile (for tests of the writers and the options alone).
  void EnableLog() {
    vt::ProfileLoaded = 1;
    vt::InitLog();
  }

  std::string root_;
  std::string config_;
  std::string logs_;
};

}  // namespace cfgtest
