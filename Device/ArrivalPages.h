// The pages that end a flight at the stand: 29 "Arrival" (guidance to the gate, then END FLIGHT or
// PROCEED), 30 "Flight Complete" (the logged flight and its score, then the next step), 32 "Resume
// Flight" (the start of a further leg) and 49 "Congratulations!" (the pilot's standing after a
// completed flight). The monitor's stage routines record the flight; these pages call them in order
// and choose the next page.
#pragma once

namespace vt {

constexpr int kPageArrivalPage = 29;
constexpr int kPageFlightComplete = 30;
constexpr int kPageResumeFlight = 32;
constexpr int kPageCongratulations = 49;

// Draws one of the pages above; 1 when the page is one of them.
int DrawArrivalPage(int page);
// Acts on a code bound on one of the pages above; 1 when the page is one of them.
int ArrivalPageCode(int page, int code);

}  // namespace vt
