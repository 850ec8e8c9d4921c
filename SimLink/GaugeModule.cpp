// The gauge library as a panel module: the import record, the module's state and the administrator
// binding.
#include "SimLink/GaugeModule.h"

#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"

extern "C" {
// Exports the record through which the panel hands over its services, and binds the administrator
// module at run time by looking up its exports by name. BindAdministrator fills AdminLink; the
// wrappers below it call through that record and answer -1 until the binding has set Linked, so
// the binding has to run before them.
vplat::ImportTableRec ImportTable = {{vplat::kPanelsServiceId, nullptr}, {0, nullptr}};
}

namespace vt {

void* ModuleInstance = nullptr;
int UnitPowered = 0;
AdminLinkRec AdminLink;

namespace {

int g_bindResult = -1;

template <typename Fn>
Fn Entry(vplat::ModuleHandle* module, const char* name) {
  return reinterpret_cast<Fn>(vplat::ModuleSymbol(module, name));
}

}  // namespace

vplat::PanelServices* PanelServicesTable() { return ImportTable.panels.pointer; }

int BindAdministrator() {
  if (AdminLink.Bound) return g_bindResult;
  // Set before the lookup, so a failed search is final too: a module loaded later is not found
  // until ResetGaugeModuleState clears the mark.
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
  // From here the module counts as found. With a level other than 8 the pointers stay filled, but
  // Linked stays 0 and keeps the wrappers from using them.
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
  // The export's own result is returned, while the flag it wrote goes out through locked, which
  // may be null. On the -1 path *locked is left untouched.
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
  // The handle is held only in AdminLink, so it is released before the record is overwritten.
  if (AdminLink.Module) vplat::ModuleRelease(AdminLink.Module);
  AdminLink = AdminLinkRec{};
  g_bindResult = -1;
  UnitPowered = 0;
}

}  // namespace vt
