// Win32 target: FSUIPC. The in-process client of FSUIPC (its window-message interface) is not part
// of this build: every open reports that no simulator answers (kFsuipcErrNoSim), so the simulator
// check logs FSUIPC as not initialized and the system goes on with the links it has.
#include "Platform/Api/Fsuipc.h"

namespace vplat {

int FSUIPC_Open(uint32_t, uint32_t* result) {
  if (result) *result = kFsuipcErrNoSim;
  return 0;
}

void FSUIPC_Close() {}

int FSUIPC_Read(uint32_t, uint32_t, void*, uint32_t* result) {
  if (result) *result = kFsuipcErrNotOpen;
  return 0;
}

int FSUIPC_Write(uint32_t, uint32_t, const void*, uint32_t* result) {
  if (result) *result = kFsuipcErrNotOpen;
  return 0;
}

int FSUIPC_Process(uint32_t* result) {
  if (result) *result = kFsuipcErrNotOpen;
  return 0;
}

}  // namespace vplat
