// Routines and values of other subsystems that the payload, manifest, load-map and estimate code
// calls or reads before their owners build them. The stand-ins in Cabin/PendingCabin.cpp go when
// the owners define them (the owner then removes the stand-in and, where the declaration moves to
// the owner's header, the line here too).
#pragma once
#include <cstdint>

#include "Cabin/AircraftIdentify.h"  // SA
#include "Cabin/CabinService.h"  // CabinServiceState
#include "Cabin/ItemTypes.h"  // ContractItems
#include "Monitor/FlightEvents.h"  // LogFlightEvent
#include "Record/PilotTotals.h"  // ComputePilotTotals, LoadFactor
#include "WorldData/PreflightRecord.h"  // LoadPlanInPlace

namespace vt {

// ---- flight monitor ------------------------------------------------------------------------------
// Resets the exit model's command and counts before a load map is read (Monitor/Exits.cpp).
void ResetExitMapping();

// ---- flight record -------------------------------------------------------------------------------

// ---- aircraft identification (WorldData/AircraftIdentification.h, Cabin/AircraftIdentify.h) -------
int AircraftIdentified();

// ---- missions and contracts -----------------------------------------------------------------------
// ContractItems, the active contract's own item list: Cabin/ItemTypes.h.


// ---- cabin service state: Cabin/CabinService.h --------------------------------------------------

// Returns every stand-in value above to its start, for tests.
void ResetPendingCabinState();

}  // namespace vt
