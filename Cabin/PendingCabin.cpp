// Stand-ins for routines and values of other subsystems that the payload code calls or reads.
// Each is marked PENDING with its name; the owner deletes it when defining the real one.
#include "Cabin/PendingCabin.h"


namespace vt {

int LoadMapBolting = 0;  // PENDING LoadMapBolting

// PENDING LegTableLastIndex: the flight's leg table is not kept yet.
int LegTableLastIndex() { return -1; }
// PENDING LegTableKeys: the flight's leg table is not kept yet.
int LegTableKeys(int, int*, int*) { return 0; }

CabinServiceStateRec CabinServiceState;  // PENDING CabinServiceState

void ResetPendingCabinState() {
  LoadMapBolting = 0;
  LoadPlanInPlace = 0;
  CabinServiceState = CabinServiceStateRec{};
}

}  // namespace vt
