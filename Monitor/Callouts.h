// The monitor's call-outs and approach watch: the flap and gear call heights, the GPWS altitude
// calls in descent, the landing-phase state ALP with the go-around detection, and the first
// officer's take-off (80 knots, V1, rotate, V2) and rollout calls.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kGpwsCalls = 12;

struct CalloutStateRec {
  int32_t GpwsSaid[kGpwsCalls] = {};
  int32_t GroundRadioHeight = 0;  // feet: the radio height at the gate
  // go-around watch
  int32_t Gma = 99999;            // the approach's low point, feet AGL
  int32_t Gmx = 0;                // its high point
  int32_t Window = 0;             // updates left, 0 none
  int32_t WindowAltitude = 0;     // altitude when the window opened
  int32_t PeakAgl = 0;            // the flight's peak AGL
  int32_t ClimbSample = -1;       // altitude 18 updates ago, -1 none
  int32_t ClimbFigure = 0;        // the one-second climb figure
  int32_t Updates = 0;
  // take-off and rollout calls
  int32_t V1 = 0, VR = 0, V2 = 0, VRef = 0;
  int32_t Said80 = 0, SaidV1 = 0, SaidVR = 0, SaidV2 = 0, TakeoffDone = 0;
  int32_t Rollout80 = 0, Rollout60 = 0;
  int32_t LastWeight = -1;
};
extern CalloutStateRec CalloutState;

// Sets FCA and GCA from the aircraft's size class and logs them.
void SetFCA();
extern int FCA;  // feet AGL: the flap call height
extern int GCA;  // feet AGL: the gear call height, FCA - 300

// 1 while the aircraft flies its approach (FlightStage 4, AirPhase 3) below heightFeet above the
// ground with a retractable gear (RETRACTGEAR and the simulator's "IS GEAR RETRACTABLE") that is
// not extended; else 0. The header's "CHECK LANDING GEAR" passes GCA.
int GearCheckWarning(int heightFeet);

void GpwsCallouts();
void ApproachWatch();
void TakeoffCallouts();
// Re-arms the landing call-outs after a bounce.
void ArmLandingCallouts();
// The per-flight call-out flags back to armed (FDR_Init, a rejected take-off).
void ClearTakeoffCallouts();

void ResetCalloutsState();

}  // namespace vt
