// Stand-ins for routines and values of other subsystems that flight planning and the dispatch
// documents already call.
#include "Documents/PendingDocuments.h"

namespace vt {

int SimPlanLoaded = 0;        // PENDING SimPlanLoaded: no simulator plan loading yet


}  // namespace vt
