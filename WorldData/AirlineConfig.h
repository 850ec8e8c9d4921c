// The current airline's record with its companion tables, read by LoadAirline.
#pragma once

namespace vt {

struct AirlineConfigRec {
  int Reserved = 0;  // placeholder until the airline file's keys are declared
};

extern AirlineConfigRec AirlineConfig;

}  // namespace vt
