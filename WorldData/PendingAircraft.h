// Routines and values of other subsystems that the aircraft configuration, identification, the
// interface detection and the cockpit getters call and read before their owners build them. The
// stand-ins in WorldData/PendingAircraft.cpp go when the owners define them (the owner deletes the
// stand-in and, where the declaration moves to the owner's header, the line here too).
#pragma once
#include <cstdint>

#include "Foundation/MonitorValues.h"

namespace vt {

// ---- payload and cabin ----------------------------------------------------------------------------
// 1 while loading is in progress (an aircraft file read then keeps the station tables);
// the monitor's loading driver (Monitor/LoadingDriver.cpp).
int LoadingInProgress();

// ---- VCDU device ----------------------------------------------------------------------------------

// ---- flight monitor -------------------------------------------------------------------------------
// The monitor's values read here (stage, ground, heading and engine tables, GPS-plan flags, ...)
// are Foundation/MonitorValues.h.
// The monitor's turbulence damping of a G reading (in the air, option TURBULENCE above 0;
// Monitor/InFlightEffects.cpp).
double DampGForce(double g);

// Resets the stand-in values above, for tests (the monitor resets its own in ResetMonitorState).
void ResetPendingAircraftState();

}  // namespace vt
