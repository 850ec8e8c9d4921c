// The aircraft configuration record of the aircraft being flown, read from its aircraft file.
// Start values are the defaults a missing key leaves in force.
#pragma once

namespace vt {

struct AircraftConfigRec {
  int Reserved = 0;  // placeholder until the configuration's keys are declared
};

extern AircraftConfigRec AircraftConfig;

}  // namespace vt
