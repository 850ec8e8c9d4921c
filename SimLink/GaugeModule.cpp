// The gauge library as a panel module: import record, module start and end, the administrator
// binding and GetData.
#include "SimLink/GaugeModule.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Platform/Api/HostBridge.h"
#include "Device/KeyboardCapture.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

extern "C" {
vplat::ImportTableRec ImportTable = {{vplat::kPanelsServiceId, nullptr}, {0, nullptr}};
}

namespace vt {

void* ModuleInstance = nullptr;
int UnitPowered = 0;
AdminLinkRec AdminLink;

namespace {

int g_bindResult = -1;

// Copies a text for a caller's buffer of kGetDataTextSize characters.
void CopyOut(char* out, const char* text) {
  if (!out) return;
  std::snprintf(out, kGetDataTextSize, "%s", text ? text : "");
}

template <typename Fn>
Fn Entry(vplat::ModuleHandle* module, const char* name) {
  return reinterpret_cast<Fn>(vplat::ModuleSymbol(module, name));
}

}  // namespace

vplat::PanelServices* PanelServicesTable() { return ImportTable.panels.pointer; }

void GaugeModuleInit() {
  vplat::PanelServices* panels = PanelServicesTable();
  vplat::SetHostServices(panels ? panels->host : nullptr);
  InitLog();
}

void GaugeModuleDeinit() {
  if (VlrcaiStarted) {
    TerminateProcessByName("VLRCAI.exe");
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

int BindAdministrator() {
  if (AdminLink.Bound) return g_bindResult;
  AdminLink.Bound = 1;
  AdminLink.Linked = 0;
  vplat::ModuleHandle* module = vplat::ModuleFindLoaded("Valtorine.dll");
  if (!module) module = vplat::ModuleFindLoaded("Admin.dll");
  if (!module) {
    LogMessage("Valtorine.dll was not found");
    g_bindResult = -1;
    return g_bindResult;
  }
  AdminLink.Module = module;
  AdminLink.CheckLink = Entry<AdminCheckLinkFn>(module, "CheckLink");
  AdminLink.GetSwitches = Entry<AdminGetSwitchesFn>(module, "GetSwitches");
  AdminLink.CheckLock = Entry<AdminCheckLockFn>(module, "CheckLock");
  AdminLink.ClearLock = Entry<AdminClearLockFn>(module, "ClearLock");
  AdminLink.LockLock = Entry<AdminLockLockFn>(module, "LockLock");
  g_bindResult = 0;
  if (AdminLink.CheckLink) {
    int level = 0;
    AdminLink.CheckLink(&level);
    AdminLink.Level = level;
    if (level == kAdminLinkLevel) {
      AdminLink.Linked = 1;
      LogMessage("Link to Valtorine.dll established");
      g_bindResult = 1;
    }
  } else {
    LogMessage("CheckLink() in Valtorine.dll was not found");
  }
  return g_bindResult;
}

int AdminGetSwitches(int* belts, int* smoking, int* attendant, int* window, int* release, int* sayAgain) {
  if (!AdminLink.Linked || !AdminLink.GetSwitches) return -1;
  AdminLink.GetSwitches(belts, smoking, attendant, window, release, sayAgain);
  return 1;
}

int AdminCheckLock(int* locked) {
  if (!AdminLink.Linked || !AdminLink.CheckLock) return -1;
  int flag = 0;
  int r = AdminLink.CheckLock(&flag);
  if (locked) *locked = flag;
  return r;
}

int AdminLockLock() {
  if (!AdminLink.Linked || !AdminLink.LockLock) return -1;
  AdminLink.LockLock();
  return 1;
}

int AdminClearLock() {
  if (!AdminLink.Linked || !AdminLink.ClearLock) return -1;
  AdminLink.ClearLock();
  return 1;
}

void ResetGaugeModuleState() {
  if (AdminLink.Module) vplat::ModuleRelease(AdminLink.Module);
  AdminLink = AdminLinkRec{};
  g_bindResult = -1;
  UnitPowered = 0;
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
