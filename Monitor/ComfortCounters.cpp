// The passengers' slow comfort counters (ComfortCounters.h).
#include "Monitor/ComfortCounters.h"

#include <cstdlib>

#include "Cabin/Loader.h"
#include "Monitor/CabinBrakeModels.h"
#include "Monitor/MonitorState.h"
#include "Monitor/Touchdown.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/VariableAccess.h"

namespace vt {

// Keeps rolling figures of cabin rate and temperature, counts how long the belt sign stays on, and
// turns both into marks in FlightMarks. ComfortSample fills a ring which ComfortCounters averages,
// so 40 samples with passengers aboard must be in before the averages count. Marks are set here
// but not taken back, so one bad average stays with the flight.
ComfortStateRec ComfortState;

namespace {

bool PassengersAboard() { return LoadingState.BoardedPassengers > 0 && MonitorStage >= 2 && MonitorStage <= 6; }

// Integer division drops the fraction: temperatures summing to 1079 average 26 and stay under the
// hot limit of 27, while 1080 reaches it.
int Average(const int32_t* values) {
  long sum = 0;
  for (int i = 0; i < kComfortSamples; ++i) sum += values[i];
  return static_cast<int>(sum / kComfortSamples);
}

// The phase the belt counters count in, -1 none (parked with the engines off).
int BeltPhaseNow() {
  if (FlightSensors.onGround) return AnyEngineRunningAsRead() ? kBeltGround : -1;
  return AirPhase == 2 ? kBeltCruise : kBeltClimbDescent;
}

}  // namespace

void ComfortSample() {
  ComfortStateRec& c = ComfortState;
  if (!PassengersAboard()) return;
  c.Rate[c.Next] = std::abs(GetCabinRate());
  c.Temperature[c.Next] = GetCabinTemperature();
  c.Next = (c.Next + 1) % kComfortSamples;
  if (c.Samples < kComfortSamples) c.Samples++;
}

void ComfortCounters() {
  ComfortStateRec& c = ComfortState;
  FlightMarksRec& m = FlightMarks;
  if (c.Samples >= kComfortSamples) {
    const int rate = Average(c.Rate);
    if (rate >= kEarPainRate) m.EarPain = 1;
    const int temperature = Average(c.Temperature);
    if (temperature >= kCabinHot || temperature < kCabinCold) m.CabinTemperature = 1;
  }
  if (!PassengersAboard() || !GetBelts()) {
    for (int32_t& b : c.Belts) b = 0;  // the sign off clears them
    return;
  }
  const int phase = BeltPhaseNow();
  // Parked with the engines off, the counts pause and keep their values.
  if (phase < 0) return;
  const int limit = StageTransition.complainer ? kBeltLimitComplainer[phase] : kBeltLimit[phase];
  // A change of phase leaves the other counts standing, so separate cruise spells add up until the
  // sign goes off.
  if (++c.Belts[phase] >= limit) m.BeltOffMissed = 1;
}

void ResetComfortState() { ComfortState = ComfortStateRec{}; }

}  // namespace vt
