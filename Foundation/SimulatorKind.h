// Which simulator runs: FS9, one of the SimConnect simulators, and which of them. Set from the
// profile's SUPPORTS value (ApplySupports) and by the simulator check (SimLink/SimCheck.h); read
// by every room.
#pragma once
#include <cstdint>

namespace vt {

struct SimulatorKindRec {
  int32_t Generation = 0;          // 9 FS9, 10 the SimConnect simulators, 0 unknown (as configured)
  int32_t DetectedGeneration = 0;  // the same, as the simulator check found it
  int32_t P3dVersion = 0;          // 0 none, 1 version 2, 3, 4, 5
  int32_t Steam = 0;               // 1 FSX Steam Edition (2: with a second FSX installation)
  int32_t Msfs = 0;                // 1 MSFS
};
extern SimulatorKindRec SimulatorKind;

}  // namespace vt
