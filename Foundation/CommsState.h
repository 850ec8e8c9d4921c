// The flight's reports, cabin orders and requests that the communications pages make and the
// monitor's cabin crew, call-outs, approach clearance and weather holds read and answer. Low so the
// monitor reads them without the device's pages (Device/CommunicationsPages.h includes this).
#pragma once
#include <cstdint>

namespace vt {

// The flight's reports, cabin orders and requests made on these pages. Saved with the flight
// state; cleared for each flight. The report count, the last report minute and the TOD report are
// the en-route watch's (AirPhaseWatch), so the monitor's report rules read the same values.
struct CommsStateRec {
  int32_t TocReported = 0;         // the top-of-climb report was sent
  int32_t ServiceRequest = 0;      // the cabin service order the cabin crew takes: 1 start or resume, 2 suspend, 3 stop
  int32_t TakeoffAlertGiven = 0;   // the take-off cabin alert was given
  int32_t LandingAlertGiven = 0;   // the landing cabin alert was given
  int32_t CaptainBelts = 0;        // 1: the captain has the seat-belt sign duty, 0 the first officer
  int32_t NextAnnouncement = 0;    // the announcement to be made next, 1..8, 0 none
  int32_t WelcomeGiven = 0;
  int32_t DelayAnnounced = 0;      // the take-off delay announcement was made
  int32_t LandingSoonMinute = -1;  // block minute of the "landing soon" announcement, -1 not made
  int32_t SpeedRequestMade = 0;    // the 250-knot waiver was asked for
  int32_t ApproachRequested = 0;   // the early approach was asked for (the approach clearance answers it)
  int32_t DescentNoticesArmed = 0; // the TOD report arms the descent notices
  int32_t TypedAltitude = 0;       // page 77: the accepted altitude awaiting EXEC, 0 none
  int32_t ReturnPage = 63;         // where the pages opened from page 63 (57, 61, 70, 77) return
};
static_assert(sizeof(CommsStateRec) == 14 * 4, "saved with the flight state");
extern CommsStateRec CommsState;
// The early-approach mark: a possible delay was announced on page 63; the block revision rule
// then accepts the next revision whatever the distance left, and clears it.
extern int EarlyApproachMark;

// Clears the record and the mark, for each flight (the flight start) and for tests.
void ResetCommunicationsState();

}  // namespace vt
