// Stand-ins for the routines of PendingReadiness.h until their owners define them. Each is marked
// PENDING with its name; the owner deletes it when defining the real one.
#include "Monitor/PendingReadiness.h"

namespace vt {

// PENDING DetectSimFailures: no failure set in the simulator is detected yet.
int DetectSimFailures(int, int*, int) { return 0; }

}  // namespace vt
