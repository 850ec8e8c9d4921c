// Stand-ins for the routines and values of Device/PendingDevice.h until their owners define them.
// Each is marked PENDING with the routine's name; the owner deletes it when defining the real one.
#include "Device/PendingDevice.h"

#include <cstdio>

namespace vt {

PendingDeviceProbeRec PendingDeviceProbe;


// ---- the device's pages -----------------------------------------------------------------------
// PENDING ProcessOtherPageCode: the page cases of the command processor not built yet (the page
// issues add theirs to Device/PageCases.cpp).
void ProcessOtherPageCode(int page, int code) {
  int n = PendingDeviceProbe.PageCodeCount++;
  if (n < 64) {
    PendingDeviceProbe.PageCodes[n] = code;
    PendingDeviceProbe.PageCodePages[n] = page;
  }
}
// PENDING DrawOtherPageCase: the page cases of the page renderer not built yet.
void DrawOtherPageCase(int page) {
  PendingDeviceProbe.DrawCaseCount++;
  PendingDeviceProbe.LastDrawCase = page;
}

// ---- flight state -----------------------------------------------------------------------------
// SaveFileExists: Documents/FlightSave.cpp.

// ---- flight planning --------------------------------------------------------------------------
int PlanTimeMismatch = 0;  // PENDING PlanTimeMismatch

// ---- approach clearance -------------------------------------------------------------------------
int ApproachCleared = 0;  // PENDING ApproachCleared

// ---- missions ---------------------------------------------------------------------------------
int MissionSelectionShown = 0;                                               // PENDING MissionSelectionShown
void CloseMissionSelection() { PendingDeviceProbe.CloseSelectionCalls++; }   // PENDING CloseMissionSelection
void SpawnSelectedObject(int) { PendingDeviceProbe.ObjectCodes++; }          // PENDING SpawnSelectedObject
void EndTargetMarkingRequest() { PendingDeviceProbe.TargetMarkingEnds++; }   // PENDING EndTargetMarkingRequest
void UpdateMarkingEffects(int which) { PendingDeviceProbe.LastMarkingEffect = which; }  // PENDING UpdateMarkingEffects
int LaserFlashCount = 0;                                                     // PENDING LaserFlashCount
int MissionsListed = 0;                                                      // PENDING MissionsListed
void DrawMissionSelection() {}                                               // PENDING DrawMissionSelection
// PENDING MissionSelectionCode: notes the code as the other pages' stand-in does.
void MissionSelectionCode(int code) {
  PendingDeviceProbe.MissionCodes++;
  ProcessOtherPageCode(10, code);
}
void BuildMissionList() { PendingDeviceProbe.MissionListsBuilt++; }          // PENDING BuildMissionList

// ---- flight watch -----------------------------------------------------------------------------

void ResetPendingDeviceState() {
  PendingDeviceProbe = PendingDeviceProbeRec{};
  MissionSelectionShown = 0;
  LaserFlashCount = 0;
  MissionsListed = 0;
  PlanTimeMismatch = 0;
  ApproachCleared = 0;
}

}  // namespace vt
