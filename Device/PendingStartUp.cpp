// Stand-ins for what the start-up sequence calls before its owners build it (Device/PendingStartUp.h).
#include "Device/PendingStartUp.h"

namespace vt {

// ResetMission, BuildMissionArray and FindMission are the missions' (Missions/).

}  // namespace vt
