// The fixture of the simulator-link tests: clean module state, the fake panel services, and a
// scratch simulator root with logging on so that the lines a routine logs can be read back.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Cabin/SoundOutput.h"
#include "Device/PageModel.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "SimLink/GaugeModule.h"
#include "Device/Gauges.h"
#include "Device/KeyboardCapture.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimState.h"
#include "tests/SimLink/FakePanel.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"
#include "WorldData/AircraftConfig.h"

class SimLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
    vt::ResetScreenTableState();
    vt::ResetKeyboardCaptureState();
    vt::ResetGaugeModuleState();
    vt::ResetGaugeState();
    vt::ResetSimState();
    vt::AircraftSignals = vt::AircraftSignalsRec{};
    vt::AircraftConfig = vt::AircraftConfigRec{};
    vt::PendingGaugeProbe = vt::PendingGaugeProbeRec{};
    vt::Scratchpad = vt::ScratchpadRec{};
    vt::ScratchpadMessages.Count = 0;
    vt::SoundOk = 0;
    ts::MakeSimRoot("sim", {"Valtorine\\Data\\Logs"}, &root_);
    vt::ProfileLoaded = 1;
    fakepanel::Install();
  }
  void TearDown() override {
    fakepanel::Remove();
    vt::ProfileLoaded = 0;
  }
  // The diagnostic log written so far.
  std::string Log() const {
    const char* path = vt::LogFilePath();
    return path && *path ? ts::ReadFile(path) : std::string();
  }
  bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }

  std::string root_;
};
