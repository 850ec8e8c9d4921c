// Stand-ins for routines and values of other subsystems that the gauges call. Every owner has
// defined its own since: what stays here is the values and notes below, and where each routine now
// lives.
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
