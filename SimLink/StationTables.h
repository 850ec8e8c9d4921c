// The simulator's payload stations and fuel tanks as the link receives them: SimStationTable (the
// image of the simulator's station records), FuelTankTable (the eleven tanks with their fill
// priorities), PayloadStationTable (the weights that the station-count getter keeps, with their
// total) and the fuel weight in the tanks. The readers that fill them are the cabin's
// (Cabin/StationReaders.h); the payload code reads them and the Loader writes them.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kSimStations = 320;
constexpr int kTankCount = 11;
constexpr int kSimStationNameSize = 16;

// One station in the simulator's payload-station layout (48 bytes).
struct SimStationRecord {
  double Weight;     // pounds
  double Position[3];  // cleared when read, never used here
  char Name[kSimStationNameSize];
};
static_assert(sizeof(SimStationRecord) == 48, "the simulator's payload-station record is 48 bytes");

struct SimStationTableRec {
  int32_t Count = 0;  // the simulator's station count, cut to 320
  SimStationRecord Station[kSimStations] = {};
};
extern SimStationTableRec SimStationTable;

// The tanks in this fixed order: CENTER, CENTER2, CENTER3, LEFT MAIN, LEFT AUX, LEFT TIP,
// RIGHT MAIN, RIGHT AUX, RIGHT TIP, EXTERNAL1, EXTERNAL2.
struct FuelTank {
  int32_t Capacity;       // gallons, from the simulator
  int32_t Quantity;       // gallons
  int32_t SavedQuantity;  // gallons found at loading init
  double Level;           // fraction of the capacity
  int32_t Priority;       // 0 not filled, 1..9 fill order
};
struct FuelTankTableRec {
  FuelTank Tank[kTankCount] = {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1},
                               {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1},
                               {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}};
  double TotalQuantity = 0;  // gallons, kept by the monitor from the simulator
  double TotalCapacity = 0;  // gallons, the sum of the capacities
  int32_t FuelInitPending = 1;
};
extern FuelTankTableRec FuelTankTable;
// The simulator names of the tanks, in table order ("CENTER", "LEFT MAIN" ...).
extern const char* const kTankSimNames[kTankCount];

// The fuel weight in the tanks as ReadFuelTanks computed it last (pounds).
extern int LoadedFuelWeight;

// The station weights the station-count getter keeps and their whole-pound total (the simulator's
// current payload).
struct PayloadStationTableRec {
  int32_t Count = 0;
  double Weight[kSimStations] = {};
  int32_t Total = 0;  // pounds
};
extern PayloadStationTableRec PayloadStationTable;

}  // namespace vt
