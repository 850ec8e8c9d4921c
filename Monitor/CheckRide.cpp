// The check ride (CheckRide.h).
#include "Monitor/CheckRide.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/SoundOutput.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/Failures.h"
#include "Monitor/FlightStart.h"
#include "Monitor/MonitorState.h"
#include "Monitor/Touchdown.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/Airports.h"
#include "Selection/FlightSelection.h"
#include "WorldData/Schedule.h"

namespace vt {

// Judges four flying exercises, each a small state machine advanced once per update by CheckRide
// while the monitor stage is -2. SCR sets that stage and disarms the turn, stall and engine
// exercises, which then do nothing until their armed flags are set. All of them share
// CheckRideState and its one result text, so a newer result replaces an older one. The engine
// exercise spans two methods: EngineExercise fails the engine, but Landings grants the credit.
CheckRideRec CheckRideState;

namespace {

constexpr int kTouchAndGoUpdates = 90;
constexpr int kResultUpdates = 360;
constexpr int kTurnUpdates = 700;
constexpr int kStallUpdates = 350;
constexpr int kEngineOutUpdates = 180;

CheckRideRec& C() { return CheckRideState; }

void Result(const char* text) {
  std::snprintf(C().Result, sizeof C().Result, "%s", text);
  // Restarts the display time, so a new text gets its full 360 updates whatever was showing
  // before.
  C().ResultShown = 0;
  PAS("alert.wav", "", 0);
  LogMessage(text);
}

void Landings() {
  CheckRideRec& c = C();
  const bool ground = FlightSensors.onGround != 0;
  switch (c.LandingStep) {
    case 0:
      if (!ground) break;
      c.LandingStep = 1;
      c.Result[0] = 0;
      LogMessage("CheckStage+ = 1");
      break;
    case 1:
      if (ground) break;
      c.LandingStep = 2;
      c.TouchdownVs = c.TouchdownIas = c.TouchdownPitch = 0;
      LogMessage("CheckStage+ = 2");
      break;
    case 2:
      if (!ground) break;
      c.TouchdownVs = FlightSensors.verticalSpeed;
      c.TouchdownIas = static_cast<int>(AvarReal("(A:AIRSPEED INDICATED,knots)"));
      c.TouchdownPitch = static_cast<int>(AvarReal("(A:PLANE PITCH DEGREES,degrees)") * 100);
      c.LandingStep = 3;
      c.GroundCount = 0;
      LogMessage("CheckStage+ = 3");
      break;
    default:
      // A bounce goes back to the airborne step, and the next touchdown overwrites the figures, so
      // the last contact is the one judged.
      if (!ground) {
        c.LandingStep = 2;
        LogMessage("CheckStage- = 2");
        break;
      }
      // The landing is judged on the 91st update on the ground; a shorter touch doesn't count.
      if (++c.GroundCount <= kTouchAndGoUpdates) break;
      c.LandingStep = 1;
      LogMessage("CheckStage-- = 1");
      // A touchdown at -600 passes and one at -601 fails. A failure leaves an engine exercise in
      // progress, so another landing can still earn it.
      if (-c.TouchdownVs > 600) {
        RequestInspection(2, 1);
        Result("Landing failed: too hard");
        break;
      }
      // Held at 7 because CheckRideBits gives the count the lowest three bits; 8 would read as an
      // engine-out landing.
      if (c.Landings < 7) c.Landings++;
      c.AnyPassed = 1;
      // Any state but 0 means the engine event was sent and no restart has been accepted yet.
      if (c.EngineState != 0) {
        c.EngineOutPassed = 1;
        c.EngineState = 0;
        c.EngineArmed = 0;
        Result("Success!");
      }
      break;
  }
}

void SteepTurn() {
  CheckRideRec& c = C();
  if (!c.SteepTurnArmed) return;
  const int bank = std::abs(FlightSensors.bank);
  if (c.TurnState == 0) {
    // Entry needs more than 40 degrees but holding needs only 35, which leaves room for small
    // corrections. Either direction counts.
    if (bank <= 40) return;
    c.TurnState = 1;
    c.TurnCount = 0;
    c.TurnHeading = static_cast<int>(AvarReal("(A:PLANE HEADING DEGREES GYRO,degrees)"));
    c.TurnAltitude = static_cast<int>(AvarReal("(A:INDICATED ALTITUDE,feet)"));
    return;
  }
  if (c.TurnState == 1) {
    const int altitude = static_cast<int>(AvarReal("(A:INDICATED ALTITUDE,feet)"));
    // Measured from the altitude at entry: from 3000 feet, 3150 is still accepted and 3151 fails.
    // A failure disarms the exercise.
    if (bank < 35 || std::abs(altitude - c.TurnAltitude) > 150) {
      Result(bank < 35 ? "Bank angle not maintained" : "Altitude deviation +/- 150 feet");
      c.SteepTurnArmed = 0;
      c.TurnState = 0;
      return;
    }
    if (++c.TurnCount >= kTurnUpdates) c.TurnState = 2;
    return;
  }
  // Once the turn has been held long enough, only rolling out below 5 degrees remains; altitude is
  // no longer judged.
  if (bank < 5) {
    c.TurnPassed = c.AnyPassed = 1;
    c.SteepTurnArmed = 0;
    c.TurnState = 0;
    Result("Turn Success!");
  }
}

void StallRecovery() {
  CheckRideRec& c = C();
  if (!c.StallArmed) return;
  const int warning = AvarInt("(A:STALL WARNING,bool)");
  if (c.StallState == 0) {
    if (warning != 1) return;
    c.StallState = 1;
    c.StallCount = 0;
    c.StallAltitude = FlightSensors.altitude;
    return;
  }
  // Judged after 350 updates, once the warning is off and the climb is below 400.
  if (++c.StallCount <= kStallUpdates || warning != 0 || FlightSensors.verticalSpeed >= 400) return;
  c.StallArmed = 0;
  c.StallState = 0;
  // Compares the altitude at this moment, so height regained meanwhile counts. A stall at 5000
  // feet passes above 4600.
  if (FlightSensors.altitude > c.StallAltitude - 400) {
    c.StallPassed = c.AnyPassed = 1;
    Result("Success!");
  } else {
    Result("Lost more than 400 feet altitude");
  }
}

void EngineExercise() {
  CheckRideRec& c = C();
  if (!c.EngineArmed) return;
  const int failed = AvarInt("(A:GENERAL ENG FAILED:1,bool)");
  switch (c.EngineState) {
    case 0:
      // Waits for a running engine before sending the event.
      if (failed != 0) return;
      SendKeyEvent(66313, 0);
      c.EngineState = 1;
      c.EngineCount = 0;
      break;
    case 1:
      // Until this count has run out, a reading of "not failed" isn't taken as a restart.
      if (++c.EngineCount > kEngineOutUpdates) c.EngineState = 2;
      break;
    default:
      if (failed != 0) return;
      // A restart in the air ends the exercise without credit.
      c.EngineState = 0;
      c.EngineArmed = 0;
      Result("Engine Restarted");
      break;
  }
}

}  // namespace

void SCR() {
  FlightStage = MonitorStage = DevicePhase = -2;
  LogFormat("Stage: %d SCR()", FlightStage);
  LogFormat("Stage: A=%d", MonitorStage);
  CheckRideRec& c = C();
  // The landing count and the passes already earned are kept.
  c.SteepTurnArmed = c.StallArmed = c.EngineArmed = 0;
  c.LandingStep = 0;
  if (CurrentFlight.FlightNo <= 0) CurrentFlight.FlightNo = NewFlightNumber();
  scpy(CurrentFlight.Dep, sizeof CurrentFlight.Dep, CurrentAirport.Icao);
  scpy(CurrentFlight.Dest, sizeof CurrentFlight.Dest, CurrentAirport.Icao);
  scpy(CurrentFlight.Alt, sizeof CurrentFlight.Alt, CurrentAirport.Icao);
  CurrentFlight.Seq = 1;
  CurrentFlight.Fuel = CurrentFlight.Payload = CurrentFlight.Passengers = CurrentFlight.SpecialLoad = 0;
  PlannedFlight.BlockMinutes = 0;
  ZR(6);
}

void CheckRide() {
  if (!OptionSettings.AtpActive || MonitorStage != -2) return;
  Landings();
  // Taken after Landings, so a landing shows at once, while a turn or stall passed below shows on
  // the next update.
  FlightMarks.CheckBits = CheckRideBits();
  if (C().Result[0] && ++C().ResultShown > kResultUpdates) C().Result[0] = 0;
  SteepTurn();
  StallRecovery();
  EngineExercise();
}

int CheckRideBits() {
  const CheckRideRec& c = C();
  if (c.Waived) return 0xF8;
  // The parts never overlap, so adding works like setting bits: 3 landings, the engine-out landing
  // and the stall give 3 + 8 + 32 = 43.
  return c.Landings + (c.EngineOutPassed ? 0x8 : 0) + (c.TurnPassed ? 0x10 : 0) + (c.StallPassed ? 0x20 : 0);
}

void ResetCheckRideState() { CheckRideState = CheckRideRec{}; }

}  // namespace vt
