// Aircraft identification: reads what the simulator says of the aircraft it flies, derives defaults
// from it, loads the aircraft file (registration-specific first), lets the file's values replace
// the defaults, fetches the load map, chooses the flight type, and writes an aircraft file and a
// load map when none fitted. The records and the world data's steps: WorldData/AircraftIdentification.h.
#pragma once

namespace vt {

// Identifies the aircraft (flag 0: the flight type in force before the call is kept).
void SA(int keepFlightType);

}  // namespace vt
