// The people aboard the current flight (PeopleAboard.h).
#include "WorldData/PeopleAboard.h"

#include "WorldData/AircraftConfig.h"
#include "WorldData/Schedule.h"

namespace vt {

// The 1 is the captain, so the result is never below 1.
int CockpitCrew() {
  const int fo = AircraftConfig.COPILOT > 0 && AircraftConfig.NOFO == 0 ? 1 : 0;
  return fo + (AircraftConfig.EXTRA_COCKPIT_CREW > 0 ? AircraftConfig.EXTRA_COCKPIT_CREW : 0) + 1;
}

int CurrentFlightPaxAndCrew() {
  const int passengers = CurrentFlight.Passengers > 0 ? CurrentFlight.Passengers : 0;
  // Attendants count only with passengers: 100 passengers, two in the cockpit and 3 attendants
  // give 105, an empty flight just the 2.
  const int attendants = passengers > 0 && AircraftConfig.ATTENDANTS > 0 ? AircraftConfig.ATTENDANTS : 0;
  return passengers + CockpitCrew() + attendants;
}

}  // namespace vt
