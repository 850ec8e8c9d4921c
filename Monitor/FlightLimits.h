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
  // Landing lights: the on and off counters and their reminders.
  int32_t LandingOnCount = 0, LandingOnSaid = 0, LandingOffCount = 0, LandingOffSaid = 0;
  // The averaging of the true airspeed and the ground speed: updates since the last sample.
  int32_t SampleUpdates = 0;
  // The destination's weather is followed once a second (local seconds of the next look).
  int32_t WeatherDeadline = 0;
  int32_t WeatherRequests = 0;     // destination weather requests made by this watch
  int32_t SnapshotTaken = 0;       // the arrival weather snapshot within 6 NM of the destination
  int32_t OverdueTold = 0;         // the overdue mark and its reply
  int32_t ParkingReassigned = 0;   // stands changed by the reassignment
  int32_t AutothrottleDisengaged = 0;
  // The airborne watch.
  int32_t HighestIndicatedAltitude = 0, HighestAgl = 0;
  int32_t ComfortMarks[4] = {};    // [1..3]: the passengers felt a level 1, 2, 3 discomfort
  int32_t Unbelted = 0;            // the cabin model's mark: passengers are out of their seats
  int32_t GSample[18] = {};        // the last 18 G readings, oldest first
  int32_t HypoxiaUpdates = 0, HypoxiaSaid = 0;
  int32_t TurbulenceUpdates = 0;
  // The minimum safe distance watch.
  int32_t MsdCount = 0, MsdWarned = 0, MsdReported = 0;
  // The in-flight fuel check: the snapshot of the first airborne update.
  int32_t FuelSnapshotTaken = 0;
  int32_t FuelSnapshotPounds = 0;
  int32_t StationSnapshot[10] = {};
};
extern FlightLimitsRec FlightLimits;

// The checks before the ON block (lights, altimeter, speed rules), and those after the stage steps
// (the airborne checks or, on the ground, the hard surface).
void FlightLimitsBeforeOn();
void FlightLimitsAfterStages();
// After a touchdown above the maximum landing weight: an A or a B check of the gear.
void OverweightLandingInspection();
// After the ON block: the countdowns, the speed samples, the destination's weather, the arrival
// snapshot and the overdue reply.
void FlightLimitsAfterOn();
// The landing-light counters back to 0 (at the touchdown).
void ClearLandingLightCounters();
// The in-flight fuel snapshot dropped (a refuelling stop).
void ClearFuelSnapshot();
// The load class of the G limits: 0 none, 1 fragile or live cargo, 2 passengers, 3 passengers with
// a complainer aboard.
int LoadClass();
// "GFTs:" and the 18 G samples, " %d: %d" each, into the log.
void LogGSamples();

// The minimum safe distance state the device's header reads (MsdState, MsdBelowFeet; declared in
// Monitor/PendingHeaderValues.h) is kept by the airborne watch here.

void ResetFlightLimitsState();

}  // namespace vt
