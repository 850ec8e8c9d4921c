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
};
extern MissionCallsRec MissionCalls;

}  // namespace vt
