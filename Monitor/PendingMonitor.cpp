// Stand-ins for the routines and values of Monitor/PendingMonitor.h until their owners define them.
// Every owner has defined its own since: what stays here is the values and notes below, and where
// each routine now lives.
#include "Monitor/PendingMonitor.h"

#include <cstdio>
#include <cstring>

#include "Monitor/FlightStages.h"
#include "WorldData/Airports.h"

namespace vt {

PendingMonitorProbeRec PendingMonitorProbe;

// ---- world data ------------------------------------------------------------------------------------
// ApplyDestinationChange: Monitor/DestinationEstimate.cpp.

// ---- flight watch --------------------------------------------------------------------------------

// ---- ground services and weather holds -----------------------------------------------------------

// ---- cabin and crew ------------------------------------------------------------------------------

// ---- world data: flight selection -------------------------------------------------------------


// ---- sound ---------------------------------------------------------------------------------------

// ---- flight state --------------------------------------------------------------------------------
// SimAutosave: FlightState/SimAutosave.cpp, through FlightStateCalls.

// ---- flight watch: AI traffic --------------------------------------------------------------------

// ---- missions ------------------------------------------------------------------------------------
// MissionControl and LaserFlash are the missions' (Missions/MissionRun.cpp, Missions/TargetMarking.cpp),
// through MissionCalls; MissionRunning and OnCarrier are in Foundation/MissionCalls.cpp.

void ResetPendingMonitorState() {
  PendingMonitorProbe = PendingMonitorProbeRec{};
}

}  // namespace vt
