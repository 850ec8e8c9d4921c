// Stand-ins for routines of other subsystems that the airline, schedule and block-time code
// already calls.
#include "WorldData/PendingAirline.h"

namespace vt {

// PENDING BlockRevisionPageMinutes: the device's block-time revision page (never showing yet).
int BlockRevisionPageMinutes(int* minutes) {
  (void)minutes;
  return 0;
}

}  // namespace vt
