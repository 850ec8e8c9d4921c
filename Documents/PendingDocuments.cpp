// Stand-ins for routines and values of other subsystems that flight planning and the dispatch
// documents already call.
#include "Documents/PendingDocuments.h"

namespace vt {

int SimPlanLoaded = 0;        // PENDING SimPlanLoaded: no simulator plan loading yet

// PENDING WriteReleasePireps: no pilot reports yet.
int WriteReleasePireps(vplat::File*, vplat::File*) { return 0; }

// PENDING WriteReleaseNotams: no NOTAMs yet.
int WriteReleaseNotams(vplat::File*, vplat::File*, int) { return 0; }

// PENDING WriteReleaseRemarks: the closing sections of the release come later.
void WriteReleaseRemarks(vplat::File*, vplat::File*, int, int) {}

}  // namespace vt
