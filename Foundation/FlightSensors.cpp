// The sensor values of the monitor's update (FlightSensors.h).
#include "Foundation/FlightSensors.h"

namespace vt {

FlightSensorsRec FlightSensors;

}  // namespace vt
