// Routines of the monitor's later issues that the readiness checks call: the detection of failures
// set in the simulator itself ("Flight watch") and the failure catalogue ("Flight record"). The
// stand-ins in Monitor/PendingReadiness.cpp go when the owners define them.
#pragma once

namespace vt {

// The failure codes the simulator reports now (argument 1: on the ground, before take-off), at most
// max of them into codes; the number found.
int DetectSimFailures(int argument, int* codes, int max);
// Row `row` of the failure catalogue (36 rows): its stored code, grounding flag and name. 1, or 0
// past the table.
int FailureTableRow(int row, int* storedCode, int* grounding, const char** name);

}  // namespace vt
