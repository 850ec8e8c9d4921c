// The cabin service's records (CabinService.h).
#include "Cabin/CabinService.h"

namespace vt {

CabinServiceStateRec CabinServiceState;
CabinServiceValuesRec CabinServiceValues;

void ResetCabinServiceState() {
  CabinServiceState = CabinServiceStateRec{};
  CabinServiceValues = CabinServiceValuesRec{};
}

}  // namespace vt
