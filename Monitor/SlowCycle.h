// The slow pass of the flight monitor (every SCT+1 updates): the active fault list published to
// aircraft add-ons, the crew text countdown and the exit sequencer, the ground-service refuelling
// wait, the reaction watch of a struck failure, and the steps of the weather, crew, cabin and
// failure models in their order, ending with the monitor's own stage steps.
#pragma once
#include <cstdint>

namespace vt {

// The active fault list: entries of strike kind x 1000 + failure code, behind the reaction due time
// (simulator local time in seconds). The list has a fixed room; an append to a full list is logged
// and dropped.
constexpr int kMaxActiveFaults = 32;
struct FaultListRec {
  int32_t DueTime = 0;
  int32_t Count = 0;  // FLN
  int32_t Entry[kMaxActiveFaults] = {};
};
extern FaultListRec FaultList;
// Appends a fault entry; 1, or 0 when the list is full.
int AppendFault(int entry);

constexpr int kReactionCodes = 26;
extern const char* const ReactionCodes[kReactionCodes];

struct ReactionWatchRec {
  int32_t LastIndex = -1;   // the last fault given a reaction
  int32_t Spacing = 10;     // seconds between two faults' reactions
  int32_t Fri = -1;         // reaction index, -1 none
  int32_t Frd = 0;          // reaction delay, slow passes
  int32_t Pending = 0;
  int32_t Passes = 0;
  int32_t Called[kReactionCodes] = {};
  int32_t GearHandleAtStrike = 0;   // the gear handle position when a gear failure struck
  int32_t ControlFailureApplied = 0;  // a flight-control failure was applied on this update
  int32_t InspectionLevel = 0;
};
extern ReactionWatchRec ReactionWatch;

// Arms the reaction watch for a fault entry (above 999 taken modulo 1000) at list place index
// (-1 leaves the last reacted index).
void SetReaction(int code, int index);
// One pass of the reaction watch.
void ReactionWatchStep();

struct SlowPassRec {
  int32_t Passes = 0;          // passes run
  int32_t RefuelWait = 0;      // waiting for the ground service's fuel truck
  int32_t RefuelWaitLogged = 0;
  int32_t FuelLoadsStarted = 0;  // armed fuel loadings the pass started
};
extern SlowPassRec SlowPass;

// 1 when the fuel of the loaded flight is to be put in by the slow pass once nothing holds it (no
// manual allocation, no ground-service fuel truck on its way); the pass clears it when it starts.
extern int FuelLoadingArmed;

// The pass (called by the update cycle when its counter exceeds SCT).
void SlowCycle();

void ResetSlowCycleState();

}  // namespace vt
