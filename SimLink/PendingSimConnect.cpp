// Stand-ins for the routines and values of PendingSimConnect.h until their owners define them.
// Each is marked PENDING with the routine's name; the owner deletes it when defining the real one.
// The stand-ins do nothing but note what they were given in PendingProbe, so that the link's
// tests can see that a call was made.
#include "SimLink/PendingSimConnect.h"

#include <cstdio>
#include <cstring>

namespace vt {

PendingSimConnectProbeRec PendingProbe;

namespace {
void Keep(char* out, int size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }
}  // namespace

// ---- flight monitor ---------------------------------------------------------------------------
// ApplySimAction, MonitorPosition, FlightStage and FlightHasOffTime are the monitor's (Monitor/).

// ---- missions and contracts -------------------------------------------------------------------
// The mission routines and values are the missions' (Missions/MissionObjects.cpp, MissionEnd.cpp,
// CombatCompanion.cpp).

// ---- flight state and documents ---------------------------------------------------------------
// SaveFlight, RestoreFlight, LastSavePosition and AutosaveCountdown: Documents/FlightSave.cpp.

// ---- weather and flight planning --------------------------------------------------------------
// PENDING LoadPln
int LoadPln(const char* path) {
  PendingProbe.LoadPlnCalls++;
  Keep(PendingProbe.LastPln, sizeof PendingProbe.LastPln, path);
  return PendingProbe.LoadPlnResult;
}
char DispatchPlanPath[261] = "";   // PENDING DispatchPlanPath
char NewestSimPlanPath[261] = "";  // PENDING NewestSimPlanPath

// ---- payload and cabin ------------------------------------------------------------------------

void ResetPendingSimConnectState() {
  PendingProbe = PendingSimConnectProbeRec{};
  MonitorPosition = MonitorPositionRec{};
  FlightStage = 0;
  DispatchPlanPath[0] = '\0';
  NewestSimPlanPath[0] = '\0';
  FlightPlanRead = 0;
}

}  // namespace vt
