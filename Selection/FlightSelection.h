// Flight selection: the list of flights the current aircraft can fly from where it stands (MFT),
// built from the airline's schedule one entry at a time (GF) with charters to airports within range
// when the airline allows them; the charter flight number and destination; the further legs of a
// trip (ClearLegs, ShiftLegs, PAL); the trip's leg table (LegTable, StoreLeg); and the offered list
// the device pages show (FlightChoices) with the search's duration limit (MaxFlightMinutes).
#pragma once
#include <cstdint>

#include "WorldData/Airports.h"
#include "WorldData/LegTable.h"
#include "WorldData/Schedule.h"

namespace vt {

// ---- the state of a search ---------------------------------------------------------------------
extern int MaxRangeNM;        // range limit of the search (set at the start of GF)
extern int ScheduleTimeNow;   // minutes of the day the device searches at; 0 = no time test
constexpr int kForcedDestSize = 8;
extern char ForcedDest[kForcedDestSize];  // the destination the search must give, "" = any
extern int CharterAllowed;    // 0/1 for the current list
extern int AllowedCharters;   // charters the current list may hold
// One charter-offered mark per airport-table slot.
extern int8_t CharterOffered[kAirportSlots];
// The device's longest flight the search may offer (0 = not set) and page 15's saved copy.
extern int MaxFlightMinutes;
extern int SavedMaxFlightMinutes;

// What the last NewDes planned for the current flight (the plan values of a leg).
struct LegPlanRec {
  int32_t Distance = 0;   // NM
  int32_t Course = 0;     // degrees
  double DepLat = 0;      // the departure position
  double DepLon = 0;
  int32_t Minutes = 0;    // climb + cruise + descent
};
extern LegPlanRec LegPlan;
// Set by a caller that wants NewDes silent; MFT clears it when it ends.
extern int NewDesQuiet;

// ---- the offered list ----------------------------------------------------------------------------
constexpr int kMaxFlightChoices = 256;
struct FlightChoice {
  int32_t FlightNo;
  int32_t DepTime;   // HHMM; negative: a charter
  char Dep[kFlightCodeSize];
  char Arr[kFlightCodeSize];
  char Alt[kFlightCodeSize];  // shorter than 2 characters: not yet decided
  int32_t Distance;  // NM
  int32_t BlockMinutes;
  int32_t Fuel;      // pounds
  int32_t OverCapacity;  // fuel beyond the tanks, pounds (0 none)
  int32_t Payload;   // pounds
  int32_t Passengers;    // the two values of its description
  int32_t SpecialLoad;
  CurrentFlightRec Flight;  // the whole flight as GF set it up
};
struct FlightChoicesRec {
  int32_t Count = 0;
  int32_t Shown = 0;  // index of the flight shown (0 = first)
  FlightChoice Entry[kMaxFlightChoices];
};
extern FlightChoicesRec FlightChoices;
// The airport and range of the last search (MFT reloads the airports when they change).
extern char LastSearchIcao[kIcaoSize];

// ---- the trip's leg table (LegTable, WorldData/LegTable.h) ------------------------------------
// Stores the current flight into that slot (0..5; others are refused with 0). 1 stored.
int StoreLeg(int slot);

// ---- the search ----------------------------------------------------------------------------------
constexpr int kGfPayloadFailed = -1;
constexpr int kGfNoCharterDest = -2;
constexpr int kGfNoFlight = -3;
// The next flight: dest given (ICAO) plans that leg; empty walks the schedule from SchPtr or makes
// a charter. The destination's airport index, or kGf... above.
int GF(const char* dest, int minLoad, int weekday);
// Builds FlightChoices for the aircraft at depIcao (flightNo below 0: any flight; keep not 0 lists
// flights whose fuel exceeds the tanks). The list count.
int MFT(int weekday, int flightNo, const char* depIcao, int keep);
int NewFlightNumber();
int FindNode();      // a charter destination's airport index, or -1
void ClearLegs();
int ShiftLegs();     // 1
int PAL(char* target, const char* icao);
// Copies the chosen offered flight into CurrentFlight (the alternate picked when missing) and
// stores it as leg 0. 1, or 0 for an index outside the list.
int SetupLegAirports(int choice);
// The accepted leg's fuel planned as its dispatch release plans it: the route planned leg by leg
// and the release's TOTAL (capped by the tanks and weights) taken as the flight's fuel and the
// plan's block fuel, the payload then kept within the landing and take-off weights. The leg plan's
// own estimate sums whole climb, cruise and descent minutes, the release's trip fuel the route's
// legs: with the release's TOTAL, the tanks, the device's pages, the preflight file and the release
// carry one figure. 1, or 0 when an airport of the leg is unknown (the leg keeps its estimate).
int PlanAcceptedLegFuel();
// The payload the weight limits leave: a landing weight (payload + fuel + empty - burnt) above
// maxLanding gives up the excess, a take-off weight above takeoffLimit the excess and 100 lb more
// (a limit of 0 or less is none); never below 0.
int WeightCorrectedPayload(int payload, int fuel, int empty, int burnt, int maxLanding, int takeoffLimit);
// The range limit of the aircraft: DEFTIMELIMIT minutes at cruise speed, cut to the maximum range
// when cut is set.
int RangeLimit(int cut);

// Empties every table of flight selection, for tests.
void ResetFlightSelectionState();

}  // namespace vt
