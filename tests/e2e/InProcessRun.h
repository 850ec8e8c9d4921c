// A gauge library's module record linked into the test program and run on the stand-in's panel,
// so that a test can set the device's and the monitor's state directly between updates.
#pragma once
#include <unistd.h>

#include "Device/Gauges.h"
#include "Device/KeyboardCapture.h"
#include "Device/PageModel.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Platform/Api/Environment.h"
#include "SimHost/Panel.h"
#include "SimHost/World.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "tests/e2e/E2eSupport.h"

namespace e2e {

class InProcessRun : public WorldRun {
 protected:
  // Clears the gauge side's tables (and those `resetMore` clears), loads `linkage` on a fresh
  // panel with the test world as the simulator's root, starts the gauges and runs the first update
  // (configuration, fonts, page). Called from the fixture's SetUp after WorldRun::SetUp.
  void StartInProcess(vplat::ModuleLinkage* linkage, void (*resetMore)() = nullptr) {
    vt::ResetDiagnosticLogState();
    vt::ResetConfigState();
    vt::ResetScreenTableState();
    vt::ResetKeyboardCaptureState();
    vt::ResetGaugeModuleState();
    vt::ResetGaugeState();
    vt::PendingGaugeProbe = vt::PendingGaugeProbeRec{};
    vt::ResetDeviceState();
    if (resetMore) resetMore();
    simhost::ResetWorld();
    simhost::ResetPanel();
    vplat::SetHostRoot(world_.c_str());
    ASSERT_EQ(::chdir((world_ + "/c/Sim").c_str()), 0);
    ASSERT_EQ(simhost::LoadGaugeLinkage(linkage, &ImportTable), 1);
    ASSERT_EQ(simhost::StartGauges(), 1);
    simhost::RunUpdate();
  }
  void TearDown() override {
    simhost::StopGauges();
    WorldRun::TearDown();
  }
};

}  // namespace e2e
