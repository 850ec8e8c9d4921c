// The cabin crew of the slow pass (CabinCrew.h).
#include "Monitor/CabinCrew.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/CabinService.h"
#include "Cabin/CrewSpeech.h"
#include "Cabin/Loader.h"
#include "Cabin/Music.h"
#include "Cabin/SoundOutput.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Papers/PositionLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Exits.h"
#include "Monitor/Failures.h"
#include "Monitor/FlightEvents.h"
#include "Record/FlightScore.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/Touchdown.h"
#include "Monitor/UnattendedPause.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Schedule.h"
#include "Foundation/CommsState.h"
#include "Foundation/EmergencyState.h"
#include "Foundation/PageState.h"

namespace vt {

// Zero means that no cabin crew is aboard: CabinCrew then runs only the position rows and the
// emergency sequence, and Say turns to the first officer.
int AttendantNumber = 1;
// Bits are only added during the passes; they stay until ClearCabinSignMarks or one of the resets.
int CabinSignMarks = 0;
CabinCrewStateRec CabinCrewState;

namespace {

// A pass lasts 60 / 18, about 3.3 seconds, which makes 18 passes a minute. The nine passes of the
// emergency descent are therefore 30 seconds, and the night cap of 480 is under 27 minutes.
constexpr int kPassesPerMinute = 18;      // 60 updates a pass at 18 updates a second
constexpr int kServiceAltitude = 10000;   // feet: the galley opens above it in climb or cruise
constexpr int kPassesPerPassenger = 20;   // the automatic start's estimate of the work
constexpr int kNightAutostartCap = 480;
constexpr int kArrivalKnots = 25;
constexpr int kAbortDropKnots = 30;
constexpr int kEmergencyDescentPasses = 9;
constexpr int kSecondServiceMinutes = 180;  // planned block minutes from which a second service is ordered

CabinCrewStateRec& C() { return CabinCrewState; }
CabinServiceStateRec& Svc() { return CabinServiceState; }

// Tests and sets the flag in one call, so it must stand last in a condition. Placed earlier, it
// would use up the announcement on a pass where another part of the condition still fails. A place
// outside the table returns false.
bool Once(int place) {
  if (place < 0 || place >= kCalloutFlags || FaCalloutFlags[place]) return false;
  FaCalloutFlags[place] = 1;
  return true;
}
// The cabin's voice: the flight attendant, the first officer when none is aboard.
void Say(const char* code) {
  // With neither an attendant nor a first officer aboard nothing is played, yet SayOnce has
  // already set its flag by then.
  if (AttendantNumber != 0)
    PlayFA(code, "", 0, AttendantNumber);
  else if (FirstOfficerAboard)
    PlayFO(code, "", 0, 0);
}
bool SayOnce(int place, const char* code) {
  if (!Once(place)) return false;
  Say(code);
  return true;
}

bool Airborne() { return MonitorStage == 4 && !FlightSensors.onGround; }
bool Night() { return FlightSensors.timeOfDay == 3; }
int Boarded() { return LoadingState.BoardedPassengers; }
// Flight type 3 counts only while the combi option is on, and a flight without passengers gets no
// cabin routine.
bool PassengerFlightWithPassengers() {
  const bool passengerFlight = FlightType == 2 || (FlightType == 3 && OptionSettings.ENABLE_COMBI);
  return passengerFlight && CurrentFlight.Passengers > 0;
}
// Goes negative once the flight has run past its planned time, which Autostart treats as too late.
int MinutesLeft() { return CurrentRecord.Rec.ETE - MinutesSinceOut; }
int LocalHour() {
  double seconds = 0;
  GetEvar("(E:LOCAL TIME,seconds)", &seconds, nullptr, nullptr);
  return static_cast<int>(seconds) / 3600 % 24;
}
void MusicCue(const char* line, int phase, int delaySeconds) {
  LogMessage(line);
  StartMusic(phase, delaySeconds);
}

// ---- the position log's regular rows --------------------------------------------------------------

void PositionRows() {
  // A negative DrMinute means that the count has not begun. With an interval of 10 and a first
  // airborne minute of 7, rows follow at 17 and 27. Saving the minute of each row keeps the later
  // passes of that same minute from writing it again.
  CabinCrewStateRec& c = C();
  const int every = AircraftConfig.DEAD_RECKONING_MINUTES;
  // Published before the airborne test, so the interval is known on the ground too; 0 stands for
  // no regular rows.
  PositionLogMinutes = every > 0 ? every : 0;
  if (every <= 0 || !Airborne()) return;
  if (c.DrMinute < 0) {
    c.DrMinute = MinutesSinceOut;  // the interval counts from the first airborne minute
    return;
  }
  if (MinutesSinceOut - c.DrMinute < every) return;
  c.DrMinute = MinutesSinceOut;
  WriteDrLog(0);
}

// ---- the emergency sequence -----------------------------------------------------------------------

bool EmergencyInProgress() { return EmergencyDeclared || EmergencyState.Mode > 0; }

void EmergencySequence() {
  // CabinCrew also comes here in offline mode and when no attendant is aboard, so the sequence has
  // to check for a real emergency itself.
  if (!EmergencyInProgress()) return;
  CabinCrewStateRec& c = C();
  const FlightSensorsRec& s = FlightSensors;
  if (Once(kFaProblem)) {
    Say("PRBLEM");
    PAS("bgair.wav", "", 0);
  }
  if (Airborne()) {
    // Counts consecutive passes below the limit. A single pass at or above it starts the count
    // again, so a brief dip does not trigger the call.
    c.EmergencyLowPasses = s.agl < PsaHeight + 1000 ? c.EmergencyLowPasses + 1 : 0;
    if (c.EmergencyLowPasses >= kEmergencyDescentPasses) SayOnce(kFaEmergencyDescent, "EMERDS");
    if (s.agl < 600) SayOnce(kFaEmergencyLanding, "EMERLD");
  } else if (MonitorStage >= 5 || EmergencyState.Mode == 4) {
    if (s.groundSpeed < 15) SayOnce(kFaEmergencyGround, "EMERGR");
  }
  if (EmergencyState.Mode >= 5) {
    // This sets the flag that the next test reads, so with nobody remaining both calls are made in
    // the same pass.
    SayOnce(kFaEvacuate, "EVACAT");
    if (EmergencyState.PaxRemaining <= 0 && FaCalloutFlags[kFaEvacuate]) SayOnce(kFaEvacuated, "EVACDN");
  }
}

// ---- the cabin service ----------------------------------------------------------------------------

// The service's identity in its log lines: its number on the flight and its type.
void ServiceLog(const char* form) {
  // The form must hold exactly one %s. The two numbers are joined without a separator: service 1
  // of level 2 prints as 12.
  char id[16];
  std::snprintf(id, sizeof id, "%d%d", Svc().Number, Svc().Level);
  char line[160];
  std::snprintf(line, sizeof line, form, id);
  LogMessage(line);
}

// Gives the passes needed for one passenger. A draw of 9 with three attendants gives 12 / 3 = 4,
// doubled to 8 for a meal. With many attendants the whole-number division can reach 0, which the
// last line lifts to 1.
int DrawLimit() {
  const CabinServiceStateRec& v = Svc();
  int limit = (3 + RandomBelow(10)) / (v.Attendants > 0 ? v.Attendants : 1);
  if (v.Level == kServiceMeal) limit *= 2;
  return limit > 0 ? limit : 1;
}

// The passes after which the service starts by itself: the base limit in minutes (doubled after a
// meal), or at night the flight's hours x 120, at most 480.
int AutostartCount() {
  const int hour = LocalHour();
  // Night runs from 23:00 to 04:59. A planned 150 minutes counts as 2 whole hours and gives 240
  // passes; 300 minutes would give 600 and is capped at 480. Under an hour the count is 0, so
  // there is no wait.
  if (hour > 22 || hour < 5) {
    int count = CurrentRecord.Rec.ETE / 60 * 120;
    if (count > kNightAutostartCap) count = kNightAutostartCap;
    return count;
  }
  // A base limit of 20 minutes becomes 360 passes, or 720 after a completed meal.
  int minutes = OptionSettings.SERVICE_BASE_LIMIT;
  if (Svc().Completed > 0 && Svc().Level == kServiceMeal) minutes *= 2;
  return minutes * kPassesPerMinute;
}

// Copies the state outward for the header, the event lines and the flight marks. It runs last in
// CabinService, so they get the state as this pass left it.
void PublishServiceValues() {
  CabinServiceValues.ST = Svc().Status;
  CabinServiceValues.LST = Svc().Limit;
  FlightEventInputs.ServiceRunning = Svc().Status == kServiceRunning ? 1 : 0;
  FlightEventInputs.ServiceCounter = Svc().Counter;
  FlightEventInputs.ServiceCounterLimit = Svc().Limit;
  FlightEventInputs.ServiceProhibit = UnattendedState.ServiceProhibited;
  FlightMarks.ServicesOrdered = CabinServiceValues.SCO;
  FlightMarks.ServicesCompleted = Svc().Completed;
  FlightMarks.ServicesSkipped = Svc().NotServed;
}

// Raises Number itself, which is why callers that log the coming service first raise it and then
// put it back. Clearing Ended lets Autostart work again after an earlier stop.
void StartService() {
  CabinServiceStateRec& v = Svc();
  v.Status = kServiceRunning;
  v.Started = 1;
  v.Ended = 0;
  v.Number++;
  v.Served = 0;
  v.NotServed = 0;
  v.Counter = 0;
  // If nobody is counted as boarded, the booked passengers are used, so the service does not end
  // after its first passenger.
  v.Aboard = Boarded() > 0 ? Boarded() : CurrentFlight.Passengers;
  v.Limit = DrawLimit();
  v.Reason[0] = 0;
  SayOnce(kFaServiceStart, "SERVST");
}

// Counter, Served and Limit stay as they are, so a restarted service carries on with the passenger
// it had reached.
void Suspend(const char* reason) {
  CabinServiceStateRec& v = Svc();
  v.Status = kServiceSuspended;
  std::snprintf(v.Reason, sizeof v.Reason, "%s", reason);
  SayOnce(kFaServiceSuspend, "SERVSU");
}

void StopService() {
  CabinServiceStateRec& v = Svc();
  v.Status = kServiceNone;
  // Ended blocks the automatic start until a pilot's request gets through to StartService.
  v.Ended = 1;
  v.NotServed = v.Aboard > v.Served ? v.Aboard - v.Served : 0;
  ServiceLog("Service (%s) stopped.");
}

void ServiceRequest() {
  CabinServiceStateRec& v = Svc();
  const int request = CommsState.ServiceRequest;
  if (request == 0) return;
  // Taken before it is acted on, so a refused request is answered once and not again on each pass.
  CommsState.ServiceRequest = 0;
  switch (request) {
    case kServiceStart:
      if (v.Status == kServiceSuspended) {
        ServiceLog("Service (%s) restarted.");
        v.Status = kServiceRunning;
        v.Reason[0] = 0;
        // Without this, ServiceProgress would suspend the service again in the same pass. The
        // galley is not checked on a restart, but ServiceProgress tests bank and turbulence
        // straight away.
        FailurePlan.ServiceSuspended = 0;
        break;
      }
      if (v.Status == kServiceRunning) break;
      {
        const int number = v.Number;
        v.Number = number + 1;  // the service asked for is the next one
        ServiceLog("Service (%s) start request.");
        v.Number = number;
        const int why = GalleyNotReady();
        if (why != 0) {
          char form[96];
          // The doubled percent sign leaves a %s in the result, which ServiceLog then fills with
          // the service's number and type.
          std::snprintf(form, sizeof form, "Service (%%s) start request refused. Galley not ready (%d).", why);
          v.Number = number + 1;
          ServiceLog(form);
          v.Number = number;
          Say("CANTDO");
          break;
        }
        StartService();
      }
      break;
    case kServiceSuspend:
      if (v.Status != kServiceRunning) break;
      ServiceLog("Service (%s) suspend request.");
      Suspend("PILOT");
      break;
    case kServiceStop:
      if (v.Status == kServiceNone) break;
      ServiceLog("Service (%s) stop request.");
      StopService();
      break;
    // Sets Ended even when no service is under way, so this request also cancels an automatic
    // start that is still waiting.
    case kServiceEnd:
      if (v.Status != kServiceNone) StopService();
      v.Ended = 1;
      break;
    default:
      break;
  }
}

void ServiceProgress() {
  CabinServiceStateRec& v = Svc();
  if (v.Status != kServiceRunning) return;
  if (CurrentDeliverable != Deliverable::Vcom)
    LogFormat("Service Underway: Code %d, Type %d Limit %d, Counter %d, ServicePax %d, NoServicePAX %d", v.Number,
              v.Level, v.Limit, v.Counter, v.Served, v.Aboard - v.Served);
  // Eight bytes is the size ServiceConditionsOk writes to; a smaller buffer would be overrun.
  char reason[8] = "";
  // A suspension from the failure plan alone leaves the reason empty, and CABIN is recorded in its
  // place.
  if (!ServiceConditionsOk(reason) || FailurePlan.ServiceSuspended) {
    if (std::strstr(reason, "TURB")) v.TurbulenceMarked = 1;
    Suspend(reason[0] ? reason : "CABIN");
    return;
  }
  // Each passenger takes Limit passes: with a limit of 4, the fourth pass serves one and draws a
  // new limit for the next.
  if (++v.Counter < v.Limit) return;
  v.Counter = 0;
  v.Served++;
  v.Limit = DrawLimit();
  if (v.Served < v.Aboard) return;
  v.Status = kServiceNone;
  v.Completed++;
  // Both counters are cleared so that a second service waits its full time and AutostartCount is
  // asked again, now knowing whether the last one was a meal. Ended is left at 0, which keeps the
  // automatic start open.
  v.PossiblePasses = 0;
  v.AutostartPasses = 0;  // the next service waits its own count
  FlightQuality.ServiceDone = 1;
  char line[192];
  std::snprintf(line, sizeof line, "Service (%d%d) completed. AS:%d. SL:%d. SBL:%d. FS:%d. SCO:%d. NSP:%d.", v.Number,
                v.Level, v.Attendants, v.Limit, OptionSettings.SERVICE_BASE_LIMIT, CurrentFlight.Service,
                CabinServiceValues.SCO, v.NotServed);
  LogMessage(line);
  SayOnce(kFaServiceEnd, "SERVEN");
}

void Autostart() {
  CabinServiceStateRec& v = Svc();
  if (v.Status != kServiceNone || v.Ended || !C().ServiceOrdered || v.Completed >= CabinServiceValues.SCO) return;
  // Passes are counted only while the galley is ready. A belt sign or a lower altitude pauses the
  // wait without losing what has been counted.
  if (GalleyNotReady() != 0) return;
  if (v.AutostartPasses <= 0) v.AutostartPasses = AutostartCount();
  if (++v.PossiblePasses < v.AutostartPasses) return;
  const int attendants = v.Attendants > 0 ? v.Attendants : 1;
  const int passengers = Boarded() > 0 ? Boarded() : CurrentFlight.Passengers;
  // 90 passengers and three attendants give 90 x 20 / 3 / 18 = 33 minutes. With the margin of 20,
  // at least 53 minutes must be left.
  const int minutesNeeded = passengers * kPassesPerPassenger / attendants / kPassesPerMinute;
  if (minutesNeeded + 20 > MinutesLeft()) {
    // The time is tested again on each later pass, but the log line is written only once.
    if (!v.TooLateLogged) {
      v.Number++;
      ServiceLog("Service (%s) autostart not possible - too late.");
      v.Number--;
      v.TooLateLogged = 1;
      SayOnce(kFaNoService, "NOSERV");
    }
    return;
  }
  v.Number++;
  ServiceLog("Service (%s) autostarted.");
  // Taken back because StartService raises the number again; otherwise the service would skip one.
  v.Number--;
  StartService();
}

void CabinService() {
  // Requests go first, so a started or stopped service takes effect in this pass. Autostart
  // follows the progress step and so sees a service that has just been completed.
  ServiceRequest();
  ServiceProgress();
  Autostart();
  if (UnattendedState.ServiceProhibited && C().ServiceOrdered && Svc().Completed == 0 && Airborne())
    SayOnce(kFaNoService, "NOSERV");
  PublishServiceValues();
}

// ---- the announcements ----------------------------------------------------------------------------

void Birthday() {
  const int date = CurrentPilotBirthDate();
  int32_t month = 0, day = 0;
  GetEvar("(E:LOCAL MONTH OF YEAR,number)", nullptr, &month, nullptr);
  GetEvar("(E:LOCAL DAY OF MONTH,number)", nullptr, &day, nullptr);
  if (IsPilotBirthday(date, month, day)) {
    LogFormat("Birthday Greeting called for, d = %d", date);
    Say("BIRTHD");
  } else {
    LogFormat("No Birthday Greeting called for, d = %d", date);
  }
}

void BeforeDeparture() {
  const FlightSensorsRec& s = FlightSensors;
  if (MonitorStage < 2 || MonitorStage > 3 || !s.onGround) return;
  if (MonitorStage == 2 && Boarded() > 0 && Once(kFaBoardingMusic)) MusicCue("StartMusic(1, #1 nodelay)", 1, 0);
  // The full count is tested before Once, so the flag stays free until the last passenger is in.
  if (Boarded() >= CurrentFlight.Passengers && Once(kFaAboard)) {
    Say("ABOARD");
    LogMessage("StopMusic(8) ABOARD");
    StopMusic(8);
  }
  // Needs the boarding call made and the passenger exit closed. Birthday hangs on this call's
  // single success and so is looked up once.
  if (FaCalloutFlags[kFaAboard] && ExitState[kSlotPaxOpen] == 0 && SayOnce(kFaReady, "AREADY")) {
    CabinServiceValues.CabinSecure = 1;
    Birthday();
  }
  if (FaCalloutFlags[kFaReady] && Night()) SayOnce(kFaNight, "TNIGHT");
}

void TakeoffAlert() {
  if (MonitorStage != 3) return;
  // Marks the announcement as made without speaking, so the SayOnce below stays silent when the
  // page has already given it.
  if (CommsState.TakeoffAlertGiven) Once(kFaTakeoff);  // the page's alert said it already
  if ((MonitorRequests.takeoffChime || CommsState.TakeoffAlertGiven) && !FlightMarks.TakeoffAlertGiven) {
    FlightMarks.TakeoffAlertGiven = 1;
    CommsState.TakeoffAlertGiven = 1;
    // SayOnce stands first so that it runs whatever the music does. An open music channel is still
    // stopped when the words were spoken earlier.
    if (SayOnce(kFaTakeoff, "TAKEOF") || MusicChannelOpen()) {
      LogMessage("StopMusic(8) TAKEOFF");
      StopMusic(8);
    }
  }
  // Dropped even if the alert had been given before, so that an old request does not linger.
  MonitorRequests.takeoffChime = 0;
  const FlightSensorsRec& s = FlightSensors;
  if (!s.onGround) return;
  CabinCrewStateRec& c = C();
  // The peak is kept because an abort shows only as a loss of speed. If the run reached 85 knots
  // and that is at least TakeoffAbortSpeed, the call comes below 55.
  if (s.groundSpeed > c.RunPeak) c.RunPeak = static_cast<int>(s.groundSpeed);
  if (c.RunPeak >= TakeoffAbortSpeed && s.groundSpeed < c.RunPeak - kAbortDropKnots) SayOnce(kFaTakeoffAbort, "TOABRT");
}

void InFlight() {
  CabinCrewStateRec& c = C();
  const FlightSensorsRec& s = FlightSensors;
  if (!Airborne()) return;
  if (AirPhase == 2) SayOnce(kFaTopOfClimb, "TCLIMB");
  if ((AirPhase == 1 || AirPhase == 2) && s.indicatedAltitude > kServiceAltitude) SayOnce(kFaDevices, "DEVCON");
  const int belts = GetBelts() ? 1 : 0;
  // A negative LastBelts means that no sign has been seen yet. The first airborne pass just notes
  // the position, so only a real switch is announced.
  if (c.LastBelts >= 0 && belts != c.LastBelts) {
    Say(belts ? "BLTSON" : "BLTOFF");
    CabinSignMarks |= kSignMarkSet;
  }
  c.LastBelts = belts;
  if (EffectsState.TurbulenceLevel >= 2) SayOnce(kFaTurbulence, "TURBUL");
  if (CommsState.LandingAlertGiven) Once(kFaDescent);  // the page's landing alert said "DESBLT"
  // DescentAnnounced keeps the event to one per flight. PassengersPleased reads it as well, so it
  // is set even when the page has already spoken the descent call.
  if (AirPhase == 3 && !FlightQuality.DescentAnnounced) {
    FlightQuality.DescentAnnounced = 1;
    LogFlightEvent("TOD 2", kEventTod);
    SayOnce(kFaDescent, belts ? "DESBLT" : "DESNOB");
  }
  if (MonitorRequests.landingChime || CommsState.LandingAlertGiven) {
    FlightMarks.LandingAlertGiven = 1;
    CommsState.LandingAlertGiven = 1;
  }
  MonitorRequests.landingChime = 0;
  if (AirPhase == 3 && s.agl < PsaHeight) SayOnce(kFaLanding, Night() ? "NIGLND" : "DAYLND");
  if (AirPhaseWatch.Diverting || EmergencyState.DivertMark) SayOnce(kFaDivert, "DIVERT");
  if (StageTransition.goArounds > 0) SayOnce(kFaGoAround, "GOARND");
}

void AfterLanding() {
  const FlightSensorsRec& s = FlightSensors;
  // Once comes last, so the flag is not used up while the aircraft is still rolling at 25 knots or
  // more.
  if (MonitorStage == 5 && s.onGround && s.groundSpeed < kArrivalKnots && Once(kFaArrival)) {
    if (EmergencyState.RefuelStopMark) {
      Say("REFUEL");
      MusicCue("StartMusic(2, #2)", 2, 5);
    } else {
      Say("ARRIVL");
      MusicCue("StartMusic(2, #1)", 2, 5);
    }
  }
  if (MonitorStage >= 6 && Boarded() > 0) SayOnce(kFaUnload, "UNLOAD");
  // Requires the unloading call first, so a cabin that was empty on arrival does not get this one.
  if (MonitorStage >= 6 && Boarded() == 0 && FaCalloutFlags[kFaUnload]) SayOnce(kFaAllOff, "ALLOFF");
}

// The cabin-sign marks of the page header: the chime requests, and the reminders while a sign is not
// as the phase wants it (the belts on taxiing, on the runway and below the cabin-preparation height,
// the no-smoking sign on between OUT and IN).
void SignMarks() {
  if (MonitorRequests.takeoffChime || MonitorRequests.landingChime) CabinSignMarks |= kSignMarkChime;
  // Reminders are limited to stages 3 to 5 with someone boarded; the chime mark above is set
  // regardless of both.
  if (Boarded() <= 0 || MonitorStage < 3 || MonitorStage > 5) return;
  const FlightSensorsRec& s = FlightSensors;
  // The whole of air phase 1 wants the belts on, as does any time on the ground; phase 3 does so
  // only below PsaHeight.
  const bool beltsWanted = s.onGround || (AirPhase == 3 && s.agl < PsaHeight) || AirPhase == 1;
  if ((beltsWanted && !GetBelts()) || !GetNoSmoking(1)) CabinSignMarks |= kSignMarkReminder;
}

}  // namespace

// Call this before ResetCabinCrewForFlight, which reads AttendantNumber and carries the attendant
// count over.
void SetCrewAboard() {
  const AircraftConfigRec& a = AircraftConfig;
  FirstOfficerAboard = a.COPILOT != 0 && !a.NOFO && !ProfileSettings.NoFo ? 1 : 0;
  const bool cabinCrew = a.ATTENDANTS > 0 && !a.NOFA && !ProfileSettings.NoFa;
  AttendantNumber = cabinCrew ? 1 : 0;
  // Set to 1 even without a cabin crew because the count serves as a divisor; AttendantNumber is
  // what tells whether anyone is aboard.
  CabinServiceState.Attendants = cabinCrew ? a.ATTENDANTS : 1;
  MonitorRequests.foSilenced = 0;
  MonitorRequests.faPutAside = -1;
}

// The date is read as year, month, day: 19800229 gives month 2 and day 29. The year plays no part
// in the match, so 29 February is accepted but greeted only on that day. An unset date of 0 fails
// the range test.
int IsPilotBirthday(int birthDate, int month, int day) {
  if (birthDate < 10000101 || birthDate > 99991231) return 0;
  const int m = birthDate / 100 % 100, d = birthDate % 100;
  static const int kDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || d < 1 || d > kDays[m]) return 0;
  return m == month && d == day ? 1 : 0;
}

int CurrentPilotBirthDate() {
  const ProfileSettingsRec& p = ProfileSettings;
  // Only the low 16 bits of the Id are compared with the current pilot. The second limit keeps the
  // loop inside the array if PilotCount is too large, and no match gives 0, which IsPilotBirthday
  // rejects.
  for (int i = 0; i < p.PilotCount && i < kMaxPilots; ++i)
    if ((p.Pilots[i].Id & 0xFFFF) == p.CurrentPilot) return p.Pilots[i].Date;
  return 0;
}

// Returns the first obstacle found, and the refusal line in the log prints that number: 1 belts
// on, 2 not airborne in phase 1 or 2, 3 not above 10000 feet, 4 emergency or service prohibited.
int GalleyNotReady() {
  if (GetBelts()) return 1;
  if (!Airborne() || (AirPhase != 1 && AirPhase != 2)) return 2;
  if (FlightSensors.altitude <= kServiceAltitude) return 3;
  if (EmergencyDeclared || UnattendedState.ServiceProhibited) return 4;
  return 0;
}

// Shares the callout flags with the cabin crew, so whichever speaks first takes an announcement
// and the other stays silent. For the doors, Once follows the test that the exit may be closed, so
// an exit that cannot be closed yet is tried again later.
void FirstOfficerCabinDuties() {
  if (MonitorRequests.faPutAside >= 0 || CurrentFlight.Passengers <= 0) return;
  const FlightSensorsRec& s = FlightSensors;
  if (MonitorStage == 3 && s.onGround && s.groundSpeed > 2 && Once(kFaSafety))
    PlayFO(AircraftConfig.SimEngineType == 1 ? "SAFJET" : "SAFPRP", "", 0, 0);
  if (StageTransition.goArounds > 0 && Once(kFaGoAround)) PlayFO("GOARND", "", 0, 0);
  // the doors close once boarding is complete
  if (MonitorStage == 2 && s.onGround && Boarded() >= CurrentFlight.Passengers && ExitState[kSlotPaxOpen] &&
      (ExitControllable(kExitPax) & kMayClose) && Once(kFaDoorsClosed))
    CAE(1, 0, 0, 0, 11);
}

void CabinCrew() {
  // Stands before the returns, so the position log also continues on flights without passengers
  // and during an emergency.
  PositionRows();
  // An emergency replaces the normal routine completely: service, sign marks and ordinary calls
  // all pause, and the published service values keep their last state.
  if (EmergencyInProgress() || OfflineMode || AttendantNumber == 0) {
    EmergencySequence();
    return;
  }
  if (!PassengerFlightWithPassengers()) return;
  SignMarks();  // before the chime requests are taken
  CabinService();
  BeforeDeparture();
  TakeoffAlert();
  InFlight();
  AfterLanding();
}

void ClearCabinSignMarks() { CabinSignMarks = 0; }

void ResetCabinCrewForFlight() {
  CabinCrewState = CabinCrewStateRec{};
  // The count is saved across the clearing because SetCrewAboard put it there and nothing below
  // would restore it.
  const int attendants = CabinServiceState.Attendants;
  CabinServiceState = CabinServiceStateRec{};
  CabinServiceState.Attendants = attendants > 0 ? attendants : 1;
  CabinServiceState.Level = CurrentFlight.Service == 2 ? kServiceMeal : CurrentFlight.Service > 0 ? kServiceDrinks : 0;
  // A flight without booked service, passengers or attendants orders nothing: SC becomes -1 and
  // SCO 0, which also keeps Autostart idle. A service booked for 180 planned minutes or more sets
  // SCO to 2.
  CabinCrewState.ServiceOrdered = CurrentFlight.Service > 0 && CurrentFlight.Passengers > 0 && AttendantNumber > 0;
  CabinServiceValues.SC = CabinCrewState.ServiceOrdered ? CabinServiceState.Level : -1;
  // a second service on a long flight
  CabinServiceValues.SCO = CabinCrewState.ServiceOrdered ? (CurrentRecord.Rec.ETE >= kSecondServiceMinutes ? 2 : 1) : 0;
  CabinServiceValues.ST = 0;
  CabinServiceValues.LST = 0;
  CabinServiceValues.CabinSecure = 0;
  FlightMarks.ServicesOrdered = CabinServiceValues.SCO;
  FlightQuality.ServicePlanned = CabinCrewState.ServiceOrdered;
  CabinSignMarks = 0;
}

// Both tests run, and turbulence overwrites bank when both fail, so ServiceProgress can still find
// TURB. A buffer of at least 8 bytes is needed, or null when the reason is not wanted; it is
// emptied when the conditions are good.
int ServiceConditionsOk(char* reason) {
  int ok = 1;
  const char* why = "";
  if (std::abs(FlightSensors.bank) > OptionSettings.SERVICE_MAX_BANK_ANGLE) {
    ok = 0;
    why = "BANK";
  }
  if (FlightEventInputs.Turbulence > OptionSettings.SERVICE_MAX_TURBULENCE) {
    ok = 0;
    why = "TURB";
  }
  if (reason) std::snprintf(reason, 8, "%s", why);
  return ok;
}

int PassengersPleased() {
  const logrec& rec = CurrentRecord.Rec;
  // A code starting with C ends the judgement at 0 before anything else, even an emergency
  // landing. A logged emergency landing in turn gives 1 without looking at the other measures.
  if (rec.Code[0] == 'C') return 0;
  if (EmergencyDeclared && FlightQuality.EmergencyLandingLogged) return 1;
  const FlightQualityRec& q = FlightQuality;
  const FlightMarksRec& m = FlightMarks;  // what the watchers marked on the flight
  const int landing = rec.LandSpeed;
  const int flags = PaxComplaintFlags(rec.MinG, rec.MaxG, landing, rec.AltMins, rec.MaxTurb, m.MaxBank, rec.ETE,
                                      rec.Minutes, CurrentRecord.ComplainerValue != 0);
  int late = 0, early = 0;
  const int d = OnTimeTolerance(rec.ETE, rec.Minutes, &late, &early);
  // A negative d is checked against the late tolerance and any other against the early one. With a
  // late tolerance of 15, a d of -10 passes and -20 fails.
  const bool timing = !(d < 0 && -d > late) && !(d >= 0 && d > early);
  // The sign is dropped so that the landing rate can be compared with the positive limits of the
  // options.
  const int fpm = std::abs(landing);
  const bool nice = fpm >= OptionSettings.NiceLandingMinRate && fpm <= OptionSettings.NiceLandingMaxRate &&
                    (!m.LeftHardSurface || m.UnpavedCapable);
  // A flight with no planned service passes. Otherwise a service must have been completed and the
  // descent recorded.
  const bool service = !q.ServicePlanned || (q.DescentAnnounced && q.ServiceDone);
  // Each condition can fail the flight alone; nothing is weighed against anything else. The limits
  // themselves still pass where equality is allowed, so a taxi speed of 37 is accepted, while a
  // bank of 31 is not.
  return flags == 0 && timing && nice && service && m.MaxBank < 31 && !m.EarPain && !m.CabinTemperature &&
                 rec.MinG >= 6000 && rec.MaxG <= 14000 && StageTransition.goArounds == 0 && m.MaxTaxiSpeed <= 37
             ? 1
             : 0;
}

// Assumes both crews aboard until SetCrewAboard decides. CabinServiceState is not touched here;
// ResetCabinCrewForFlight clears that.
void ResetCabinCrewState() {
  FirstOfficerAboard = 1;
  AttendantNumber = 1;
  CabinSignMarks = 0;
  CabinCrewState = CabinCrewStateRec{};
}

}  // namespace vt
