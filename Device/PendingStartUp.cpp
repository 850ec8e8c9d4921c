// Stand-ins for what the start-up sequence calls before its owners build it (Device/PendingStartUp.h).
#include "Device/PendingStartUp.h"

namespace vt {

void ResetMission() {}          // PENDING ResetMission (missions)
void BuildMissionArray() {}     // PENDING BuildMissionArray (missions)
void FindMission() {}           // PENDING FindMission (missions)
void ResetFailureState() {}     // PENDING ResetFailureState (flight watch)
void MakeFailure() {}           // PENDING MakeFailure (flight watch)
void BirdStrike() {}            // PENDING BirdStrike (flight watch)
void TireBlow() {}              // PENDING TireBlow (flight watch)
void CabinEmer() {}             // PENDING CabinEmer (flight watch)
int DecideATC250() { return 0; }  // PENDING DecideATC250 (flight watch)

}  // namespace vt
