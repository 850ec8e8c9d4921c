// Stand-ins for the routines and values of WorldData/PendingAircraft.h until their owners define
// them. Every owner has defined its own since: what stays here is the values and notes below, and
// where each routine now lives.
#include "WorldData/PendingAircraft.h"

namespace vt {

// ---- VCDU device ----------------------------------------------------------------------------------

// ---- flight monitor -------------------------------------------------------------------------------
// MonitorStage, MonitorTaxiing, AirPhase, OnGround, GroundSpeed, HeightAboveGround, ServiceHolds,
// MonitorVerticalSpeed and PreviousVerticalSpeed are the monitor's (Monitor/MonitorState.cpp); ALP and
// LandingArmed are the call-outs' (Monitor/Callouts.cpp), SteadyHeadingTable the delay evidence's
// (Monitor/AirPhases.cpp) and DampGForce the in-flight effects' (Monitor/InFlightEffects.cpp);
// UnreportedWeightMilli, MIU and EngineRunningTable are the monitor's too (Monitor/MonitorState.cpp),
// reset here, where the tests that read them start.
// GpsPlanFlags is the monitor's (Monitor/MonitorState.cpp).

void ResetPendingAircraftState() {
  UnreportedWeightMilli = 0;
  DeicingHoldoverTime = -1;  // the de-icing's (Monitor/Deicing.cpp)
  MIU = 0;
  for (int& e : EngineRunningTable) e = 0;
}

}  // namespace vt
