// The communications pages of the flight: 35 "Communications" sends the en-route reports (top of
// climb, position, top of descent) and drives the cabin (service, alerts, belts), 55
// "Announcements" picks the cabin announcement to be made next, 63 "Request" asks dispatch and ATC
// for information and favours (the 250-knot waiver, braking, gates, early approach, a possible
// diversion or delay, an engine report), and 77 "Change Cruise Altitude" changes the planned cruise
// altitude. The request replies arrive as delayed dispatch replies (MessageQueue.h).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPageComms = 35;
constexpr int kPageAnnouncements = 55;
constexpr int kPageRequest = 63;
constexpr int kPageCruiseAltitude = 77;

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

// The dispatch reply texts of a braking report: class 0 dry .. 5 and above nil, for the station;
// t the runway-clearing time in updates (1080 a minute). Line 2 is empty for class 0.
void BrakingReplyLines(int brakingClass, int clearingUpdates, const char* station, char* line1, char* line2,
                       int size);
// The destination's weather is below the airline's landing limits (visibility at most
// LANDVISIBILITY, wind at least LANDMAXWIND, ceiling at most LANDCEILING, runway condition 2 or
// worse, or weather category 3 or more). 0 also when no weather of the destination is held.
int DestinationBelowLimits();
// 1 when weather of the destination is held.
int DestinationWeatherHeld();
// The cabin service: 0 not started, 1 running, 2 suspended (by a failure or the captain's order).
int CabinServiceStatus();
// "Captain Away: %d m (%d kt)" centred on `row` in `colour` while the captain is away (the minutes
// since the unattended watch armed, the ground speed then); 1 when written.
int CaptainAwayLine(int row, int colour);
// 1 when text is 4 or 5 digits and nothing else.
int AltitudeDigits(const char* text);

// The minutes since the last report that counts on page 35 (OFF, TOD, a missed or the last
// position report), not below 0; its name into *since.
int MinutesSinceReport(const char** since);
// What page 35's keys may do now (the VCDU's line-select keys and the VCOM's function keys alike).
struct CommsAvailabilityRec {
  int Toc = 0, Tod = 0, Position = 0, Announcements = 0;
  int ServiceOffered = 0;  // the cabin service may be ordered on this flight
  int ServiceKey = 0;      // start, suspend or resume may be ordered now
  int ProhibitKey = 0;     // allow, prohibit or end
  int Alert = 0;           // 1 the take-off alert is due, 2 the landing alert, 0 none
  int Belts = 0;           // the belt-sign duty may be handed over
};
void CommsAvailability(CommsAvailabilityRec* out);
// The airport whose runways page 63's runway request is about: the origin within 10 NM of it, else
// the destination.
const char* RequestRunwayStation();
// Page 35's own drawing and processing (the mission flight's page sits in front of them).
void DrawCommunicationsPage();
void CommunicationsCode(int code);

// Draws one of the pages above; 1 when the page is one of them.
int DrawCommunicationsPages(int page);
// Acts on a code bound on one of the pages above; 1 when the page is one of them.
int CommunicationsPageCode(int page, int code);

void ResetCommunicationsState();

}  // namespace vt
