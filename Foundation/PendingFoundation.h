// Declarations of values the date and time helpers use that other subsystems own. Their stand-ins
// in PendingFoundation.cpp go when the owners define them.
#pragma once
#include <cstdint>

namespace vt {

// The device's copy of the flight stage 0..7 (0 at start and while no flight runs), written by the
// flight monitor's stage alignment on every device update.
extern int AcarsState;

}  // namespace vt
