// The gauge library's module entry: module start and end, the DLL entry and GetData.
#include "Device/ModuleEntry.h"

#include <cstdio>

#include "Device/DeviceTables.h"
#include "Device/KeyboardCapture.h"
#include "Foundation/AircraftRecord.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/MonitorValues.h"
#include "Monitor/MonitorLink.h"
#include "Platform/Api/HostBridge.h"
#include "Selection/PlanActivation.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/VariableAccess.h"
#include "Weather/SimFlightPlan.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {
namespace {

// Copies a text for a caller's buffer of kGetDataTextSize characters.
void CopyOut(char* out, const char* text) {
  if (!out) return;
  std::snprintf(out, kGetDataTextSize, "%s", text ? text : "");
}

}  // namespace

void GaugeModuleInit() {
  // The monitor, flight selection and the weather hand the link the routines it calls.
  FillMonitorLinkCalls();
  FillPlanLinkCalls();
  FillWeatherLinkCalls();
  vplat::PanelServices* panels = PanelServicesTable();
  vplat::SetHostServices(panels ? panels->host : nullptr);
  InitLog();
  FillDeviceCallTables();
}

void GaugeModuleDeinit() {
  if (VlrcaiStarted) {
    CallSlot(MissionCalls.TerminateProcessByName, "VLRCAI.exe");
    LogMessage("MISSION: VLRCAI Process Terminated");
  }
  if (SimConnectLinkOpen || SimConnectHandle) CloseSimConnect();
  ReleaseKeyboardDevice();
  DeleteScreenFonts();
  LogMessage("Shutdown Complete");
  if (AdminLink.Module) {
    vplat::ModuleRelease(AdminLink.Module);
    AdminLink.Module = nullptr;
  }
}

int GaugeDllMain(void* instance, uint32_t /*reason*/) {
  ModuleInstance = instance;
  return 1;
}

}  // namespace vt

extern "C" void GetData(int* keyboardActive, int* flightPhase, int* powered, int* flightNumber, int* legNumber,
                        char* airline, char* aircraft, char* airport, char* destination) {
  using namespace vt;
  if (keyboardActive) *keyboardActive = KeyboardCapture.Active;
  if (flightPhase) *flightPhase = FlightStage;
  if (powered) *powered = UnitPowered;
  if (flightNumber) *flightNumber = CurrentFlight.FlightNo;
  if (legNumber) *legNumber = CurrentFlight.Seq;
  CopyOut(airline, AirlineCode);
  if (aircraft) {
    const char* type = ConfiguredAircraftType();
    if (type && type[0]) {
      CopyOut(aircraft, type);
    } else {
      aircraft[0] = 0;
      GetAvar("(A:ATC MODEL, string)", nullptr, nullptr, aircraft, kGetDataTextSize);
    }
  }
  if (airport) {
    if (CurrentAirport.Icao[0] == 0) IdentifyCurrentAirport();
    CopyOut(airport, CurrentAirport.Icao);
  }
  CopyOut(destination, CurrentFlight.Dest);
}
