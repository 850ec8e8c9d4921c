// The calls that lower rooms make into the device, handed to them as tables of routines when the
// device starts (the module's start and each gauge's pre-initialize) and in the device's reset, so
// no caller meets an empty table: the message posting's (Foundation/MessagePosting.h,
// MessageDisplay), the block-time estimates' (WorldData/BlockTimes.h, BlockTimePage) and the
// monitor's (Monitor/DeviceCalls.h, DeviceCalls).
#pragma once

namespace vt {

void FillDeviceCallTables();

}  // namespace vt
