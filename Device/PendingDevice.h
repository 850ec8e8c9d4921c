// Routines and values of other subsystems (and of the device's own page issues) that the device
// core calls. Their stand-ins in Device/PendingDevice.cpp go when the owners define them.
#pragma once
#include <cstdint>

#include "Monitor/Failures.h"      // RAAF, InspectionRequired
#include "Monitor/ApproachClearance.h"  // ApproachCleared
#include "Monitor/FlightEvents.h"  // LogFlightEvent

namespace vt {

// ---- flight state -----------------------------------------------------------------------------
int SaveFileExists();  // FlightState/FlightSave.cpp: 1 when the .sav file of the airline and aircraft exists, -1 otherwise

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

void ResetPendingDeviceState();

}  // namespace vt
