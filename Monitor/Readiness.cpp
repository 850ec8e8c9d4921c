// The readiness checks (Readiness.h).
#include "Monitor/Readiness.h"

#include <cstdio>
#include <cstring>

#include "Cabin/Loader.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Monitor/Exits.h"
#include "Record/FailureTable.h"
#include "Monitor/Failures.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"

namespace vt {

ConditionListRec ConditionList = {};
int ReadinessBypass = 0;
int FaultOverride[2] = {0, 0};
int LoadReconciled = 0;

namespace {

constexpr int kEngineJet = 1;
constexpr int kEngineHelicopter = 3;
constexpr int kEngineTurboprop = 5;
constexpr int kSurfaceWater = 2;
constexpr int kBoardingRequested = 4;
constexpr int kBoardingUnderway = 5;
constexpr int kBoardingCompleted = 6;
constexpr int kMaxFaults = 16;

// The configured engine type wins as long as EngineTypeCode recognises it; a negative code falls
// back to the type read from the simulator.
int EngineType() {
  const int code = EngineTypeCode(AircraftConfig.ENGINETYPE);
  return code >= 0 ? code : AircraftConfig.SimEngineType;
}

// Jets and turboprops are the only types asked to shut down. A helicopter (3) never gets the
// engine line, even with its engines running.
bool TurbineEngines() {
  const int t = EngineType();
  return t == kEngineJet || t == kEngineTurboprop;
}

bool PassengersOnBoard() { return CurrentFlight.Passengers > 0; }
bool PassengerAircraft() { return AircraftConfig.CONFIG == 2; }
bool CargoAircraft() { return AircraftConfig.CONFIG == 1; }
bool Combi() { return OptionSettings.ENABLE_COMBI != 0; }
int Attendants() { return AircraftConfig.ATTENDANTS > 0 ? AircraftConfig.ATTENDANTS : 0; }
int BoardingState() { return AircraftSignals.GsxBoarding; }
bool Honour() { return OptionSettings.HONOR_OTHER_GROUND_SERVICES != 0; }

// Three things must come together: the option and the airline both allow it, somebody is aboard to
// do it (an attendant, a copilot not ruled out by NOFO, or extra cockpit crew), and the flight
// qualifies. A passenger aircraft qualifies only with passengers on board, while a cargo aircraft
// or the combi option qualifies without them.
bool CrewOperatesDoors() {
  if (OptionSettings.CREW_OPERATES_DOORS == 0 || AirlineConfig.CREWDOEXITS == 0) return false;
  const bool crew = Attendants() > 0 || (AircraftConfig.COPILOT > 0 && AircraftConfig.NOFO == 0) ||
                    AircraftConfig.EXTRA_COCKPIT_CREW > 0;
  const bool qualifies = (PassengersOnBoard() && (PassengerAircraft() || Combi())) || CargoAircraft() || Combi();
  return crew && qualifies;
}

// The tick slot runs against seconds times 18, so a limit of 60 seconds is reached at 1080 ticks.
bool OutOfTime() { return ExitState[kSlotTicks] >= MaxSecondsForExitProcessing() * 18; }
// A target of -1 means no exit command is waiting. The checks run repeatedly and call CAE only in
// that state, so they don't put a new command over one still waiting.
bool CommandPending() { return ExitCommand.Target != -1; }

// A battery signal other than 0 decides by itself: 1 is off, any other value is on. At 0 the
// simulator's own variable is asked.
bool BatteryOff() {
  if (AircraftSignals.BATTERY != 0) return AircraftSignals.BATTERY == 1;
  return AvarInt("(A:ELECTRICAL MASTER BATTERY,bool)") == 0;
}

// Helicopters, aircraft whose configuration marks the parking brake inoperative, and aircraft on
// water are excused, so a released brake does not hold them.
bool BrakeNotSet() {
  return GetParkingBrake() == 0 && EngineType() != kEngineHelicopter && AircraftConfig.ParkingBrake_INOP != 1 &&
         AvarInt("(A:SURFACE TYPE,enum)") != kSurfaceWater;
}

bool Moving() { return GroundSpeed > 0.5; }

// The flag changes the wording only: the load check passes true and may say "your engine" for a
// single running one, the unload check always says "all engines". The returned bit is the same.
int EnginesLine(bool singularAllowed) {
  const int running = CountRunningEngines();
  if (running < 1 || OptionSettings.DISABLE_SHUTDOWN != 0 || !TurbineEngines()) return 0;
  AddCondition(singularAllowed && running == 1 ? "- Shut down your engine" : "- Shut down all engines", 0);
  return kReadyEngines;
}

// A dead battery matters only with at least one attendant configured; an aircraft without
// attendants passes with the power off.
int PowerLine() {
  if (!BatteryOff() || Attendants() < 1) return 0;
  AddCondition("- Power up the Aircraft", 0);
  return kReadyPower;
}

// The faults the simulator reports, by the failure catalogue; overridable ones carry `mark`.
int FaultLines(int mark) {
  int codes[kMaxFaults];
  int found = DetectSimFailures(1, codes, kMaxFaults);
  if (found > kMaxFaults) found = kMaxFaults;
  int bits = 0;
  for (int f = 0; f < found; ++f) {
    int code = codes[f];
    // The engine number is folded away because the table is searched by the general code: 703
    // becomes 700 and the line no longer tells which engine it was.
    if (code >= 701 && code <= 704) code = 700;
    if (code >= 801 && code <= 804) code = 800;
    char line[kConditionTextSize * 2];
    int grounding = 1;
    bool known = false;
    int stored = 0;
    const char* name = nullptr;
    for (int row = 0; FailureTableRow(row, &stored, &grounding, &name); ++row) {
      // Stored codes carry one more digit than detected ones, and the division drops it: 7001 / 10
      // = 700. The first matching row supplies the name and the grounding flag.
      if (stored / 10 == code) {
        known = true;
        break;
      }
    }
    if (known) {
      std::snprintf(line, sizeof line, "- %s%s", name ? name : "", grounding == 0 ? " *" : "");
    } else {
      // An unsuccessful search leaves grounding at the last row's value, so it is set back to 1
      // here; an unknown fault can therefore not be overridden.
      grounding = 1;
      std::snprintf(line, sizeof line, "- Mech Fault %d Detected", code);
    }
    // Skipped before the bit is set, so when nothing but overridable faults remains the result is
    // 0 and the check is not held.
    if (FaultOverride[0] && grounding == 0) continue;
    AddCondition(line, grounding == 1 ? 0 : mark);
    bits = kReadyMechanical;
  }
  return bits;
}

// The gate-ready time of the departure against the time of day now.
int GateLine() {
  // A departure that is no time of day (HHMM 0000 to 2359) counts as no scheduled time.
  const int dep = CurrentFlight.SchedDep;
  if (dep < 0 || dep > 2359 || dep % 100 > 59) return 0;
  if (CurrentFlight.SchedArr < 0 && AirlineConfig.SCORELOCAL == 0) return 0;
  double seconds = 0;
  GetEvar(OptionSettings.USE_ZULU_TIME != 0 ? "(E:ZULU TIME,seconds)" : "(E:LOCAL TIME,seconds)", &seconds, nullptr,
          nullptr, 0);
  const int now = static_cast<int>(seconds);
  // Seconds after midnight. A departure at 1430 with GATEREADY 30 gives 52200 - 1800 = 50400,
  // which is 14:00.
  int ready = ((dep / 100) * 60 + dep % 100) * 60 - AirlineConfig.GATEREADY * 60;
  bool waiting;
  if (ready < 0) {
    // A gate-ready time before midnight: that time of the previous day, waited for from noon on.
    ready += 86400;
    // Departure 0010 with GATEREADY 30 gives 600 - 1800 = -1200, moved to 85200, or 23:40. From
    // noon until then the gate counts as not ready; in the morning hours it does not, so a flight
    // already past midnight isn't held for a whole day.
    waiting = now >= 43200 && now < ready;
  } else {
    waiting = now < ready;
  }
  if (!waiting) return 0;
  // With 125 seconds to go, n is 2 and the line says 3 min; under 60 seconds n is 0 and the
  // seconds themselves are shown.
  const int n = (ready - now) / 60;
  char line[kConditionTextSize];
  if (n > 0)
    std::snprintf(line, sizeof line, "- Gate not ready (%d min)", n + 1);
  else
    std::snprintf(line, sizeof line, "- Gate not ready (%d secs)", ready - now);
  AddCondition(line, 0);
  return kReadyGate;
}

// Each caller passes its own number, so an entry in the exit log leads back to the branch that
// gave up.
void ExitFailure(int caller, const char* logLine, const char* line) {
  RequestExitLog();
  LogExits(caller);
  AddCondition(line, 0);
  LogMessage(logLine);
}

// Relies on exit states the caller has just read; unlike FlyExitsLine it does not refresh them
// itself.
int LoadExitsLine() {
  if (ExitsInop()) return 0;
  const bool valid = ExitMapsValid() == 1;
  bool busy = false;
  bool needOpening = false;
  if (valid) {
    busy = Honour() && (BoardingState() == kBoardingUnderway || BoardingState() == kBoardingCompleted);
    // With passengers the passenger exit must be open, without them the cargo exit. When the exit
    // maps are not valid, any open exit is enough.
    needOpening = (PassengersOnBoard() && ExitState[kSlotPaxValid] != 0 && ExitState[kSlotPaxOpen] == 0) ||
                  (!PassengersOnBoard() && ExitState[kSlotCargoValid] != 0 && ExitState[kSlotCargoOpen] == 0);
  }
  const bool stands = ((valid && needOpening) || (!valid && ExitState[kSlotAnyOpen] == 0)) && LoadReconciled != 1 &&
                      !busy && !(AircraftConfig.NOLOAD == 1 && AircraftConfig.SIMLOAD != 1);
  if (!stands) return 0;
  const int before = ConditionList.Count;
  if (CrewOperatesDoors()) {
    if (OutOfTime()) {
      RequestExitLog();
      AddCondition("- Auto exit opening failed.", 0);
      LogMessage("Failure of CAE(1) process to complete.");
      LogExits(9);
    } else {
      AddCondition("- Exit(s) being opened", 0);
    }
    // Also reached on a pass that has just reported the time-out, so the crew tries again as soon
    // as no command is waiting.
    if (!CommandPending()) {
      RequestExitLog();
      LogExits(10);
      if (PassengersOnBoard())
        CAE(1, 1, 0, ExitCommand.OpenValue, 9);
      else
        CAE(0, 1, 0, ExitCommand.OpenValue, 10);
    }
  } else if (OutOfTime() && ((ExitControllable(kExitPax) & kMayOpen) || (ExitControllable(kExitCargo) & kMayOpen))) {
    ExitFailure(11, "Failure of CAE(2) process to complete.", "- Auto exit opening failed.");
  } else {
    AddCondition("- Open the exit(s)", 0);
  }
  // Happens only with invalid exit maps, since with valid ones busy has already ended the method.
  // The check then returns a bit without a line, so permission must be judged by the returned bits
  // and not by the count.
  if (Honour() && BoardingState() == kBoardingUnderway && ConditionList.Count > before) {
    ConditionList.Count = before;  // the add-on is boarding: the line is dropped, the bit stays
  }
  return kReadyExits;
}

// The add-on's boarding comes first: while it is called or underway the line only reports it, and
// the crew is not told to close anything.
int FlyExitsLine() {
  ReadExitStates();
  if (ExitState[kSlotAnyOpen] == 0 || ExitsInop()) return 0;
  const int state = BoardingState();
  if (state == kBoardingRequested || state == kBoardingUnderway) {
    char line[kConditionTextSize * 2];
    std::snprintf(line, sizeof line, "%s boarding %s.", GroundService.ShortName,
                  state == kBoardingRequested ? "has been called" : "is underway");
    AddCondition(line, 0);
  } else if (CrewOperatesDoors()) {
    if (OutOfTime()) {
      ExitFailure(12, "Failure of CAE(3) process to complete.", "- Auto exit closing failed.");
    } else {
      AddCondition("- Exit(s) in transit", 0);
    }
    if (!CommandPending()) CAE(1, 1, 1, ExitState[kSlotCloseValue], 11);
  } else if (OutOfTime() && (ExitControllable(kExitPax) & kMayClose) && (ExitControllable(kExitCargo) & kMayClose) &&
             (ExitControllable(kExitOther) & kMayClose)) {
    // Closing counts as automatic only if the passenger, cargo and other exits can all be closed;
    // for opening, either the passenger or the cargo exit suffices.
    ExitFailure(13, "Failure of CAE(4) process to complete.", "- Auto exit closing failed.");
  } else {
    AddCondition("- Close the exit(s)", 0);
  }
  return kReadyExits;
}

}  // namespace

// A full list drops the line and returns 32. The callers set their bits regardless, so the check
// still refuses.
int AddCondition(const char* text, int mark) {
  if (ConditionList.Count < 0) ConditionList.Count = 0;
  if (ConditionList.Count >= kConditions) return ConditionList.Count;
  const int n = ConditionList.Count;
  std::snprintf(ConditionList.Text[n], kConditionTextSize, "%s", text ? text : "");
  ConditionList.Override[n] = mark;
  return ++ConditionList.Count;
}

int ReadyToLoadCheck() {
  ConditionList.Count = 0;
  if (ReadinessBypass == 1) return 0;
  int bits = EnginesLine(true);
  // Must come before LoadExitsLine, which works on these states.
  ReadExitStates();
  bits |= LoadExitsLine();
  if (BrakeNotSet()) {
    AddCondition("- Set your parking brake", 0);
    bits |= kReadyParkingBrake;
  }
  if (Moving()) {
    AddCondition("- Stop the Aircraft", 0);
    bits |= kReadyMoving;
  }
  bits |= GateLine();
  bits |= PowerLine();
  bits |= FaultLines(1);
  if (FaultOverride[0]) OptionSettings.DISABLE_IFFD = 1;
  return bits;
}

// A bypass or skip returns before FlyExitsLine, so no automatic closing of the exits is started
// either, and the list is left empty.
int ReadyToFlyCheck(int skip) {
  ConditionList.Count = 0;
  if (ReadinessBypass == 2 || skip != 0) return 0;
  int bits = FlyExitsLine();
  UpdateLoadRemaining();
  // The higher of the two limits counts. A simulator maximum of 100000 allows 110000; a configured
  // takeoff weight of 120000 raises that to 120000, one of 105000 changes nothing.
  double limit = AvarReal("(A:MAX GROSS WEIGHT,pounds)") * 1.1;
  if (AircraftConfig.MAXTAKEOFFWEIGHT > limit) limit = AircraftConfig.MAXTAKEOFFWEIGHT;
  if (GetTotalWeight() > limit) {
    AddCondition("- Aircraft Overloaded ", 6);
    bits |= kReadyOverloaded;
  }
  const int state = BoardingState();
  if (state == kBoardingRequested || state == kBoardingUnderway) {
    char line[kConditionTextSize * 2];
    std::snprintf(line, sizeof line, "- %s Load Not Complete", GroundService.ShortName);
    AddCondition(line, 0);
    // Shares the value 0x400 with the load check's gate bit, so the bits can be read only together
    // with the check that returned them.
    bits |= kReadyGroundBoarding;
  }
  if (OptionSettings.DISABLE_CG == 0) {
    const double cg = AvarReal("(A:CG PERCENT,percent over 100)");
    const double aft = AvarReal("(A:CG AFT LIMIT,percent over 100)");
    const double fwd = AvarReal("(A:CG FWD LIMIT,percent over 100)");
    char line[kConditionTextSize];
    // The comparison uses the full fractions while the text is cut to whole percent: 0.187 against
    // a limit of 0.189 prints 18% for both.
    if (fwd > cg) {
      std::snprintf(line, sizeof line, "- CG (%d%%) below %d%%", static_cast<int>(cg * 100), static_cast<int>(fwd * 100));
      AddCondition(line, 0);
      bits |= kReadyCentreOfGravity;
    }
    if (cg > aft) {
      std::snprintf(line, sizeof line, "- CG (%d%%) above %d%%", static_cast<int>(cg * 100), static_cast<int>(aft * 100));
      AddCondition(line, 0);
      bits |= kReadyCentreOfGravity;
    }
  }
  bits |= PowerLine();
  bits |= FaultLines(2);
  if (FaultOverride[1]) OptionSettings.DISABLE_IFFD = 1;
  LogFormat("RTF=%d", bits);
  return bits;
}

// Neither exits, power, weight nor faults are looked at here; engines, brake and movement alone
// can hold the unloading.
int ReadyToUnloadCheck() {
  ConditionList.Count = 0;
  if (ReadinessBypass == 3) return 0;
  int bits = EnginesLine(false);
  if (BrakeNotSet()) {
    AddCondition("- Set your parking brake", 0);
    bits |= kReadyParkingBrake;
  }
  if (Moving()) {
    AddCondition("- Stop the aircraft", 0);
    bits |= kReadyMoving;
  }
  return bits;
}

void ResetReadinessState() {
  std::memset(&ConditionList, 0, sizeof ConditionList);
  ReadinessBypass = 0;
  FaultOverride[0] = FaultOverride[1] = 0;
  LoadReconciled = 0;
}

}  // namespace vt
