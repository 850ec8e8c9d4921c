// The mission's start and its stage machine: the stage target, the start of tracking, one step of
// the machine per update (OUTBOUND, ENGAGED, INBOUND, COMPLETE), the loading, unloading and drop
// steps with their prompts, the mission clock and the combat companion's hit variables.
#pragma once
#include "Foundation/MissionCalls.h"

namespace vt {

// Places of AtStagePosition.
constexpr int kPlaceStart = 1;
constexpr int kPlaceDest = 3;
constexpr int kPlaceEnd = 4;

// Sets the stage target from the stage's DEST. 1; -1 an unknown target; -2 an unknown airport.
int SetUpStageTarget();
// Starts the accepted mission: state 1, the clock, the companion when needed.
void StartMissionTracking();
// One step of the machine (called by the monitor on every update while a mission runs).
void MissionControl();
// 1 when the aircraft is at the stage's START, DEST or END.
int AtStagePosition(int place);
// The loading step (sub-state 2 follows).
void LoadMissionPayload();
// The unloading or drop step: 1 done, 0 while loads remain to be dropped.
int UnloadOrDrop();

// The aircraft as the machine reads it on an update.
struct AircraftNowRec {
  double Latitude;
  double Longitude;
  double Altitude;  // feet
  double Agl;       // feet above ground
  double Heading;   // true
  double GroundSpeed;  // knots
  int OnGround;
};
AircraftNowRec ReadAircraftNow();
// Metres between two points.
double MetresBetween(double lat1, double lon1, double lat2, double lon2);
// The bearing from point 1 to point 2, degrees true.
double BearingTo(double lat1, double lon1, double lat2, double lon2);

// MissionRunning (1 while the monitor calls MissionControl) is in Foundation/MissionCalls.h.

void ResetMissionRunState();

}  // namespace vt
