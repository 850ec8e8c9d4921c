// Open flights and new destinations: the flights committed in the administrator (open records of the
// logbook with a preflight file) found at the aircraft's airport or close to it, the overdue check that
// drops or cancels an open flight held too long, the pilot's checkride state on the aircraft type, the
// planning of a leg to a new destination (NewDes) and the device's two leg changes (a ferry leg and a
// special leg).
#pragma once
#include <cstdint>

namespace vt {

// The values the device's command processor sets for the leg changes and the checkride.
struct LegChangeInputsRec {
  char FerryDest[8] = "";       // the new destination of a ferry leg
  char FerryAlt[8] = "";        // and its alternate
  char SpecialDest[8] = "";     // the destination of a special leg
  char ForcedAlt[8] = "";       // a forced alternate, "" none
  int32_t FixedFlightNo = -1;   // 0 or more replaces the flight number
  int32_t CheckrideOverride = 0;  // the run's checkride override mark
};
extern LegChangeInputsRec LegChangeInputs;

// The pilot's checkride state on the aircraft type.
struct CheckrideStateRec {
  int32_t Qualified = 0;
  int32_t Crashed = 0;         // the last record of the type ended in a crash
  int32_t Marks[3] = {0, 0, 0};  // checkride marks of bits 8, 16 and 32
  int32_t Level = 0;           // comment word & 7 of the last checkride record
};
extern CheckrideStateRec CheckrideState;
constexpr int kCheckrideQualifiedWord = 63;

int FindOpenFlight();        // logbook index, or -1
int FindNearbyOpenFlight();  // logbook index, or -1
// Judges the last record of the logbook (the read calls it for each record it stores).
void CancelOverdueFlight();
int CheckrideEligibility();  // 1 the pilot's rating admits the aircraft without a checkride record
void CheckrideStatus();

constexpr int kNewDesNoAirport = -1;
constexpr int kNewDesTooShort = -2;
constexpr int kNewDesNoSpeeds = -3;
// Plans the leg dep-dest (kind 3 selection, 4 ferry, 5 special; others the callers' own): the planned
// flight minutes, or kNewDes... above (Fuel then stays).
int NewDes(int kind, int payload, int ete, int altitude, const char* dep, const char* dest);
void SetupFerryFlight();
void SetupSpecialFlight(int ete);

void ResetOpenFlightsState();

}  // namespace vt
