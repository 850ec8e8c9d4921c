// Stand-ins for the routines and values of WorldData/PendingAircraft.h until their owners define
// them. Each is marked PENDING with the routine's name; the owner deletes it when defining the real one.
#include "WorldData/PendingAircraft.h"

namespace vt {

// ---- VCDU device ----------------------------------------------------------------------------------
int VlrNoSmokingSwitch = 0;  // PENDING VlrNoSmokingSwitch

// ---- flight monitor -------------------------------------------------------------------------------
// MonitorStage, MonitorTaxiing, AirPhase, OnGround, GroundSpeed, HeightAboveGround, ServiceHolds,
// MonitorVerticalSpeed and PreviousVerticalSpeed are the monitor's (Monitor/MonitorState.cpp); ALP and
// LandingArmed are the call-outs' (Monitor/Callouts.cpp), SteadyHeadingTable the delay evidence's
// (Monitor/AirPhases.cpp) and DampGForce the in-flight effects' (Monitor/InFlightEffects.cpp).
int PushbackActive = 0;         // PENDING PushbackActive
int UnreportedWeightMilli = 0;  // PENDING UnreportedWeightMilli
int DeicingHoldoverTime = 0;    // PENDING DeicingHoldoverTime
int MIU = 0;                    // PENDING MIU
GpsPlanFlagsRec GpsPlanFlags;   // PENDING GpsPlanFlags
int EngineRunningTable[5] = {};  // PENDING EngineRunningTable

void ResetPendingAircraftState() {
  VlrNoSmokingSwitch = 0;
  PushbackActive = 0;
  UnreportedWeightMilli = 0;
  DeicingHoldoverTime = 0;
  MIU = 0;
  GpsPlanFlags = GpsPlanFlagsRec{};
  for (int& e : EngineRunningTable) e = 0;
}

}  // namespace vt
