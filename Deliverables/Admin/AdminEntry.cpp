// The administrator module "Valtorine.dll": its module records and the exports the simulator and
// the gauge libraries call, each a thin entry over the administrator shell.
#include <cstdint>

#include "Administrator/Shell/GaugeLink.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Foundation/Identity.h"
#include "Platform/Api/Panel.h"
#include "SimLink/GaugeModule.h"
#ifndef VALTORINE_WIN32
#include "Platform/Host/DialogDriverTable.h"
#endif

static_assert(sizeof(int) == sizeof(int32_t), "the gauge exports take pointers to 32-bit integers");

extern "C" {

// The module declares no gauges.
vplat::ModuleLinkage Linkage = {vt::kAdminModuleId, vt::ModuleNoop, vt::ModuleNoop, 0, 0,
                                vplat::kGaugeModuleVersion, {nullptr}};
// ImportTable, the module's import record ({0x0F, panel services}, {0, null}), is the one of the
// simulator link (SimLink/GaugeModule.h): the simulator-link routines the administrator carries
// reach the panel services through it, as they do in a gauge library.
// Filled by the simulator with its panel services before DLLStart.
vplat::PanelServices* Panels = nullptr;

void DLLStart() {
  vt::SetDeliverable(vt::Deliverable::Administrator);
  vt::AdminStart(&ImportTable, Panels);
}

void DLLStop() { vt::AdminStop(); }

// ---- the gauge link: C calling convention, pointers to 32-bit integers ----------------------
void CheckLink(int* level) { vt::ReportLinkLevel(level); }

void GetSwitches(int* seatBelts, int* smoking, int* attendant, int* deviceWindow, int* releaseApproved,
                 int* sayAgain) {
  vt::HandOverSwitches(seatBelts, smoking, attendant, deviceWindow, releaseApproved, sayAgain);
}

// Writes the lock flag; the flag is also the result, for callers that read one.
int CheckLock(int* locked) { return vt::ReportLockFlag(locked); }

void LockLock() { vt::TakeGaugeLock(); }

void ClearLock() { vt::ReleaseGaugeLock(); }

}  // extern "C"

#ifndef VALTORINE_WIN32
// Host only: the module's dialog driver for the stand-in simulator that loaded it (the module's
// dialogs live in its own copy of the headless dialog model).
extern "C" const VtDialogDriverTable* VtDialogDriver() { return vdrive::DriverTable(); }
#endif

#ifdef VALTORINE_WIN32
// The module entry of the DLL (the system's calling convention, plain types): it only keeps the
// instance handle, as nothing else may run under the loader lock.
extern "C" int __stdcall DllMain(void* instance, unsigned long reason, void*) {
  vt::SetDeliverable(vt::Deliverable::Administrator);
  return vt::AdminDllMain(instance, static_cast<uint32_t>(reason));
}
#endif
