// Declarations of values the date and time helpers use that other subsystems own. Their stand-ins
// in PendingFoundation.cpp go when the owners define them.
#pragma once
#include <cstdint>

namespace vt {

// The VCDU device's state 0..7 (0 at start), set by its command processor.
extern int AcarsState;

}  // namespace vt
