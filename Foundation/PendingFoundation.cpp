// Stand-ins for routines and values of other subsystems that the foundation already calls.
#include "Foundation/PendingFoundation.h"

namespace vt {

// AcarsState is the flight monitor's (Monitor/MonitorState.cpp): its stage-alignment step writes it.

}  // namespace vt
