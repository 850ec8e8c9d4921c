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

  // Figures read by the airport database (suitability, runway choice, gates, the load around the
  // aircraft); -1 = not given.
  int MINRUNWAY = -1;            // general minimum runway, feet
  int MIN_RUNWAY_TAKEOFF = 0;    // feet, 0 = not given
  int MIN_RUNWAY_LANDING = 0;    // feet, 0 = not given
  int SimMinRunwayTakeoff = 0;   // the simulator's suggested minima ("ATC SUGGESTED MIN RWY ..."), feet
  int SimMinRunwayLanding = 0;
  int ROTOR = -1;                // 1 rotorcraft
  int GRASSTAXI = -1;            // 1 the aircraft may use soft (grass) runways
  int RELIABILITY = -1;          // 0 makes every runway suitable
  int MAXGROSSWEIGHT = -1;       // pounds
  char ENGINETYPE[16] = "";      // "Piston", "Jet", "HeliTurbine", "Turboprop"
  int SimEngineType = -1;        // the simulator's engine type: 0 piston, 1 jet, 3 helicopter, 5 turboprop
  int UndercarriageCode = 0;     // 0 wheels, 1 amphibious, 2 floats
  int MaxRange = 0;              // nautical miles; 0 = not known (the load near the aircraft takes all)

  // Weights, fuel and cabin figures read by flight planning and the dispatch release; -1 = not
  // given (identification then takes the simulator's value or a default).
  char TYPE[16] = "";            // aircraft type, upper case
  int EMPTYWEIGHT = -1;          // pounds
  int MAXTAKEOFFWEIGHT = -1;     // pounds
  int MAXLANDINGWEIGHT = -1;     // pounds
  int FUELCAPACITY = -1;         // pounds
  int FUELTYPE = -1;             // fuel weight per gallon x 10: 60 avgas, 67 jet fuel
  int CRUISEPPH = -1;            // fuel flows, pounds per hour (burn per minute = PPH / 60 + 1)
  int CLIMBPPH = -1;
  int DESCENTPPH = -1;
  int FUELRESERVE = -1;          // minimum fuel, pounds
  int PRESSURIZED = -1;          // 1 pressurised cabin
  int TAXI_PPM_MULTIPLIER = 1000;  // taxi fuel multiplier, per mille

  // The flight's inoperative flags read by the cockpit getters (set at aircraft identification
  // from BAROMETER_INOP, BATTERY_INOP and BEACONLIGHT_INOP; the beacon also by a beacon failure).
  int Barometer_INOP = 0;
  int Battery_INOP = 0;
  int BeaconLight_INOP = 0;
};

extern AircraftConfigRec AircraftConfig;

}  // namespace vt
