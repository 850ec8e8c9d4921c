// Routines and values of other subsystems (and of the device's own page issues) that the device
// core calls. Their stand-ins in Device/PendingDevice.cpp go when the owners define them.
#pragma once
#include <cstdint>

#include "Monitor/Failures.h"      // RAAF, InspectionRequired
#include "Monitor/ApproachClearance.h"  // ApproachCleared
#include "Monitor/FlightEvents.h"  // LogFlightEvent
#include "Foundation/FlightStateCalls.h"  // the flight state's routines
#include "Foundation/MissionCalls.h"  // the missions' flags and routines

namespace vt {

// ---- flight state: through FlightStateCalls (Foundation/FlightStateCalls.h) ---------------------

// ---- flight monitor ---------------------------------------------------------------------------
constexpr int kFlightEventDivert = 9;  // LogFlightEvent (Monitor/FlightEvents.h): the diversion
// Writes the closed flight record once a flight (log text, release flag).

// ---- approach clearance (cabin and crew) --------------------------------------------------------
// ApproachCleared: Monitor/ApproachClearance.h.

// ---- missions: their flags and MissionCalls (Foundation/MissionCalls.h) -------------------------

void ResetPendingDeviceState();

}  // namespace vt
