// The de-icing of an airport as its configuration gives it: the fluids, the fluid mixing and the
// facility of its DeIce.cfg line. (The designated de-icing facilities and pads of an airport are
// WorldData/Runways.h's.)
#pragma once
#include <cstdint>

namespace vt {

// The airport's DeIce.cfg line.
struct DeiceConfigRec {
  int32_t fluid[6] = {};  // [1..4] the fluid types available, [5] alcohol mix
  int32_t mixing = 0;     // fluid mixing available
  int32_t facility = 0;   // 1, 3 or 5 (B, C, D)
};
static_assert(sizeof(DeiceConfigRec) == 32, "saved with the flight state");
extern DeiceConfigRec DeiceConfig;

// Reads Config\DeIce.cfg for an airport: 1 a line applied (the last matching one), 0 none;
// -1 with "DeIce.cfg not found (%s)" when the file is missing.
int ReadDeiceConfig(const char* icao);

}  // namespace vt
