// Stand-ins for routines and values of other subsystems that flight planning and the dispatch
// documents already call.
#include "Papers/PendingDocuments.h"

namespace vt {

// SimPlanLoaded is flight planning's (Weather/FlightPlanLoad.cpp).


}  // namespace vt
