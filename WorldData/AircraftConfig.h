// The aircraft configuration record of the aircraft being flown, read from its aircraft file.
// Start values are the defaults a missing key leaves in force.
#pragma once

namespace vt {

struct AircraftConfigRec {
  int Reserved = 0;  // placeholder until the configuration's keys are declared

  // Identification figures read by the block and ground times; -1 = not given (identification
  // then takes the simulator's value or a default).
  int CRUISESPEED = -1;   // knots
  int CLIMBSPEED = -1;    // knots
  int DESCENTSPEED = -1;  // knots
  int CRUISEALT = -1;     // feet
  int CLIMBFPM = -1;      // climb rate, feet per minute (also serves the descent)
  int MAXHEADWIND = -1;   // knots
  int VOLUMECLASS = -1;   // size class 0..4
  int ATTENDANTS = -1;    // flight attendants
};

extern AircraftConfigRec AircraftConfig;

}  // namespace vt
