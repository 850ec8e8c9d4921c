// The gauge library as a module of the simulator's panel: the import record through which the
// panel hands over its services, the module's instance and power, and the binding of the
// administrator module through its exports. Module start and end, the DLL entry and GetData, the
// export the administrator reads, are the device's (Device/ModuleEntry.h).
#pragma once
#include <cstdint>

#include "Platform/Api/Module.h"
#include "Platform/Api/Panel.h"

// Exports of the gauge library (C names).
extern "C" {
extern vplat::ImportTableRec ImportTable;
}

namespace vt {

constexpr uint32_t kPanelWindowToggle = 66506;  // key event: show or hide a panel window
constexpr uint32_t kDeviceWindowIdent = 24477;   // the VCDU's panel window

// The panel services handed over through ImportTable (nullptr until the panel filled it).
vplat::PanelServices* PanelServicesTable();

extern void* ModuleInstance;  // the module instance handle
extern int UnitPowered;       // 1 while the device is switched on

// The administrator module's exports as the gauges call them.
using AdminCheckLinkFn = int* (*)(int* level);
using AdminGetSwitchesFn = void (*)(int* belts, int* smoking, int* attendant, int* window, int* release, int* sayAgain);
using AdminCheckLockFn = int (*)(int* locked);
using AdminLockLockFn = void (*)();
using AdminClearLockFn = void (*)();

constexpr int kAdminLinkLevel = 8;

struct AdminLinkRec {
  vplat::ModuleHandle* Module = nullptr;
  AdminCheckLinkFn CheckLink = nullptr;
  AdminGetSwitchesFn GetSwitches = nullptr;
  AdminCheckLockFn CheckLock = nullptr;
  AdminClearLockFn ClearLock = nullptr;
  AdminLockLockFn LockLock = nullptr;
  int32_t Level = 0;   // what CheckLink wrote
  int32_t Linked = 0;  // 1 once CheckLink wrote level 8
  int32_t Bound = 0;   // the binding ran (once a run)
};
extern AdminLinkRec AdminLink;

// Binds the administrator module once a run (later calls return the first result): 1 linked;
// 0 found but not linked (no CheckLink, or another level); -1 neither "Valtorine.dll" nor
// "Admin.dll" is loaded.
int BindAdministrator();
// The exports for the other subsystems; each calls the administrator only while linked.
// -1 when not linked or the export is missing, else 1 (AdminCheckLock: the lock flag).
int AdminGetSwitches(int* belts, int* smoking, int* attendant, int* window, int* release, int* sayAgain);
int AdminCheckLock(int* locked);
int AdminLockLock();
int AdminClearLock();

// Returns the module's state (administrator link, power) to its start, for tests.
void ResetGaugeModuleState();

}  // namespace vt
