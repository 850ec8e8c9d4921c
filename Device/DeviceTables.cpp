// The device's tables of calls for the lower rooms (Device/DeviceTables.h).
#include "Device/DeviceTables.h"

#include "Device/BlockTimePages.h"
#include "Device/MessageQueue.h"

namespace vt {

void FillDeviceCallTables() {
  FillMessageDisplayCalls();
  FillBlockTimePageCalls();
}

}  // namespace vt
