// The failure model of a flight: the draws at start-up (the planned failure, the bird strike, the
// blown tyre, the cabin emergency), the strike and its follow-ups in the slow pass (leaks, the
// take-off failure, the bird strike, the icing flameout, the engine restart, the tyre, the cabin
// emergencies and the divert and emergency events), the two resets, the adoption of failures set
// in the simulator itself, collision damage, gear and flap damage by speed, and the inspection
// requests the monitor and the device read.
//
// Failure codes are the catalogue's failure numbers; the families 400 (tank) and 500..900
// (engine) carry their place in the unit digits (1703: engine 3 failed). Every entry of the active
// fault list (FaultList, Monitor/SlowCycle.h) is strike kind x 1000 + the full code.
#pragma once
#include <cstdint>

namespace vt {

// Strike kinds.
constexpr int kStrikeNone = 0;
constexpr int kStrikePlanned = 1;
constexpr int kStrikeBirds = 2;
constexpr int kStrikeIcing = 3;
constexpr int kStrikeTyre = 4;
constexpr int kStrikePrecipitation = 5;

// The faults met in the simulator (adopted once each); a full list logs and drops the next one.
constexpr int kMaxRecordedFaults = 32;

struct FailurePlanRec {
  int32_t AFF = 0;             // the flight's failure code, 0 none
  int32_t Minute = 0;          // block minute after OUT at which it strikes
  int32_t StrikeKind = 0;      // kStrike...
  int32_t AFPT = 1;            // taxi-out permission (FAILURES_ALLOWED_TAXIOUT)
  int32_t ForcedCode = 0;      // the failure test page's forced code, 0 none
  int32_t StrikeAltitude = 0;  // feet at the strike (0 on the ground)
  int32_t OfflinePasses = 0;   // the offline trip counter
  int32_t TakeoffCheckDone = 0;
  // the faults met in the simulator
  int32_t RecordedCount = 0;
  int32_t Recorded[kMaxRecordedFaults] = {};
  int32_t SimFailure = 0;      // the failure the simulator reports, adopted as the active one
  // bird strike
  int32_t BirdArmed = 0, BirdLevel = 0, BirdMoment = 0, BirdPasses = 0, BirdWindow = 0;
  int32_t BirdStruckPass = 0;  // 1 on the pass after the strike: the strike then ends
  // tyre
  int32_t TyreArmed = 0, TyreBlown = 0, TyreNumber = 0, TyreRecorded = 0, TyreSpeed = 0;
  // cabin emergencies
  int32_t MedicalPending = 0, MedicalRunning = 0, MedicalCountdown = 0, MedicalOutcome = 0;
  int32_t SmokePending = 0, SmokeRunning = 0, SmokeCountdown = 0, SmokeOutcome = 0;
  int32_t DoctorCountdown = 0;
  int32_t EmergencyOutcome = 0;  // 1 handled, 2 medical to divert, 3 smoke to divert
  int32_t EmergencyWindow = 0, EmergencyDone = 0;
  int32_t CabinEmergencyMinute = 0;
  int32_t ServiceSuspended = 0, ServiceResumeCountdown = 0;
  // leaks
  int32_t OilLeakEngine = 0;
  int32_t FuelLeakTank = 0;
  int32_t OilPasses = 0, OilSteps = 0, FuelPasses = 0, FuelSteps = 0, LongOilLeak = 0, LongFuelLeak = 0;
  // engine restart (counted in slow passes)
  int32_t RestartEngine = 0, RestartCountdown = 0;
  // icing flameout, turbulence and storm engine failures
  int32_t IcingCheckSpent = 0;
  // flight controls: ailerons, rudder, elevators (313, 314, 315)
  int32_t ControlFailed[3] = {};
  int32_t GearHandle = 0;
  // inspections
  int32_t InspectionLevel = 0;  // 1 .. 5, 0 none asked
  int32_t InspectionPhase = 0;  // 1 .. 4 of the last request
  int32_t DamageMark = 0;       // the captain's damage mark
  int32_t DamageCode = 0;       // the first failure code a collision caused (hull: 1)
  int32_t CollisionMarker = 0;
  int32_t DivertRequested = 0;  // the pilot asked to divert
  int32_t DivertWritten = 0, EmergencyWritten = 0;  // the flight events of step 14 written
  // The two fractions last, so that everything before them lies alike on both targets (the flight
  // state keeps that part as its bytes).
  double OilLeakAmount = 0.0;    // fraction 0..1
  double ControlPosition = 0.0;  // the failed control's position at the strike
};
extern FailurePlanRec FailurePlan;
extern char DivertAirportIcao[8];

// ---- the draws at start-up ----------------------------------------------------------------------
void ResetFailureState();
// The threshold (per mille) of the planned failure's draw, from the profile, airline and aircraft.
int FailureThreshold(int* percent);
void MakeFailure();
void BirdStrike();
void TireBlow();
void CabinEmer();
// The strike minute of a drawn failure (step 7); the planned minutes as M.
void DrawFailureMinute(int plannedMinutes);

// ---- the slow pass ------------------------------------------------------------------------------
// Steps 5 to 14: strike, leaks, take-off failure, bird strike, icing flameout, restart, tyre,
// cabin emergencies, divert and emergency events.
void FailureStrikes();
// Arms the restart of a failed engine in `passes` slow passes; the seconds until then (a slow pass
// is 60 updates), 0 when not armed.
int ArmEngineRestart(int engine, int passes);

// ---- resets ---------------------------------------------------------------------------------------
// Clears every active failure and the add-ons' fault variables (the device's "<RESET FAILURES").
void RAAF();

// ---- left open by the catalogue: small routines ----------------------------------------------------
// The failures the simulator reports now (argument 1: on the ground before take-off), adopted once
// each into the recorded list; at most max codes into codes; the number found.
int DetectSimFailures(int argument, int* codes, int max);
// Adds a code to the recorded list once; 1 added, 0 already there, -1 the list is full.
int RecordFaultOnce(int code, const char* text);
// 1 engine bang, 2 electrical short, 3 pressure loss.
void PlayFailureSound(int kind);
// The precipitation and icing flameout of an engine (strike kind 5).
void CheckEngineFlameout(int engine, int restartPasses);
// Random damage after a collision with consequence 1 or 2; 1 when damage was done.
int ApplyCollisionDamage(int consequence);
void ReportFault(int code);
void ReportControlFailure(int code);
// Gear (101) and flap (102) damage by speed, from the simulator's damage flags.
void CheckSpeedDamage();
// An inspection request of `level` asked in flight phase `phase` (1 .. 4).
void RequestInspection(int level, int phase);
// The inspection level a collision or a struck fault asks for (ReactionWatch.InspectionLevel).
void RefreshInspectionPhase();
// 1 when an inspection is required at arrival under ENFORCE_INSPECTIONS.
int InspectionRequired();

// What the flight record reads of the flight's failure.
int FlightFailureCode();    // AFF, 0 none
int FailureStrikeKind();    // kStrike...
int InFlightFailureCode();  // the failure the simulator reported in flight, adopted as the active one
int AircraftDamageCode();   // the first damage a collision did, 0 none

// Code helpers: the family (hundreds for codes of 500 and above, else the code) and the place.
int FailureFamily(int code);
int FailurePlace(int code);

}  // namespace vt
