// The check ride and the practice flight: four exercises armed from the device (landings, a steep
// turn, a stall recovery, an engine failure) judged on every update of a flight at stage -2, with
// the result text the device shows; SIT stores the outcome in the record's Check field.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kCheckResultSize = 64;

struct CheckRideRec {
  int32_t SteepTurnArmed = 0, StallArmed = 0, EngineArmed = 0;
  int32_t LandingStep = 0;      // 0 idle, 1 on the ground, 2 airborne, 3 on the ground after a landing
  int32_t GroundCount = 0;
  int32_t Landings = 0;         // 0 .. 7
  int32_t TouchdownVs = 0, TouchdownIas = 0, TouchdownPitch = 0;  // fpm, knots, degrees x 100
  int32_t TurnState = 0, TurnCount = 0, TurnHeading = 0, TurnAltitude = 0;
  int32_t StallState = 0, StallCount = 0, StallAltitude = 0;
  int32_t EngineState = 0, EngineCount = 0;
  int32_t AnyPassed = 0, EngineOutPassed = 0, TurnPassed = 0, StallPassed = 0;
  int32_t Waived = 0;           // the device waived the check
  char Result[kCheckResultSize] = "";
  int32_t ResultShown = 0;      // updates the result has been on display
};
extern CheckRideRec CheckRideState;

// Starts a check ride or practice flight from the present airport.
void SCR();
// Update step 42 at stage -2.
void CheckRide();
// The record's Check value of the flight: landings + 0x8 engine-out landing + 0x10 steep turn +
// 0x20 stall recovery; 0xF8 when waived.
int CheckRideBits();

void ResetCheckRideState();

}  // namespace vt
