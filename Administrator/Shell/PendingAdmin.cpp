// Stand-ins for routines that later parts define; each goes when its owner defines the routine.
#include "Administrator/Shell/PendingAdmin.h"

#include <cstdio>

#include "Foundation/Options.h"

namespace vt {

// The other pages of the sheet: each only says that it handled its initialisation.
namespace {
intptr_t PendingPage(uint32_t message) { return message == vplat::kWmInitDialog ? 1 : 0; }
}  // namespace
intptr_t VT_WINDOW_CALL DispatchPageProc(vplat::WindowHandle, uint32_t m, uintptr_t, intptr_t) {
  return PendingPage(m);  // PENDING page 162
}

}  // namespace vt
