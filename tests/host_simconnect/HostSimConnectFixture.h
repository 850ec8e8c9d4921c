// The SimConnect link against the stand-in simulator's servers: a fresh world at Seattle-Tacoma,
// the SimConnect and FSUIPC servers reset, and helpers to connect and to pump as the monitor does.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SimHost/FsuipcServer.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/World.h"
#include "SimLink/SimCheck.h"
#include "SimLink/SimConnectLink.h"
#include "tests/SimConnect/SimLinkFixture.h"

namespace simtest {

class HostSimConnectFixture : public SimLinkFixture {
 public:
  void SetUp() override {
    SimLinkFixture::SetUp();
    simhost::ResetWorld();
    simhost::ResetSimConnectServer();
    simhost::ResetFsuipcServer();
  }
  void TearDown() override {
    SimLinkFixture::TearDown();
    simhost::ResetSimConnectServer();
    simhost::ResetFsuipcServer();
  }

  // The simulator check on the FSX family, then the first pumps that drain the start messages.
  void Connect(int p3dVersion = 0) {
    vt::SimulatorKind.P3dVersion = p3dVersion;
    vt::CheckSimInterface(0);
    ASSERT_NE(vt::SimConnectHandle, nullptr);
    ASSERT_EQ(vt::SimConnectLinkOpen, 1);
    // Restore what the folder search of the check reset (no simulator executable in the folder).
    vt::SimulatorKind.P3dVersion = p3dVersion;
  }

  // n monitor updates: the world moves on one update, then one pump.
  int Pump(int n = 1) {
    int calls = 0;
    for (int i = 0; i < n; i++) {
      simhost::AdvanceUpdate();
      calls += vt::PumpSimConnect();
    }
    return calls;
  }

  // Pumps until the condition holds (at most `limit` updates); the number of updates pumped, or -1.
  template <typename Condition>
  int PumpUntil(Condition condition, int limit = 50) {
    for (int i = 1; i <= limit; i++) {
      Pump();
      if (condition()) return i;
    }
    return -1;
  }

  // A fixture file's lines that are not comments.
  static std::vector<std::string> FixtureLines(const char* relative) {
    std::ifstream in(ts::FixturePath(relative));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == ';') continue;
      lines.push_back(line);
    }
    return lines;
  }
};

}  // namespace simtest
