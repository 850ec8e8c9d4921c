// The monitor's side of the link: hands the link the monitor's routines it calls as the simulator
// reports (SimLink/MonitorLinkCalls.h).
#pragma once

namespace vt {

// Fills MonitorLinkCalls with the monitor's routines: at the module's start and from the monitor's
// reset routines (ResetMonitorState, ResetExitsState).
void FillMonitorLinkCalls();

}  // namespace vt
