// The loader's station weights and tank quantities for the SimConnect writer.
#include "SimLink/LoaderWrites.h"

namespace vt {

LoaderStationWeightsRec LoaderStationWeights;
LoaderTankQuantitiesRec LoaderTankQuantities;

void ResetLoaderWritesState() {
  LoaderStationWeights = LoaderStationWeightsRec{};
  LoaderTankQuantities = LoaderTankQuantitiesRec{};
}

}  // namespace vt
