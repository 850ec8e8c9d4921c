// The unattended-flight pause: once armed from the device, every update compares the flight with
// its state at arming and, at the first sign that the pilot is needed, pauses the simulator, beeps
// and shows the unattended-flight page (75). While armed, the first officer sends the airline's
// position reports and may stop the cabin service.
#pragma once
#include <cstdint>

namespace vt {

// Reason bits.
constexpr int kIbbAutopilotOff = 1;
constexpr int kIbbGroundSpeed = 2;
constexpr int kIbbAltitude = 4;
constexpr int kIbbFailure = 8;
constexpr int kIbbEvent = 16;
constexpr int kIbbTurbulence = 32;
constexpr int kIbbIce = 64;
constexpr int kIbbLightsCall = 128;
constexpr int kIbbNavigation = 256;
constexpr int kIbbFuel = 512;
constexpr int kUnattendedPage = 75;

struct UnattendedStateRec {
  int32_t IbbArmed = 0;         // armed (also in block minute 1, where the start minute reads 0)
  int32_t IbbStartMinute = 0;   // block minute of arming - 1; 0 when disarmed
  int32_t IbbGroundSpeed = 0;   // knots at arming
  int32_t IbbAltitude = 0;      // feet at arming
  int32_t IbbReasons = 0;
  int32_t PreviousReasons = 0;
  int32_t IbbReturnPage = 0;
  int32_t LightsCallout = 0;    // the first officer made a lights call-out since arming
  int32_t EnteredAltitude = 0;  // an altitude entered on the device for the unattended flight
  int32_t PauseSent = 0;        // the pause key went to the simulator and it has not run since
  int32_t PauseSecond = 0;      // local seconds when it was sent
  int32_t UnattendedMinutes = 0;  // the unattended-time total
  int32_t ServiceProhibited = 0;
  double IbbFuelRatio = 0.15;   // IBB_MINIMUM_FUEL / 1000, halved when armed below it (last: see FailurePlanRec)
};
extern UnattendedStateRec UnattendedState;

// The device's arming and disarming.
void ArmIbb();
void DisarmIbb();
// Update step 15.
void UnattendedPause();
// 1 while the pause has reasons pending (the pause watch beeps then).
int UnattendedReasonsPending();

void ResetUnattendedState();

}  // namespace vt
