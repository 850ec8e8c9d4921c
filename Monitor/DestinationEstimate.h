// The estimate to the destination, refreshed on every slow pass: the minutes still to fly (the GPS
// time to go while a GPS plan is active, else the remaining distance at the ground speed, along the
// loaded plan or direct), the block minutes at IN, the fuel at arrival and the range on the fuel
// aboard. And the one pending change of destination and alternate that a diversion or the pilot's
// revision under way hands to the flight.
#pragma once
#include <cstdint>

namespace vt {

// Below this ground speed there is no estimate ("N/A").
constexpr int kEstimateMinimumKnots = 50;

struct DestinationEstimateRec {
  int32_t Known = 0;             // 1 when the minutes, the IN and the range below are estimated
  int32_t AlongPlan = 0;         // 1 along the loaded plan ("P"), 0 direct ("D")
  int32_t FromGps = 0;           // 1 when the minutes are the GPS time to go
  int32_t DirectNm = -1;         // great-circle NM to the destination, -1 unknown
  int32_t RemainingNm = -1;      // NM of the way still to fly (along the plan or direct), -1 unknown
  int32_t RemainingMinutes = 0;  // minutes still to fly
  int32_t EstimatedIn = 0;       // block minutes at IN: actual block minutes + remaining minutes
  int32_t FuelAtArrival = 0;     // pounds
  int32_t RangeNm = -1;          // NM on the fuel aboard at the present burn and speed, -1 unknown
};
extern DestinationEstimateRec DestinationEstimate;

// 1: the remaining distance and times follow the direct line to the destination, not the plan.
extern int DirectRouting;

// The pending change: the new destination and alternate, and the mark that it is to be taken.
struct DestinationChangeRec {
  char Destination[8] = "";
  char Alternate[8] = "";
  int32_t Set = 0;
};
extern DestinationChangeRec DestinationChange;

// Notes a new destination and alternate for the flight (an empty alternate clears it) and sets the
// mark; ApplyDestinationChange takes it.
void RequestDestinationChange(const char* destination, const char* alternate);
// With the mark set: the flight takes the change (ICAO codes, airport indexes, the destination's
// gates when the airline assigns them, the destination's transition level once taken) and the mark
// is cleared. Without it nothing happens.
void ApplyDestinationChange();

// The fuel flow of all engines, pounds per hour: the simulator's estimate, else the engines' own
// (a simulator without the estimate).
double TotalFuelFlow();

// Refreshes DestinationEstimate (slow pass step 1).
void UpdateDestinationEstimate();

// Empties the estimate, the direct-routing flag and the pending change, for tests (the monitor's
// reset calls it).
void ResetDestinationEstimateState();

}  // namespace vt
