// Stand-ins for routines and values of other subsystems that the payload code calls or reads.
// Each is marked PENDING with its name; the owner deletes it when defining the real one.
#include "Cabin/PendingCabin.h"


namespace vt {


void ResetPendingCabinState() {
  LoadPlanInPlace = 0;
}

}  // namespace vt
