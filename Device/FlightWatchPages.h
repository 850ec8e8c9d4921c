// The device pages of the flight watch: 75 (the cockpit page with the unattended flight: arm,
// disarm, the reasons found and the entered altitude), 47 (failure tests: the forced failure code and
// the last simulator action sent) and 50 and 51 (check ride and practice: arming the exercises,
// starting the ride, the result text).
#pragma once

namespace vt {

constexpr int kPageFailureTests = 47;
constexpr int kPageCheckRide = 50;
constexpr int kPagePractice = 51;
constexpr int kPageCockpit = 75;

// 1 when the page is one of these (drawn / acted on).
int DrawFlightWatchPage(int page);
int FlightWatchPageCode(int page, int code);
// The reason bits as the page lists them ("AP ALT FUEL"; "NONE").
void IbbReasonText(int reasons, char* out, int size);

}  // namespace vt
