// The trip's leg table: the legs of the trip as they were stored when chosen or flown (StoreLeg,
// Selection/FlightSelection.h), read back by the manifest and the flight state.
#pragma once
#include <cstdint>

#include "WorldData/Schedule.h"

namespace vt {

constexpr int kLegSlots = 6;
struct LegRecord {
  int32_t Used;
  int32_t FlightNo;
  int32_t Seq;
  char Dep[kFlightCodeSize];
  char Dest[kFlightCodeSize];
  char Alt[kFlightCodeSize];
  char Legs[kFlightLegs][kFlightCodeSize];
  int32_t SchedDep;
  int32_t SchedArr;
  int32_t Service;
  int32_t GroundMinutes;
};
struct LegTableRec {
  LegRecord Slot[kLegSlots] = {};
};
extern LegTableRec LegTable;
int LegTableLastIndex();                               // the highest stored slot, -1 none
int LegTableKeys(int index, int* key1, int* key2);     // flight number and sequence; 0 bad index

}  // namespace vt
