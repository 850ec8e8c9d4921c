// Readers of the simulator's payload stations and fuel tanks.
#include "Cabin/StationReaders.h"

#include <cstdio>
#include <cstring>

#include "Cabin/PendingCabin.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"

namespace vt {

namespace {

// Reads the simulator's variables into the shared station and tank tables, through the panel's
// variable calls or, for stations on FS9, a simulator action. Each read overwrites what the
// previous one left. The tank read also derives LoadedFuelWeight from the fuel density, so the
// aircraft configuration must be loaded first.
constexpr int kFs9Generation = 9;
constexpr int kActionReadStations = 14;

// The value starts at 0, so a read that writes nothing counts as 0.
double ReadNumber(const char* text) {
  double value = 0;
  GetAvar(text, &value, nullptr, nullptr, 0);
  return value;
}

}  // namespace

// Any configured value but 60, an unset 0 included, gives 67.
int FuelDensityTenths() { return AircraftConfig.FuelDensity == 60 ? 60 : 67; }

int ReadPayloadStations() {
  SimStationTable = SimStationTableRec{};
  int count = static_cast<int>(ReadNumber("(A:PAYLOAD STATION COUNT,number)"));
  const int verbose = OptionSettings.DISABLE_LOG_LOADING == 0;
  // The count, then the weights read, as one line.
  char line[kLogTextSize];
  // Formatted before the count is cut to the table size, so the log shows the simulator's own
  // figure.
  std::snprintf(line, sizeof line, "Sim reported station count: %d.", count);
  if (count < 0) count = 0;
  if (count > kSimStations) count = kSimStations;
  SimStationTable.Count = count;
  if (SimulatorKind.Generation == kFs9Generation) {
    if (verbose) LogMessage(line);
    ApplySimAction(kActionReadStations, 0, 0);
    // Returns the table's count, not the local one, so a count changed by the action is the one
    // reported.
    return SimStationTable.Count;
  }
  for (int i = 0; i < count; ++i) {
    SimStationRecord& s = SimStationTable.Station[i];
    // The simulator numbers stations from 1, the table from 0: Station[0] holds station 1.
    s.Weight = GetPayloadStationWeight(i + 1);
    char name[kSimTextSize] = "";
    GetPayloadStationName(i + 1, name, kSimTextSize);
    // A name too long for the record is replaced, not cut; the substitute carries the table index,
    // so station 1 becomes "Station 0".
    if (std::strlen(name) > kSimStationNameSize - 1)
      std::snprintf(s.Name, sizeof s.Name, "Station %d", i);
    else
      std::memcpy(s.Name, name, std::strlen(name) + 1);
    char part[40];
    std::snprintf(part, sizeof part, " [%d]=%d ", i, static_cast<int>(s.Weight));
    AppendBoundedEx(line, part, kLogTextSize, 1);
  }
  if (verbose) LogMessage(line);
  return SimStationTable.Count;
}

int ReadFuelTanks(int report) {
  FuelTankTable.TotalCapacity = 0;
  int withCapacity = 0;
  for (int t = 0; t < kTankCount; ++t) {
    FuelTank& tank = FuelTankTable.Tank[t];
    char text[80];
    std::snprintf(text, sizeof text, "(A:FUEL TANK %s CAPACITY,gallons)", kTankSimNames[t]);
    // The fraction is dropped, so a tank under one gallon has capacity 0 and is not counted below.
    tank.Capacity = static_cast<int32_t>(ReadNumber(text));
    std::snprintf(text, sizeof text, "(A:FUEL TANK %s QUANTITY,gallons)", kTankSimNames[t]);
    tank.Quantity = static_cast<int32_t>(ReadNumber(text));
    std::snprintf(text, sizeof text, "(A:FUEL TANK %s LEVEL,Percent over 100)", kTankSimNames[t]);
    tank.Level = ReadNumber(text);
    FuelTankTable.TotalCapacity += tank.Capacity;
    if (tank.Capacity > 0) ++withCapacity;
  }
  const int density = FuelDensityTenths();
  // Density is in tenths of a pound, hence the division: 67 * 1000 gallons = 67000, giving 6700
  // pounds.
  LoadedFuelWeight = static_cast<int>(density * FuelTankTable.TotalQuantity) / 10;
  if (report == 1 && OptionSettings.AircraftQuiet == 0) {
    char fuel[32];
    FormatFuel(LoadedFuelWeight, ProfileSettings.Liquid, 0, density, fuel, 16);
    LogFormat("A/C reports %s of fuel is loaded into %d tanks with the following capacities...", fuel,
              withCapacity);
    char line[kLogTextSize] = "";
    for (int t = 0; t < kTankCount; ++t) {
      char part[24];
      std::snprintf(part, sizeof part, "%s%d GAL", t ? ", " : "", static_cast<int>(FuelTankTable.Tank[t].Capacity));
      AppendBoundedEx(line, part, kLogTextSize, 1);
    }
    LogMessage(line);
  }
  return withCapacity;
}

void ResetStationReadersState() {
  SimStationTable = SimStationTableRec{};
  FuelTankTable = FuelTankTableRec{};
  PayloadStationTable = PayloadStationTableRec{};
  // Cleared with the tank table it is derived from, so no old weight outlives its tanks.
  LoadedFuelWeight = 0;
}

}  // namespace vt
