// Stand-ins for the routines and values of Device/PendingDevice.h until their owners define them.
// Every owner has defined its own since: what stays here is the values and notes below, and where
// each routine now lives.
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
