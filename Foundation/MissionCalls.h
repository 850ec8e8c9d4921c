// The missions' flags and routines the device and the monitor use. The flags are kept here so the
// lower rooms read and set them directly (the missions reset them); the routines go through
// MissionCalls, which the missions fill at start (FillMissionCalls, also from their reset
// routines), called with CallSlot.
#pragma once
#include <cstdint>

#include "Foundation/CallTable.h"

namespace vt {

// The Route Builder's page (page 72, the missions' own).
constexpr int kRouteBuilderPageId = 72;

extern int MissionRunning;         // 1 while the monitor calls MissionControl (a mission runs)
extern int OnCarrier;              // the last look-up found the aircraft on a carrier
extern int MissionSelectionShown;  // page 10 shows the mission selection
extern int MissionsListed;         // missions are offered at this airport (page 10's MISSION>)
extern int LaserFlashCount;        // flashes of the panel's series to come; DISP on page 58 sets 4
extern int VlrcaiStarted;          // 1 when this library started the companion combat program

// What the link reads of one mission object.
struct MissionObjectView {
  uint32_t ObjectId = 0;
  int32_t State = 0;      // 1 = not counted
  int32_t Class = 0;      // 0 none, 1 .. 19 friendly, above 19 enemy
  int32_t Destroyed = 0;
  double Latitude = 0.0;
  double Longitude = 0.0;
  char Name[17] = "";
};

// The mission run's counters and ids the link keeps as the simulator reports (the missions reset
// them with their tables).
struct MissionRunCountersRec {
  int32_t DestroyedObjects = 0;
  int32_t FriendlyLosses = 0;
  int32_t LastSpawnException = 0;
  uint32_t ChosenObjectId = 0;     // the object created with request 55507
  int32_t ControlRequestId = 1999; // creation request of the companion-combat control object
  int32_t ContractNumber = 0;
};
extern MissionRunCountersRec MissionRunCounters;

struct MissionCallsRec {
  // The device's start-up and flight selection.
  int (*LoadSimObjects)(const char* file) = nullptr;
  int (*BuildMissionArray)(const char* airport, int volumeClass) = nullptr;
  int (*FindMission)(const char* airport, int volumeClass) = nullptr;
  int (*AircraftVolumeClass)() = nullptr;
  void (*ResetMission)() = nullptr;
  // Page 10's mission selection.
  void (*DrawMissionSelection)() = nullptr;
  void (*MissionSelectionCode)(int code) = nullptr;
  void (*BuildMissionList)() = nullptr;
  void (*CloseMissionSelection)() = nullptr;
  // The mission pages (35, 50, 51, 72, 73) and the marking replies of the message queue.
  int (*DrawMissionPage)(int page) = nullptr;
  int (*MissionPageCode)(int page, int code) = nullptr;
  void (*RouteBuilderPage)() = nullptr;
  int (*RecordRoutePoint)(int code) = nullptr;
  void (*SpawnSelectedObject)(int code) = nullptr;
  void (*DeliverMarkingReply)(int kind) = nullptr;
  // The monitor: step 17, the lasers in the air-phase step, the AI traffic's own objects.
  void (*MissionControl)() = nullptr;
  void (*LaserFlash)() = nullptr;
  int (*FindMissionObject)(uint32_t objectId) = nullptr;  // index or -1
  // The link, as the simulator reports on the mission's objects: a refused creation, an object
  // removed (destroyed), the ids assigned, the crash, the companion's objects, the definitions.
  int (*FindMissionObjectByRequest)(uint32_t requestId) = nullptr;  // index or -1
  int (*FindMissionEffect)(uint32_t requestId) = nullptr;           // index or -1
  int (*GetMissionObjectView)(int index, MissionObjectView* out) = nullptr;  // 1, or 0 for a bad index
  void (*MarkMissionObjectSpawnFailed)(int index) = nullptr;
  void (*MarkMissionObjectDestroyed)(int index) = nullptr;
  void (*SetMissionObjectSimId)(int index, uint32_t objectId) = nullptr;
  void (*SetMissionEffectSimId)(int index, uint32_t objectId) = nullptr;
  void (*RecordDestroyedObject)(int missionObjectIndex) = nullptr;
  int (*WriteMissionLog)(const char* text) = nullptr;
  void (*EndMission)(int reason) = nullptr;
  // The companion's kind of an AI object by its title (0 none), kept as a mission object.
  int (*AddCombatObject)(uint32_t objectId, const char* title, double latitude, double longitude) = nullptr;
  int (*FindSimObjectDef)(const char* name) = nullptr;     // index or -1
  const char* (*SimObjectDefTitle)(int index) = nullptr;  // the definition's 256-character title
  // The logbook's end of a flight under contract (the monitor), the module's end (the device).
  int (*ShowContractCompleted)() = nullptr;
  int (*TerminateProcessByName)(const char* executable) = nullptr;
};
extern MissionCallsRec MissionCalls;

}  // namespace vt
