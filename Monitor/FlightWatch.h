// The flight watch as a whole: the air phases, the unattended pause, AI traffic, call-outs, in-flight
// effects, failures and the check ride. One reset for tests and one per-flight reset for FDR_Init.
#pragma once

namespace vt {

// Every table of the flight watch back to its start values.
void ResetFlightWatchState();
// The per-flight flags and counters of the watch steps (FDR_Init).
void ResetFlightWatchForFlight();

}  // namespace vt
