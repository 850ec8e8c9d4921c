// Stand-ins for routines and values of other subsystems that the payload code calls or reads. Every
// owner has defined its own since: what stays here is the values and notes below, and where each
// routine now lives.
#include "Cabin/PendingCabin.h"


namespace vt {


void ResetPendingCabinState() {
  LoadPlanInPlace = 0;
}

}  // namespace vt
