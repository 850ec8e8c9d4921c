// Storage of the world-data records shared by the airport, aircraft and airline code.
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"

namespace vt {
AircraftConfigRec AircraftConfig;
AirlineConfigRec AirlineConfig;
}  // namespace vt
