// Stand-ins for the routines and values of Device/PendingDevice.h until their owners define them.
// Each is marked PENDING with the routine's name; the owner deletes it when defining the real one.
#include "Device/PendingDevice.h"

#include <cstdio>

namespace vt {

PendingDeviceProbeRec PendingDeviceProbe;


// ---- the device's pages -----------------------------------------------------------------------
// PENDING ProcessOtherPageCode: the page cases of the command processor not built yet (the page
// issues add theirs to Device/PageCases.cpp).
void ProcessOtherPageCode(int page, int code) {
  int n = PendingDeviceProbe.PageCodeCount++;
  if (n < 64) {
    PendingDeviceProbe.PageCodes[n] = code;
    PendingDeviceProbe.PageCodePages[n] = page;
  }
}
// PENDING DrawOtherPageCase: the page cases of the page renderer not built yet.
void DrawOtherPageCase(int page) {
  PendingDeviceProbe.DrawCaseCount++;
  PendingDeviceProbe.LastDrawCase = page;
}

// ---- flight state -----------------------------------------------------------------------------
// SaveFileExists: Documents/FlightSave.cpp.

// ---- flight planning --------------------------------------------------------------------------
// The block-time revision flag of a new plan is RoutePlan.BlockRevisionNeeded (Weather/FlightPlanCompute.h).

// ---- approach clearance -------------------------------------------------------------------------
// ApproachCleared: Monitor/ApproachClearance.cpp.

// ---- missions ---------------------------------------------------------------------------------
// The mission selection, the object choice, the marking replies and the laser flashes are the
// missions' (Missions/MissionPages.cpp, Missions/TargetMarking.cpp).

// ---- flight watch -----------------------------------------------------------------------------

void ResetPendingDeviceState() {
  PendingDeviceProbe = PendingDeviceProbeRec{};
}

}  // namespace vt
