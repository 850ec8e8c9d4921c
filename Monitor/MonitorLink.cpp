// The monitor's side of the link (MonitorLink.h).
#include "Monitor/MonitorLink.h"

#include "Monitor/Deicing.h"
#include "Monitor/Exits.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/SimActions.h"
#include "SimLink/MonitorLinkCalls.h"
#include "SimLink/ReaderLinks.h"

namespace vt {

// Stores pointers to the monitor's functions in the MonitorLinkCalls table, through which code can
// reach G damping, simulator actions, anti-ice switches and exits without naming the monitor's
// headers. The entries lead to the monitor only once this has run; running it again stores the
// same pointers.
void FillMonitorLinkCalls() {
  MonitorLinkCalls.DampGForce = DampGForce;
  MonitorLinkCalls.ApplySimAction = ApplySimAction;
  MonitorLinkCalls.ReadAntiIceSwitches = ReadAntiIceSwitches;
  MonitorLinkCalls.ExitMapEntry = ExitMapEntry;
  MonitorLinkCalls.ApplyInterfaceExitProfile = ApplyInterfaceExitProfile;
  MonitorLinkCalls.ExitCommandMode = ExitCommandMode;
  MonitorLinkCalls.SetExitCommandMode = SetExitCommandMode;
  MonitorLinkCalls.ExitQueueEntry = ExitQueueEntry;
  MonitorLinkCalls.ExitCommandValue = ExitCommandValue;
  MonitorLinkCalls.ExitOpenState = ExitOpenState;
  MonitorLinkCalls.MaxSecondsForExitProcessing = MaxSecondsForExitProcessing;
}

}  // namespace vt
