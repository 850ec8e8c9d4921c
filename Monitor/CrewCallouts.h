// The first officer's voice in the slow pass: the altitude triggers logged as the landing-lights and
// transition altitudes are crossed, the call-outs of the flight (greeting, relayed announcements and
// cabin-service orders, lights, altimeter, speed, passenger comfort, gear, flaps, hazards, ice,
// landing assessment and cabin and brake warnings), and, online, the barber-pole warning and the
// passengers' distress. Each call is a six-letter code queued for the first officer (PlayFO).
//
// A call said once per flight marks its place in FoCalloutFlags (1 said or suppressed, 0 armed): the
// call-out flag resets (SFOCT, at the device's start and at IN) arm them all again. Counts are slow
// passes.
#pragma once
#include <cstdint>

namespace vt {

// Places in FoCalloutFlags of the once-per-flight calls.
enum FoCallout {
  kFoGreeting = 0, kFoExitInop, kFoLightsOn, kFoLightsOff, kFoAltimeterUp, kFoAltimeterDown, kFoSpeed,
  kFoTaxiSpeed, kFoBank, kFoClimbRate, kFoDescentRate, kFoGearUp, kFoGearCheck, kFoFlapsUp, kFoFlapsCheck,
  kFoStorm, kFoIcePrecip, kFoSafetyRemark, kFoIceCheckOut, kFoIceCheckIn, kFoLanding, kFoCabinHot, kFoCabinCold,
  kFoBrakeHot, kFoCabinAltitude, kFoCabinRate, kFoTakeoffCabin, kFoLandingCabin,
  kFoCalloutCount
};

constexpr int kGraceFeet = 200;          // the grace height beyond a trigger altitude
constexpr int kSpeedLimitKnots = 260;    // below 10000 ft
constexpr int kSpeedLimitBelowFeet = 10000;
constexpr int kIceCheckKnots = 30;       // the ice check is made on the ground below this speed
constexpr int kDistressRestPasses = 20;  // the passengers' distress check rests after a "PAXBAD"

struct CrewCalloutStateRec {
  // altitude triggers: the side of each altitude last seen (1 above, -1 below, 0 not yet) and the
  // grace line still due after a crossing
  int32_t LightsSide = 0, LightsGraceDue = 0;
  int32_t TransitionSide = 0, TransitionGraceDue = 0;
  // the greeting's wait (passes left, -1 not drawn yet)
  int32_t GreetingWait = -1;
  // passes a condition has held
  int32_t LightsOnPasses = 0, LightsOffPasses = 0;
  int32_t ClimbPasses = 0, DescentPasses = 0;
  int32_t CabinRatePasses = 0;
  int32_t FlapsUpPasses = 0, FlapsCheckPasses = 0;
  int32_t IcePasses = 0;              // passes since the last ice-weight check
  int32_t IceSeen = 0;                // the last check found ice above the ignore level
  // the cabin-service orders relayed: the request and the prohibition last seen
  int32_t RelayedRequest = 0;
  int32_t RelayedProhibit = 0;
  // the barber pole: 1 while above it (said once per excursion)
  int32_t BarberPoleAbove = 0;
  // passes the distress check still rests
  int32_t DistressRest = 0;
  int32_t DistressCount = 0;          // "PAXBAD" calls of the flight
  int32_t TaxiingIn = 0;              // the landing roll has slowed to a taxi
};
extern CrewCalloutStateRec CrewCalloutState;

// Slow-pass step 7 (extended operations).
void AltitudeTriggers();
// Step 9 (first officer aboard, no emergency).
void FirstOfficerCallouts();
// Step 10 (first officer aboard, online).
void BarberPoleAndDistress();

// The gear check below 500 ft ("GEARCK") asks the call-outs' GearCheckWarning (Monitor/Callouts.h),
// as the page header's alert does at the gear call height.

// The counts of the flight start clean (a new flight is loaded).
void ResetCrewCalloutsForFlight();
void ResetCrewCalloutsState();

}  // namespace vt
