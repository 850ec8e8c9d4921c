// A flight plan the simulator activates without the library asking for it: by the option
// AUTOLOAD_PLN_FROM_SIM it is loaded into the flight (LoadPln) or waits as the pending plan while
// the pilot is told. Flight selection's side of the link (SimLink/LinkEventCalls.h).
#pragma once

namespace vt {

// The plan file the simulator activated (the event's file name).
void OnSimPlanActivated(const char* file);

// Fills PlanLinkCalls: at the module's start and from ResetFlightSelectionState.
void FillPlanLinkCalls();

}  // namespace vt
