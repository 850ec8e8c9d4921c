// The pages of the flight from the end of loading to the stand: 22 "Load Complete" clears the
// aircraft for departure and starts the flight, 23 "Flight Menu" is the home page from OUT to IN
// (block time against the plan, the phase and what to do next, the request pages), 26 "Progress"
// shows the flight's numbers en route. Arrival and completion are in ArrivalPages.h.
#pragma once

namespace vt {

constexpr int kPageLoadComplete = 22;
constexpr int kPageFlightMenu = 23;
constexpr int kPageProgress = 26;

// The block-time colour of pages 23 and 26 for the remaining planned minutes (planned - actual):
// overrun beyond the late tolerance red, overrun within it white; not overrun and within the early
// tolerance white, else green.
int BlockTimeColour(int planned, int actual);
// "Block Time %d:%02d%s" of page 23 for the remaining planned minutes ("-" behind an overrun).
void BlockTimeText(char* out, int size, const char* format, int planned, int actual);
// Page 22's code of REQUEST RELEASE> (asks dispatch to lift a weather hold); the VCOM's F3 there.
constexpr int kLoadCompleteRequestRelease = 12;
// Page 22's weather-hold lines: whose minimums hold the flight and why (GroundHold).
const char* WeatherHoldScope();
const char* WeatherHoldReason();
// A landing with the gear up ends the flight as a crash: once, at the ON stage, for an aircraft on
// wheels that can retract them, after the day's failure draws and unless crash detection is off.
int GearUpLandingDue();
// Ends it: status "XX", ON and IN taken, fault 999, the record written ("Writelog(0) Location 17")
// and `resetLine` logged; with `inspection` the inspection is asked for first (the VCDU's page 74).
void EndGearUpLanding(bool inspection, const char* resetLine);
// The phase text of page 23 for the flight stage (and the air phase at stage 3).
const char* PhaseText();

// Draws one of the pages above; 1 when the page is one of them.
int DrawFlightPage(int page);
// Acts on a code bound on one of the pages above; 1 when the page is one of them.
int FlightPageCode(int page, int code);

}  // namespace vt
