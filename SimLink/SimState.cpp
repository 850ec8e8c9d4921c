// The simulator-state globals of SimState.h.
#include "SimLink/SimState.h"

#include "SimLink/LoaderWrites.h"

#include <cstring>

namespace vt {

// Holds the single shared copy of what the simulator last reported, which other code reads in
// place, together with the reset that empties it.
SimStateBlock SimStateRecord;
int SimStateReceived = 0;
StationWeightBlock StationWeights;
int StationWeightsLength = 0;
StationNameBlock StationNames;
int StationNamesLength = 0;
int StationCountDefined = 0;
AiObjectTableRec AiObjectTable;
uint32_t ObjectOfInterest = 0;
ObjectOfInterestDataRec ObjectOfInterestData;
int CollisionPauseCount = 0;

void ResetSimState() {
  // Assigned from a fresh value so that default member values survive, which zeroing the bytes
  // would not guarantee.
  SimulatorKind = SimulatorKindRec{};
  std::memset(&SimStateRecord, 0, sizeof SimStateRecord);
  SimStateReceived = 0;
  std::memset(&StationWeights, 0, sizeof StationWeights);
  StationWeightsLength = 0;
  std::memset(&StationNames, 0, sizeof StationNames);
  StationNamesLength = 0;
  // Zero marks the station definitions as not yet built.
  StationCountDefined = 0;
  std::memset(&AiObjectTable, 0, sizeof AiObjectTable);
  ObjectOfInterest = 0;
  ObjectOfInterestData = ObjectOfInterestDataRec{};
  CollisionPauseCount = 0;
  ResetLoaderWritesState();
}

}  // namespace vt
