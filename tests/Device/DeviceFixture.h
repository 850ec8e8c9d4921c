// The fixture of the device tests: the whole device at its state at load, the device powered on a
// page of a flight under way, a scratch simulator root with logging on, and a recording stand-in of
// the administrator's lock exports.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Weather/RunwayCondition.h"
#include "Weather/WeatherHazards.h"
#include "WorldData/Airports.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Cabin/SoundOutput.h"
#include "Device/CommandProcessor.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "FlightState/FlightSave.h"
#include "Missions/MissionTables.h"
#include "Papers/PendingDocuments.h"
#include "Monitor/MonitorState.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Monitor/PendingHeaderValues.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftIdentification.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/SoundPlays.h"
#include "tests/support/TestSupport.h"

namespace devicetest {

// The administrator's lock exports as the gauge binds them; each call is noted in order.
inline std::vector<std::string> AdminCalls;
inline int AdminLockFlag = 0;
inline int RecordCheckLock(int* locked) {
  AdminCalls.push_back("CheckLock");
  if (locked) *locked = AdminLockFlag;
  return AdminLockFlag;
}
inline void RecordLockLock() { AdminCalls.push_back("LockLock"); }
inline void RecordClearLock() { AdminCalls.push_back("ClearLock"); }

}  // namespace devicetest

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ts::ResetConfigLogTokenizer();
    vt::ResetDeviceState();
    vt::ResetMonitorState();
    vt::ResetFlightEventState();
    vt::ResetGaugeModuleState();
    vt::ResetPendingSimConnectState();
    vt::ResetFlightSaveState();
    vt::ResetMissionState();
    vt::ResetWeatherHazardsState();
    vt::SimAircraft = vt::SimAircraftRec{};
    vt::PendingGaugeProbe = vt::PendingGaugeProbeRec{};
    vt::MonitorStage = 0;
    vt::FlightStage = -1;
    vt::FailureActive = 0;
    // The state the pages read that other rooms own: each test starts from the module's load.
    vt::SimulatorKind = vt::SimulatorKindRec{};
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    vt::CurrentRecord = vt::FlightRecordValues{};
    vt::CurrentAirport = vt::CurrentAirportRec{};
    vt::CollisionCounter = 0;
    vt::ResetRunwayConditionState();
    devicetest::AdminCalls.clear();
    devicetest::AdminLockFlag = 0;
    ts::MakeSimRoot("device", {"Valtorine\\Data\\Logs"}, &root_);
    vt::ProfileLoaded = 1;
    ASSERT_TRUE(ts::RecordSoundPlays(root_, {"click.wav", "alert.wav", "beep2.wav"}));
  }
  void TearDown() override {
    vt::ProfileLoaded = 0;
    vt::ResetSoundState();
  }

  // The airline and aircraft that name the flight-state file, and its Saves folder (made or not).
  void NameSaveFile(bool withFolder) {
    std::snprintf(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
    std::snprintf(vt::SimAircraft.Model, sizeof vt::SimAircraft.Model, "B738");
    if (withFolder) vplat::FolderCreateAll((root_ + "Valtorine\\Data\\Saves").c_str());
  }
  std::string SaveFilePath() const { return root_ + "Valtorine\\Data\\Saves\\VTA_B738.sav"; }

  // The administrator bound with its lock exports.
  static void BindAdmin() {
    vt::AdminLink.CheckLock = devicetest::RecordCheckLock;
    vt::AdminLink.LockLock = devicetest::RecordLockLock;
    vt::AdminLink.ClearLock = devicetest::RecordClearLock;
    vt::AdminLink.Linked = 1;
  }
  // The device on, on `page` with its keys free, with the monitor at `stage`.
  static void OnPage(int page, int stage = 3) {
    vt::UnitPowered = 1;
    vt::CurrentPage = page;
    vt::MonitorStage = stage;
    vt::BindPageKeys(0, 0, 0, 1);
  }
  static void Type(const char* text) {
    std::snprintf(vt::Scratchpad.Text, sizeof vt::Scratchpad.Text, "%s", text);
    vt::Scratchpad.Length = static_cast<int>(std::strlen(text));
  }
  // The screen entry on `row` with `alignment` (nullptr when none).
  static const vt::ScreenText* Entry(int row, int alignment) {
    const vt::ScreenText* found = nullptr;
    for (int i = 0; i < vt::ScreenTable.Count; ++i) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[i];
      if (e.Row == row && e.Alignment == alignment) found = &e;
    }
    return found;
  }
  static const vt::ScreenText* Find(const char* text) {
    for (int i = 0; i < vt::ScreenTable.Count; ++i)
      if (std::strcmp(vt::ScreenTable.Entries[i].Text, text) == 0) return &vt::ScreenTable.Entries[i];
    return nullptr;
  }
  static int Clicks() { return ts::SoundPlayCount(); }
  // The sound files played since the test began (or the last ClearSoundPlays), in order.
  static std::vector<std::string> Plays() { return ts::SoundPlays(); }
  // Runs `n` monitor updates of the message delivery.
  static void Updates(int n) {
    for (int i = 0; i < n; ++i) vt::DeliverMessages();
  }

  std::string root_;
};
