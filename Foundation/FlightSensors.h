// The sensor values of the monitor's update (read by Monitor/UpdateCycle's ReadFlightSensors), which
// the weather, the papers and the rooms above read in place.
#pragma once
#include <cstdint>

namespace vt {

// Refreshed on every update that is not paused; a value outside its range keeps the previous one.
constexpr int kAtcIdSize = 256;
struct FlightSensorsRec {
  int32_t agl = 4000;             // feet above ground
  int32_t altitude = 0;           // feet
  int32_t indicatedAltitude = 0;  // feet
  double groundSpeed = 0.0;       // knots
  double indicatedAirspeed = 0.0; // knots
  double peakGroundSpeed = 0.0;   // knots
  int32_t onGround = 1;
  double latitude = 0.0;
  double longitude = 0.0;
  int32_t verticalSpeed = 0;      // feet per minute
  int32_t bank = 0;               // degrees
  int32_t pitch = 0;              // degrees
  int32_t gForce = 10000;         // G x 10000
  int32_t landingLights = 0;
  int32_t autopilot = 0;
  double headingGyro = 0.0;
  double headingMagnetic = 0.0;
  double headingTrue = 0.0;
  int32_t iceWeight = 0;          // pounds
  double fuelGallons = 0.0;
  double fuelCapacity = 0.0;      // gallons
  int32_t windSpeed = 0;          // knots
  int32_t visibility = 0;         // metres
  int32_t totalAirTemperature = 0;
  int32_t ambientTemperature = 0;
  double brakeLeft = 0.0;
  double brakeRight = 0.0;
  int32_t timeOfDay = 1;          // 1 day, 3 night
  char atcId[kAtcIdSize] = "";
  int32_t startupAgl = -1;        // the AGL of the first read, -1 until then
};
extern FlightSensorsRec FlightSensors;

}  // namespace vt
