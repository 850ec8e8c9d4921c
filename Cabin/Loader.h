// The loader: puts the flight's fuel and cargo into the simulated aircraft. Fuel is spread over the
// eleven tanks by fill priority, cargo over the payload stations by station priority and capacity,
// and both are written to the simulator through the monitor's simulator actions (11 stations,
// 20 one tank). LoadingState keeps the running state of a load: requested amounts, what is loaded
// so far, and the fuel and cargo states that the monitor's driver and the device's loading pages
// advance.
#pragma once
#include <cstdint>

namespace vt {

// Fuel and cargo states.
constexpr int kLoadNotStarted = -1;  // before the first init
constexpr int kLoadInitialised = 0;  // initialised or emptied
constexpr int kLoadComplete = 1;
constexpr int kLoadPartial = 2;

struct LoadingStateRec {
  int32_t RequestedFuel = 0;   // pounds
  int32_t RequestedCargo = 0;  // pounds
  int32_t FuelLoaded = 0;      // pounds, running total of the current load
  int32_t CargoLoaded = 0;     // pounds
  int32_t FuelState = kLoadNotStarted;
  int32_t CargoState = kLoadNotStarted;
  int32_t MinimumFuelWeight = 0;  // pounds put in at fuel init
  int32_t GroundServicesWait = 0; // 1 while a ground-service vehicle fuels the aircraft
  int32_t RemainingPayload = 0;   // pounds, for the device pages
  int32_t RemainingFuel = 0;      // pounds
  int32_t StationsTagged = 0;     // the map's STATION lines or the simulator's "VLRL" names order the load
  // Kept by the monitor's loading driver (and the missions), read here: the passengers aboard, and
  // the boarding-sound plays of the flight, which every fuel or cargo init clears.
  int32_t BoardedPassengers = 0;
  int32_t BoardingSoundPlays = 0;
};
extern LoadingStateRec LoadingState;
// The manual fuel allocation's marker: nonzero while the pilot's own allocation runs (the slow
// pass then waits for no fuel truck and starts no armed loading); a negative value is reset to 0.
// Nothing raises it yet. Kept beside the loading state, out of its saved record.
extern int32_t FuelAllocationMarker;

// mode 0 init, 1 all at once, 2 increment, 3 final with the excess trims, 4 restore the fuel found
// at init. fuelArg and cargoArg are flags (modes 0, 1, 3, 4) or pounds (mode 2); caller names the
// calling site in the log; extra is passed on and not used.
void Loader(int mode, int fuelArg, int cargoArg, int caller, int extra);
// Spreads a total cargo weight over the payload stations and writes them.
void AllocateCargo(int pounds);
// Spreads a total fuel weight over the tanks by fill priority and writes them.
void AllocateFuel(int pounds);
// Reads the loading tags of the simulator's station names ("VLRL P<priority> <capacity>").
void ParseStationTags();
// The quantities now against those saved at fuel init: 0 equal, 1 less but some, -2 none (with a
// saving), 2 more than saved, -1 fuel aboard and nothing saved.
int CheckFuelRestored();
// Refreshes the remaining payload and fuel of LoadingState.
void UpdateLoadRemaining();
// 1 when the fuel is within 2 % of the plan, the payload aboard equals the planned payload and every
// planned passenger is aboard (or when force is not 0); else 0.
int IsLoadComplete(int force);
// Empties the loaded stations at the end of a flight. 0, or with NOLOAD set the count of stations
// emptied in the table (nothing is written then).
int ClearLoadedStations();
// The fuel density in force for the loader: 60 tenths of a pound per gallon for a weight of 6.0,
// 67 for any other.
int LoaderFuelDensity();

void ResetLoaderState();

}  // namespace vt
