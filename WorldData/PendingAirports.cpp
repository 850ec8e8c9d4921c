// Stand-ins for the routines of other subsystems that the airport code calls. Each is PENDING
// until its owner defines it; the owner then deletes the stand-in here.
#include "WorldData/PendingAirports.h"

#include "WorldData/Schedule.h"

namespace vt {

// PENDING CurrentFlightPaxAndCrew (payload): passengers and crew of the flight; until the crew
// count is kept with the flight, the passengers alone.
int CurrentFlightPaxAndCrew() { return CurrentFlight.Passengers; }

}  // namespace vt
