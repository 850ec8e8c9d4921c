// Stand-ins for the routines and values of Device/PendingDevice.h until their owners define them.
// Each is marked PENDING with the routine's name; the owner deletes it when defining the real one.
#include "Device/PendingDevice.h"

#include <cstdio>

namespace vt {

// ---- flight state -----------------------------------------------------------------------------
// SaveFileExists: FlightState/FlightSave.cpp.

// ---- flight planning --------------------------------------------------------------------------
// The block-time revision flag of a new plan is RoutePlan.BlockRevisionNeeded (Weather/FlightPlanCompute.h).

// ---- approach clearance -------------------------------------------------------------------------
// ApproachCleared: Monitor/ApproachClearance.cpp.

// ---- missions ---------------------------------------------------------------------------------
// The mission selection, the object choice, the marking replies and the laser flashes are the
// missions' (Missions/MissionPages.cpp, Missions/TargetMarking.cpp).

// ---- flight watch -----------------------------------------------------------------------------

void ResetPendingDeviceState() {
}

}  // namespace vt
