// The air phases and the en-route watch (AirPhases.h).
#include "Monitor/AirPhases.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Cabin/Manifest.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/FlightStages.h"
#include "Monitor/Touchdown.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/Notams.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"
#include "Foundation/MessagePosting.h"
#include "Foundation/PageState.h"
#include "Foundation/CallTable.h"
#include "Monitor/DeviceCalls.h"

namespace vt {

// Sorts flight into climb, cruise and descent from a block average of vertical speed, tracks the
// loaded plan's waypoints, and gathers evidence of ground delays and holding turns. The phase
// machine writes AirPhase, which the ATC250 draw and the delay evidence then read. Progress is
// held in global records that carry over between updates, so ResetAirPhasesState has to clear them
// before another flight is watched. Reaching cruise is a latch, and both descent tests depend on
// it.
AirPhaseWatchRec AirPhaseWatch;
int PositionLogMinutes = 0;
// A refusal is stored as the phase plus one, so 4 means refused in descent (phase 3); 0 covers
// both approved and not drawn.
int ATC250 = 0;
WaypointWatchRec WaypointWatch;
DelayEvidenceRec DelayEvidenceState;

namespace {

constexpr int kUnattendedPage = 75;
constexpr int kProgressPage = 17;

// The stage lines of one air-phase step, written once at its end.
char g_stageText[512];

// Appends to what the step has already gathered, with a bar between entries. An entry that no
// longer fits is cut at the buffer's end.
void StageText(const char* text) {
  if (OptionSettings.DISABLE_LOG_STAGE) return;
  const std::size_t used = std::strlen(g_stageText);
  std::snprintf(g_stageText + used, sizeof g_stageText - used, "%s%s", used ? " | " : "", text);
}

// While the unattended page is up the displayed phase keeps its earlier value, although AirPhase
// itself moves on.
void SetAirPhase(int phase) {
  AirPhase = phase;
  if (CurrentPage != kUnattendedPage) AirPhaseWatch.DisplayedAirPhase = phase;
}

// Integer halves: a block of 121 minutes gives 60, so minute 61 is the first past half. A
// diversion passes at once, which lets a descent far from the planned destination be recognised.
bool PastHalfBlock() {
  return MinutesSinceOut > PlannedFlight.BlockMinutes / 2 || AirPhaseWatch.Diverting != 0;
}

// A "GROUP" or "VIP" line among the flight's passengers.
bool GroupOrVipAboard() {
  const ManifestLeg& leg = ManifestTable.Leg[0];
  for (int i = 0; i < leg.LineCount && i < kManifestLines; ++i)
    if (std::strcmp(leg.Line[i].Category, "VIP") == 0 || std::strcmp(leg.Line[i].Category, "GROUP") == 0) return true;
  return false;
}

// UpdateAirPhase raises the peak before it calls this, so the drop is not negative there. Both
// altitudes are indicated, unlike the climb and cruise tests, which use FlightSensors.altitude.
int PeakDrop() { return AirPhaseWatch.PeakIndicatedAltitude - FlightSensors.indicatedAltitude; }

// TodPenalty limits this to one penalty until the records are reset. A flight that has sent no
// position report at all is not penalised here.
void MissedTodReport() {
  AirPhaseWatchRec& w = AirPhaseWatch;
  if (AirlineConfig.POLICYPOS <= 0 || w.PositionReports < 1 || w.TodReported || w.TodPenalty) return;
  if (PositionLogMinutes != 0) return;  // the aircraft keeps an automatic position log
  w.TodPenalty = 1;
  FlightMarks.MissedReports++;
  LogFormat("PENALTY - Missed TOD Report @ Lat %f Long %f Alt %d ACM %d CTim %d PTim %d PLim %d DTim %d",
            FlightSensors.latitude, FlightSensors.longitude, FlightSensors.altitude, MinutesSinceOut,
            MinutesSinceOut, w.LastReportMinute, AirlineConfig.POLICYPOS, MinutesSinceOut - w.LastReportMinute);
  PostDelayedReply(1, 0, "NO TOD REPORT WHEN EXPECTED", "DO NOT TRANSMIT.NOW.", 20, 1);
}

void StartDescent(const char* form, int fpm) {
  SetAirPhase(3);
  AirPhaseWatch.TakeoffCalloutsDone = 0;
  // Must follow SetAirPhase(3), because the draw stores its result against the current AirPhase.
  DecideATC250();
  char text[160];
  if (std::strcmp(form, "1.1") == 0)
    std::snprintf(text, sizeof text, "Stage: AirPhase=%d(1.1) Alt=%d ATC250=%d FPM=%d", AirPhase,
                  FlightSensors.altitude, ATC250, fpm);
  else
    std::snprintf(text, sizeof text, "Stage: AirPhase=%d(3.1) Alt=%d ATC250=%d FPMA=%d AMA=%d AA=%d", AirPhase,
                  FlightSensors.altitude, ATC250, fpm, AirPhaseWatch.PeakIndicatedAltitude,
                  FlightSensors.indicatedAltitude);
  StageText(text);
  AirPhaseWatch.DescentStarted = 1;
  MissedTodReport();
}

}  // namespace

// ---- the air-phase machine ---------------------------------------------------------------------

void GroundAirPhase() {
  if (AirPhase != 0) {
    SetAirPhase(0);
    if (!OptionSettings.DISABLE_LOG_STAGE) LogFormat("Stage: AirPhase=%d", AirPhase);
  }
  // The 9999 mark blocks the tests on the average until 54 new airborne updates are summed.
  // CruiseReached and the peak altitude are left alone, so a touch of the ground does not forget
  // the cruise.
  AirPhaseWatch.AveragedVs = kNoAveragedVs;
  AirPhaseWatch.VsSum = 0;
  AirPhaseWatch.VsSamples = 0;
}

void UpdateAirPhase() {
  AirPhaseWatchRec& w = AirPhaseWatch;
  const FlightSensorsRec& s = FlightSensors;
  g_stageText[0] = 0;
  char text[160];
  // 1.
  if (OptionSettings.LASERS_ARE_HOT && s.timeOfDay != 1) CallSlot(MissionCalls.LaserFlash);
  if (s.indicatedAltitude > w.PeakIndicatedAltitude) w.PeakIndicatedAltitude = s.indicatedAltitude;
  // 2. the average
  w.VsSum += s.verticalSpeed;
  // A block average, not a sliding one: the value stands for the next 54 updates while a new sum
  // builds. Division cuts toward zero, so a sum of -10799 gives -199 and still counts as level.
  if (++w.VsSamples >= kAveragedVsSamples) {
    w.AveragedVs = w.VsSum / kAveragedVsSamples;
    w.VsSum = 0;
    w.VsSamples = 0;
  }
  const int cruise = PlannedFlight.CruiseAltitude;
  const int avs = w.AveragedVs;
  // 3. climb
  if (avs != kNoAveragedVs && avs >= 299 && (AirPhase == 0 || AirPhase == 2) && s.altitude < 0.9 * cruise) {
    // Climb is entered from phase 0 or 2, not from 3, so a level-off or climb after the descent
    // began keeps phase 3. For a planned cruise of 35000 feet it must be seen below 31500.
    if (MonitorStage != 4) SOfT(1);
    SetAirPhase(1);
    std::snprintf(text, sizeof text, "Stage: AirPhase=%d Alt=%d", AirPhase, s.altitude);
    StageText(text);
  }
  // 4. early descent
  if (w.CruiseReached && PastHalfBlock() && AirPhase != 3 && s.verticalSpeed < -150 &&
      PeakDrop() > 0.3333 * w.PeakIndicatedAltitude)
    StartDescent("1.1", s.verticalSpeed);
  // 5. cruise
  if (!w.CruiseReached && avs != kNoAveragedVs && avs >= -199 && avs <= 199) {
    w.ParkingRequest = 0;
    // In the first half of the block a level average might be an intermediate level-off, so it
    // counts as cruise just above 90 percent of the planned altitude. After half the block, level
    // flight at whatever altitude is accepted.
    const bool early = MinutesSinceOut <= PlannedFlight.BlockMinutes / 2;
    if (!early || (cruise > 0 && s.altitude > 0.9 * cruise)) {
      SetAirPhase(2);
      std::snprintf(text, sizeof text, "Stage: AirPhase=%d(2.1) CC=%d Alt=%d", AirPhase, CurrentFlight.Service,
                    s.altitude);
      StageText(text);
      TransitionLevelText(CurrentFlight.Dest, w.TransitionLevel, sizeof w.TransitionLevel);
      // Opens the two descent tests and closes the cruise step. If a later climb sets phase 1
      // again, the machine goes from there straight to descent without a second phase 2.
      w.CruiseReached = 1;
    }
  }
  // 6. descent
  if (w.CruiseReached && PastHalfBlock() && AirPhase != 3 && avs != kNoAveragedVs && avs < -500 &&
      PeakDrop() > 0.25 * w.PeakIndicatedAltitude)
    StartDescent("3.1", avs);
  // 7.
  if (g_stageText[0]) LogMessage(g_stageText);
}

int DecideATC250() {
  // A refusal already drawn in this phase stands, whereas an earlier approval left 0 and is drawn
  // again on another call.
  if (ATC250 == AirPhase + 1) return ATC250;
  ATC250 = 0;
  int odds = OptionSettings.ODDS_TO_DECLINE_250;
  // Group or VIP passengers halve the chance of a refusal, so 30 becomes 15. A setting of 100 or
  // more is not halved.
  if (odds < 100 && GroupOrVipAboard()) odds /= 2;
  if (odds > 0 && RandomBelow(100) < odds) ATC250 = AirPhase + 1;  // no draw when nothing can be refused
  return ATC250;
}

// ---- the waypoint tracking -----------------------------------------------------------------------

namespace {

// Copies the point out of the plan; the caller must pass an index inside the plan, as none is
// checked here.
void TakeWaypoint(int index) {
  WaypointWatchRec& w = WaypointWatch;
  const PlanWaypoint& p = FlightPlan.Waypoint[index];
  w.Index = index;
  std::snprintf(w.Name, sizeof w.Name, "%s", p.Ident);
  w.Latitude = p.Latitude;
  w.Longitude = p.Longitude;
}

void Remind() {
  WaypointWatchRec& w = WaypointWatch;
  LogFormat("NavTrack - PWN:%d NPWP:%d NPWDC:%d", w.Index, FlightPlan.WaypointCount, w.MissedChecks);
  char first[64];
  if (std::strlen(w.Name) < 3)
    std::snprintf(first, sizeof first, "FLT %d HAS MISSED WAYPOINT.", CurrentFlight.FlightNo);
  else
    std::snprintf(first, sizeof first, "FLT %d HAS MISSED '%s'.", CurrentFlight.FlightNo, w.Name);
  // The first two reminders suggest a heading change or a plan update; from the third on the text
  // asks for the plan and the block estimates to be corrected.
  const bool early = w.Reminders < 2;
  const int toGo = PlannedFlight.BlockMinutes - MinutesSinceOut;
  PostDispatchMessage(toGo >= 20 ? 2 : 0, first, early ? "EITHER ADJUST HDG TO INTERCEPT," : "UPDATE PLN'S NEXT WAYPOINT TO",
                      early ? "OR UPDATE PLN'S NEXT WAYPOINT." : "CORRECT ALL BLOCK ESTIMATES.", 0, 9999, 1);
  w.Reminders++;
  // Another reminder needs a fresh run of missed checks, otherwise each following check would post
  // one.
  w.MissedChecks = 0;
}

}  // namespace

// Point 0 is skipped and the last point is not tracked: with five points, 1 to 3 are followed, and
// once 4 becomes current the guard at the top ends the work.
void WaypointTracking() {
  WaypointWatchRec& w = WaypointWatch;
  const int points = FlightPlan.WaypointCount;
  if (!OptionSettings.AtpActive || FlightSensors.onGround || w.Index < 0 || points < 3 || w.Index >= points - 1 ||
      AirPhaseWatch.Diverting)
    return;
  // The current waypoint as the plan holds it now (a changed plan may have been spliced in).
  TakeWaypoint(w.Index == 0 ? 1 : w.Index);
  const double magvar = 0.0;
  w.Distance = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, w.Latitude, w.Longitude, magvar);
  // LastBearing is left behind by DistanceAndBearing, so it is taken before the calls below
  // overwrite it.
  w.Bearing = static_cast<int>(LastBearing);
  if (--w.Countdown <= 0) {
    w.Countdown = kUpdatesPerWaypointCheck;
    // Not having come closer since the previous check counts as a miss. Misses add up for the
    // current waypoint; a check that does show progress does not clear them.
    if (w.Distance >= w.LastCheckDistance && w.Index >= 1) {
      const PlanWaypoint& a = FlightPlan.Waypoint[0];
      const PlanWaypoint& b = FlightPlan.Waypoint[points - 1];
      // Within 15 NM of either end of the plan no miss is counted, since departure and arrival
      // manoeuvring may lead away from the waypoint.
      const int fromFirst = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, a.Latitude, a.Longitude, 0);
      const int fromLast = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, b.Latitude, b.Longitude, 0);
      if (fromFirst > 15 && fromLast > 15) w.MissedChecks++;
    }
    const int limit = OptionSettings.WAYPOINT_MINS_COUNT;
    // The first waypoint has a limit of at most 2: a setting of 3 allows two misses there and
    // three at later waypoints, and a setting of 0 reminds at the first miss for both.
    const int firstLimit = 2 * limit < 2 ? 2 * limit : 2;
    if ((w.Index >= 2 && w.MissedChecks > limit) || (w.Index == 1 && w.MissedChecks > firstLimit)) Remind();
    w.LastCheckDistance = w.Distance;
  }
  if (w.Distance > OptionSettings.WAYPOINT_DISTANCE) return;
  char text[96];
  // Built now because TakeWaypoint replaces the name and the distance before the event is logged
  // at the end.
  std::snprintf(text, sizeof text, "Waypoint %s, Distance: %4d. Bearing: %4d", w.Name, w.Distance, w.Bearing);
  // The waypoint passed is the plan's previous waypoint (a changed plan is spliced on from it).
  FlightPlan.PreviousWaypoint = w.Index;
  FlightPlan.PreviousLatitude = w.Latitude;
  FlightPlan.PreviousLongitude = w.Longitude;
  if (w.Index >= points - 1) {
    w.Index = -1;
    w.Name[0] = 0;
    w.RouteDone = 1;
    return;
  }
  TakeWaypoint(w.Index + 1);
  w.Distance = DistanceAndBearing(FlightSensors.latitude, FlightSensors.longitude, w.Latitude, w.Longitude, magvar);
  w.Bearing = static_cast<int>(LastBearing);
  // The large distance keeps the first check of the new waypoint from counting as a miss, as there
  // is nothing yet to compare with.
  w.LastCheckDistance = 99999;
  w.MissedChecks = 0;
  if (CurrentPage == kProgressPage) CallSlot(DeviceCalls.DrawVcduPage);
  if (w.Index < points && !FlightSensors.onGround) LogFlightEvent(text, kEventWaypoint);
}

// ---- the delay evidence ----------------------------------------------------------------------------

namespace {

// The second remainder is needed because % keeps the sign in C++: -30 becomes 330.
int Wrap(int h) { return ((h % 360) + 360) % 360; }
int Off(int a, int b) { return HeadingDifference(a, b); }

// Finds a hold as a turn to the opposite heading and back. Starting at 80, the reciprocal is 260;
// a later 255 sets HoldFlown, and a return to 85 adds one to HoldCount. A heading 11 or more
// degrees off all the expected directions starts the search afresh.
void TurnStep() {
  DelayEvidenceRec& d = DelayEvidenceState;
  GetGyroHeading(0);
  const int h = SteadyHeadingTable[0];
  if (h < 0) return;  // no steady heading
  switch (d.TurnState) {
    case 0:
      d.Reference = Wrap(h);
      d.Reciprocal = Wrap(h + 180);
      d.Left = Wrap(h - 90);
      d.Right = Wrap(h + 90);
      d.TurnState = 1;
      break;
    case 1:
      if (Off(h, d.Reciprocal) <= 10) {
        // From here Reciprocal holds the starting heading, the one awaited next. That is why the
        // state below works out the opposite heading from Reference again.
        d.Reciprocal = d.Reference;  // the way back
        d.TurnState = 2;
        d.HoldFlown = 1;
      } else if (Off(h, d.Reference) >= 11 && Off(h, d.Left) >= 11 && Off(h, d.Right) >= 11) {
        d.TurnState = 0;
      }
      break;
    default:
      if (Off(h, d.Reciprocal) <= 10) {
        d.HoldCount++;
        d.TurnState = 0;
      } else if (Off(h, Wrap(d.Reference + 180)) >= 11 && Off(h, d.Left) >= 11 && Off(h, d.Right) >= 11) {
        d.TurnState = 0;
      }
      break;
  }
}

}  // namespace

// On the ground or before cruise it watches for a long stop; from cruise on, with AtpActive set,
// it watches for holding turns. Each side resets the other's state machine but keeps the evidence
// found.
void DelayEvidence() {
  DelayEvidenceRec& d = DelayEvidenceState;
  double now = 0;
  GetEvar("(E:ABSOLUTE TIME,seconds)", &now, nullptr, nullptr);
  if (FlightSensors.onGround || !OptionSettings.AtpActive || AirPhase < 2) {
    d.TurnState = 0;
    d.NextTurnStep = 0;
    if (d.GroundDelay) return;
    const double gs = FlightSensors.groundSpeed;
    switch (d.TaxiState) {
      case 0:
        if (gs > 5) d.TaxiState = 1;
        break;
      case 1:
        // Stopping takes less than 2 and rolling more than 5, so creeping at 3 or 4 does not
        // interrupt a stop being timed.
        if (gs < 2) {
          d.TaxiState = 2;
          d.StoppedAt = now;
          d.StoppedSeconds = 0;
        }
        break;
      default:
        if (gs > 5) {
          d.TaxiState = 1;
        } else {
          d.StoppedSeconds = static_cast<int>(std::floor(now - d.StoppedAt));
          // Four minutes in one stop are needed: stopped at 1000, the flag is set at 1240. Several
          // short stops do not add up, since StoppedAt is taken anew each time.
          if (d.StoppedSeconds >= 240) d.GroundDelay = 1;
        }
        break;
    }
    return;
  }
  d.TaxiState = 0;
  if (now < d.NextTurnStep) return;
  // Ten seconds between steps give the heading time to change; the ground branch zeroes this so
  // the first step runs without a wait.
  d.NextTurnStep = now + 10;
  TurnStep();
}

void ResetAirPhasesState() {
  AirPhaseWatch = AirPhaseWatchRec{};
  ATC250 = 0;
  WaypointWatch = WaypointWatchRec{};
  DelayEvidenceState = DelayEvidenceRec{};
  g_stageText[0] = 0;
  for (int& h : SteadyHeadingTable) h = 0;
}

}  // namespace vt
