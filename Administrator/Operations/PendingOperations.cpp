// Stand-ins for the airline pages' routines that are not built yet.
#include "Administrator/Operations/PendingOperations.h"

namespace vt {

// PENDING DlgSc (the Airline Schedule dialog 132)
void RunScheduleDialog(vplat::WindowHandle) {}

// PENDING ChangeVaFlightNumber (dialog 164)
int ChangeVaFlightNumber(vplat::WindowHandle, int) { return 0; }
// PENDING AppealPenalties (dialog 168)
int AppealPenalties(vplat::WindowHandle, int) { return 0; }

}  // namespace vt
