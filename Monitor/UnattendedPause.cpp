// The unattended-flight pause (UnattendedPause.h).
#include "Monitor/UnattendedPause.h"

#include <cstdlib>

#include "Cabin/PendingCabin.h"
#include "Cabin/SoundOutput.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Papers/PositionLog.h"
#include "Monitor/AiTraffic.h"
#include "Monitor/CabinCrew.h"
#include "WorldData/AircraftConfig.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Failures.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SlowCycle.h"
#include "Monitor/Touchdown.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AirlineConfig.h"
#include "Foundation/CommsState.h"
#include "Foundation/PageState.h"
#include "Foundation/CallTable.h"
#include "Monitor/DeviceCalls.h"

namespace vt {

// One record carries the pause from call to call. ArmIbb stores the baseline, each UnattendedPause
// call rebuilds the reasons against it, and DisarmIbb books the unattended minutes and ends the
// comparison.
UnattendedStateRec UnattendedState;

namespace {

constexpr uint32_t kPauseOn = 65794;

UnattendedStateRec& U() { return UnattendedState; }

// Builds the bit set from nothing on each call, so a reason vanishes as soon as its condition
// ends. Reasons add up: autopilot off together with too much ice gives 1 + 64 = 65.
int Reasons() {
  const UnattendedStateRec& u = U();
  const FlightSensorsRec& s = FlightSensors;
  const OptionSettingsRec& o = OptionSettings;
  int r = 0;
  if (!s.autopilot) r |= kIbbAutopilotOff;
  // The speed is cut to whole knots as the baseline was, and the difference must exceed the
  // variance. With 450 at arming and a variance of 20, 470.9 counts as 470 and passes, while 471
  // is a reason.
  if (std::abs(static_cast<int>(s.groundSpeed) - u.IbbGroundSpeed) > o.IBB_GROUNDSPEED_VARIANCE) r |= kIbbGroundSpeed;
  if (std::abs(s.altitude - u.IbbAltitude) > o.IBB_ALTITUDE_VARIANCE) r |= kIbbAltitude;
  // The start minute is one below the arming minute, so a failure planned for the arming minute
  // itself still counts: armed in minute 30, the limit is 29.
  if (FaultList.Count != 0 && FailurePlan.StrikeKind != 0 && FailurePlan.Minute > u.IbbStartMinute) r |= kIbbFailure;
  const EffectsStateRec& e = EffectsState;
  if (CollisionCounter >= 59 || BirdStrikeActive || FailurePlan.MedicalRunning || FailurePlan.SmokeRunning || e.Gasp ||
      e.Yelp || e.Scream)
    r |= kIbbEvent;
  if (e.TurbulenceLevel >= 2) r |= kIbbTurbulence;
  if (s.iceWeight > o.IGNORE_ICE) r |= kIbbIce;
  if (u.LightsCallout) r |= kIbbLightsCall;
  if (u.EnteredAltitude != 0 || WaypointWatch.MissedChecks > o.WAYPOINT_MINS_COUNT) r |= kIbbNavigation;
  // Without a known capacity there is no ratio to compare, so the fuel reason stays off and the
  // division by zero is avoided.
  if (s.fuelCapacity > 0 && s.fuelGallons / s.fuelCapacity < u.IbbFuelRatio) r |= kIbbFuel;
  return r;
}

// Reached only while armed. An interval of zero or less turns the reports off; with an interval of
// 30 and the last report in minute 40, the next goes out in minute 70.
void PositionReport() {
  AirPhaseWatchRec& w = AirPhaseWatch;
  const int every = AirlineConfig.POLICYPOS;
  const int minute = MinutesSinceOut;  // the event block below reads the block minutes afresh
  if (every <= 0 || AirlineConfig.PositionReportMode == 0 || minute - w.LastReportMinute < every) return;
  PAS("click.wav", "", 0);
  LogMessage("Position Report transmitted by FO");
  LogFlightEvent("Position Report", kEventPosition);
  w.PositionReports++;
  w.LastReportMinute = minute;
  FlightMarks.ReportOverdue = 0;
  // an aircraft that keeps an automatic position log gets the report's row
  if (AircraftConfig.DEAD_RECKONING_MINUTES >= 1) {
    WriteDrLog(1);
    CabinCrewState.DrMinute = minute;
  }
}

// Acts once: ServiceProhibited then blocks it, and arming again does not clear that flag. The
// service must have started and have reached everyone aboard.
void ServiceStop() {
  UnattendedStateRec& u = U();
  if (u.ServiceProhibited || !CabinServiceState.Started || CabinServiceState.Served < CabinServiceState.Aboard) return;
  // Whole-number arithmetic: a planned block of 100 minutes gives 66, so minute 67 is the first
  // that qualifies.
  if (MinutesSinceOut <= 2 * PlannedFlight.BlockMinutes / 3) return;
  PAS("click.wav", "", 0);
  LogMessage("Cabin Service Prohibited on order of FO");
  u.ServiceProhibited = 1;
  CommsState.ServiceRequest = kServiceEnd;
}

}  // namespace

void ArmIbb() {
  UnattendedStateRec& u = U();
  u.IbbArmed = 1;
  u.IbbStartMinute = MinutesSinceOut - 1;
  u.IbbGroundSpeed = static_cast<int>(FlightSensors.groundSpeed);
  u.IbbAltitude = FlightSensors.altitude;
  u.LightsCallout = 0;
  u.EnteredAltitude = 0;
  u.PauseSent = 0;
  u.IbbFuelRatio = OptionSettings.IBB_MINIMUM_FUEL / 1000.0;
  const FlightSensorsRec& s = FlightSensors;
  // Arming with fuel already at or below the limit would otherwise pause almost at once. A setting
  // of 150 gives 0.15; with tanks 12 percent full the limit drops to 0.075.
  if (s.fuelCapacity > 0 && s.fuelGallons / s.fuelCapacity <= u.IbbFuelRatio) u.IbbFuelRatio /= 2;
}

void DisarmIbb() {
  UnattendedStateRec& u = U();
  // Must run before the start minute is cleared. Armed in minute 30 (stored as 29) and disarmed in
  // minute 95, it adds 95 - 30 = 65. A call while disarmed adds nothing.
  if (u.IbbArmed) u.UnattendedMinutes += MinutesSinceOut - (u.IbbStartMinute + 1);
  u.IbbArmed = 0;
  u.IbbStartMinute = 0;
  u.IbbGroundSpeed = static_cast<int>(FlightSensors.groundSpeed);
  u.IbbAltitude = FlightSensors.altitude;
  u.IbbReasons = 0;
  u.PauseSent = 0;
}

void UnattendedPause() {
  UnattendedStateRec& u = U();
  // Saved before the set is rebuilt, so the log line below appears only when the reasons change.
  u.PreviousReasons = u.IbbReasons;
  u.IbbReasons = 0;
  if (!u.IbbArmed) return;
  u.IbbReasons = Reasons();
  // the simulator ran again since the pause was sent: a renewed pause is due
  if (u.PauseSent && PauseWatch.localSeconds != u.PauseSecond) u.PauseSent = 0;
  if (u.IbbReasons != 0 && !PauseWatch.paused) {
    if (u.IbbReasons != u.PreviousReasons) LogFormat("IBB_PR = %d", u.IbbReasons);
    // The pause is recognised only after several updates within one simulated second. PauseSent
    // keeps the key and the beep from repeating during that wait.
    if (!u.PauseSent) {
      SendKeyEvent(kPauseOn, 0);
      PAS("Beep4.wav", "", 0);
      u.PauseSent = 1;
      u.PauseSecond = PauseWatch.localSeconds;
    }
    // The page test keeps IbbReturnPage from being overwritten with the unattended page itself.
    if (CurrentPage != kUnattendedPage) {
      u.IbbReturnPage = CurrentPage;
      SetPage(kUnattendedPage);
      SubPage = kCockpitUnattendedScreen;  // the reasons of the pause
      CallSlot(DeviceCalls.DrawVcduPage);
    }
  }
  PositionReport();
  ServiceStop();
}

// FDR does not reach UnattendedPause while paused, so the reasons that caused the pause stay in
// place and WatchPause can keep beeping for them.
int UnattendedReasonsPending() { return U().IbbArmed && U().IbbReasons != 0 ? 1 : 0; }

// Goes further than DisarmIbb: the unattended-time total and the service prohibition are cleared
// too, and the fuel limit returns to its default of 0.15.
void ResetUnattendedState() { UnattendedState = UnattendedStateRec{}; }

}  // namespace vt
