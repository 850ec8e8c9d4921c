/*
 * Holds the one shared call table, whose slots stay null until filled.
 */
#include "Foundation/FlightStateCalls.h"

namespace vt {

FlightStateCallsRec FlightStateCalls;

}  // namespace vt
