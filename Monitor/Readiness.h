// The readiness checks: whether the aircraft may be loaded, may depart and may be unloaded. Each
// rebuilds ConditionList with one short line per condition that still stands in the way, in a fixed
// order, and returns the bits of the conditions found; an empty list (0) is the permission. The load
// and departure checks also start the crew's automatic opening or closing of the exits.
#pragma once
#include <cstdint>

namespace vt {

// The checks' list of what prevents loading, departure or unloading (the device shows it).
constexpr int kConditions = 32;
constexpr int kConditionTextSize = 40;  // 39 characters and the terminator
struct ConditionListRec {
  char Text[kConditions][kConditionTextSize];
  int32_t Override[kConditions];  // greater than 0 when the pilot may override it
  int32_t Count;
};
extern ConditionListRec ConditionList;
// Appends a line (cut to 39 characters) with its override mark unless the list is full; the count.
int AddCondition(const char* text, int mark);

// Load check bits.
constexpr int kReadyEngines = 1;
constexpr int kReadyExits = 2;
constexpr int kReadyParkingBrake = 4;
constexpr int kReadyMoving = 8;
constexpr int kReadyOverloaded = 0x100;
constexpr int kReadyCentreOfGravity = 0x200;
constexpr int kReadyGate = 0x400;          // the load check: the gate is not ready
constexpr int kReadyGroundBoarding = 0x400;  // the fly check: the add-on's boarding is not complete
constexpr int kReadyPower = 0x800;
constexpr int kReadyMechanical = 0x1000;

// 0 none; 1 skips the load check; 2 the fly check; 3 the unload check.
extern int ReadinessBypass;
// [0] set by the load page's OVERRIDE>: overridable faults no longer hold the load or departure;
// [1] tested by the fly check only.
extern int FaultOverride[2];
// 1 when the manifest and the aircraft are both ready (the load pages set it).
extern int LoadReconciled;

int ReadyToLoadCheck();
int ReadyToFlyCheck(int skip);
int ReadyToUnloadCheck();

void ResetReadinessState();

}  // namespace vt
