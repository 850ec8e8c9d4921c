// Stand-ins for routines and values of other subsystems that the gauges call. Each is marked
// PENDING with the routine's name; the owner deletes it when defining the real one.
#include "SimLink/PendingGauge.h"

#include <cstdio>

namespace vt {

PendingGaugeProbeRec PendingGaugeProbe;

// ---- flight monitor ---------------------------------------------------------------------------
// FDR, FS_AC, DisconnectCrashClose, ClearMonitorFlags and BeltSignInUse are the monitor's (Monitor/).

// ---- cockpit signal record --------------------------------------------------------------------

// ---- missions ---------------------------------------------------------------------------------
// TerminateProcessByName and VlrcaiStarted are the combat companion's (Missions/CombatCompanion.cpp).

}  // namespace vt
