// The monitor's watch of the operating rules and the aircraft's limits in the stage block: lights,
// the standard altimeter, the 250-knot rule, the maximum speed, the stall, the G extremes and the
// hard surface. The marks it leaves are what SIT turns into the record's violation bits.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kLightLandingOn = 1, kLightLandingOff = 2, kLightNav = 4, kLightBeacon = 8;

struct FlightLimitsRec {
  int32_t LightBits = 0;
  int32_t NavCount = 0, NavSaid = 0;
  int32_t BeaconCount = 0, BeaconSaid = 0;
  int32_t AltimeterCount = 0, AltimeterSaid = 0;
  int32_t Speed250Count = 0;
  int32_t OverspeedCount = 0, OverspeedSaid = 0;
  int32_t StallCount = 0, StallLogged = 0;
  int32_t GrassSaid = 0;
  int32_t ComfortLevel = 0;
  int32_t SurfaceCheckMinute = -99;
  int32_t Speed250Authorised = 0;  // the dispatch authorised more than 250 kt below 10000 ft
  int32_t LastOverweightCheck = 0; // 1 A check, 2 B check after an overweight landing
  int32_t OverweightLimit = 0;     // the random window of the last overweight landing
};
extern FlightLimitsRec FlightLimits;

// The checks before the ON block (lights, altimeter, speed rules), and those after the stage steps
// (the airborne checks or, on the ground, the hard surface).
void FlightLimitsBeforeOn();
void FlightLimitsAfterStages();
// After a touchdown above the maximum landing weight: an A or a B check of the gear.
void OverweightLandingInspection();

void ResetFlightLimitsState();

}  // namespace vt
