// The fuel estimate of a flight (EF): trip, taxi, reserve, alternate, holding and total fuel from its
// climb, cruise, descent and ground minutes, capped by the aircraft's weights and tank capacity;
// and the planned flight's figures that the estimates write (PlannedFlight). The route computation
// of the flight plan keeps its per-leg values beside these.
#pragma once
#include <cstdint>

#include "WorldData/BlockTimes.h"
#include "WorldData/PlannedFlight.h"

namespace vt {

// PlannedFlight, the planned flight's figures the estimates write: WorldData/PlannedFlight.h.

// The fuel figures of the current flight; the total fuel in pounds, capped. kind is only logged.
int EF(int kind, int climbMinutes, int cruiseMinutes, int descentMinutes, int groundMinutes, int payload);
// Caps fuel by the tank capacity and, with a payload, the landing and take-off weights; records
// the excess in PlannedFlight.ExcessFuel.
int MaxFuelForWeights(int payload, int fuel);
// DefaultGroundMinutes: WorldData/BlockTimes.h.

// Returns the planned flight's figures to their start values, for tests.
void ResetPlannedFlightState();

}  // namespace vt
