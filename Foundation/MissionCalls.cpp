/*
 * Gives the shared mission flags, run counters and routine table their storage and start values.
 */
#include "Foundation/MissionCalls.h"

namespace vt {

int MissionRunning = 0;
int OnCarrier = 0;
int MissionSelectionShown = 0;
int MissionsListed = 0;
int LaserFlashCount = 0;
int VlrcaiStarted = 0;

MissionRunCountersRec MissionRunCounters;
MissionCallsRec MissionCalls;

}  // namespace vt
