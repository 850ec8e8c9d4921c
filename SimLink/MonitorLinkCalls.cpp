// Storage of the monitor's routines the link calls (MonitorLinkCalls.h).
#include "SimLink/MonitorLinkCalls.h"

namespace vt {

MonitorLinkCallsRec MonitorLinkCalls;

}  // namespace vt
