// The device routines the monitor calls (Monitor/DeviceCalls.h).
#include "Monitor/DeviceCalls.h"

namespace vt {

MonitorDeviceCalls DeviceCalls;

}  // namespace vt
