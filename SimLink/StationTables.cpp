// Storage of the station and tank tables (StationTables.h); the cabin's ResetStationReadersState
// gives them their start values.
#include "SimLink/StationTables.h"

namespace vt {

SimStationTableRec SimStationTable;
FuelTankTableRec FuelTankTable;
PayloadStationTableRec PayloadStationTable;
int LoadedFuelWeight = 0;

const char* const kTankSimNames[kTankCount] = {"CENTER",    "CENTER2",   "CENTER3",  "LEFT MAIN",
                                               "LEFT AUX",  "LEFT TIP",  "RIGHT MAIN", "RIGHT AUX",
                                               "RIGHT TIP", "EXTERNAL1", "EXTERNAL2"};

}  // namespace vt
