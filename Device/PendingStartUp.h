// Routines and values the start-up sequence (Device/StartUp.cpp) calls that other subsystems own.
// Where the owner's routine exists on a higher floor, its declaration is here; the stand-ins in
// Device/PendingStartUp.cpp go when the owners define them.
#pragma once
#include "Monitor/AirPhases.h"  // DecideATC250
#include "Monitor/Failures.h"   // ResetFailureState, MakeFailure, BirdStrike, TireBlow, CabinEmer

namespace vt {

// ---- missions: not built yet -------------------------------------------------------------------
void ResetMission();
void BuildMissionArray();
void FindMission();

}  // namespace vt
