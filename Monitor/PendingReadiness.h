// Routines of the monitor's later issues that the readiness checks call: the detection of failures
// set in the simulator itself ("Flight watch"). The
// stand-ins in Monitor/PendingReadiness.cpp go when the owners define them.
#pragma once
#include "Monitor/FailureTable.h"  // FailureTableRow

namespace vt {

// The failure codes the simulator reports now (argument 1: on the ground, before take-off), at most
// max of them into codes; the number found.
int DetectSimFailures(int argument, int* codes, int max);

}  // namespace vt
