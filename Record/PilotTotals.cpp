/*
 * Walks the logbook in order and derives the current pilot's hours, average score, level and pay
 * from it, then the load factor of the next flight. A walk is begun, stepped record by record and
 * finished; ComputePilotTotals does all three, and the steps can also be driven singly. The walk
 * object holds the exact sums, while PilotTotals holds the figures rounded from them. Scoring a
 * flight also moves the shared PaxGoodwill, which the load factor reads, so the walk has to start
 * from cleared totals and keep the logbook's order.
 */
#include "Record/PilotTotals.h"

#include <algorithm>
#include <cstring>

#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Record/FlightScore.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

const PilotLevelRow PilotLevelTable[kPilotLevels] = {
    {10, 75, 20, 3},    {50, 80, 40, 5},    {100, 80, 50, 15},   {200, 82, 60, 20},    {250, 85, 75, 25},
    {350, 88, 100, 35}, {500, 90, 120, 50}, {750, 92, 140, 75}, {1000, 94, 160, 95}, {1500, 95, 200, 100},
};

PilotTotalsRec PilotTotals;
PilotStatsRec PilotStats;
int LoadFactor = 0;

namespace {

int NodesTried = 0;  // the airline's node list is read once when empty

// Both sides are compared as 16-bit unsigned values, the width used for the profile's number here.
// Only status 1 counts, which is narrower than the test in ComputePilotStats.
bool PilotsClosedRecord(const logrec& rec) {
  return rec.Status == 1 && rec.PilotNo == static_cast<uint16_t>(ProfileSettings.CurrentPilot);
}

int NodeIndex(const char* icao) {
  for (int i = 0; i < AirlineConfig.NodeCount && i < kNodeTableSize; ++i)
    if (std::strcmp(AirlineConfig.NodeName[i], icao) == 0) return i;
  return -1;
}

// The load factor of the next flight from `dep` (to `dest` when known).
int NextLoadFactor(const char* dep, const char* dest, int flightType, bool lastCrashed) {
  int node = 0, route = 0, competition = 0;
  const int n = NodeIndex(dep);
  if (n >= 0) node = AirlineConfig.NodeWeight[n];
  if (dest && dest[0] && std::strcmp(dest, dep) != 0) route = AirportPairValue(dep, dest);
  if (AirlineConfig.NodeCount == 0 && !NodesTried) {
    // The mark is set before the read, so an airline whose list stays empty isn't read again on
    // every call. ResetPilotTotalsState allows a new attempt.
    NodesTried = 1;
    LoadNodes();
  }
  if (AirlineConfig.NodeCount > 0 && NodeIndex(dep) < 0) {
    const int slot = SearchAirportTable(dep);
    const int runway = slot >= 0 ? AirportTable.Rwy[slot] : 0;
    // A longer runway lowers the deduction: 9000 gives 50 - (9 - 2) = 43 for flight type 1 and 26
    // for the others. An airport missing from the table counts as runway 0 and gives 52 or 35.
    competition = (flightType == 1 ? 50 : 33) - (runway / 1000 - 2);
  }
  const int goodwill = PaxGoodwill > 80 ? 70 : PaxGoodwill;
  const int factor = node + route + goodwill - competition - (lastCrashed ? 10 : 0);
  // The lower bound of 1 keeps a computed factor distinct from the 0 that stands before the totals
  // ran.
  return std::clamp(factor, 1, 99);
}

}  // namespace

void BeginPilotTotals(PilotTotalsWalk& walk) {
  walk = PilotTotalsWalk{};
  PilotTotals = PilotTotalsRec{};
  PaxGoodwill = 0;
}

int StepPilotTotals(PilotTotalsWalk& walk, int i) {
  const logrec& rec = Logbook[i];
  // A skipped record changes neither the totals nor the goodwill, since the test comes before
  // ScoreFlight.
  if (!PilotsClosedRecord(rec)) return -1;
  PilotTotals.Flights++;
  PilotTotals.Minutes += rec.Minutes;
  PilotTotals.CounterSum += rec.InStatA;
  const int score = ScoreFlight(i);
  PilotTotals.LastScore = score;
  walk.scoreSum += score;
  PilotTotals.AverageScore = static_cast<int32_t>(walk.scoreSum / PilotTotals.Flights);
  PilotTotals.Hours = PilotTotals.Minutes / 60;
  const bool first = PilotTotals.LevelAverage < 0;
  if (first) {
    walk.levelSum = score;
    PilotTotals.LevelFlights = 1;
    PilotTotals.LevelAverage = score;
  }
  // The hours already include this flight, but the level average is still the one before it,
  // except on the first flight. The last row that passes wins, even if an earlier row fails.
  int candidate = 0;
  for (int row = 0; row < kPilotLevels; ++row)
    if (PilotTotals.LevelAverage >= PilotLevelTable[row].AverageScore && PilotTotals.Hours >= PilotLevelTable[row].Hours)
      candidate = row + 1;
  // The level never falls during a walk, even when the average later drops below the row's demand.
  if (candidate > PilotTotals.Level) PilotTotals.Level = candidate;
  // A new level restarts its average with this flight alone. With an average of 82 and 55 hours,
  // row 1 passes, so a pilot at level 1 moves to level 2 and LevelFlights returns to 1.
  if (PilotTotals.Level > walk.highest) {
    walk.highest = PilotTotals.Level;
    walk.levelSum = score;
    PilotTotals.LevelFlights = 1;
  } else if (!first) {
    // The first flight was already entered above, so it is left out here to avoid counting its
    // score twice.
    walk.levelSum += score;
    PilotTotals.LevelFlights++;
  }
  PilotTotals.LevelAverage = static_cast<int32_t>(walk.levelSum / PilotTotals.LevelFlights);
  PilotTotals.LastPay = 0;
  if (std::strncmp(rec.Code, "XX", 2) != 0) {
    // The row is indexed by the level itself, so level 0 is paid by row 0; the cut keeps level 10
    // on the last row.
    const int rate = PilotLevelTable[std::min(PilotTotals.Level, kPilotLevels - 1)].PayPerHour;
    // The rate is cut to whole cents a minute: 40 an hour gives 4000 / 60 = 66, so 90 minutes
    // bring 5940 cents plus the 50.
    const int centsPerMinute = rate * 100 / 60;
    PilotTotals.LastPay = rec.Minutes * centsPerMinute + 50;
    walk.payCents += PilotTotals.LastPay;
  }
  PilotTotals.TotalPay = static_cast<int32_t>((walk.payCents + 50) / 100);
  walk.lastCounted = i;
  return score;
}

int ComputePilotTotals(int last) {
  PilotTotalsWalk walk;
  BeginPilotTotals(walk);
  // A negative index returns before the walk is finished, so LoadFactor keeps its earlier value.
  if (last < 0) return 0;
  if (last >= LogCount) last = LogCount - 1;
  for (int i = 0; i <= last; ++i) StepPilotTotals(walk, i);
  FinishPilotTotals(walk);
  return PilotTotals.TotalPay;
}

void FinishPilotTotals(const PilotTotalsWalk& walk) {
  const int lastCounted = walk.lastCounted;
  const char* dep = CurrentFlight.Dep;
  const char* dest = CurrentFlight.Dest;
  // Without a planned departure the next flight is taken to leave from where the last counted one
  // was bound. The empty destination then leaves out the route's share.
  if (!dep[0] && lastCounted >= 0) {
    dep = Logbook[lastCounted].DST;
    dest = "";
  }
  const bool crashed = lastCounted >= 0 && std::strncmp(Logbook[lastCounted].Code, "XX", 2) == 0;
  LoadFactor = NextLoadFactor(dep, dest, CurrentRecord.Rec.Type, crashed);
}

int ComputePilotStats() {
  PilotStats = PilotStatsRec{};
  int64_t scores = 0;
  for (int i = 0; i < LogCount; ++i) {
    const logrec& rec = Logbook[i];
    if (rec.Status <= 0 || rec.PilotNo != static_cast<uint16_t>(ProfileSettings.CurrentPilot)) continue;
    PilotStats.Flights++;
    PilotStats.Minutes += rec.Minutes;
    scores += ScoreFlight(i);
    PilotStats.PayloadSum += rec.Payload;
  }
  PilotStats.ScoreSum = static_cast<int32_t>(scores);
  PilotStats.AverageScore = PilotStats.Flights ? static_cast<int32_t>(scores / PilotStats.Flights) : 0;
  // The scoring above has moved the goodwill too, so the totals run last: they zero it and walk
  // again over the closed records only.
  return ComputePilotTotals(LogCount - 1);
}

void ResetPilotTotalsState() {
  PilotTotals = PilotTotalsRec{};
  PilotStats = PilotStatsRec{};
  LoadFactor = 0;
  NodesTried = 0;
}

}  // namespace vt
