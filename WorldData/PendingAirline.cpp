// Stand-ins for routines of other subsystems that the airline, schedule and block-time code
// already calls.
#include "WorldData/PendingAirline.h"

namespace vt {

}  // namespace vt
