// The pilot's career figures, derived from the logbook on every call and never stored: hours, the
// average score, the pay level and the pay, and the passenger load factor of the next flight.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPilotLevels = 10;
struct PilotLevelRow {
  int32_t Hours;         // hours at least
  int32_t AverageScore;  // running average score at least
  int32_t PayPerHour;
  int32_t Flights;       // flights the level asks for (shown with its requirements)
};
// Level n is reached through row n - 1.
extern const PilotLevelRow PilotLevelTable[kPilotLevels];

struct PilotTotalsRec {
  int32_t Flights = 0;       // closed flights of the pilot counted
  int32_t Minutes = 0;
  int32_t Hours = 0;
  int32_t AverageScore = 0;  // of all counted flights
  int32_t LastScore = 0;
  int32_t Level = 0;         // 0..10
  int32_t LevelAverage = -1; // running average at the highest level reached, -1 unset
  int32_t LevelFlights = 0;
  int32_t LastPay = 0;       // cents of the last counted flight (with the rounding 50)
  int32_t TotalPay = 0;      // whole currency units
  int32_t CounterSum = 0;    // the records' InStatA summed, for the statistics page
};
extern PilotTotalsRec PilotTotals;

// What ComputePilotStats counts over every logged record of the pilot.
struct PilotStatsRec {
  int32_t Flights = 0;
  int32_t Minutes = 0;
  int32_t ScoreSum = 0;
  int32_t AverageScore = 0;
  int32_t PayloadSum = 0;  // pounds
};
extern PilotStatsRec PilotStats;

// The passenger load factor for the next flight, 1..99 once the totals ran (0 before).
extern int LoadFactor;

// Totals over the closed records 0 .. lastIndex of the current pilot (an index past the logbook is
// cut to its last record; a negative one only clears the totals). Returns the total pay.
int ComputePilotTotals(int lastIndex);
// The same walk one record at a time (the career evaluation needs the totals after each flight):
// BeginPilotTotals clears the totals; StepPilotTotals adds record i when it is a closed record of
// the current pilot and returns its score, else -1. The load factor is not computed.
struct PilotTotalsWalk {
  int64_t scoreSum = 0, levelSum = 0, payCents = 0;
  int32_t highest = 0;
  int32_t lastCounted = -1;
};
void BeginPilotTotals(PilotTotalsWalk& walk);
int StepPilotTotals(PilotTotalsWalk& walk, int index);
// Ends a walk as ComputePilotTotals ends: the load factor of the next flight.
void FinishPilotTotals(const PilotTotalsWalk& walk);
// Counts every record of the pilot with a status above 0, then runs ComputePilotTotals over all.
int ComputePilotStats();

void ResetPilotTotalsState();

}  // namespace vt
