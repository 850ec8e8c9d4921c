// Stand-ins for routines and values of other subsystems that flight planning and the dispatch
// documents already call.
#include "Documents/PendingDocuments.h"

namespace vt {

int MonitorStage = 0;         // PENDING MonitorStage: the flight monitor's stage (not airborne yet)
char FlightOffText[16] = "";  // PENDING FlightOffText
char FlightOnText[16] = "";   // PENDING FlightOnText
char FlightInText[16] = "";   // PENDING FlightInText
int SimPlanLoaded = 0;        // PENDING SimPlanLoaded: no simulator plan loading yet

// PENDING WriteReleasePireps: no pilot reports yet.
int WriteReleasePireps(vplat::File*, vplat::File*) { return 0; }

// PENDING WriteReleaseNotams: no NOTAMs yet.
int WriteReleaseNotams(vplat::File*, vplat::File*, int) { return 0; }

// PENDING WriteReleaseRemarks: the closing sections of the release come later.
void WriteReleaseRemarks(vplat::File*, vplat::File*, int, int) {}

}  // namespace vt
