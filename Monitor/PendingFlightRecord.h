// Routines of later issues that the slow pass calls in its order. The stand-ins in
// Monitor/PendingFlightRecord.cpp go when the owners define them.
#pragma once
#include "Monitor/Failures.h"  // RequestInspection, RefreshInspectionPhase, FailureStrikes
#include "Monitor/Pushback.h"  // ClearArrivalServices
#include "Monitor/WeatherHolds.h"  // ImpactSounds
// The crew and cabin steps of the slow pass: Monitor/CrewCallouts.h, Monitor/CabinCrew.h,
// Monitor/ApproachClearance.h, Monitor/ComfortCounters.h.
#include "Monitor/ApproachClearance.h"
#include "Monitor/CabinCrew.h"
#include "Monitor/ComfortCounters.h"
#include "Monitor/CrewCallouts.h"

namespace vt {

// UpdateDestinationEstimate is the destination estimate's (Monitor/DestinationEstimate.h).

}  // namespace vt
