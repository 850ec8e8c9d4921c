// A scratch simulator root with logging on and a frozen clock, and the SimConnect link, its
// neighbours' stand-ins, the options and the current flight back at their start values: the
// ground of the link's tests (tests/SimConnect without a simulator, tests/host_simconnect with the
// stand-in simulator).
#pragma once
#include "FlightState/FlightSave.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Device/PageModel.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Selection/FlightSelection.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace simtest {

class SimLinkFixture : public ::testing::Test {
 public:
  void SetUp() override {
    saved_.Save();
    savedOptions_ = vt::OptionSettings;

    vt::ResetDiagnosticLogState();
    vt::ResetTokenizerState();
    vt::ResetSimConnectLinkState();
    vt::ResetPendingSimConnectState();
    vt::ResetFlightSaveState();
    vt::ResetDeviceState();
    vt::ResetFlightSelectionState();
    vt::FlightOffText[0] = 0;  // no OFF time: the flight is not airborne
    vt::OptionSettings = vt::OptionSettingsRec{};
    vt::CurrentFlight = vt::CurrentFlightRec{};
    std::memset(vt::AirlineConfig.ATCNAME, 0, sizeof vt::AirlineConfig.ATCNAME);

    ASSERT_TRUE(ts::MakeSimRoot("sim", {"Valtorine\\Data\\Logs"}, &root_));
    vt::scpy(vt::ProfileSettings.LogRoot, vt::kPathSize, "Valtorine\\Data\\");
    vt::ProfileLoaded = 1;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    ts::FreezeClock(2024, 6, 3, 1, 155, 10, 20, 30);
    ASSERT_EQ(vt::InitLog(), 0);
    logPath_ = vt::LogFilePath();
  }

  void TearDown() override {
    vt::CloseSimConnect();
    vt::ResetSimConnectLinkState();
    vt::ResetPendingSimConnectState();
    vplat::SetFixedTime(nullptr, 0);
    vt::ResetDiagnosticLogState();
    vt::ResetTokenizerState();
    saved_.Restore();
    vt::OptionSettings = savedOptions_;
  }

  // The log's lines without the module tag and time ("VCDU.GAU:: 10:20:30 ").
  std::vector<std::string> LogLines() const {
    std::string bytes = ts::ReadFile(logPath_);
    std::vector<std::string> out;
    size_t start = 0;
    while (start < bytes.size()) {
      size_t end = bytes.find("\r\n", start);
      std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
      const std::string prefix = "VCDU.GAU:: 10:20:30 ";
      if (line.compare(0, prefix.size(), prefix) == 0) line = line.substr(prefix.size());
      out.push_back(line);
      if (end == std::string::npos) break;
      start = end + 2;
    }
    return out;
  }
  int CountLogged(const std::string& text) const {
    int n = 0;
    for (const std::string& line : LogLines()) n += line == text ? 1 : 0;
    return n;
  }
  bool Logged(const std::string& text) const { return CountLogged(text) > 0; }
  // The lines from the one equal to `first` on (empty when it is not there).
  std::vector<std::string> LinesFrom(const std::string& first) const {
    std::vector<std::string> lines = LogLines();
    for (size_t i = 0; i < lines.size(); i++)
      if (lines[i] == first) return std::vector<std::string>(lines.begin() + static_cast<long>(i), lines.end());
    return {};
  }

  std::string root_;
  std::string logPath_;

 private:
  ts::SavedProfile saved_;
  vt::OptionSettingsRec savedOptions_;
};

}  // namespace simtest
