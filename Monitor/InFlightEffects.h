// The per-update effects the monitor imposes on or derives from the simulated flight: the cabin
// background sound, the turbulence level from sampled G forces, the adoption of failures set in
// the simulator, the flight-control check on the ground, held controls and ice on the controls, the
// passengers' audible reactions, the no-smoking-sign chime gesture, the engine failure in turbulence
// without ignition and the thunderstorm jams and failures.
#pragma once
#include <cstdint>

namespace vt {

struct EffectsStateRec {
  // turbulence
  int32_t TurbulenceLevel = 0;  // the shown level 0..4
  int32_t Measured = 0;         // the last period's measured level
  int32_t Hold = 0, Duration = 0, Highest = 0;
  double GLow = 1.0, GHigh = 1.0;
  int32_t Bumps = 0;
  int32_t SampleTicks = 0, WindowTicks = 0, PeriodTicks = 0;
  // storms
  int32_t InStorm = 0, StormCount = 0;
  int32_t JamBits = 0;          // 1 ailerons, 2 elevators
  int32_t JamLeft = 0;
  int32_t JamDeflection = 0;    // the key-event value re-sent during the jam
  int32_t JamEvent = 0;         // 65694 elevators, 65695 ailerons
  double Remembered[2] = {};    // aileron, elevator positions before the jam (-1 .. 1)
  int32_t StormFailBits = 0;    // 1 engine, 2 electrical
  int32_t StormEngineTried = 0, StormElectricTried = 0;
  int32_t ElectricSaid = 0;
  // turbulence without ignition
  int32_t Exposure = 0, ExposureStage = 0, TurbulenceEngineDone = 0;
  // passengers: a raised flag counts the updates since; fright tally and the quiet countdown
  int32_t Gasp = 0, Yelp = 0, Scream = 0;
  int32_t Fright = 0, Quiet = 0;
  // ice on the controls, level 1..4 from the icing model (0 none)
  int32_t ControlIceLevel = 0;
  // the flight-control check on the ground: aileron +/-, elevator +/-
  int32_t Tested[4] = {};
  // the chime gesture
  int32_t LastNoSmoking = -1;
  int32_t SwitchedOffAt = -1;   // update count when the sign went off
  int32_t Updates = 0;
  // background sound: 0 none, 1 "bgair.wav", 2 "white.wav"
  int32_t BackgroundLoop = 0;
};
extern EffectsStateRec EffectsState;

// Step 19.
void BackgroundSound();
// Step 37: simulator failures, the control check, held controls and ice, passenger reactions, G.
void InFlightEffects();
// Step 39: the chime gesture and the hazards (turbulence engine failure, thunderstorms).
void CabinChimesAndHazards();
// The G damping of turbulence option TURBULENCE (level TURBULENCE - 1, clamped 0..3).
double DampGForce(double g);
// The measured level of a bump count.
int TurbulenceLevelOf(int bumps);

void ResetInFlightEffectsState();

}  // namespace vt
