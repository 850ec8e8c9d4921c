// Values of other subsystems that the VCOM's pages read before their owners define them. The
// stand-ins in Vcom/PendingVcom.cpp go when the owners land.
#pragma once

namespace vt {

extern int RestoredWantsVcdu;      // the restored flight state asks the pilot to use the VCDU (flight state)
extern int NoWeatherReports;       // 1 when no weather reports are available (weather reports)

}  // namespace vt
