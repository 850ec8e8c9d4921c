// The sign-on page -1, the device's first page once it is powered: the airline and the software
// revision, the simulator, and the keys that start the day: LOGIN> runs the start-up sequence,
// <OFFLINE runs it for offline work, <SELECT AIRPORT chooses among the airports around the aircraft.
#pragma once

namespace vt {

constexpr int kPageSelectAirport = 67;

// Draws the sign-on page; 1 when the page is it.
int DrawStartUpPage(int page);
// Acts on a code bound on the sign-on page; 1 when the page is it.
int StartUpPageCode(int page, int code);

}  // namespace vt
