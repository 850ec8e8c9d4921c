// What the loader hands the SimConnect writer before each station or tank write: the station
// weights of its station image and the gallons of each tank. The loader (Cabin/) fills them from
// its tables; the writer (SetSimData codes 11 and 20) reads them, so the link needs nothing of the
// cabin code.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kLoaderStations = 320;
constexpr int kLoaderTanks = 11;

struct LoaderStationWeightsRec {
  int32_t Count = 0;                    // prepared stations
  double Weight[kLoaderStations] = {};  // pounds
};
extern LoaderStationWeightsRec LoaderStationWeights;

struct LoaderTankQuantitiesRec {
  double Gallons[kLoaderTanks] = {};  // tanks 1 .. 11 in the order of definitions 5 .. 15
  int32_t WrittenFuel = 0;            // running total of whole gallons written
};
extern LoaderTankQuantitiesRec LoaderTankQuantities;

void ResetLoaderWritesState();

}  // namespace vt
