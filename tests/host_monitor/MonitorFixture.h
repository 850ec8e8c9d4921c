// The flight monitor against the stand-in simulator, in-process: a fresh world at Seattle-Tacoma
// answering the monitor's variable reads through the stand-in panel, its SimConnect and FSUIPC
// servers, a scratch simulator root with the log on, and the monitor's state at its start values.
// Tests set the world between updates and run the monitor one update at a time.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Cabin/CrewSpeech.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/Music.h"
#include "Cabin/SoundOutput.h"
#include "Cabin/StationReaders.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PendingDevice.h"
#include "FlightState/SimAutosave.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/SlowCycle.h"
#include "Monitor/FlightLimits.h"
#include "Monitor/Touchdown.h"
#include "Foundation/DateTime.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Monitor/FlightStages.h"
#include "Monitor/FlightStart.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SimActions.h"
#include "Monitor/UpdateCycle.h"
#include "Platform/Api/Fsuipc.h"
#include "SimHost/Panel.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftIdentification.h"
#include "Weather/FuelEstimate.h"
#include "Weather/Notams.h"
#include "WorldData/Airports.h"
#include "Platform/Api/Files.h"
#include "tests/host_simconnect/HostSimConnectFixture.h"
#include "tests/support/SoundPlays.h"

namespace montest {

class MonitorFixture : public simtest::HostSimConnectFixture {
 public:
  void SetUp() override {
    HostSimConnectFixture::SetUp();
    vt::ResetSimState();
    vt::ResetLogbookOpsState();
    vt::ResetPendingAircraftState();
    vt::ResetMonitorState();
    vt::ResetCockpitSignalsState();
    vt::ResetInterfaceDetectionState();
    vt::ResetStationReadersState();
    vt::ResetLoadMapsState();
    vt::ResetDeviceState();
    vt::ResetPendingDeviceState();
    vt::ResetFlightEventState();
    vt::ResetSlowCycleState();
    vt::ResetTouchdownState();
    vt::ResetFlightLimitsState();
    vt::ResetSimAutosaveState();
    vt::ResetNotamState();
    vt::PendingGaugeProbe = vt::PendingGaugeProbeRec{};
    vt::CurrentPage = -1;
    vt::UnitPowered = 0;
    vt::AdminLink = vt::AdminLinkRec{};
    ImportTable.panels.pointer = const_cast<vplat::PanelServices*>(simhost::PanelServicesTable());
    vt::ResetCrewSpeechState();
    vt::ResetMusicState();
    ASSERT_TRUE(ts::RecordSoundPlays(root_, {"click.wav", "alert.wav", "Beep4.wav", "engfail.wav", "elecshort.wav", "pressloss.wav"}));
  }
  void TearDown() override {
    vt::ResetSoundState();
    vplat::FSUIPC_Close();
    vt::FsuipcLinked = 0;
    ImportTable.panels.pointer = nullptr;
    vt::UnitPowered = 0;
    vt::AdminLink = vt::AdminLinkRec{};
    HostSimConnectFixture::TearDown();
  }

  // n monitor updates: the world moves on one update, then one FDR call.
  static void Update(int n = 1) {
    for (int i = 0; i < n; ++i) {
      simhost::AdvanceUpdate();
      vt::FDR();
    }
  }
  // The FSUIPC link as on FS9 (no SimConnect).
  static void OpenFsuipc(int fs9 = 1) {
    vt::SimulatorKind.Generation = fs9 ? 9 : 10;
    uint32_t result = 0;
    vplat::FSUIPC_Close();  // the simulator check may have opened it for the other simulator
    ASSERT_EQ(vplat::FSUIPC_Open(fs9 ? vplat::kFsuipcSimFs9 : vplat::kFsuipcSimAny, &result), 1);
    vt::FsuipcLinked = 1;
  }
  // A flight between OUT and IN at stage s, with OUT recorded (and OFF / ON as the stage has them).
  static void FlyingAt(int stage) {
    vt::FlightStage = vt::MonitorStage = stage;
    std::snprintf(vt::FlightOutText, vt::kStageTextSize, "03-JUN-24 12:00Z");
    if (stage >= 4) std::snprintf(vt::FlightOffText, vt::kStageTextSize, "03-JUN-24 12:10Z");
    if (stage >= 5) std::snprintf(vt::FlightOnText, vt::kStageTextSize, "03-JUN-24 13:10Z");
  }
  static void Airborne(double agl) {
    simhost::SetVar('A', "SIM ON GROUND", "bool", 0);
    simhost::SetVar('A', "PLANE ALTITUDE", "feet", 433 + agl);
  }
  static void OnTheGround() {
    simhost::SetVar('A', "SIM ON GROUND", "bool", 1);
    simhost::SetVar('A', "PLANE ALTITUDE", "feet", 433);
  }
};

}  // namespace montest
