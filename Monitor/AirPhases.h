// The air phases and the en-route watch: the machine that tells climb, cruise and descent apart
// from a smoothed vertical speed and draws once per descent whether ATC declines speeds above 250
// knots; the waypoint tracking of the loaded flight plan with its dispatch reminders; and the delay
// evidence (ground delay, holding turns) that excuses a later block-time revision.
#pragma once
#include <cstdint>

namespace vt {

struct AirPhaseWatchRec {
  int32_t AveragedVs = 9999;  // feet per minute over 54 airborne updates, 9999 none yet
  int32_t VsSum = 0;
  int32_t VsSamples = 0;
  int32_t CruiseReached = 0;
  int32_t DescentStarted = 0;
  int32_t PeakIndicatedAltitude = 0;  // feet, this flight
  int32_t DisplayedAirPhase = 0;      // follows AirPhase except while the device shows page 75
  int32_t TodPenalty = 0;             // the missed TOD report was penalised (and counted)
  int32_t PositionReports = 0;        // position reports sent this flight
  int32_t TodReported = 0;            // a TOD report was sent
  int32_t LastReportMinute = 0;       // block minute of the last position report
  int32_t ParkingRequest = 0;         // the arrival parking request flag, cleared at cruise
  int32_t Diverting = 0;              // a diversion is under way
  int32_t TakeoffCalloutsDone = 0;
  char TransitionLevel[16] = "";      // the destination's transition-level text, taken at cruise
};
extern AirPhaseWatchRec AirPhaseWatch;
extern int ATC250;
// The automatic position log's interval in minutes, 0 none (set with the position log).
extern int PositionLogMinutes;  // 0 speeds above 250 approved; else AirPhase + 1 of the refusing draw

struct WaypointWatchRec {
  int32_t Index = 0;           // current waypoint, -1 when the route is done
  char Name[16] = "";
  double Latitude = 0, Longitude = 0;
  int32_t Distance = 0;        // NM
  int32_t Bearing = 0;
  int32_t LastCheckDistance = 99999;
  int32_t MissedChecks = 0;
  int32_t Reminders = 0;
  int32_t Countdown = 1620;
  int32_t RouteDone = 0;
};
extern WaypointWatchRec WaypointWatch;

struct DelayEvidenceRec {
  int32_t GroundDelay = 0;
  int32_t HoldFlown = 0;
  int32_t HoldCount = 0;
  int32_t TaxiState = 0;       // 0 rolling not yet seen, 1 rolling, 2 stopped
  double StoppedAt = 0;        // absolute seconds when the stop began
  int32_t StoppedSeconds = 0;
  int32_t TurnState = 0;       // 0 .. 2
  double NextTurnStep = 0;     // absolute seconds of the next turn step
  int32_t Reference = 0, Reciprocal = 0, Left = 0, Right = 0;
};
extern DelayEvidenceRec DelayEvidenceState;

constexpr int kUpdatesPerWaypointCheck = 1620;
constexpr int kAveragedVsSamples = 54;
constexpr int kNoAveragedVs = 9999;

// The air-phase machine (one airborne update with ALP 1).
void UpdateAirPhase();
// The phase back to ground (on the ground or while ALP is not 1).
void GroundAirPhase();
// The decision of a descent: ATC250 after the draw.
int DecideATC250();
void WaypointTracking();
void DelayEvidence();

void ResetAirPhasesState();

}  // namespace vt
