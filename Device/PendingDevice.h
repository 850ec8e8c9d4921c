// Routines and values of other subsystems (and of the device's own page issues) that the device
// core calls. Their stand-ins in Device/PendingDevice.cpp go when the owners define them.
#pragma once
#include <cstdint>

#include "Monitor/Failures.h"      // RAAF, InspectionRequired
#include "Monitor/ApproachClearance.h"  // ApproachCleared
#include "Monitor/FlightEvents.h"  // LogFlightEvent

namespace vt {

// ---- the device's pages -----------------------------------------------------------------------
// The cases of the pages not built yet (Device/PageCases.cpp dispatches the built ones).
void ProcessOtherPageCode(int page, int code);
void DrawOtherPageCase(int page);

// ---- flight state -----------------------------------------------------------------------------
int SaveFileExists();  // Documents/FlightSave.cpp: 1 when the .sav file of the airline and aircraft exists, -1 otherwise

// ---- flight monitor ---------------------------------------------------------------------------
constexpr int kFlightEventDivert = 9;  // LogFlightEvent (Monitor/FlightEvents.h): the diversion
// Writes the closed flight record once a flight (log text, release flag).

// ---- approach clearance (cabin and crew) --------------------------------------------------------
// ApproachCleared: Monitor/ApproachClearance.h.

// ---- missions (Missions/MissionPages.cpp) -------------------------------------------------------
extern int MissionSelectionShown;  // page 10 shows the mission selection
extern int MissionsListed;         // missions are offered at this airport (page 10's MISSION>)
void DrawMissionSelection();       // page 10 while the selection shows
void MissionSelectionCode(int code);
void BuildMissionList();           // for the current airport and aircraft size
void CloseMissionSelection();
void SpawnSelectedObject(int code);  // page 73: the object choice
void DeliverMarkingReply(int kind);  // reply kinds 10 (the report) and 11..15 (markers 1..5)

// ---- missions (Missions/TargetMarking.cpp) -----------------------------------------------------
extern int LaserFlashCount;          // flashes of the panel's series to come; DISP on page 58 sets 4

// What the stand-ins above saw, for tests until the owners' routines exist.
struct PendingDeviceProbeRec {
  int32_t PageCodeCount = 0;
  int32_t PageCodes[64] = {};
  int32_t PageCodePages[64] = {};
  int32_t DrawCaseCount = 0;
  int32_t LastDrawCase = -99;
};
extern PendingDeviceProbeRec PendingDeviceProbe;
void ResetPendingDeviceState();

}  // namespace vt
