// The VCDU2 gauge library: its module record over the gauge shell of the simulator link.
#include "Cabin/SoundOutput.h"
#include "Device/ModuleEntry.h"
#include "Foundation/Identity.h"
#include "SimLink/GaugeModule.h"
#include "Device/Gauges.h"
#include "FlightState/FlightSave.h"
#include "Missions/MissionTables.h"

namespace {
void ModuleInit() {
  vt::SetDeliverable(vt::Deliverable::Vcdu2);
  // The flight state and the missions hand the lower rooms the routines they call.
  vt::FillFlightStateCalls();
  vt::FillMissionCalls();
  vt::GaugeModuleInit();
}
// The end of the gauge library's run: the shell's shutdown, then the sound library is let go.
void ModuleDeinit() {
  vt::GaugeModuleDeinit();
  vt::ReleaseSoundLibrary();
}
}  // namespace

extern "C" {
vplat::ModuleLinkage Linkage = {vplat::kGaugeModuleId, ModuleInit, ModuleDeinit, 0, 0,
                                vplat::kGaugeModuleVersion, {&vt::AcarsGaugeVcdu2, &vt::FdrGauge, nullptr}};
}

#ifdef VALTORINE_WIN32
// The module entry of the DLL (the system's calling convention, plain types).
extern "C" int __stdcall DllMain(void* instance, unsigned long reason, void*) {
  return vt::GaugeDllMain(instance, static_cast<uint32_t>(reason));
}
#endif
