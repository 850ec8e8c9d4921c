// The communications pages of the flight: 35 "Communications" sends the en-route reports (top of
// climb, position, top of descent) and drives the cabin (service, alerts, belts), 55
// "Announcements" picks the cabin announcement to be made next, 63 "Request" asks dispatch and ATC
// for information and favours (the 250-knot waiver, braking, gates, early approach, a possible
// diversion or delay, an engine report), and 77 "Change Cruise Altitude" changes the planned cruise
// altitude. The request replies arrive as delayed dispatch replies (MessageQueue.h).
#pragma once
#include <cstdint>

#include "Foundation/CommsState.h"

namespace vt {

constexpr int kPageComms = 35;
constexpr int kPageAnnouncements = 55;
constexpr int kPageRequest = 63;
constexpr int kPageCruiseAltitude = 77;

// CommsState, the flight's reports, cabin orders and requests made on these pages, and the
// early-approach mark are low (Foundation/CommsState.h).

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

}  // namespace vt
