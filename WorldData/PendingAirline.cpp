// Stand-ins for routines of other subsystems that the airline, schedule and block-time code
// already calls.
#include "WorldData/PendingAirline.h"

namespace vt {

// PENDING PickRandomFO: the voice sets of the cabin code choose the first officer.
void PickRandomFO() {}

// PENDING PickRandomFA: the voice sets of the cabin code choose the flight attendant.
void PickRandomFA() {}

// PENDING DefaultGroundMinutes: the flight planning's runway default (feet / 1000 + 3).
int DefaultGroundMinutes(int runwayFeet) { return runwayFeet / 1000 + 3; }

// PENDING PlannedFlightMinutes: the flight planning's planned flight minutes (none planned yet).
int PlannedFlightMinutes() { return 0; }

// PENDING BlockRevisionPageMinutes: the device's block-time revision page (never showing yet).
int BlockRevisionPageMinutes(int* minutes) {
  (void)minutes;
  return 0;
}

}  // namespace vt
