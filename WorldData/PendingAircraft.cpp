// Stand-ins for the routines and values of WorldData/PendingAircraft.h until their owners define
// them. Each is marked PENDING with the routine's name; the owner deletes it when defining the real one.
#include "WorldData/PendingAircraft.h"

namespace vt {

// ---- VCDU device ----------------------------------------------------------------------------------
int VlrNoSmokingSwitch = 0;  // PENDING VlrNoSmokingSwitch

// ---- flight monitor -------------------------------------------------------------------------------
// MonitorStage, MonitorTaxiing, AirPhase, OnGround, GroundSpeed, HeightAboveGround, ServiceHolds,
// MonitorVerticalSpeed and PreviousVerticalSpeed are the monitor's (Monitor/MonitorState.cpp).
int ALP = 0;                    // PENDING ALP
int LandingArmed = 0;           // PENDING LandingArmed
int PushbackActive = 0;         // PENDING PushbackActive
int UnreportedWeightMilli = 0;  // PENDING UnreportedWeightMilli
int DeicingHoldoverTime = 0;    // PENDING DeicingHoldoverTime
int MIU = 0;                    // PENDING MIU
int SteadyHeadingTable[kSteadyHeadingSlots] = {};  // PENDING SteadyHeadingTable
GpsPlanFlagsRec GpsPlanFlags;   // PENDING GpsPlanFlags
int EngineRunningTable[5] = {};  // PENDING EngineRunningTable
double TurbulenceDamping(double g) { return g; }  // PENDING TurbulenceDamping: no damping yet

void ResetPendingAircraftState() {
  VlrNoSmokingSwitch = 0;
  ALP = 0;
  LandingArmed = 0;
  PushbackActive = 0;
  UnreportedWeightMilli = 0;
  DeicingHoldoverTime = 0;
  MIU = 0;
  for (int& h : SteadyHeadingTable) h = 0;
  GpsPlanFlags = GpsPlanFlagsRec{};
  for (int& e : EngineRunningTable) e = 0;
}

}  // namespace vt
