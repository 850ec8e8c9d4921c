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
DeicingVehicleTableRec DeicingVehicleTable;  // PENDING DeicingVehicleTable

// ---- missions and contracts -------------------------------------------------------------------
// PENDING EndMission
void EndMission(int reason) {
  PendingProbe.EndMissionCalls++;
  PendingProbe.LastEndMissionReason = reason;
}
// PENDING FindMissionObjectByRequest
int FindMissionObjectByRequest(uint32_t requestId) {
  for (int i = 0; i < PendingProbe.ObjectCount && i < kPendingMissionObjects; i++)
    if (PendingProbe.Objects[i].RequestId == requestId) return i;
  return -1;
}
// PENDING FindMissionObject
int FindMissionObject(uint32_t objectId) {
  for (int i = 0; i < PendingProbe.ObjectCount && i < kPendingMissionObjects; i++)
    if (PendingProbe.Objects[i].View.ObjectId == objectId) return i;
  return -1;
}
// PENDING FindMissionEffect
int FindMissionEffect(uint32_t requestId) {
  for (int i = 0; i < PendingProbe.EffectCount && i < kPendingMissionObjects; i++)
    if (PendingProbe.EffectRequestId[i] == requestId) return i;
  return -1;
}
// PENDING FindCampaignObject
int FindCampaignObject(const char* name) {
  for (int i = 0; i < CampaignObjectCount && i < kMaxCampaignObjects; i++)
    if (std::strncmp(CampaignObjects[i].Name, name, 16) == 0) return i;
  return -1;
}
// PENDING AddCombatObject
int AddCombatObject(uint32_t, const char*, double, double) {
  PendingProbe.CombatObjectCalls++;
  return -1;
}
// PENDING GetMissionObjectView
int GetMissionObjectView(int index, MissionObjectView* out) {
  if (index < 0 || index >= PendingProbe.ObjectCount || index >= kPendingMissionObjects) return 0;
  *out = PendingProbe.Objects[index].View;
  return 1;
}
// PENDING MarkMissionObjectSpawnFailed
void MarkMissionObjectSpawnFailed(int index) {
  if (index >= 0 && index < kPendingMissionObjects) PendingProbe.Objects[index].SpawnFailed = 1;
}
// PENDING MarkMissionObjectDestroyed
void MarkMissionObjectDestroyed(int index) {
  if (index >= 0 && index < kPendingMissionObjects) PendingProbe.Objects[index].View.Destroyed = 1;
}
// PENDING SetMissionObjectSimId
void SetMissionObjectSimId(int index, uint32_t objectId) {
  if (index >= 0 && index < kPendingMissionObjects) PendingProbe.Objects[index].View.ObjectId = objectId;
}
// PENDING SetMissionEffectSimId
void SetMissionEffectSimId(int index, uint32_t objectId) {
  if (index >= 0 && index < kPendingMissionObjects) PendingProbe.EffectObjectId[index] = objectId;
}
MissionRunCountersRec MissionRunCounters;                  // PENDING MissionRunCounters
CampaignObjectEntry CampaignObjects[kMaxCampaignObjects];  // PENDING CampaignObjects
int CampaignObjectCount = 0;                               // PENDING CampaignObjectCount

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
  DeicingVehicleTable = DeicingVehicleTableRec{};
  MissionRunCounters = MissionRunCountersRec{};
  std::memset(CampaignObjects, 0, sizeof CampaignObjects);
  CampaignObjectCount = 0;
  DispatchPlanPath[0] = '\0';
  NewestSimPlanPath[0] = '\0';
  FlightPlanRead = 0;
}

}  // namespace vt
