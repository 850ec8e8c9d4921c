// The flight monitor's module-wide state: the clock of updates, the sensor values read once per
// update, the pause and slew watches, the start-up countdown and link token, the slow-pass period,
// the stage words with the stage times of the current flight and the transition state. Every
// other part of the monitor and the device reads these records in place. The monitor's values the
// lower rooms read and write are declared in Foundation/MonitorValues.h, included here.
#pragma once
#include <cstdint>

#include "Cabin/LoadMaps.h"
#include "Foundation/DateTime.h"
#include "Foundation/FlightSensors.h"
#include "Foundation/MonitorValues.h"
#include "Foundation/UpdateRate.h"  // kUpdatesPerSecond
#include "Foundation/StageTransition.h"
#include "SimLink/PendingSimConnect.h"
#include "WorldData/PendingAircraft.h"

namespace vt {

constexpr int kPausedAfterUpdates = 54;    // still updates before the simulator counts as paused
constexpr int kPauseBeepUpdates = 270;     // the pause beep's period while reasons are pending
constexpr int kBlockMinutePeriod = 91;     // updates between two block-minute refreshes
constexpr int kFsuipcWeatherPeriod = 3001; // updates between two FSUIPC weather requests
constexpr int kCabinModelPeriod = 18;
constexpr int kSctAtLoad = 30;             // the slow pass runs every SCT + 1 updates
constexpr int kSctAfterStart = 59;
constexpr int kAirborneUpdatesForOff = 100;
// kGMinSentinel: Foundation/StageTransition.h.

// ---- the update clock ---------------------------------------------------------------------------
struct MonitorClockRec {
  int32_t updateCount = 0;  // updates since the last whole second, 0..17
  int32_t secondCount = 0;  // seconds since the library loaded
};
extern MonitorClockRec MonitorClock;

// ---- the sensor values of the update: FlightSensors (Foundation/FlightSensors.h) -------------

// ---- the pause watch ---------------------------------------------------------------------------
struct PauseWatchRec {
  int32_t localSeconds = 0;
  int32_t lastSeconds = -1;
  int32_t minuteOfDay = 0;
  int32_t secondOfMinute = 0;
  int32_t sameSecondUpdates = 0;
  int32_t paused = 0;
  int32_t updatesPerSimSecond = 0;  // "FS Hertz: %2d"
  int32_t stillUpdates = 0;         // still updates since the last change of the local time
};
extern PauseWatchRec PauseWatch;

// ---- the slew watch ----------------------------------------------------------------------------
struct SlewWatchRec {
  double slewReading = 0.0;
  int32_t slewSeen = 0;
  double slewLatitude = 0.0;
  double slewLongitude = 0.0;
  int32_t slewBlock = 0;  // restored from a flight-state save; the update ends after step 21 while set
};
extern SlewWatchRec SlewWatch;

// ---- start-up, link and periods ----------------------------------------------------------------
// The stage words (FlightStage, AcarsState, ...) are Foundation/MonitorValues.h.
extern int CrashFlag;           // FS9's crash indication (FSUIPC 0x0840)
// LoadMapBolting: Cabin/LoadMaps.h.
extern int AutoStartCountdown;  // updates before the automatic start, 0 = not armed
extern int FdrLinkToken;        // 8 once the monitor has run; the start-up sequence requires it
extern int SCT;                 // the slow pass runs when its counter exceeds SCT
extern int PsaHeight;
extern int TakeoffAbortSpeed;   // knots: the take-off abort call-out's speed (FDR_Init)           // feet above ground below which the cabin prepares for landing
// The update counters of the periodic steps.
struct MonitorPeriodsRec {
  int32_t cabinModel = 0;
  int32_t blockMinutes = 0;
  int32_t fsuipcWeather = 0;
  int32_t slowCycle = 0;
  int32_t lastBlockMinutes = -1;
  int32_t groundMinutes = 0;
  int32_t nightMinutes = 0;
  int32_t detectionDone = 0;  // DetectSimulation ran this run
};
extern MonitorPeriodsRec MonitorPeriods;

// ---- the administrator's requests and the say-again memory --------------------------------------
struct CrewRepeatRec {
  char lastFo[8] = "";       // the first officer's last line code
  char lastFa[8] = "";       // the flight attendant's last line code
  int32_t lastFaVoice = -1;  // its voice number
  int32_t lastSpeaker = 0;   // 1 first officer, 2 flight attendant
  char lastRepeated[8] = ""; // the code repeated last
};
extern CrewRepeatRec CrewRepeat;
struct MonitorRequestsRec {
  int32_t takeoffChime = 0;
  int32_t landingChime = 0;
  int32_t foSilenced = 0;      // the aircraft switched the first officer off
  int32_t faPutAside = -1;     // the attendant number put aside, -1 none
};
extern MonitorRequestsRec MonitorRequests;

// The device's phase word: the monitor's stage as FS_AC last copied it.
extern int DevicePhase;

// ---- the destination guard ---------------------------------------------------------------------
extern char SavedDestination[8];

// ---- the stage times of the current flight -------------------------------------------------------
struct StageTimesRec {
  TimePoint out{}, off{}, on{}, in{};  // zulu points
  int32_t outLocalHour = 0;
  int32_t outLocalMinute = 0;
  int32_t minutesAtOff = 0, minutesAtToc = 0, minutesAtTod = 0, minutesAtOn = 0, minutesAtIn = 0;
  int32_t fuelLoaded = 0, fuelOut = 0, fuelOff = 0, fuelToc = 0, fuelTod = 0, fuelOn = 0, fuelIn = 0;
  int32_t onTimeMinutes = 0;    // planned block minutes at OUT
  int32_t minFuelThousands = 0; // the airline's minimum fuel at OUT
  double stageAbsoluteTime = 0; // "(E:ABSOLUTE TIME,seconds)" at the last stage timer read
  double loadingAbsoluteTime = 0;
  int32_t totalWeightOff = 0;
  int32_t firstWaypointNm = 0;
};
extern StageTimesRec StageTimes;

// ---- the transition state: StageTransition, Foundation/StageTransition.h -----------------------

// The 96 flags of the monitor that the FDR gauge clears at PRE_INITIALIZE.
constexpr int kMonitorFlags = 96;
extern int MonitorFlags[kMonitorFlags];

// The call-out tables (1 suppressed, 0 armed) and the once-per-flight said marks.
constexpr int kCalloutFlags = 64;
extern int FoCalloutFlags[kCalloutFlags];
extern int FaCalloutFlags[kCalloutFlags];
extern int CalloutSaid[kCalloutFlags];

// The monitor's state back to its start values, for tests.
void ResetMonitorState();

}  // namespace vt
