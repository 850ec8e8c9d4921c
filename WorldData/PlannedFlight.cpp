// The planned flight's figures (PlannedFlight.h).
#include "WorldData/PlannedFlight.h"

namespace vt {

PlannedFlightRec PlannedFlight;

int PlannedFlightMinutes() { return PlannedFlight.BlockMinutes; }

}  // namespace vt
