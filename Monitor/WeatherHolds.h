// The weather watch of the slow pass: simulator observations of the flight's airports, the
// departure's runway contamination, ground holds at the departure and ground stops for the
// destination, the destination advisory, the alternate's weather and the applause after a landing
// in bad weather. Every count is a count of slow passes.
#pragma once
#include <cstdint>

namespace vt {

// The one simulator observation that may be outstanding.
struct WeatherObservationRec {
  int32_t pending = 0;
  int32_t passes = 0;
  int32_t done = 0;
  int32_t failed = 0;
  int32_t retry = 0;
  char station[8] = "";
};
extern WeatherObservationRec WeatherObservation;

// The release's weather request (armed by the release, served here).
struct WeatherReleaseRequestRec {
  int32_t pending = 0;
  int32_t passes = 0;
};
extern WeatherReleaseRequestRec WeatherReleaseRequest;

// Weather hold codes of GroundHold[0]; a destination ground stop is the same code negated.
constexpr int kHoldVisibility = 4;
constexpr int kHoldCeiling = 5;
constexpr int kHoldContamination = 6;
constexpr int kHoldWindLimit = 7;
constexpr int kHoldGale = 10;
constexpr int kHoldStorm = 12;
constexpr int kHoldCyclone = 14;
constexpr int kHoldIcing = 3;  // GroundHold[1]

extern int32_t GroundHold[2];          // [0] weather hold or -stop, [1] icing hold
extern int32_t RunwayContamination;    // the departure's highest contamination of the preparation
extern int32_t GroundHoldsSuppressed;  // 1: no holds are declared (the release lifted them for the flight)
extern int32_t AircraftDeiceLevel;     // the aircraft's de-icing level (the de-icing procedure sets it)

struct WeatherHoldStateRec {
  int32_t contaminationCountdown = 15;
  int32_t firstHoldLogged = 0;
  int32_t runwayReportGiven = 0;
  int32_t runwayCountdown = 0;
  int32_t runwayLevel = 0;
  int32_t stopCountdown = 0;
  int32_t stopLogged = 0;
  int32_t destinationChecked = 0;
  int32_t alternateCountdown = 0;
  int32_t alternateState = 0;  // 0 none, 1 requested, 2 received
  char advisedMetar[64] = "";
  double advisedSeverity = 0.0;
  int32_t advisoryPosted = 0;
  int32_t weatherDivertAdvised = 0;
  int32_t applauseArmed = 0;
  int32_t applausePlayed = 0;
  int32_t applauseSuppressed = 0;
};
extern WeatherHoldStateRec WeatherHoldState;

// The lowest hold code that the hazard advisories demand (the departure's hold level).
int WeatherHoldFloor();
// The hold code of the departure's weather (full = 0: half the landing limits) or, with full = 1,
// the stop code of the destination's before negation. Inputs: metres, feet, knots, contamination
// level (departure) or runway condition level (destination).
int WeatherHoldCode(int visibilityMetres, int ceilingFeet, int windKnots, int other, int full);

// A hard impact (the collision response applied damage) and the slow passes counted since.
struct ImpactMarkRec {
  int32_t marked = 0;
  int32_t passes = 0;
};
static_assert(sizeof(ImpactMarkRec) == 8, "saved with the flight state");
extern ImpactMarkRec ImpactMark;
void MarkImpact();
// Online, after a marked impact, once a slow pass: on the second "bang_soft.wav" above 20 kt, on the
// fourth "bang_loud.wav" above 50 kt, on the sixth the emergency state 4 (on the ground after an
// emergency); the mark then ends.
void ImpactSounds();
// In stage 4 before the approach is cleared: the approach request is raised once the minutes to the
// planned IN less the destination's taxi-in allowance (its in minutes + 2) fall below 15.
void ApproachRequestDue();

// Slow-pass step 5, in its order.
void WeatherHolds();
// Lifts the holds and the stop ("holds released") and declares no more for the flight; 1 when any
// was set.
int ReleaseGroundHolds();
// A new flight: holds, stop, contamination, observation and marks back to their start.
void ResetWeatherHoldsForFlight();

void ResetWeatherHoldsState();

}  // namespace vt
