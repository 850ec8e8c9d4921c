// Stand-ins for the routines and values of PendingSimConnect.h until their owners define them.
// Every owner has defined its own since: what stays here is the values and notes below, and where
// each routine now lives. PendingProbe, where the stand-ins noted what they were given, stays for
// the link's tests.
#include "SimLink/PendingSimConnect.h"

#include <cstdio>
#include <cstring>

namespace vt {

PendingSimConnectProbeRec PendingProbe;

// ---- flight monitor ---------------------------------------------------------------------------
// ApplySimAction, MonitorPosition, FlightStage and FlightHasOffTime are the monitor's (Monitor/).

// ---- missions and contracts -------------------------------------------------------------------
// The mission routines and values are the missions' (Missions/MissionObjects.cpp, MissionEnd.cpp,
// CombatCompanion.cpp).

// ---- flight state and documents ---------------------------------------------------------------
// SaveFlight, RestoreFlight, LastSavePosition and AutosaveCountdown: FlightState/FlightSave.cpp.

// ---- weather and flight planning --------------------------------------------------------------
// LoadPln, SimPlanLoaded and the plan's own paths (FlightPlan.Path, FlightPlan.PendingPath) are
// flight planning's (Weather/FlightPlanLoad.cpp, Weather/FlightPlanFile.cpp).

// ---- payload and cabin ------------------------------------------------------------------------

void ResetPendingSimConnectState() {
  PendingProbe = PendingSimConnectProbeRec{};
  MonitorPosition = MonitorPositionRec{};
  FlightStage = 0;
  FlightPlanRead = 0;
}

}  // namespace vt
