// The loader (Loader.h).
#include "Cabin/Loader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/LoadMaps.h"
#include "Cabin/PendingCabin.h"
#include "Cabin/StationReaders.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/LoaderWrites.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"

namespace vt {

// Moves the planned payload and fuel into the simulator in steps chosen by mode: 0 prepares tanks
// and stations, 1 loads everything at once, 2 adds an increment, 3 settles the final amount and 4
// puts back the fuel found at init. The modes keep their progress in LoadingState and hand a total
// in pounds to AllocateFuel or AllocateCargo, which spread it anew over FuelTankTable or
// SimStationTable. WriteTank and WriteStations then copy the figures to transfer buffers and
// trigger the simulator action. Mode 0 saves the tank quantities mode 4 restores and sets the
// state mode 1 tests before fuelling.
LoadingStateRec LoadingState;
int32_t FuelAllocationMarker = 0;

namespace {

constexpr int kActionWriteStations = 11;
constexpr int kActionWriteTank = 20;
// Counts the rounds of one AllocateFuel call over all priorities together, not per priority.
constexpr int kFuelGuardRounds = 100;
constexpr int kPlainSpreadRounds = 199;
constexpr int kPrioritySpreadRounds = 99;

// DISABLE_LOG_LOADING: 0 logs everything, 1 drops the per-station lines, 2 most lines, 3 all.
bool LogAll() { return OptionSettings.DISABLE_LOG_LOADING == 0; }
bool LogStations() { return OptionSettings.DISABLE_LOG_LOADING < 2; }
bool LogLines() { return OptionSettings.DISABLE_LOG_LOADING < 3; }

bool NoLoad() { return AircraftConfig.NOLOAD == 1; }
bool NoLoadFuel() { return AircraftConfig.NOLOADFUEL == 1; }
int SimLoad() { return AircraftConfig.SIMLOAD == 1 ? 1 : 0; }

// Held to 0..kSimStations, so loops over the station table can use it as their bound whatever
// count was read.
int StationCount() {
  int n = SimStationTable.Count;
  if (n < 0) n = 0;
  return n > kSimStations ? kSimStations : n;
}

// The simulator station a load station lands in (cut to the table).
int SimIndexOf(const LoadStation& l) {
  int s = l.SimIndex;
  if (s < 0) s = 0;
  return s >= kSimStations ? kSimStations - 1 : s;
}

// Gives a reference into the table, so assignments change only the table. The simulator sees them
// when WriteStations runs.
double& WeightOf(int s) { return SimStationTable.Station[s].Weight; }

// Uses the configured weight exactly as given, while LoaderFuelDensity reduces it to one of two
// values. The two can differ slightly for the same aircraft.
double WeightPerGallon() {
  const double w = AircraftConfig.FuelWeightPerGallon;
  return w > 0.0 ? w : LoaderFuelDensity() / 10.0;
}

// The simulator's total fuel in gallons, as the monitor keeps it.
void RefreshFuelTotal() { FuelTankTable.TotalQuantity = AvarReal("(A:FUEL TOTAL QUANTITY,gallons)"); }

// Pounds in the tanks: trunc(density x total gallons / 10).
int FuelAboard() {
  RefreshFuelTotal();
  // The density is in tenths of a pound per gallon, hence the division: 67 x 1,000 gallons / 10 =
  // 6,700 pounds.
  return static_cast<int>(LoaderFuelDensity() * FuelTankTable.TotalQuantity / 10.0);
}

void WriteStations() {
  const int n = StationCount();
  LoaderStationWeights.Count = n;
  // Buffer entries past the simulator's stations are set to 0, so no weight of an earlier aircraft
  // with more stations stays behind.
  for (int i = 0; i < kLoaderStations; ++i) LoaderStationWeights.Weight[i] = i < n ? SimStationTable.Station[i].Weight : 0.0;
  ApplySimAction(kActionWriteStations, 0, 0);
}

// The level a tank is written at: its share of the capacity with a small rounding allowance for the
// fraction the simulator truncates, never above a full tank.
double TankLevel(const FuelTank& t) {
  if (t.Capacity <= 0) return 0.0;
  const double level = static_cast<double>(t.Quantity) / t.Capacity + 0.005;
  return level > 1.0 ? 1.0 : level;
}

void WriteTank(int t) {
  const FuelTank& tank = FuelTankTable.Tank[t];
  double gallons = tank.Quantity;
  if (gallons > tank.Capacity) gallons = tank.Capacity;
  if (gallons < 0) gallons = 0;
  LoaderTankQuantities.Gallons[t] = gallons;
  // The action counts tanks from 1, the table from 0.
  ApplySimAction(kActionWriteTank, t + 1, 0);
}

// Splits a station name into its first three blank-separated words; the number of words found.
int NameWords(const char* name, char (&words)[3][kSimStationNameSize]) {
  int n = 0;
  const char* p = name;
  while (n < 3) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == 0) break;
    int k = 0;
    while (*p != 0 && *p != ' ' && *p != '\t') {
      if (k < kSimStationNameSize - 1) words[n][k++] = *p;
      ++p;
    }
    words[n][k] = 0;
    ++n;
  }
  return n;
}

// Only callers 99 and 100 leave an entry in the flight log. For others this does nothing.
void FlightEvent(int caller, const char* text, int flag) {
  if (caller == 99 || caller == 100) LogFlightEvent(text, flag);
}

// ---- mode 0 -------------------------------------------------------------------------------------
void InitFuel(int caller) {
  ClampInt(&AircraftConfig.PRELOAD_FUEL_PCT, 10, 1000);
  const int perMille = AircraftConfig.PRELOAD_FUEL_PCT;
  ReadFuelTanks(0);
  int reserve = 0;
  for (FuelTank& t : FuelTankTable.Tank) {
    // The quantity found is kept before AllocateFuel below overwrites it. RestoreFuel and
    // CheckFuelRestored depend on it.
    t.SavedQuantity = t.Quantity;
    // The preload is in thousandths of each tank's capacity: a 2,000 gallon tank at 50 adds 100
    // gallons. Tanks without a priority add nothing.
    if (t.Priority != 0) reserve += static_cast<int>(t.Capacity * perMille / 1000.0);
  }
  if (LogLines()) LogFormat("TM:%d, RF:%d", kTankCount, reserve);
  LoadingState.MinimumFuelWeight = static_cast<int>(reserve * WeightPerGallon());
  // Gallons become pounds because AllocateFuel takes pounds and converts back with the same
  // density: 100 gallons at 67 are 670 pounds and come out as 100 gallons again.
  AllocateFuel(reserve * LoaderFuelDensity() / 10);
  LoadingState.FuelState = kLoadInitialised;
  if (caller == 99 || caller == 100) {
    FlightEvent(caller, "Init - minimum fuel", 0);
    FuelTankTable.FuelInitPending = 0;
  }
}

void InitCargo(int caller) {
  const int count = StationCount();
  if (LogLines()) LogFormat("Loader: Processing %d/%d stations", count, LoadMap.AC_STATIONS);
  for (int i = 0; i < count && i < kMaxLoadStations; ++i) {
    const LoadStation& l = WorkingMap.Station[i];
    // The first station without a class letter ends the pass, so load stations have to be entered
    // without gaps. AllocateCargo counts its stations the same way.
    if (l.Class == 0) break;
    const int s = SimIndexOf(l);
    const bool fixed = l.Class == kClassFixed;
    if (l.Defined) {
      // Fixed equipment gets its full weight now. Other stations with a priority start empty, and
      // a non-fixed station with priority 0 keeps the weight it has in the table.
      if (fixed && l.Units >= 1 && l.UnitWeight >= 1) {
        WeightOf(s) = static_cast<double>(l.Units) * l.UnitWeight;
        if (LogStations()) LogFormat("Station %d/%d: C %d", i, s, l.Units * l.UnitWeight);
      } else if (l.Priority > 0) {
        WeightOf(s) = 0;
        if (LogStations()) LogFormat("Station %d/%d: P0(1)", i, s);
      }
    } else if (l.Priority < 1) {
      if (fixed && l.Units > 0 && l.UnitWeight > 0) {
        WeightOf(s) = static_cast<double>(l.Units) * l.UnitWeight;
        if (LogStations()) LogFormat("Station %d/%d: C(s) %d", i, s, l.Units * l.UnitWeight);
      }
    } else {
      WeightOf(s) = 0;
      if (LogStations()) LogFormat("Station %d/%d: P0", i, s);
    }
  }
  if (LogLines()) LogMessage("Loader: TSA 11");
  WriteStations();
  LoadingState.CargoState = kLoadInitialised;
  FlightEvent(caller, "Loading starts", 1);
}

// ---- modes 1 .. 4 -------------------------------------------------------------------------------
void AllAtOnce(int fuelArg, int cargoArg) {
  const int planned = CurrentFlight.Fuel;
  // Fuel needs the initialised state, so a load already partly or fully in is not started again.
  // Cargo further down is held back only by the complete state.
  if (!NoLoadFuel() && fuelArg != 0 && LoadingState.FuelState == kLoadInitialised) {
    // The larger of request and plan is loaded and becomes the new request. With nothing to load,
    // or while ground services are awaited, the state stays as it is and a later call can still
    // load.
    const int m = LoadingState.RequestedFuel > planned ? LoadingState.RequestedFuel : planned;
    if (m < 1 || LoadingState.GroundServicesWait) {
      if (LogLines())
        LogFormat("Loader(c1/f1): Allocate Fuel %d/%d - PNLF %d, AFLU %d, GS_WAIT %d.", LoadingState.RequestedFuel,
                  planned, AircraftConfig.NOLOADFUEL, LoadingState.FuelState, LoadingState.GroundServicesWait);
    } else {
      LoadingState.RequestedFuel = m;
      LoadingState.FuelState = kLoadComplete;
      AllocateFuel(m);
      LoadingState.FuelLoaded = m;
      if (LogLines())
        LogFormat("Loader(c1): Allocate Fuel %d/%d, AFLU %d, GS_WAIT %d.", m, planned, LoadingState.FuelState,
                  LoadingState.GroundServicesWait);
    }
  } else if (fuelArg != 0 && LogLines()) {
    LogFormat("Loader(c1/f1): Allocate Fuel %d/%d - PNLF %d, AFLU %d, GS_WAIT %d.", LoadingState.RequestedFuel, planned,
              AircraftConfig.NOLOADFUEL, LoadingState.FuelState, LoadingState.GroundServicesWait);
  }
  if (!NoLoad() && cargoArg != 0 && LoadingState.CargoState != kLoadComplete) {
    if (LogLines()) LogFormat("Loader(c1): Allocate Cargo %d", LoadingState.RequestedCargo);
    AllocateCargo(LoadingState.RequestedCargo);
    LoadingState.CargoLoaded = LoadingState.RequestedCargo;
    LoadingState.CargoState = kLoadComplete;
  } else if (cargoArg != 0 && LogLines()) {
    LogFormat("Loader(c1/c1): Allocate Cargo %d - PNL %d, ACLU %d.", LoadingState.RequestedCargo, AircraftConfig.NOLOAD,
              LoadingState.CargoState);
  }
}

// Here the arguments are pounds to add, not switches.
void Increment(int fuelArg, int cargoArg) {
  if (!NoLoadFuel() && fuelArg != 0 && LoadingState.FuelState != kLoadComplete) {
    if (LogLines()) LogFormat("Loader(c2): Allocate Fuel %d", LoadingState.FuelLoaded + fuelArg);
    // The new total is passed, not the step, because each allocation empties the tanks in the
    // table and fills them again. With 4,000 pounds loaded and a step of 500 the call is for
    // 4,500.
    AllocateFuel(LoadingState.FuelLoaded + fuelArg);
    LoadingState.FuelLoaded += fuelArg;
    LoadingState.FuelState = kLoadPartial;
    if (LoadingState.FuelLoaded >= LoadingState.RequestedFuel) {
      if (LogLines()) LogFormat("Fuel Capped: %d/%d", LoadingState.FuelLoaded, LoadingState.RequestedFuel);
      LoadingState.FuelLoaded = LoadingState.RequestedFuel;
      LoadingState.FuelState = kLoadComplete;
    }
  }
  if (!NoLoad() && cargoArg != 0 && LoadingState.CargoState != kLoadComplete) {
    if (LogLines()) LogFormat("Loader(c2): Allocate Cargo %d", LoadingState.CargoLoaded + cargoArg);
    AllocateCargo(LoadingState.CargoLoaded + cargoArg);
    LoadingState.CargoLoaded += cargoArg;
    LoadingState.CargoState = kLoadPartial;
    if (LoadingState.CargoLoaded > LoadingState.RequestedCargo) {
      if (LogLines()) LogMessage("Capped");
      LoadingState.CargoLoaded = LoadingState.RequestedCargo;
      LoadingState.CargoState = kLoadComplete;
    }
  }
}

// The end of the final step for cargo or fuel: the request less its excess (below zero it is 0 and
// the kind back at initialised), allocated whole, the kind complete.
void AllocateWhole(const char* kind, int excess, int32_t& requested, int32_t& loaded, int32_t& state,
                   void (*allocate)(int)) {
  requested -= excess;
  if (requested < 0) {
    requested = 0;
    state = kLoadInitialised;
  }
  if (LogLines()) LogFormat("Loader(c3): Allocate Total %s %d", kind, requested);
  allocate(requested);
  loaded = requested;
  state = kLoadComplete;
}

void Final(int fuelArg, int cargoArg) {
  if (cargoArg != 0 && !NoLoad()) {
    // Refreshes the payload total that the next lines compare with the plan.
    GetPayloadStationCount();
    const int planned = CurrentFlight.Payload;
    const int d = planned - PayloadStationTable.Total;
    // An overload is tolerated up to a tenth of the plan plus the empty payload; only what goes
    // beyond lowers the request. Plan 20,000, empty payload 500, aboard 23,000: 3,000 over, 2,500
    // tolerated, so the request drops by 500.
    const int t = planned / 10 + AircraftConfig.EMPTYPAYLOAD;
    int excess = 0;
    if (d < 1 && std::abs(d) >= t) {
      excess = std::abs(d) - t;
      if (LogLines()) LogFormat("Loader(c3): Excess cargo %d, Req %d, Over %d.", excess, d, t);
    }
    AllocateWhole("Cargo", excess, LoadingState.RequestedCargo, LoadingState.CargoLoaded, LoadingState.CargoState,
                  AllocateCargo);
  }
  if (fuelArg != 0 && !NoLoadFuel()) {
    const int aboard = FuelAboard();
    const int planned = CurrentFlight.Fuel;
    const int m = LoadingState.RequestedFuel > planned ? LoadingState.RequestedFuel : planned;
    const int d = m - aboard;
    // Fuel tolerates three tenths. With 10,000 pounds wanted and 14,000 aboard, 4,000 are over and
    // 3,000 tolerated, so the request drops by 1,000.
    const int t = (m / 10) * 3;
    int excess = 0;
    if (d < 0 && std::abs(d) >= t) {
      excess = std::abs(d) - t;
      if (LogLines())
        LogFormat("Loader(c3): F1 %d, F2 %d, Excess fuel %d, Req %d, Over %d.", planned, LoadingState.RequestedFuel,
                  excess, d, t);
    }
    AllocateWhole("Fuel", excess, LoadingState.RequestedFuel, LoadingState.FuelLoaded, LoadingState.FuelState,
                  AllocateFuel);
  }
}

// The quantities found at fuel init go back into the tanks, each at the level of its quantity.
void RestoreFuel(int caller) {
  for (int t = 0; t < kTankCount; ++t) {
    FuelTank& tank = FuelTankTable.Tank[t];
    tank.Quantity = tank.SavedQuantity;
    // The saved quantity is used up, so each restore needs its own mode 0 before it.
    tank.SavedQuantity = 0;
    tank.Level = TankLevel(tank);
    if (LogLines()) LogFormat("Loader(c4): TSA 20, %d", t);
    WriteTank(t);
  }
  LoadingState.FuelState = kLoadInitialised;
  (void)caller;
  LogFlightEvent("Init - restoring fuel", 0);
}

}  // namespace

// In tenths of a pound per gallon. A configured weight that rounds to 60 gives 60 and any other
// gives 67, so 6.04 becomes 60 and 6.5 becomes 67. Without one the general density is used.
int LoaderFuelDensity() {
  const double w = AircraftConfig.FuelWeightPerGallon;
  if (w > 0.0) return std::lround(w * 10.0) == 60 ? 60 : 67;
  return FuelDensityTenths();
}

void Loader(int mode, int fuelArg, int cargoArg, int caller, int extra) {
  (void)extra;
  if (LogLines())
    LogFormat("Loader(%d) init: LS:%d, F:%d, C:%d, FC:%d, CC:%d PPFP:%d CACS:%d Options=%d, %d, %d", caller, mode,
              fuelArg, cargoArg, LoadingState.FuelLoaded, LoadingState.CargoLoaded, AircraftConfig.PRELOAD_FUEL_PCT,
              LoadMap.AC_STATIONS, AircraftConfig.NOLOAD, AircraftConfig.NOLOADFUEL, SimLoad());
  switch (mode) {
    case 0:
      if (!NoLoadFuel() && fuelArg != 0) InitFuel(caller);
      if (!NoLoad() && cargoArg != 0) InitCargo(caller);
      // The loaded amounts restart at 0 even when fuel or cargo was skipped above, so the
      // increments of mode 2 count from an empty load.
      LoadingState.CargoLoaded = 0;
      LoadingState.FuelLoaded = 0;
      LoadingState.BoardingSoundPlays = 0;
      return;
    case 1:
      AllAtOnce(fuelArg, cargoArg);
      return;
    case 2:
      Increment(fuelArg, cargoArg);
      return;
    case 3:
      Final(fuelArg, cargoArg);
      return;
    case 4:
      if (!NoLoadFuel() && fuelArg != 0) RestoreFuel(caller);
      return;
    default:
      return;
  }
}

void AllocateFuel(int pounds) {
  // Together with the test in AllocateCargo this gives LOADWHAT its meaning: 0 loads nothing, 1
  // cargo only, 2 fuel only, 3 both.
  if (AirlineConfig.LOADWHAT < 2 || NoLoadFuel()) {
    if (LogLines()) LogFormat("Can't allocate fuel - %d, %d", AirlineConfig.LOADWHAT, AircraftConfig.NOLOADFUEL);
    return;
  }
  const int density = LoaderFuelDensity();
  AircraftConfig.FuelDensity = density;
  // Rounded to the nearest gallon; a negative request becomes 0 and empties the tanks.
  int gallons = static_cast<int>(pounds / (density / 10.0) + 0.5);
  if (gallons < 0) gallons = 0;
  if (LogLines()) LogFormat("A:%f6.2, B:%f6.2.", static_cast<double>(pounds), density / 10.0);
  const int tanks = ReadFuelTanks(1);
  if (LogLines()) LogFormat("Allocating %d gallons to %d tanks.", gallons, tanks);
  // pounds is the whole fuel load, so the fill starts from empty. Tanks with a priority outside
  // 1..9 get nothing below and are written as empty.
  for (FuelTank& t : FuelTankTable.Tank) {
    t.Quantity = 0;
    t.Level = 0.0;
  }
  int guard = 0;
  // Priority 1 is filled first, and the next is reached only when no tank of the current one has
  // room. Gallons beyond the capacity of all these tanks are not placed.
  for (int p = 1; p <= 9 && gallons != 0 && guard < kFuelGuardRounds; ++p) {
    while (gallons != 0 && guard < kFuelGuardRounds) {
      ++guard;
      int open = 0;
      int smallestRoom = 0;
      for (const FuelTank& t : FuelTankTable.Tank) {
        if (t.Capacity <= 0 || t.Priority != p || t.Quantity >= t.Capacity) continue;
        ++open;
        int room = t.Capacity - t.Quantity;
        if (room > gallons) room = gallons;
        if (room > 0 && (smallestRoom == 0 || room < smallestRoom)) smallestRoom = room;
      }
      if (open == 0 || smallestRoom == 0 || gallons < 1) break;
      int share = open < gallons ? gallons / open : 1;
      // Limiting the share to the smallest room fills tanks of one priority evenly until the
      // smallest is full. 350 gallons for tanks of 100 and 300: both take 100, then the larger
      // takes the remaining 150. With no more gallons than open tanks the share is 1 and the first
      // tanks get it.
      if (share > smallestRoom) share = smallestRoom;
      for (FuelTank& t : FuelTankTable.Tank) {
        if (t.Capacity <= 0 || t.Priority != p) continue;
        int take = t.Capacity - t.Quantity;
        if (take > share) take = share;
        if (take > gallons) take = gallons;  // never more than is still to load
        if (take <= 0) continue;
        t.Quantity += take;
        gallons -= take;
      }
    }
  }
  int written = 0;
  for (int t = 0; t < kTankCount; ++t) {
    FuelTank& tank = FuelTankTable.Tank[t];
    if (tank.Capacity <= 0) continue;
    tank.Level = TankLevel(tank);
    if (!NoLoadFuel()) {
      WriteTank(t);
      ++written;
    }
  }
  if (LogLines()) LogFormat("Allocated fuel to %d tanks", written);
}

void AllocateCargo(int pounds) {
  if (LogAll())
    LogFormat("Allocate Cargo LW %d LM %d PNL %d FLP %d", AirlineConfig.LOADWHAT, WorkingMap.Loaded,
              AircraftConfig.NOLOAD, FuelTankTable.FuelInitPending);
  // pounds is the total for the aircraft, including the weight of fixed stations.
  if (AirlineConfig.LOADWHAT == 0 || AirlineConfig.LOADWHAT == 2 || NoLoad()) return;

  static int keptCapacity[kMaxLoadStations];
  static int highest[kSimStations];
  static int capacitySum[kSimStations];
  static bool loadable[kMaxLoadStations];
  int last = 0;  // load stations in use: up to the first without a class letter
  while (last < kMaxLoadStations && WorkingMap.Station[last].Class != 0) ++last;

  int sheetStations = 0;
  for (int i = 0; i < kMaxLoadStations; ++i) {
    LoadStation& l = WorkingMap.Station[i];
    keptCapacity[i] = l.Capacity;
    if (l.SheetWeight > 0) {
      // The load sheet's weight stands in for the capacity during this call, so the spread follows
      // the sheet. The map's own values return at the end, and a return added in between would
      // leave the sheet's weights in the map.
      l.Capacity = l.SheetWeight;
      ++sheetStations;
    }
  }
  std::memset(highest, 0, sizeof highest);
  std::memset(capacitySum, 0, sizeof capacitySum);
  for (int i = 0; i < last; ++i) {
    const LoadStation& l = WorkingMap.Station[i];
    const int s = SimIndexOf(l);
    // Several load stations can land in one simulator station, so priority and capacity are
    // combined there: the highest priority number counts and the capacities add up.
    if (l.Priority > highest[s]) highest[s] = l.Priority;
    capacitySum[s] += l.Capacity;
  }
  int loadableCount = 0;
  int capacityTotal = 0;
  int fixedWeight = 0;
  bool unlimited = false;
  for (int i = 0; i < last; ++i) {
    const LoadStation& l = WorkingMap.Station[i];
    const int s = SimIndexOf(l);
    // A capacity of 0 is no limit: such a station is always loadable.
    loadable[i] = highest[s] >= 1 && l.Class != kClassFixed && (capacitySum[s] == 0 || capacitySum[s] > WeightOf(s));
    if (loadable[i]) {
      ++loadableCount;
      capacityTotal += l.Capacity;
      if (l.Capacity == 0) unlimited = true;
      // Emptied so that the spread can start from 0. A later load station sharing this simulator
      // station is then tested against the emptied weight.
      WeightOf(s) = 0;
    } else {
      // Stations that cannot be loaded keep their weight: fixed ones, those without a priority and
      // those already at their capacity. That weight is taken off the total below, so 20,000
      // pounds with 1,200 here leave 18,800 to spread.
      fixedWeight += static_cast<int>(WeightOf(s));
    }
  }
  if (LogAll()) LogFormat("Allocate Cargo tslb %d %d %d %d", sheetStations, loadableCount, capacityTotal, fixedWeight);

  int remaining = pounds - fixedWeight;
  if (remaining < 0) remaining = 0;
  const int simCount = StationCount();
  // Without priorities to go by, or with no capacity known, there is nothing to order the stations
  // by and each gets the same share.
  if (!LoadingState.StationsTagged || capacityTotal == 0) {
    // Plain spread: an even share to every loadable station, then the rest a pound at a time.
    const int share = loadableCount > 0 ? remaining / loadableCount : remaining;
    for (int i = 0; i < last && i < simCount; ++i) {
      if (!loadable[i]) continue;
      WeightOf(SimIndexOf(WorkingMap.Station[i])) += share;
      remaining -= share;
    }
    // 1,000 pounds over three stations leave 1 after shares of 333, and the first station takes
    // it. More than one round is needed only when loadable stations at or past simCount got no
    // share above.
    for (int round = 0; round < kPlainSpreadRounds && remaining > 0; ++round) {
      for (int i = 0; i < last && i < simCount && remaining > 0; ++i) {
        if (!loadable[i]) continue;
        WeightOf(SimIndexOf(WorkingMap.Station[i])) += 1;
        --remaining;
      }
    }
  } else {
    // Priority spread: level by level, within the capacities.
    if (!unlimited && capacityTotal < remaining) {
      // Weight beyond the total capacity could never be placed. A single station without a limit
      // can take it, so the cut is then skipped.
      if (LogLines()) LogFormat("Reducing Remaining from %d to %d.", remaining, capacityTotal);
      remaining = capacityTotal;
    }
    for (int round = 0; remaining > 0; ++round) {
      // Ends the spread when the stations can take no more although weight remains.
      if (round >= kPrioritySpreadRounds) {
        if (LogLines()) LogMessage("Escaping....");
        break;
      }
      for (int level = 1; level <= 9 && remaining > 0; ++level) {
        int open = 0;
        for (int i = 0; i < last; ++i) {
          if (!loadable[i]) continue;
          const int s = SimIndexOf(WorkingMap.Station[i]);
          // Levels are cumulative: level 3 also admits stations of priority 1 and 2 that still
          // have room. Full stations are not counted, which keeps the share for the others large
          // enough.
          if (highest[s] <= level && (capacitySum[s] == 0 || WeightOf(s) < capacitySum[s])) ++open;
        }
        if (open > loadableCount) open = loadableCount;
        if (open <= 0) continue;
        // Two stations of priority 1 holding 3,000 each and two of priority 2 holding 5,000 each,
        // with 10,000 pounds: level 1 has a share of 5,000 and places 3,000 twice, level 2 divides
        // the remaining 4,000 into 2,000 each.
        const int share = open < remaining ? remaining / open : remaining;
        for (int i = 0; i < last && remaining > 0; ++i) {
          if (!loadable[i]) continue;
          const int s = SimIndexOf(WorkingMap.Station[i]);
          if (highest[s] > level) continue;
          const double before = WeightOf(s);
          int amount = share;
          if (capacitySum[s] >= 1 && before + share > capacitySum[s]) {
            // Only the room left is used. A station already above its capacity gives a negative
            // figure, which becomes 0.
            amount = capacitySum[s] - static_cast<int>(before);
            if (amount < 0) amount = 0;
          }
          if (amount > remaining) amount = remaining;
          WeightOf(s) = before + amount;
          if (LogStations() && OptionSettings.ENABLE_DISCOVERY_LOGGING) LogFormat("Station %d to %7.0f.", s, WeightOf(s));
          remaining -= amount;
          // A rest smaller than the amount just placed goes to the same station if that is not yet
          // full, which saves another round for rounding crumbs. 1,000 pounds over three stations
          // of 5,000: 333, 333, then 333 and the last pound.
          if (remaining != 0 && remaining < amount && before + amount < capacitySum[s]) {
            if (LogLines()) LogFormat("Remaining capacity %d. Adjusting Station %d", remaining, s);
            WeightOf(s) += remaining;
            remaining = 0;
          }
        }
      }
    }
  }
  // Undoes the exchange of capacities for sheet weights above.
  for (int i = 0; i < kMaxLoadStations; ++i) WorkingMap.Station[i].Capacity = keptCapacity[i];
  if (!NoLoad()) WriteStations();
}

void ParseStationTags() {
  LoadingState.StationsTagged = 0;
  const int count = StationCount();
  for (int i = 0; i < count && i < kMaxLoadStations; ++i) {
    LoadStation& l = WorkingMap.Station[i];
    if (l.Defined) continue;
    // Stations the map does not name start at priority 1 without a limit, since AllocateCargo
    // reads a capacity of 0 that way. A tag below can replace both.
    l.Priority = 1;
    l.Capacity = 0;
    char words[3][kSimStationNameSize] = {};
    if (NameWords(SimStationTable.Station[i].Name, words) < 1 || std::strcmp(words[0], "VLRL") != 0) continue;
    LoadingState.StationsTagged = 1;
    // The second word is P and a digit, the third the capacity: "VLRL P2 3500" gives priority 2
    // and 3,500 pounds. P0 keeps the station from being loaded, and a third word that does not
    // start with a number gives 0, no limit.
    if (words[1][0] == 'P' && words[1][1] >= '0' && words[1][1] <= '9') {
      l.Priority = words[1][1] - '0';
      l.Capacity = std::atoi(words[2]);
    }
  }
  // One tagged station is enough to make the tags decide: stations without one lose their
  // priority, including those the map named.
  if (LoadingState.StationsTagged) {
    for (int i = 0; i < kMaxLoadStations; ++i) {
      const char* n = SimStationTable.Station[i].Name;
      char words[3][kSimStationNameSize] = {};
      if (NameWords(n, words) < 1 || std::strcmp(words[0], "VLRL") != 0) WorkingMap.Station[i].Priority = 0;
    }
  }
  // STATION lines carry priorities of their own, so they switch AllocateCargo to the priority
  // spread even when no station name is tagged.
  if (WorkingMap.StationLinesRead) LoadingState.StationsTagged = 1;
}

// Compares the tanks now with the quantities saved at init: 0 equal, 1 less than saved, -2 empty
// though fuel was saved, 2 more than saved, -1 fuel present but none saved. With 5,000 gallons
// saved and 4,200 now the result is 1.
int CheckFuelRestored() {
  ReadFuelTanks(0);
  int now = 0;
  int saved = 0;
  for (const FuelTank& t : FuelTankTable.Tank) {
    now += t.Quantity;
    saved += t.SavedQuantity;
  }
  if (saved >= now) {
    if (now >= saved) return 0;
    return now != 0 ? 1 : -2;
  }
  return saved != 0 ? 2 : -1;
}

void UpdateLoadRemaining() {
  GetPayloadStationCount();
  // Both remainders are plan less aboard and turn negative when more is aboard than planned.
  LoadingState.RemainingPayload = CurrentFlight.Payload - PayloadStationTable.Total;
  RefreshFuelTotal();
  ReadFuelTanks(1);
  LoadingState.RemainingFuel = CurrentFlight.Fuel - LoadedFuelWeight;
}

int IsLoadComplete(int force) {
  // The payload and fuel totals are refreshed before force is looked at, so a forced call updates
  // them too.
  GetPayloadStationCount();
  const int aboard = FuelAboard();
  if (force != 0) return 1;
  const int planned = CurrentFlight.Fuel;
  // About two percent under the plan is accepted for fuel: 12,345 pounds give 123 x 2 + 1 = 247,
  // so 12,098 is enough. More fuel than planned also passes, while payload and passengers have to
  // match exactly.
  const int tolerance = planned / 100 * 2 + 1;
  return aboard >= planned - tolerance && PayloadStationTable.Total == CurrentFlight.Payload &&
                 LoadingState.BoardedPassengers == CurrentFlight.Passengers
             ? 1
             : 0;
}

int ClearLoadedStations() {
  if (LoadingState.CargoState <= 0) return 0;
  int emptied = 0;
  const int count = StationCount();
  for (int i = 0; i < count && i < kMaxLoadStations; ++i) {
    if (WorkingMap.Station[i].Priority <= 0) continue;
    SimStationTable.Station[i].Weight = 0;
    ++emptied;
  }
  // With NOLOAD set the stations are emptied in the table only, and their number is returned.
  // Otherwise the weights are written and the result is 0, the same as when no cargo had been
  // started.
  if (NoLoad()) return emptied;
  WriteStations();
  LoadingState.CargoState = kLoadInitialised;
  return 0;
}

void ResetLoaderState() {
  LoadingState = LoadingStateRec{};
  FuelAllocationMarker = 0;
}

}  // namespace vt
