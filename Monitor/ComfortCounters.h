// The passengers' slow comfort counters: the cabin rate and the cabin temperature averaged over the
// last 40 slow passes (sampled on every pass online), and, on every 90th pass (about five minutes),
// the seat-belt sign left on too long. They mark the flight's ear pain, bad cabin temperatures and
// the missed belt-off sign, which the passengers' comments of the record read at IN.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kComfortSamples = 40;
constexpr int kComfortPeriod = 90;       // passes between two comfort runs
constexpr int kEarPainRate = 951;        // ft/min, averaged, either way
constexpr int kCabinHot = 27, kCabinCold = 18;  // degrees C, averaged

// The seat-belt limits in comfort runs with the sign on, by phase, with a complaining passenger
// aboard and without.
enum BeltPhase { kBeltGround = 0, kBeltCruise = 1, kBeltClimbDescent = 2, kBeltPhases = 3 };
constexpr int kBeltLimitComplainer[kBeltPhases] = {250, 25, 49};
constexpr int kBeltLimit[kBeltPhases] = {350, 35, 69};

struct ComfortStateRec {
  int32_t Rate[kComfortSamples] = {};
  int32_t Temperature[kComfortSamples] = {};
  int32_t Samples = 0;       // samples taken (the averages wait for 40)
  int32_t Next = 0;          // the ring's next place
  int32_t Belts[kBeltPhases] = {};
};
extern ComfortStateRec ComfortState;

// Every pass online: one sample of the cabin rate and temperature while passengers are aboard.
void ComfortSample();
// Slow-pass step 16: every 90th pass online.
void ComfortCounters();

void ResetComfortState();

}  // namespace vt
