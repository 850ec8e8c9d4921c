// Routines and values the start-up sequence (Device/StartUp.cpp) calls that other subsystems own.
// Where the owner's routine exists on a higher floor, its declaration is here; the stand-ins in
// Device/PendingStartUp.cpp go when the owners define them.
#pragma once
#include "Monitor/AirPhases.h"  // DecideATC250
#include "Monitor/Failures.h"   // ResetFailureState, MakeFailure, BirdStrike, TireBlow, CabinEmer
#include "Missions/MissionChoice.h"
#include "Missions/MissionEnd.h"
#include "Missions/MissionPages.h"

namespace vt {

// ---- missions: Missions/MissionEnd.h (ResetMission) and Missions/MissionChoice.h -----------------

}  // namespace vt
