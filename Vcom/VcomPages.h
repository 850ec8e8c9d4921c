// Values the VCOM's page groups keep for the command processor, and the page groups' dispatchers.
#pragma once

namespace vt {

// Set by the sign-on page: 1 after a failed self test (the start-up checks), 0 after it passed.
extern int VcomDebugMode;
// Select Location: the NearbyAirports index of the airport listed under F1 .. F7.
constexpr int kVcomListedAirports = 7;
extern int VcomAirportKeys[kVcomListedAirports];
extern int VcomAirportKeyCount;
// Select Pilot lists at most eight pilots (rows 2..9).
constexpr int kVcomPilotRows = 8;
int VcomPilotCount();
// Set when the sign-on's F4 restored a mission flight: the VCOM offers no missions, the sign-on
// shows "[USE THE VCDU]". Cleared by the next restore the pilot asks for.
extern int RestoredWantsVcdu;
// The keys of the pages before a flight (-2, -1) that the VCOM acts on itself: the pilot chosen on
// -2, the sign-on's F4 restore and F7 log-in in debug mode. 1 when the key was handled here; else
// *code is the shared case's.
int VcomStartPageCode(int page, int* code);

// The flight review's adjusted block time (minutes), set by AdjustedBlockTime.
extern int VcomAdjustedBlockMinutes;
// The pilot's passenger count of pages 57 and 65 (0: generate): the shared pages' count.
extern int& VcomPaxCount;
// Set by the pages that halt loading (the aborted load); the command processor reads it.
extern int VcomLoadHalt;

// Climb, cruise and descent minutes of a leg by the aircraft's climb rate and speeds with the wind
// component, plus the ground minutes and 1; every division truncates. The planned minutes when the
// climb rate or a speed plus wind is below 1. Stores the result in VcomAdjustedBlockMinutes.
int AdjustedBlockTime(int distance, int groundMinutes, int altitude, int wind, int plannedMinutes);
// Pages 57 and 65: F1 +10, F2 +1, F3 -10, F4 -1, F5 +100, F6 -100 (never below 0), as the shared
// case steps them (PaxCountStep). 1 when the code is one of them.
int VcomPaxStep(int code);

// Page 14's limits of the block time before departure: the en-route minutes with tailwind (never
// below 0) and with headwind, as the page last showed them; its F1 and F2 step within them.
struct VcomBlockLimitsRec {
  int Minimum = 0;
  int Maximum = 0;
};
extern VcomBlockLimitsRec VcomBlockLimits;

// The airport entry (54): four characters typed with the function keys, and the position typed at.
constexpr int kVcomEntryChars = 4;
struct VcomAirportEntryRec {
  char Chars[kVcomEntryChars] = {};
  int Position = 0;
};
extern VcomAirportEntryRec VcomAirportEntry;
// Page 54's keys: F1..F7 step the character at the position through its group ("ABCDEF",
// "GHIJKL", "MNOPQR", "STUVWX", "YZ +-*", "012345", "6789/="), F8 steps back (at the first position
// it cancels: the shared case's 9), F9 steps on (at the fourth it hands the code to the shared case
// as the typed ICAO, its 1). 1 when the key was handled here; else *code is the shared case's.
int VcomAirportEntryKey(int* code);

// The keys of the dispatch pages that differ from the shared cases' codes: page 13's F9 is the
// return (19); page 14's F1/F2 step five minutes within its limits and F3 goes back to the time
// before the revision. 1 when handled here; else *code is the shared case's.
int VcomDispatchPageCode(int page, int* code);

// Each group draws its pages; 1 when the page is one of the group's.
int DrawVcomStartPage(int page);
int DrawVcomDispatchPage(int page);
int DrawVcomLoadingPage(int page);
int DrawVcomRecordPage(int page);  // 18, 19, 40 and the weather pages 37, 38, 43, 44
int DrawVcomSetUpPage(int page);     // 22, 31, 39, 41, 53, 54, 64
int DrawVcomInFlightPage(int page);  // 52, 59, 60, 66
int DrawVcomCareerPage(int page);     // 5, 49
int DrawVcomCheckRidePage(int page);  // 47, 50, 51

// The failure-table row page 47 has selected (its F1 and F2 step through the table).
extern int VcomFailureTestRow;
// The keys of pages 47, 50 and 51 that differ from the shared cases' codes: 47's F1/F2 step the
// selected failure and F3/F4 hand it to the shared send and force; 50's F1 starts the ride and
// shows 51, its F2 waives the check and F9 returns to Dispatch Online; 51's F1..F3 open the
// emergency landing, steep turn and stall recovery (the shared codes 3, 1, 2). 1 when handled here.
int VcomCheckRidePageCode(int page, int* code);

// ---- en-route and arrival pages (VcomEnroutePages.cpp, VcomArrivalPages.cpp) ----
// The monitor's one-shot status line of Flight Status: shown (white, row 7) while Shown counts the
// draws down.
struct VcomStatusLineRec {
  char Text[41] = "";
  int Shown = 0;
};
extern VcomStatusLineRec VcomStatusLine;
int DrawVcomEnroutePage(int page);  // 23, 24, 25, 26, 27, 28, 35, 36, 48, 55, 63
int DrawVcomArrivalPage(int page);  // 29, 30
// The keys of those pages whose shared code differs from the F-key's; 1 when handled here.
int VcomEnroutePageCode(int page, int* code);
void ResetVcomEnrouteState();
// ---- end of the en-route and arrival pages ----

void ResetVcomPagesState();

}  // namespace vt
