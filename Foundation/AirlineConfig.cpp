// Storage of the current airline's record (AirlineConfig.h).
#include "Foundation/AirlineConfig.h"

namespace vt {

AirlineConfigRec AirlineConfig;

}  // namespace vt
