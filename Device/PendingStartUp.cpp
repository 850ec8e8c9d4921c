// Stand-ins for what the start-up sequence calls before its owners build it (Device/PendingStartUp.h).
#include "Device/PendingStartUp.h"

namespace vt {

void ResetMission() {}          // PENDING ResetMission (missions)
void BuildMissionArray() {}     // PENDING BuildMissionArray (missions)
void FindMission() {}           // PENDING FindMission (missions)

}  // namespace vt
