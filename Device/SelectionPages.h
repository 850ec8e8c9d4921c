// The preflight menu and flight selection pages: 10 "Preflight Menu", 11 "Flight Available" (the
// offered flights one by one), 12 "Flight Unavailable" (why none, and the next scheduled one),
// 13 "Flight %d" (the accepted flight on two sub-pages, where loading starts), 14 and 15 "Time
// Constraint" (the revised block minutes and the search's duration limit).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPagePreflightMenu = 10;
constexpr int kPageFlightAvailable = 11;
constexpr int kPageFlightUnavailable = 12;
constexpr int kPageFlightAccepted = 13;
constexpr int kPageBlockRevision = 14;
constexpr int kPageTimeConstraint = 15;

struct SelectionPagesRec {
  char SearchAirport[8] = "";  // the airport of the last search ("NONE": search anew)
  int32_t SearchNodes = 0;     // the search-node count (the flights the last search offered)
  int32_t FerryMark = 0;       // set up by FERRY>
  int32_t DestMark = 0;        // set up by DEST>
  int32_t Resumed = 0;         // the flight was resumed (page 13's <RETURN goes to page 32)
  int32_t HistoryShown = 0;    // "Downloading History" was posted
  int32_t SelectMode = 0;      // the airport selection page's mode, its return and next pages
  int32_t SelectReturn = 0;
  int32_t SelectNext = 0;
  int32_t ReturnPage = 10;     // where pages 53, 41 and 68 go back to
  int32_t ManifestPages = 0;   // page 41's page count
  int32_t PendingLoad = 0;     // a load was asked for on page 13
  int32_t LoadDone = 0;
  int32_t Preloaded = 0;       // the normal load puts the payload aboard as the driver runs
  int32_t LoadedUnits[5] = {0, 0, 0, 0, 0};
  int32_t SavedBlockMinutes = 0;  // page 13's <REVISE keeps it for the undo of page 14
  int32_t RevisedBlockMinutes = 0;
  int32_t WeatherToggle = 0;   // keyboard F5 alternates destination and departure
  char Trace[128] = "";        // page 13's "13:" trace
};
extern SelectionPagesRec SelectionPages;
// Builds the first leg's manifest when a flight is accepted (below 0: not built, nothing written).
extern int (*AcceptManifestBuilder)();

int DrawSelectionPage(int page);            // 1 when the page is one of them
int SelectionPageCode(int page, int code);  // 1 when the page is one of them

void ResetSelectionPagesState();  // also restores the manifest builder

}  // namespace vt
