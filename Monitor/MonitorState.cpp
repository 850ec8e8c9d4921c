// The flight monitor's module-wide state (MonitorState.h) and the monitor's values that the lower
// layers read through their own declarations (the stage words, the position and ground values).
#include "Monitor/MonitorState.h"

#include "Cabin/CabinService.h"
#include "Monitor/ApproachClearance.h"
#include "Monitor/CabinCrew.h"
#include "Monitor/ComfortCounters.h"
#include "Monitor/CrewCallouts.h"

#include "Monitor/Deicing.h"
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

MonitorClockRec MonitorClock;
PauseWatchRec PauseWatch;
SlewWatchRec SlewWatch;
int CrashFlag = 0;
int LoadMapBolting = 0;
int AutoStartCountdown = 0;
int FdrLinkToken = 0;
int SCT = kSctAtLoad;
int PsaHeight = 10000;
int TakeoffAbortSpeed = 50;
MonitorPeriodsRec MonitorPeriods;
CrewRepeatRec CrewRepeat;
MonitorRequestsRec MonitorRequests;
char SavedDestination[8] = "";
GpsPlanFlagsRec GpsPlanFlags;
int DevicePhase = 0;
StageTimesRec StageTimes;
int MonitorFlags[kMonitorFlags] = {};
int FoCalloutFlags[kCalloutFlags] = {};
int FaCalloutFlags[kCalloutFlags] = {};
int CalloutSaid[kCalloutFlags] = {};

// ---- the values the lower layers declare --------------------------------------------------------
int FlightStage = -1;
int MonitorStage = 0;
char FlightOffText[kStageTextSize] = "";
char FlightOnText[kStageTextSize] = "";
char FlightInText[kStageTextSize] = "";
MonitorPositionRec MonitorPosition;
int OnGround = 1;
double GroundSpeed = 0.0;
int HeightAboveGround = 0;
int AirPhase = 0;
int MonitorTaxiing = 0;
int ServiceHolds[2] = {0, 0};
int MonitorVerticalSpeed = 0;
int PreviousVerticalSpeed = 0;
int AcarsState = 0;
int BeltSignInUse = 0;
// Reset by ResetPendingAircraftState, where the tests that read them start.
int UnreportedWeightMilli = 0;
int MIU = 0;
int EngineRunningTable[5] = {};  // filled by ReadEngines

int FlightHasOffTime() { return FlightOffText[0] != 0 ? 1 : 0; }

void ResetMonitorState() {
  MonitorClock = MonitorClockRec{};
  FlightSensors = FlightSensorsRec{};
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
  ResetPushbackState();
  ResetDeicingState();
  ResetCabinBrakeModels();
}

}  // namespace vt
