// Stand-ins for Monitor/PendingFlightRecord.h until their owners define them. Every owner has
// defined its own since: what stays here is the values and notes below, and where each routine now
// lives.
#include "Monitor/PendingFlightRecord.h"

namespace vt {

// UpdateDestinationEstimate: Monitor/DestinationEstimate.cpp.

}  // namespace vt
