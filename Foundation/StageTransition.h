// The flight monitor's transition state of the current flight: the stage routines keep it, the flight
// state saves it, the flight record reads its bounce and go-around counts. Kept low so the record
// reads it without the monitor (Monitor/MonitorState.h includes it).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kGMinSentinel = 10000;

struct StageTransitionRec {
  int32_t airborneUpdates = 0;
  int32_t bounceUpdates = 0;
  int32_t offPending = 0;
  int32_t unloadTimerMinute = -1;  // block minute at which the aircraft stopped after ON, -1 moving
  int32_t unloadPrompted = 0;
  int32_t arrivalHandled = 0;
  int32_t maxAglSinceOut = 0;
  int32_t secondMonitorWord = 0;   // 8 after a move before loading (kept in the save file)
  int32_t recordWritten = 0;       // TAGI wrote the record of this flight
  int32_t goArounds = 0;
  int32_t welcomeDelay = 0;
  int32_t positionSpacing = 0;
  int32_t llaf = 0;                // the landing-light altitude
  int32_t complainer = 0;
  int32_t musicStopPending = 0;    // updates before the asked music stop
  char inLocation[8] = "";
  char parkingText[32] = "";       // the name of the stand assigned at the destination
  int32_t gMax = kGMinSentinel;
  int32_t gMin = kGMinSentinel;
  int32_t movedWhileLoading = 0;   // the moved-while-loading warning is outstanding
  int32_t resumed = 0;
  int32_t oldRecord = 0;
  int32_t ferryMark = 0;
  int32_t dispatchCounters[2] = {-1, -1};
  int32_t pendingWrite = 0;
  int32_t standCountdown = 0;
  int32_t onlineFlight = 0;
  int32_t flightStatus = 0;
  int32_t positionCounters[10] = {};
  int32_t tocMinute = 0;
  int32_t stageMinutes = 0;
  int32_t transitionAltitude = 0;  // the departure's transition altitude, kept when known
  int32_t transitRadioHeight = 0;
  int32_t transitDistance = 0;     // NM from the aircraft to the destination at the transit
};
extern StageTransitionRec StageTransition;

}  // namespace vt
