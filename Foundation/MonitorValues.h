// The flight monitor's values that the rooms below it read and write in place: the stage words,
// the position and ground values, the engine and heading tables, the GPS-plan flags, the cabin
// model's outputs, the de-icing and pushback states and the call-out phase. They are defined here,
// on the ground floor, so the link, the interface readers and the world data reach them without
// reaching up; the monitor (Monitor/MonitorState.h includes this header) keeps them current and
// its reset routines give them their start values.
#pragma once
#include <cstdint>

namespace vt {

// ---- the stage words ----------------------------------------------------------------------------
// The flight stage -2 .. 7 (-1 while no flight runs).
extern int FlightStage;
extern int MonitorStage;           // the monitor's working stage
// The device's copy of the flight stage 0..7 (0 at start and while no flight runs), written by the
// monitor's stage alignment on every device update; the date and time helpers read it.
extern int AcarsState;
// 1 when the current flight has an OFF time (it is airborne or has been), else 0.
int FlightHasOffTime();

// ---- position and ground ------------------------------------------------------------------------
// The aircraft position the monitor keeps.
struct MonitorPositionRec {
  double Latitude = 0.0;   // degrees
  double Longitude = 0.0;  // degrees
  int32_t Altitude = 0;    // whole feet
  int32_t IndicatedAltitude = 0;
  int32_t OnGround = 0;    // 1 on the ground
};
extern MonitorPositionRec MonitorPosition;
extern int OnGround;               // 1 on the ground
extern double GroundSpeed;         // knots
extern int HeightAboveGround;      // feet
extern int AirPhase;               // 0 ground, 1 climb, 2 cruise, 3 descent
extern int MonitorTaxiing;         // 1 while taxiing (stage 3 counts as before take-off then)
extern int ServiceHolds[2];        // both 0: no monitor hold
extern int MonitorVerticalSpeed;   // ft/min, the monitor's own computed vertical speed
extern int PreviousVerticalSpeed;  // ft/min, the monitor's previous vertical speed
extern int UnreportedWeightMilli;  // the monitor's unreported weight in thousandths of a pound
extern int MIU;                    // while set, the aircraft file is searched by the simulator folder alone
extern int EngineRunningTable[5];  // engines 1..4 (index 0 unused): 1 running, as last read
constexpr int kSteadyHeadingSlots = 8;
extern int SteadyHeadingTable[kSteadyHeadingSlots];  // heading, or -1
// The monitor's GPS-plan flags, set by GpsFlightPlanActive.
struct GpsPlanFlagsRec {
  int32_t Plan = 0;      // a GPS flight plan is active
  int32_t Guidance = 0;  // the plan guides the flight
  int32_t Approach = 0;  // a GPS approach is flown
};
extern GpsPlanFlagsRec GpsPlanFlags;

// ---- call-outs, cabin and services --------------------------------------------------------------
extern int ALP;                    // approach-landing phase
extern int LandingArmed;           // 1 once the monitor watches for the touchdown
extern int BeltSignInUse;          // set by GetBelts when the aircraft or the simulator reports the sign
extern int PushbackActive;         // 1 while the product's pushback runs
extern int ModelledCabinRate;      // ft/min, the cabin model's rate
extern int ModelledCabinAltitude;  // ft, the cabin model's altitude
// Set by a reader whose cabin temperatures are to be reported as read, also 17 degrees C and below.
extern int CabinTempAsRead;
extern int PressurisationFailureActive;  // a pressurisation failure action is active
extern int BirdStrikeActive;       // a bird strike is in progress (the failure model)
extern int FailureActive;          // non-zero while a failure of the failure model is active
extern int DeiceState;             // the de-icing service state (ground services)
extern int DeiceStatePrevious;     // DeiceState at its last change
extern int DeicingHoldoverTime;    // holdover minutes, running while above 0, -1 none
extern int StructuralDeiceOn;      // the structural de-ice state ReadAntiIceSwitches determined

}  // namespace vt
