// Routines and values of other subsystems that the payload, manifest, load-map and estimate code
// calls or reads before their owners build them. The stand-ins in Cabin/PendingCabin.cpp go when
// the owners define them (the owner then removes the stand-in and, where the declaration moves to
// the owner's header, the line here too).
#pragma once
#include <cstdint>

#include "Cabin/CabinService.h"  // CabinServiceState
#include "Monitor/FlightEvents.h"  // LogFlightEvent
#include "Record/PilotTotals.h"  // ComputePilotTotals, LoadFactor
#include "WorldData/PreflightRecord.h"  // LoadPlanInPlace

namespace vt {

// ---- flight monitor ------------------------------------------------------------------------------
// Resets the exit model's command and counts before a load map is read (Monitor/Exits.cpp).
void ResetExitMapping();

// ---- flight record -------------------------------------------------------------------------------

// ---- aircraft identification (WorldData/AircraftIdentification.h defines them) --------------------
int AircraftIdentified();
void SA(int keepFlightType);

// ---- missions and contracts -----------------------------------------------------------------------
constexpr int kMaxContractItems = 64;
struct ContractItem {
  int32_t WeightMin;
  int32_t WeightMax;
  int32_t Special;
  char Category[10];
  char Suffix[5];
  char Description[64];
};
// The active contract's own item list (Missions/MissionTables.cpp defines it; contract files
// give no items, so it stays inactive and empty).
struct ContractItemsRec {
  int32_t Active = 0;  // 1 while a contract with its own items runs
  int32_t Count = 0;
  ContractItem Item[kMaxContractItems] = {};
};
extern ContractItemsRec ContractItems;


// ---- cabin service state: Cabin/CabinService.h --------------------------------------------------

// Returns every stand-in value above to its start, for tests.
void ResetPendingCabinState();

}  // namespace vt
