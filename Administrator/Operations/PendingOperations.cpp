// Stand-ins for the airline pages' routines that are not built yet.
#include "Administrator/Operations/PendingOperations.h"

namespace vt {

// PENDING DlgSc (the Airline Schedule dialog 132)
void RunScheduleDialog(vplat::WindowHandle) {}

}  // namespace vt
