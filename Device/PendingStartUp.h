// Routines and values the start-up sequence (Device/StartUp.cpp) calls that other subsystems own.
// Where the owner's routine exists on a higher floor, its declaration is here; the stand-ins in
// Device/PendingStartUp.cpp go when the owners define them.
#pragma once

namespace vt {

// ---- missions (defined in Missions/) -----------------------------------------------------------
int LoadSimObjects(const char* file);
// ---- missions: not built yet -------------------------------------------------------------------
void ResetMission();
void BuildMissionArray();
void FindMission();
// ---- flight watch: not built yet ---------------------------------------------------------------
void ResetFailureState();
void MakeFailure();
void BirdStrike();
void TireBlow();
void CabinEmer();
int DecideATC250();
// ---- values of the flight selection and the device core, not kept yet --------------------------
int DispatchRequestPending();  // 1 while a dispatch request waits
int AircraftConfigMismatch();  // 1 when the aircraft configuration reports a mismatch
int LoadMapMismatch();         // 1 when the pending request's load map does not match
int LogbookUnchanged();        // 1 when the logbook is flagged unchanged
void ResetFlightMarkers();     // the per-flight markers (the flight number becomes 0)
void SwitchOnCrewCallouts();   // the attendant's and the first officer's call-outs
int NodeNext();                // the next charter node

}  // namespace vt
