// Stand-ins for Monitor/PendingFlightRecord.h until their owners define them. Each is marked
// PENDING with its name; the owner deletes it when defining the real one.
#include "Monitor/PendingFlightRecord.h"

namespace vt {

// UpdateDestinationEstimate: Monitor/DestinationEstimate.cpp.

}  // namespace vt
