/*
 * Runs one pass of the monitor's slower work in a fixed order, with the options and the online
 * state deciding which steps take part. Faults enter through AppendFault; PublishFaults writes
 * them to L: variables and hands new ones to SetReaction, which looks up the failure table and
 * arms ReactionWatch. ReactionWatchStep runs later in the same pass and has the first officer call
 * the fault out once it has had time to show. Between them the crew text runs down, the exit
 * sequencer is stepped, and the ground services are watched so that an armed fuel loading starts
 * at the right moment.
 */
#include "Monitor/SlowCycle.h"

#include <cstdio>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Loader.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Monitor/CabinBrakeModels.h"
#include "Monitor/Deicing.h"
#include "Monitor/DestinationEstimate.h"
#include "Monitor/Exits.h"
#include "Record/FailureTable.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingFlightRecord.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/WeatherHolds.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/PendingAircraft.h"
#include "Foundation/PageState.h"

namespace vt {

// Works once per arming: GroundServices clears it as it starts the loading.
int FuelLoadingArmed = 0;
FaultListRec FaultList;
ReactionWatchRec ReactionWatch;
SlowPassRec SlowPass;

// Indexed by a failure row's Fri, so the order must match the case numbers in ReactionWatchStep.
// Entry 3 is never spoken as it stands; a high or low variant replaces it.
const char* const ReactionCodes[kReactionCodes] = {
    "THRUST", "SYSVAC", "SYSSPL", "SYSPRS", "SYSPIT", "SYSHYD", "SYSGER", "SYSFLP", "SYSELE",
    "SYSBRR", "SYSBRL", "SYSBRA", "OILLEK", "INDVSI", "INDDIR", "INDCOM", "INDATT", "INDASI",
    "INDALT", "FUELLK", "ENGPRP", "ENGTRB", "ENGFIR", "SYSFCA", "SYSFCR", "SYSFCE"};

namespace {

// Step 2: the fault variables, and a reaction for each fault not yet given one.
void PublishFaults() {
  if (FaultList.Count <= 0) return;
  SetLvarInt(FaultList.Count, "(L:ORVO_FAULTS,number)");
  char name[48];
  for (int i = 0; i < FaultList.Count; ++i) {
    // The variables count from 1, so entry 0 appears as ORVO_FAULTS_1.
    std::snprintf(name, sizeof name, "(L:ORVO_FAULTS_%d,number)", i + 1);
    SetLvarInt(FaultList.Entry[i], name);
  }
  // Starts behind the last fault that was given a reaction. SetReaction moves both LastIndex and
  // DueTime, so once DueTime lies ahead of the clock the next fault waits for a later pass.
  for (int i = ReactionWatch.LastIndex + 1; i < FaultList.Count; ++i)
    if (FaultList.DueTime + ReactionWatch.Spacing < PauseWatch.localSeconds) SetReaction(FaultList.Entry[i], i);
}

// Step 3: the crew text on the simulator screen runs down; the exit sequencer steps with it.
int CrewTextQueueLines() {
  int n = 0;
  while (n < kCrewMessages && n < CrewMessageList.Count && CrewMessageList.Line[n].Said[0]) ++n;
  return n;
}

void CrewTextAndExits() {
  VoiceTextTimesRec& t = VoiceTextTimes;
  if (t.Remaining <= 0) return;
  // Each waiting line speeds up the countdown by 2: with three waiting, a pass takes off 7 instead
  // of 1.
  t.Remaining -= 1 + 2 * CrewTextQueueLines();
  // A waiting command steps the sequencer on every pass. An exit already being processed waits
  // until less than half the text's time is left: with 20 shown, until fewer than 10 remain.
  const bool moving = ExitCommand.Target == -1 && ExitCommand.BeingProcessed >= 0;
  if (ExitCommand.Target != -1 || (moving && t.Remaining < t.Shown / 2)) EC();
  if (t.Remaining <= 0) {
    t.Remaining = 0;
    t.Shown = 0;
    if (CrewTextQueueLines() > 0) ShowVoiceText();
  }
}

// A number of an L: variable of the ground-service add-on (0 when it answers none).
double GsxValue(const char* text) {
  double v = 0;
  GetLvar(text, &v, nullptr, nullptr);
  return v;
}

// Step 4: the ground services at the stand.
void GroundServices() {
  if (!(FlightStage == 1 || FlightStage == 2 || FlightStage == 7)) return;
  if (OptionSettings.HONOR_OTHER_GROUND_SERVICES && OnGround) {
    const int boarding = static_cast<int>(GsxValue("(L:FSDT_GSX_BOARDING_STATE,number)"));
    const int deboarding = static_cast<int>(GsxValue("(L:FSDT_GSX_DEBOARDING_STATE,number)"));
    if (boarding == 5 || deboarding == 5) {
      // Boarding wins if both states read 5, since the argument is then 1.
      GSP(boarding == 5);
      GsxCargoPercent(boarding == 5);
    }
    const int refuel = static_cast<int>(GsxValue("(L:FSDT_GSX_REFUELING_STATE,number)"));
    const int hose = static_cast<int>(GsxValue("(L:FSDT_GSX_FUELHOSE_CONNECTED,number)"));
    if (FuelAllocationMarker < 0) FuelAllocationMarker = 0;
    // A marker already set ends the wait at once, whatever the add-on reports.
    if (FuelAllocationMarker != 0) {
      SlowPass.RefuelWait = 0;
    } else if ((refuel == 4 || refuel == 5) && hose == 0) {
      // Logged once until ResetSlowCycleState, even if the wait begins again.
      if (!SlowPass.RefuelWaitLogged) LogMessage("Waiting for GSX refueling to get in place.");
      SlowPass.RefuelWaitLogged = 1;
      SlowPass.RefuelWait = 1;
    } else if (SlowPass.RefuelWait) {
      LogMessage("GSX refueling is in place.");
      SlowPass.RefuelWait = 0;
    }
  } else {
    SlowPass.RefuelWait = 0;
  }
  // The armed fuel loading of a loaded flight starts once nothing holds it: all tanks at once.
  if ((FlightStage == 1 || FlightStage == 2) && FuelLoadingArmed && LoadingState.FuelLoaded == 0 &&
      LoadingState.FuelState != kLoadComplete && FuelAllocationMarker == 0 && !SlowPass.RefuelWait) {
    // Disarmed before the loader is called, so the next pass cannot start a second loading.
    FuelLoadingArmed = 0;
    SlowPass.FuelLoadsStarted++;
    Loader(1, 1, 0, 88, 0);
  }
}

}  // namespace

// Duplicates are not filtered: the same fault appended twice takes two entries. A full list logs
// the loss and returns 0.
int AppendFault(int entry) {
  if (FaultList.Count >= kMaxActiveFaults) {
    char text[96];
    std::snprintf(text, sizeof text, "Fault list full (%d): fault %d dropped", FaultList.Count, entry);
    LogMessage(text);
    return 0;
  }
  FaultList.Entry[FaultList.Count++] = entry;
  return 1;
}

void SetReaction(int code, int index) {
  // Code 0 leaves everything as it was, LastIndex included.
  if (code == 0) return;
  const int passed = code;
  // 3702 becomes 702, which sets level 4 and is then searched as 700. Codes below 400 are searched
  // unrounded.
  if (code > 999) code %= 1000;
  ReactionWatch.InspectionLevel = code >= 200 ? 4 : 3;
  RefreshInspectionPhase();
  // An index of -1 sets a reaction for something outside the fault list without moving the marker
  // PublishFaults starts from.
  if (index != -1) ReactionWatch.LastIndex = index;
  ReactionWatch.Fri = -1;
  ReactionWatch.Pending = 0;
  const int search = code >= 400 ? code / 100 * 100 : code;
  const int engine = AircraftConfig.SimEngineType;
  // There is no early exit, so the last matching row decides.
  for (const FailureRow& row : FailureTable) {
    if (row.StoredCode / 10 == search) {
      ReactionWatch.Fri = row.Fri;
      ReactionWatch.Frd = row.Frd;
    }
    // Engine types 1 and 5 are turbines, so the propeller call ENGPRP gives way to ENGTRB.
    if (ReactionWatch.Fri == 20 && (engine == 1 || engine == 5)) ReactionWatch.Fri = 21;
  }
  // A matched row arms the watch.
  if (ReactionWatch.Fri >= 0) {
    ReactionWatch.Pending = 1;
    ReactionWatch.Passes = 0;
  }
  const int due = PauseWatch.localSeconds + ReactionWatch.Frd;
  FaultList.DueTime = due > FaultList.DueTime ? due : -due;
  char text[96];
  std::snprintf(text, sizeof text, "Reaction Set - sTF:%d, fI:%d FRI:%d, FRD:%d", passed, index, ReactionWatch.Fri,
                ReactionWatch.Frd);
  LogMessage(text);
}

void ReactionWatchStep() {
  ReactionWatchRec& w = ReactionWatch;
  // The range test also protects the Called and ReactionCodes accesses below, both indexed by Fri.
  if (!w.Pending || w.Fri < 0 || w.Fri >= kReactionCodes) return;
  w.Passes++;
  // True while the fault could not yet be noticed: flaps up, engines stopped, still on the ground.
  // It keeps the count at 0, so the delay runs only while the system is in use. Reactions without
  // a case count from the first pass.
  bool holds = false;
  switch (w.Fri) {
    case 6: holds = static_cast<int>(AvarReal("(A:GEAR HANDLE POSITION,bool)")) == w.GearHandleAtStrike; break;
    case 7: holds = AvarReal("(A:FLAPS HANDLE INDEX,number)") == 0; break;
    case 2: holds = AvarReal("(A:SPOILERS HANDLE POSITION,Position)") == 0; break;
    case 0: holds = AvarReal("(A:TURB ENG REVERSE NOZZLE PERCENT:1,Percent)") == 0; break;
    case 9: case 10: case 11: holds = FlightSensors.brakeLeft == 0 && FlightSensors.brakeRight == 0; break;
    case 23: case 24: case 25: holds = w.ControlFailureApplied == 0; break;
    case 5: case 1: case 16: case 12: case 19: holds = !AnyEngineRunningAsRead(); break;
    case 17: holds = GroundSpeed < 15; break;
    case 4: case 3: case 13: case 18: holds = OnGround != 0; break;
    default: break;
  }
  if (holds) w.Passes = 0;
  // With Frd 20 the call comes on the 21st uninterrupted pass.
  if (w.Passes > w.Frd) {
    // Each reaction is spoken once until the reset; a later fault of the same kind ends its watch
    // silently.
    if (!w.Called[w.Fri]) {
      const char* code = ReactionCodes[w.Fri];
      // At 15000 feet the high variant is called, at exactly 14000 the low one.
      if (w.Fri == 3) code = FlightSensors.indicatedAltitude > 14000 ? "SYSPRH" : "SYSPRL";
      PlayFO(code, "", 30, 0);
    }
    w.Pending = 0;
    w.Called[w.Fri] = 1;
  }
}

void SlowCycle() {
  const bool extended = OptionSettings.AtpActive != 0;
  const bool online = !OfflineMode;
  // 1.
  SlowPass.Passes++;
  UpdateDestinationEstimate();
  // 2 to 4.
  PublishFaults();
  CrewTextAndExits();
  GroundServices();
  HoldoverWarnings();  // the running holdover's warnings on the ground
  // 5 to 12: the weather holds, impact sounds, altitude triggers, brakes, crew and cabin.
  if (extended && online) WeatherHolds();
  if (online) ImpactSounds();
  if (extended) AltitudeTriggers();
  BrakeModelStep();
  // Taken after BrakeModelStep, so the callouts that follow use this pass's temperature.
  BrakeTemperature = GetBrakeTemperature();  // the hotter brake, for the page header and the call-outs
  if (FirstOfficerAboard && !EmergencyDeclared) FirstOfficerCallouts();
  if (FirstOfficerAboard && online) BarberPoleAndDistress();
  if (FirstOfficerAboard && AttendantNumber == 0) FirstOfficerCabinDuties();  // none set aside by NOFA
  if (extended) CabinCrew();
  // 13.
  ReactionWatchStep();
  // 14 to 16.
  if (extended) ExtendedAnnouncements();
  FailureStrikes();
  if (online) ComfortSample();
  // Passes was already raised at the start of the cycle, so a period of 10 would run the counters
  // on passes 10, 20 and so on.
  if (online && SlowPass.Passes % kComfortPeriod == 0) ComfortCounters();
  // 17.
  SlowPassStageSteps();
}

// FaultList and ReactionWatch have to be cleared together: LastIndex points into the list, and an
// old value would make new faults look already handled.
void ResetSlowCycleState() {
  FaultList = FaultListRec{};
  ReactionWatch = ReactionWatchRec{};
  SlowPass = SlowPassRec{};
  FuelLoadingArmed = 0;
}

}  // namespace vt
