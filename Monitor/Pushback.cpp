// The pushback, the add-on's notices and the loading page's movement watch (Pushback.h).
#include "Monitor/Pushback.h"

#include <cmath>
#include <cstdio>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Loader.h"
#include "Cabin/SoundOutput.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/AiTraffic.h"
#include "Monitor/Deicing.h"
#include "Monitor/Exits.h"
#include "Monitor/FlightStages.h"
#include "Monitor/LoadingDriver.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "Foundation/MessagePosting.h"
#include "Foundation/PageState.h"
#include "Foundation/CallTable.h"
#include "Monitor/DeviceCalls.h"

namespace vt {

// Carries a pushback forward step by step over repeated calls of Pushback(), along one of two
// sequences: the add-on's push, which is followed through its signals, or a push driven here with
// key events. Both keep their place in PushbackState and their counters in PushbackWork, whose
// addon mark tells which one is running. EndPushback closes either with a stage transition. The
// notices and the movement watch share GroundServiceNotice, whose marks keep a message from being
// repeated until they are cleared. The counters count calls, not time.
int PushbackState = 0;
int GsxTrafficFrozen = 0;
PushSettingsRec PushSettings;
PushbackWorkRec PushbackWork;
GroundServiceNoticesRec GroundServiceNotice;

namespace {

constexpr uint32_t kKeyParkingBrakes = 65752;
constexpr uint32_t kKeyPushbackSet = 66483;
constexpr uint32_t kKeySelect1 = 65538;  // tail left: heading + angle
constexpr uint32_t kKeySelect2 = 65539;  // tail right: heading - angle
// Used as a divisor that turns feet into metres: a distance setting of 150 feet becomes 150 /
// 3.28084 = 45.7 m.
constexpr double kMetresPerFoot = 3.28084;
constexpr int kPageFlightMenu = 23;
constexpr int kPagePushback = 56;
constexpr int kPageDeicing = 70;
constexpr int kPushStartSteps = 360;
// Gives the first stop a long wait. State 5 counts up by one per update and sends the stop key
// again above 180, so the first repeat comes after 1261 updates and the later ones, counted from
// 0, after 181.
constexpr int kStopTicks = -1080;

bool AddonInUse() { return GroundService.State > 0; }
bool BrakeSet() { return GetParkingBrake() != 0; }
bool BrakesInoperative() { return AircraftConfig.ParkingBrake_INOP == 1; }
const char* AddonName() { return GroundService.ShortName[0] ? GroundService.ShortName : "GSX"; }

void PushLog(const char* text) {
  if (!OptionSettings.DISABLE_LOG_PUSHBACK) LogMessage(text);
}
// The add-on's "%s" lines are silenced by either switch.
void AddonLog(const char* text) {
  if (!OptionSettings.DISABLE_LOG_PUSHBACK && !OptionSettings.DISABLE_LOG_GROUND_SERVICES) LogMessage(text);
}

// A null text sends the key without a log line.
void Key(uint32_t id, const char* text) {
  SendKeyEvent(id, 0);
  if (text) PushLog(text);
}

void State(int state) {
  PushbackState = state;
  char line[64];
  std::snprintf(line, sizeof line, "Pushback: State to %d", state);
  PushLog(line);
}

// The same key event releases and sets the brake, so the present position has to be tested first;
// sent blindly, it would set a brake that is already released.
void ReleaseBrake() {
  if (!BrakeSet()) return;
  Key(kKeyParkingBrakes, "Parking brake auto-released");
}

void SetBrake() {
  if (BrakeSet() || BrakesInoperative()) return;
  Key(kKeyParkingBrakes, "Parking brake auto-set");
}

// The remainder keeps the sign of the heading in C++, so a negative result needs one more turn: 10
// - 40 = -30 becomes 330, and 350 + 30 = 380 becomes 20. The result lies in 0..359.
int Wrap360(int heading) {
  heading %= 360;
  return heading < 0 ? heading + 360 : heading;
}

// The stage transition that ends a pushback; the cabin-secure report given before the first one
// is kept across it.
void EndPushback(int code) {
  PushbackActive = 0;
  PushbackWork.addon = 0;
  // Read before Transit so that whatever the transition does to the report can be undone below.
  // cabinSecureKept limits this to the first pushback after ResetPushbackState; later ones take
  // the value the transition leaves.
  const int secure = CabinServiceValues.CabinSecure;
  Transit(code);
  if (!PushbackWork.cabinSecureKept) {
    CabinServiceValues.CabinSecure = secure;
    PushbackWork.cabinSecureKept = 1;
  }
  SetPage(kPageFlightMenu);
  CallSlot(DeviceCalls.DrawVcduPage);
}

// The add-on's de-icing requested or under way: the de-icing page takes over from the pushback.
void ForceDeicingPage(const char* from) {
  const int deicing = AircraftSignals.GsxDeicing;
  if ((deicing != 4 && deicing != 5) || CurrentPage == kPageDeicing) return;
  // Stored before the page changes, so that the de-icing page has the pushback page as its return
  // page.
  DeiceReturnPage = kPagePushback;
  char line[96];
  std::snprintf(line, sizeof line, "%s Trigger: #70 forced from Pushback() State %s", AddonName(), from);
  AddonLog(line);
  SetPage(kPageDeicing);
  CallSlot(DeviceCalls.DrawVcduPage);
}

// Follows the add-on's push without steering it. State 1 announces the push and sets the brake, 2
// waits for the brake to be released, 6 waits for it to be set again, and 8 waits for the add-on
// to finish. The numbers are shared with OwnPushback, but the steps behind them differ.
void AddonPushback() {
  PushbackWork.addon = 1;
  char line[96];
  switch (PushbackState) {
    case 1:
      SetBrake();
      PlayFO("CPUSHA", "", 30, 0);
      PlayFO("CPUSHB", "", 30, 0);
      std::snprintf(line, sizeof line, "%s Pushback Start", AddonName());
      AddonLog(line);
      PushbackWork.steps = 30;
      PushbackState = 2;
      PushbackActive = 1;
      ForceDeicingPage("1");
      break;
    case 2:
      // An inoperative brake can't show a release, so it counts as released here.
      if (BrakeSet() && !BrakesInoperative()) break;
      std::snprintf(line, sizeof line, "%s Pushback: %d", AddonName(), PushbackState);
      AddonLog(line);
      PlayFO("CPUSHC", "", 30, 0);
      PushbackState = 6;
      ForceDeicingPage("2");
      break;
    case 6:
      if (!BrakeSet()) break;
      std::snprintf(line, sizeof line, "%s Pushback: %d", AddonName(), PushbackState);
      AddonLog(line);
      PlayFO("CPUSHD", "", 30, 0);
      PushbackState = 8;
      break;
    case 8:
      if (GsxPushbackActive()) break;
      std::snprintf(line, sizeof line, "%s Pushback: %d", AddonName(), PushbackState);
      AddonLog(line);
      PushbackState = 0;
      // PushbackState is already 0 at this point, so the transition and the page drawn after it
      // see no push under way.
      EndPushback(3);
      break;
    default:
      break;
  }
}

// Drives the push with key events: 1 prepares, 2 waits for the brake, 3 pushes straight, 4 turns,
// 5 waits for standstill, 6 waits for the brake to be set, 7 draws a closing delay and 8 lets it
// run out before EndPushback.
void OwnPushback() {
  PushbackWorkRec& w = PushbackWork;
  const double n1 = AvarReal("(A:ENG1 N1 RPM,percent)");
  const int heading = static_cast<int>(AvarReal("(A:PLANE HEADING DEGREES MAGNETIC,degrees)"));
  const double speed = FlightSensors.groundSpeed;
  char line[160];
  switch (PushbackState) {
    case 1:
      PushbackActive = 1;
      PlayFO("CPUSHA", "", 30, 0);
      PlayGC("GPUSHA", "", 30, 0);
      PlayFO("CPUSHB", "", 30, 0);
      PlayGC("GPUSHB", "", 30, 0);
      w.pushedMetres = 0.0;
      w.headingDifference = 0;
      // -1 means that no turn has been ordered. Wrap360 never returns a negative heading, so state
      // 3 can take any value from 0 up as a real target.
      w.targetHeading = -1;
      w.stopAttempts = w.unchangedLogs = 0;
      w.lastLoggedDifference = -1;
      w.targetMetres = PushSettings.distanceFeet / kMetresPerFoot;
      std::snprintf(line, sizeof line, "Pushback: Starting %d - Distance (m): %f, Direction: %d, Angle: %d, Diff: %d",
                    PushbackState, w.targetMetres, PushSettings.direction, PushSettings.angle,
                    OptionSettings.PUSHBACK_ANGLE_DIFF);
      PushLog(line);
      // The distance pushed is measured from this point in a straight line, not added up along the
      // path.
      w.startLatitude = FlightSensors.latitude;
      w.startLongitude = FlightSensors.longitude;
      w.steps = kPushStartSteps;
      State(2);
      break;
    case 2:
      if ((!BrakeSet() || BrakesInoperative()) && speed < 2.0) {
        State(3);
        w.ticks = 0;
        w.steps = 0;
        Key(kKeyPushbackSet, "KEY_PUSHBACK_SET (start)");
        PlayFO("CPUSHC", "", 30, 0);
        PlayGC(n1 > 1.0 ? "GPUSHC" : "GPUSHF", "", 30, 0);
        if (ProfileSettings.Background) PAS("tug.wav", "ss_pushback", 1);
      } else if (w.steps >= 0) {
        w.steps--;
      }
      break;
    case 3: {
      ReleaseBrake();
      w.ticks += 1;
      // GreatCircle's result is taken as nautical miles, and 1852 metres to the mile makes it
      // comparable with targetMetres.
      w.pushedMetres = GreatCircle(nullptr, w.startLatitude, w.startLongitude, FlightSensors.latitude,
                                   FlightSensors.longitude) * 1852.0;
      if (static_cast<long>(w.ticks) % 180 == 0) {
        std::snprintf(line, sizeof line, "Current distance pushed: %4.2f, Speed: %2.2f.", w.pushedMetres, speed);
        PushLog(line);
      }
      if (w.pushedMetres < w.targetMetres) break;
      // An angle no larger than the tolerance needs no turn. With a tolerance of 5, an angle of 5
      // ends straight, while 6 goes on to the turn, whose first difference of about 6 is still
      // outside the limit of state 4.
      if (PushSettings.angle <= OptionSettings.PUSHBACK_ANGLE_DIFF || PushSettings.stop) {
        std::snprintf(line, sizeof line, "PushAngle: %d, PAD: %d", PushSettings.angle, OptionSettings.PUSHBACK_ANGLE_DIFF);
        PushLog(line);
        SS("ss_pushback");
        PushbackState = 5;
        w.ticks = kStopTicks;
        Key(kKeyPushbackSet, "KEY_PUSHBACK_SET (stop straight)");
        PlayGC("GPUSHD", "", 30, 0);
        std::snprintf(line, sizeof line, "Pushback: State to %d (%d)", PushbackState, static_cast<int>(w.pushedMetres));
        PushLog(line);
        break;
      }
      // The turn is ordered on a multiple of 90 ticks: if the distance is reached at tick 200, the
      // push goes on straight until tick 270.
      if (static_cast<long>(w.ticks) % 90 == 0) {
        w.steps++;
        Key(kKeyPushbackSet, nullptr);
        Key(kKeyPushbackSet, "Preparing to turn");
        if (PushSettings.direction == 0) {
          w.targetHeading = Wrap360(heading + PushSettings.angle);
          Key(kKeySelect1, "KEY_SELECT_1");
        } else {
          w.targetHeading = Wrap360(heading - PushSettings.angle);
          Key(kKeySelect2, "KEY_SELECT_2");
        }
      }
      // The target heading set just above satisfies this in the same update, so the turn state
      // follows at once.
      if (w.steps >= 3 || w.targetHeading >= 0) {
        w.ticks = 180;
        PushbackState = 4;
        std::snprintf(line, sizeof line, "Pushback: State to %d s:%d t:%d", PushbackState, w.steps, w.targetHeading);
        PushLog(line);
      }
      break;
    }
    case 4: {
      ReleaseBrake();
      w.ticks += 1;
      // Takes the shorter way round the compass. At heading 350 with target 10 the plain
      // difference is 340, which becomes 360 - 340 = 20.
      int difference = std::abs(Wrap360(heading) - w.targetHeading) % 360;
      if (difference > 180) difference = 360 - difference;
      w.headingDifference = difference;
      if (static_cast<long>(w.ticks) % 36 == 0) {
        std::snprintf(line, sizeof line,
                      "Push heading: %d, Current heading: %d, Difference: %d, Speed: %2.2f, Stop: %d, Timer:%d.",
                      w.targetHeading, heading, difference, speed, PushSettings.stop, static_cast<int>(w.ticks));
        PushLog(line);
        // Counts log samples, 36 updates apart, in which the heading came no closer. Six of them
        // end the turn, so a tug that no longer turns the aircraft can't hold the sequence here.
        // The start value -1 keeps the first sample from counting.
        if (difference == w.lastLoggedDifference) w.unchangedLogs++;
        w.lastLoggedDifference = difference;
      }
      if (w.unchangedLogs >= 6 || difference < OptionSettings.PUSHBACK_ANGLE_DIFF || PushSettings.stop) {
        Key(kKeyPushbackSet, "KEY_PUSHBACK_SET (stop after turn)");
        SS("ss_pushback");
        PushbackState = 5;
        w.ticks = kStopTicks;
        PlayGC("GPUSHD", "", 30, 0);
      }
      break;
    }
    case 5:
      w.ticks += 1;
      // Three repeated stop keys are the limit; after them the sequence goes on even if the speed
      // has not fallen below 0.7.
      if (w.stopAttempts >= 3 || speed < 0.7) {
        State(6);
      } else if (w.ticks > 180) {
        std::snprintf(line, sizeof line, "Pushback speed = %2.2f", speed);
        PushLog(line);
        Key(kKeyPushbackSet, "KEY_PUSHBACK_SET (stop again)");
        w.ticks = 0;
        w.stopAttempts++;
      }
      break;
    case 6:
      if (!BrakeSet()) break;
      PlayFO("CPUSHD", "", 30, 0);
      PlayGC("GPUSHE", "", 30, 0);
      State(7);
      break;
    case 7:
      SetBrake();
      // 126 updates plus a random multiple of 18 vary the pause before the closing call. The clock
      // counts 18 updates to a second, so the base is seven seconds.
      w.steps = RandomBelow(6) * 18 + 126;
      State(8);
      break;
    case 8:
      if (--w.steps < 0) {
        PlayGC("GPUSHG", "", 30, 0);
        PushbackState = 0;
        std::snprintf(line, sizeof line, "Pushback: resetting to %d", PushbackState);
        PushLog(line);
        EndPushback(4);
      } else {
        // Repeated on each update of the delay, so a brake released during it is set again.
        SetBrake();
      }
      break;
    default:
      std::snprintf(line, sizeof line, "Pushback? %d", PushbackState);
      PushLog(line);
      break;
  }
}

}  // namespace

void Pushback() {
  if (MonitorStage != 2 && MonitorStage != 3) return;
  const int departure = AircraftSignals.GsxDeparture;
  // The add-on's pushback that was followed has ended (or the add-on was reset).
  if (AddonInUse() && PushbackWork.addon && PushbackState != 8 && (departure < 4 || departure == -1)) {
    // State 8 is the closing wait of the add-on's sequence. A push broken off in state 2 or 6 thus
    // still reaches EndPushback and its transition, instead of waiting for a brake change that may
    // not come.
    PushbackState = 8;
    PushbackWork.ticks = kStopTicks;
  }
  // The addon mark keeps control here after the signal has dropped below 4; without it the closing
  // step would fall to OwnPushback, where state 8 is a different step.
  if (AddonInUse() && (departure >= 4 || PushbackWork.addon)) {
    if (PushbackState == 0) {
      // Joins a push already under way at the matching step: signal 5 skips the announcement and
      // signal 6 goes straight to the close.
      if (departure == 4) PushbackState = 1;
      else if (departure == 5) PushbackState = 2;
      else if (departure == 6) PushbackState = 8;
      else return;
      PushbackActive = 1;
    }
    AddonPushback();
    return;
  }
  OwnPushback();
}

void GroundServiceNotices() {
  // While de-icing has a state the notices wait; they are not lost, as their marks are set only
  // when a notice is posted.
  if (!AddonInUse() || DeiceState != 0) return;
  GroundServiceNoticesRec& n = GroundServiceNotice;
  char line[96];
  const int refuelling = AircraftSignals.GsxRefueling;
  const bool asked = LoadingState.GroundServicesWait != 0;
  if (!n.fuelReported && (refuelling == 6 || (refuelling == 1 && asked)) && !LoadingInProgress()) {
    n.fuelReported = 1;
    const int pounds = FuelOnBoardPounds();
    char weight[32];
    FormatWeight(pounds, 0, 0, weight, sizeof weight);
    PostDelayedReply(0, 1, "FUEL LOADED:", weight, 20, 0);
    std::snprintf(line, sizeof line, "%s Trigger: Fuel Loaded: %d", AddonName(), pounds);
    if (!OptionSettings.DISABLE_LOG_GROUND_SERVICES) LogMessage(line);
  }
  if (!n.cateringReported && AircraftSignals.GsxCatering == 6) {
    n.cateringReported = 1;
    PostDelayedReply(0, 1, "CATERING SERVICE COMPLETED", "", 20, 0);
    std::snprintf(line, sizeof line, "%s Catering Registered Complete", AddonName());
    if (!OptionSettings.DISABLE_LOG_GROUND_SERVICES) LogMessage(line);
  }
}

// Watches for an aircraft that moves while the loading page is still shown. Falling back to
// GoOutSpeed or below, or an add-on push that the option exempts, clears the count and the marks,
// so the next movement starts from the beginning.
void MovementWatch() {
  if (!OptionSettings.AtpActive || CurrentPage != kPageLoadProgress) return;
  GroundServiceNoticesRec& n = GroundServiceNotice;
  if (FlightSensors.groundSpeed <= OptionSettings.GoOutSpeed ||
      (OptionSettings.PUSHBACK_PREVENTS_OUT && GsxPushbackActive())) {
    n.movingUpdates = 0;
    n.notClearedSaid = 0;
    n.clearedReplyPosted = 0;
    return;
  }
  // With an exit open there is no grace period: the flight is aborted on the first moving update.
  if (ExitState[kSlotAnyOpen] > 0) {
    AbortFlightDuringLoad();
    PAS("break.wav", "", 0);
    SetPage(kPageLoadAborted);
    CallSlot(DeviceCalls.DrawVcduPage);
    return;
  }
  if (!n.notClearedSaid) {
    n.notClearedSaid = 1;
    PlayFO("NOTCLR", "", 30, 0);
  }
  n.movingUpdates++;
  // At 18 updates to a second this is reached after about 17 seconds of unbroken movement, and the
  // abort below after about 33.
  if (n.movingUpdates == 301 && !n.clearedReplyPosted) {
    n.clearedReplyPosted = 1;
    PostDelayedReply(0, 2, "YOU WERE NOT CLRD DEPARTURE.", "BUT YOU ARE *NOW* CLEARED.", 5, 1);
  }
  if (n.movingUpdates >= 601) {
    n.movingUpdates = 0;
    AbortFlightDuringLoad();
    SetPage(kPageLoadAborted);
    CallSlot(DeviceCalls.DrawVcduPage);
  }
}

int PushbackComplete() { return AircraftSignals.GsxDeparture == 6 ? 1 : 0; }
int GsxPushbackRequested() { return AircraftSignals.GsxDeparture == 4 ? 1 : 0; }
int GsxDeicingActive() { return AircraftSignals.GsxDeicing == 5 ? 1 : 0; }

// A push counts as the monitor's own only without the addon mark, since both sequences use
// PushbackState. De-icing counts in states 1 to 10.
int OwnGroundServiceRunning() {
  const bool ownTug = PushbackState != 0 && !PushbackWork.addon;
  const bool ownDeicing = DeiceState >= 1 && DeiceState <= 10;
  return ownTug || ownDeicing ? 1 : 0;
}

// Of the states 0 to 6, this leaves 1, 4 and 5 as available, and only while no push or de-icing of
// the monitor's own is running.
int GsxServiceAvailable(int state) {
  if (state == 0 || state == 2 || state == 3 || state == 6 || state == -1) return 0;
  return OwnGroundServiceRunning() ? 0 : 1;
}

void RefreshGsxTrafficFrozen() {
  const bool addonRuns = GsxPushbackActive() || GsxDeicingActive();
  // Both parts are needed: frozen traffic alone, without an add-on push or de-icing in progress,
  // leaves the mark at 0.
  GsxTrafficFrozen = addonRuns && ActiveFrozenCount > 0 ? 1 : 0;
}

// Besides renewing the notices, this drops the addon mark, so Pushback() no longer holds on to an
// earlier add-on push. ResetGroundServicesForFlight renews the notices alone.
void ClearArrivalServices() {
  GroundServiceNotice = GroundServiceNoticesRec{};
  PushbackWork.addon = 0;
}

void ResetGroundServicesForFlight() { GroundServiceNotice = GroundServiceNoticesRec{}; }

// A fresh PushbackWork also clears cabinSecureKept, so the next pushback keeps the cabin-secure
// report again.
void ResetPushbackState() {
  PushbackState = 0;
  PushbackActive = 0;
  GsxTrafficFrozen = 0;
  PushSettings = PushSettingsRec{};
  PushbackWork = PushbackWorkRec{};
  GroundServiceNotice = GroundServiceNoticesRec{};
}

}  // namespace vt
