// Routines and values of other subsystems that the SimConnect link calls and reads. Their stand-ins
// in SimLink/PendingSimConnect.cpp go when the owners define them (the declarations here then
// match the owners' own, or the owner replaces them with an include of the owning header).
#pragma once
#include <cstdint>

#include "Foundation/MissionCalls.h"
#include "Foundation/MonitorValues.h"

namespace vt {

// ---- flight monitor (defined in Monitor/) ---------------------------------------------------------
// Applies a coded change to the aircraft (code 32: read the aircraft's air file).
int ApplySimAction(int code, int a, int b);
// MonitorPosition, FlightStage and FlightHasOffTime: Foundation/MonitorValues.h.
extern int AutosaveCountdown;   // updates until the next simulator autosave (FlightState/FlightSave.cpp)
// The stage transitions ask the simulator autosave for a save at OUT and IN (FlightState/SimAutosave.cpp).
struct AutosaveRequestRec {
  int32_t Out = 0;
  int32_t In = 0;
};
extern AutosaveRequestRec AutosaveRequest;

// ---- missions and contracts (defined in Missions/) ----------------------------------------------
void EndMission(int reason);
int FindMissionObjectByRequest(uint32_t requestId);  // index or -1
int FindMissionObject(uint32_t objectId);            // index or -1
int FindMissionEffect(uint32_t requestId);           // index or -1
int FindCampaignObject(const char* name);            // index or -1
// Missions/MissionTables.h and Missions/MissionLog.h define these three.
int FindSimObjectDef(const char* name);              // index or -1
const char* SimObjectDefTitle(int index);            // the definition's 256-character title
int WriteMissionLog(const char* text);
int AddCombatObject(uint32_t objectId, const char* title, double latitude, double longitude);
int GetMissionObjectView(int index, MissionObjectView* out);  // 1, or 0 for a bad index
void MarkMissionObjectSpawnFailed(int index);
void MarkMissionObjectDestroyed(int index);
void SetMissionObjectSimId(int index, uint32_t objectId);
void SetMissionEffectSimId(int index, uint32_t objectId);
// MissionObjectView and MissionRunCounters: Foundation/MissionCalls.h.
// The campaign's list of destroyed objects.
constexpr int kMaxCampaignObjects = 512;
struct CampaignObjectEntry {
  int32_t Contract;
  char Name[17];
  int32_t Mark;
};
extern CampaignObjectEntry CampaignObjects[kMaxCampaignObjects];
extern int CampaignObjectCount;

// ---- flight state and documents (defined in FlightState/FlightSave.cpp) ---------------------------
int RestoreFlight(int reason);  // 1 restored; -1 .. -5 refused, nothing changed
int SaveFlight();  // 1 saved; -1 not saved; -2 no position; -3 backup failed; -4 no flight number
struct LastSavePositionRec {
  int32_t Altitude = 0;  // indicated, whole feet
  double Latitude = 0.0;
  double Longitude = 0.0;
};
extern LastSavePositionRec LastSavePosition;
// The stage transitions' save (FlightState/SimAutosave.cpp): at OUT (in 0) or IN (in 1, which also
// ends the position log and, with SIM_AUTOSAVE_WHEN_IN and no emergency, names the save for IN),
// the simulator autosave and, when it saved, the flight state at the aircraft's position; the
// autosave waits 18 updates after it.
void SaveAtStage(int in);

// ---- VCDU device (Device/PageRenderer.h, Device/PageModel.h, Device/MessageQueue.h) -------------
int DrawVcduPage();
int PushScratchpadMessage(const char* text);
void PostDispatchMessage(int type, const char* sender, const char* line1, const char* line2, int showDelay,
                         int displayTime, int alert);

// ---- weather and flight planning --------------------------------------------------------------
// Flight planning's (Weather/FlightPlanLoad.h, Weather/FlightPlanFile.h): the flight's plan file is
// FlightPlan.Path, the simulator's plan that was not loaded FlightPlan.PendingPath.
int LoadPln(const char* path);      // 1 loaded or a change adopted, 0 not
extern int SimPlanLoaded;           // 1 once a plan the simulator named was loaded
extern int FlightPlanRead;          // 1 once a flight plan file was read

// ---- payload and cabin ------------------------------------------------------------------------

// ---- simulator link: cockpit signals ----------------------------------------------------------
int GetMagvarInt();  // "(A:MAGVAR,degrees)" as a whole number

// ---- what the stand-ins saw (tests read it; it goes with the stand-ins) -------------------------
struct PendingSimConnectProbeRec {
  int Magvar = 0;            // what GetMagvarInt returns
};
extern PendingSimConnectProbeRec PendingProbe;
// Resets the stand-ins' values and the probe for tests.
void ResetPendingSimConnectState();

}  // namespace vt
