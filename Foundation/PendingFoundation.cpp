// Stand-ins for routines and values of other subsystems that the foundation already calls.
#include "Foundation/PendingFoundation.h"

namespace vt {

// PENDING AcarsState: the device's state, owned by the VCDU device's command processor.
int AcarsState = 0;

}  // namespace vt
