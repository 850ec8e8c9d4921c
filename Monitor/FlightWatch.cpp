// The flight watch's resets (FlightWatch.h).
#include "Monitor/FlightWatch.h"

#include "Monitor/AiTraffic.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Callouts.h"
#include "Monitor/CheckRide.h"
#include "Monitor/Failures.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/UnattendedPause.h"

namespace vt {

// Puts the state shared by the watch steps back at two depths. ResetFlightWatchState runs the full
// reset of each module, while ResetFlightWatchForFlight sets chosen fields in place, and fields it
// does not name keep their values.
void ResetFlightWatchState() {
  ResetAirPhasesState();
  ResetUnattendedState();
  ResetAiTrafficState();
  ResetCalloutsState();
  ResetInFlightEffectsState();
  ResetFailureState();
  ResetCheckRideState();
}

void ResetFlightWatchForFlight() {
  AirPhaseWatchRec& w = AirPhaseWatch;
  w.AveragedVs = kNoAveragedVs;
  w.VsSum = w.VsSamples = 0;
  w.CruiseReached = w.DescentStarted = 0;
  w.PeakIndicatedAltitude = 0;
  w.TodPenalty = w.TodReported = w.PositionReports = 0;
  w.LastReportMinute = 0;
  DelayEvidenceState = DelayEvidenceRec{};
  CalloutStateRec& c = CalloutState;
  c.Gma = 99999;
  c.Gmx = c.Window = c.PeakAgl = 0;
  ClearTakeoffCallouts();
  EffectsStateRec& e = EffectsState;
  e.Gasp = e.Yelp = e.Scream = e.Fright = e.Quiet = 0;
  // SampleG widens these two outward from 1.0 and returns them to it after each window; a low of 0
  // would look like a deep drop.
  e.GLow = e.GHigh = 1.0;
  e.Bumps = e.SampleTicks = e.WindowTicks = e.PeriodTicks = 0;
  e.TurbulenceLevel = e.Measured = e.Hold = e.Duration = e.Highest = 0;
  e.Exposure = e.ExposureStage = e.TurbulenceEngineDone = 0;
  FailurePlan.TakeoffCheckDone = 0;
}

}  // namespace vt
