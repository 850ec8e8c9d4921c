// The flight monitor's module-wide state (MonitorState.h). The monitor's values that the lower rooms
// read (the stage words, the position and ground values) are stored in Foundation/MonitorValues.cpp;
// the reset here gives them their start values.
#include "Monitor/MonitorState.h"

#include "Cabin/CabinService.h"
#include "Monitor/ApproachClearance.h"
#include "Monitor/CabinCrew.h"
#include "Monitor/ComfortCounters.h"
#include "Monitor/CrewCallouts.h"

#include "Monitor/Deicing.h"
#include "Monitor/MonitorLink.h"
#include "Monitor/Pushback.h"
#include "Monitor/FlightWatch.h"

#include <cstring>

#include "Monitor/Exits.h"
#include "Monitor/LoadingDriver.h"
#include "Monitor/Readiness.h"
#include "Monitor/PendingMonitor.h"
#include "Monitor/SimActions.h"
#include "Monitor/DestinationEstimate.h"
#include "SimLink/PendingGauge.h"
#include "WorldData/PendingAircraft.h"

namespace vt {

// Defines the monitor's shared records and flags, and gathers in one routine the way back to their
// start values. Other parts read and write these objects in place, so ResetMonitorState assigns to
// the existing objects and never replaces them. It first fills the link's call table, then sets
// the values defined here and those defined elsewhere, and last calls the reset of each subsystem
// that keeps its own state.
MonitorClockRec MonitorClock;
PauseWatchRec PauseWatch;
SlewWatchRec SlewWatch;
int CrashFlag = 0;
int AutoStartCountdown = 0;
int FdrLinkToken = 0;
int SCT = kSctAtLoad;
// The reset repeats this start value and the one below as literals; change both places together.
int PsaHeight = 10000;
int TakeoffAbortSpeed = 50;
MonitorPeriodsRec MonitorPeriods;
CrewRepeatRec CrewRepeat;
MonitorRequestsRec MonitorRequests;
char SavedDestination[8] = "";
int DevicePhase = 0;
StageTimesRec StageTimes;
int MonitorFlags[kMonitorFlags] = {};
int FoCalloutFlags[kCalloutFlags] = {};
int FaCalloutFlags[kCalloutFlags] = {};
int CalloutSaid[kCalloutFlags] = {};

void ResetMonitorState() {
  FillMonitorLinkCalls();
  MonitorClock = MonitorClockRec{};
  FlightSensors = FlightSensorsRec{};
  // Assigning a fresh record brings back the member defaults, which are not all zero: lastSeconds
  // returns to -1 here, as do lastBlockMinutes and faPutAside in the records below.
  PauseWatch = PauseWatchRec{};
  SlewWatch = SlewWatchRec{};
  CrashFlag = 0;
  LoadMapBolting = 0;
  AutoStartCountdown = 0;
  FdrLinkToken = 0;
  SCT = kSctAtLoad;
  PsaHeight = 10000;
  TakeoffAbortSpeed = 50;
  MonitorPeriods = MonitorPeriodsRec{};
  CrewRepeat = CrewRepeatRec{};
  MonitorRequests = MonitorRequestsRec{};
  // Ending the text at its first character makes it read as empty; the other seven bytes keep
  // their old content.
  SavedDestination[0] = 0;
  GpsPlanFlags = GpsPlanFlagsRec{};
  ResetDestinationEstimateState();
  DevicePhase = 0;
  StageTimes = StageTimesRec{};
  StageTransition = StageTransitionRec{};
  std::memset(MonitorFlags, 0, sizeof MonitorFlags);
  std::memset(FoCalloutFlags, 0, sizeof FoCalloutFlags);
  std::memset(FaCalloutFlags, 0, sizeof FaCalloutFlags);
  std::memset(CalloutSaid, 0, sizeof CalloutSaid);
  FlightStage = -1;
  MonitorStage = 0;
  FlightOutText[0] = 0;
  FlightOffText[0] = 0;
  FlightOnText[0] = 0;
  FlightInText[0] = 0;
  MonitorPosition = MonitorPositionRec{};
  OnGround = 1;
  GroundSpeed = 0.0;
  HeightAboveGround = 0;
  AirPhase = 0;
  MonitorTaxiing = 0;
  ServiceHolds[0] = ServiceHolds[1] = 0;
  MonitorVerticalSpeed = 0;
  PreviousVerticalSpeed = 0;
  AcarsState = 0;
  BeltSignInUse = 0;
  ResetSimActionsState();
  ResetFlightWatchState();
  ResetExitsState();
  ResetLoadingDriverState();
  ResetReadinessState();
  ResetPendingMonitorState();
  ResetCabinCrewState();
  ResetCrewCalloutsState();
  ResetApproachState();
  ResetComfortState();
  ResetCabinServiceState();
  // Also clears PushbackActive, which has no line of its own in this routine.
  ResetPushbackState();
  ResetDeicingState();
  ResetCabinBrakeModels();
}

}  // namespace vt
