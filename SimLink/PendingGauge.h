// Routines and values of other subsystems that the gauges, the variable layer and keyboard capture
// call and read. Their stand-ins in SimLink/PendingGauge.cpp go when the owners define them (the
// declarations here then match the owners' own, or the owner replaces them with an include of the
// owning header).
#pragma once
#include <cstdint>

#include "Foundation/MonitorValues.h"
#include "SimLink/CockpitSignals.h"
#include "WorldData/AircraftIdentification.h"

namespace vt {

// ---- flight monitor ---------------------------------------------------------------------------
void FDR();                   // the per-update flight monitor (FDR gauge, PRE_UPDATE)
void FS_AC();                 // aligns the logbook stage and publishes (L:ORVOSTAGE,enum)
void DisconnectCrashClose();  // crash closing of the flight at the VCDU gauge's DISCONNECT
void ClearMonitorFlags();     // clears the monitor's table of 96 flags (FDR gauge, PRE_INITIALIZE)
// FailureActive and BeltSignInUse: Foundation/MonitorValues.h.

// What the stand-ins above saw, for tests of the gauges until the owners' routines exist.
struct PendingGaugeProbeRec {};
extern PendingGaugeProbeRec PendingGaugeProbe;

}  // namespace vt
