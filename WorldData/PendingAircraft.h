// Routines and values of other subsystems that the aircraft configuration, identification, the
// interface detection and the cockpit getters call and read before their owners build them. The
// stand-ins in WorldData/PendingAircraft.cpp go when the owners define them (the owner deletes the
// stand-in and, where the declaration moves to the owner's header, the line here too).
#pragma once
#include <cstdint>

namespace vt {

// ---- payload and cabin ----------------------------------------------------------------------------
// 1 while loading is in progress (an aircraft file read then keeps the station tables);
// the monitor's loading driver (Monitor/LoadingDriver.cpp).
int LoadingInProgress();

// ---- VCDU device ----------------------------------------------------------------------------------

// ---- flight monitor -------------------------------------------------------------------------------
extern int MonitorStage;           // the monitor's working stage (Monitor/MonitorState.cpp, as the next eight)
extern int MonitorTaxiing;         // 1 while taxiing (stage 3 counts as before take-off then)
extern int ALP;                    // approach-landing phase
extern int LandingArmed;           // 1 once the monitor watches for the touchdown
extern int AirPhase;               // 0 ground, 1 climb, 2 cruise, 3 descent
extern int OnGround;               // 1 on the ground
extern double GroundSpeed;         // knots
extern int HeightAboveGround;      // feet
extern int PushbackActive;         // 1 while the product's pushback runs
extern int ServiceHolds[2];        // both 0: no monitor hold
extern int MonitorVerticalSpeed;   // ft/min, the monitor's own computed vertical speed
extern int PreviousVerticalSpeed;  // ft/min, the monitor's previous vertical speed
extern int UnreportedWeightMilli;  // the monitor's unreported weight in thousandths of a pound
extern int DeicingHoldoverTime;    // holdover minutes, running while above 0, -1 none (Monitor/Deicing.cpp)
extern int MIU;                    // while set, the aircraft file is searched by the simulator folder alone
constexpr int kSteadyHeadingSlots = 8;
extern int SteadyHeadingTable[kSteadyHeadingSlots];  // heading, or -1
// The monitor's GPS-plan flags (Monitor/MonitorState.cpp), set by GpsFlightPlanActive.
struct GpsPlanFlagsRec {
  int32_t Plan = 0;      // a GPS flight plan is active
  int32_t Guidance = 0;  // the plan guides the flight
  int32_t Approach = 0;  // a GPS approach is flown
};
extern GpsPlanFlagsRec GpsPlanFlags;
extern int EngineRunningTable[5];  // engines 1..4 (index 0 unused): 1 running
// The monitor's turbulence damping of a G reading (in the air, option TURBULENCE above 0;
// Monitor/InFlightEffects.cpp).
double DampGForce(double g);

// Resets the stand-in values above, for tests (the monitor resets its own in ResetMonitorState).
void ResetPendingAircraftState();

}  // namespace vt
