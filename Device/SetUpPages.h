// The pages that set a flight up before and between its legs: 39 the aircraft's characteristics,
// 41 the leg's manifest, 53 the revision of an accepted flight, 54 an airport typed by its ICAO code
// (a new destination, alternate or location), 57 and 65 the passenger count, 64 the reconciliation
// of manifest and aircraft, 69 the load summary by station and tank, 31 the refuelling stop after a
// landing away from the destination.
//
// Each page binds its line-select keys to the same codes the VCOM's function keys give on the same
// page, so both devices reach the same case.
#pragma once
#include <cstdint>

namespace vt {

constexpr int kPageRefuelling = 31;
constexpr int kPageAircraftInfo = 39;
constexpr int kPageManifestReview = 41;
constexpr int kPageReviseFlight = 53;
constexpr int kPageAirportEntry = 54;
constexpr int kPageSpecifyPax = 57;
constexpr int kPageReconcile = 64;
constexpr int kPageRevisePaxCount = 65;
constexpr int kPageLoadSummary = 69;

constexpr int kManifestLinesPerScreen = 8;
constexpr int kLoadSummaryRows = 6;  // stations or tanks on one screen of page 69
constexpr int kEntryStatusSize = 24;

// Modes of the airport entry page (SelectionPages.SelectMode).
constexpr int kEntryDestination = 1;  // DEST> or FERRY> of the preflight menu, NEW DEST> of page 53
constexpr int kEntryAlternate = 2;    // the alternate of page 53 or of the flight menu
constexpr int kEntryLocation = 3;     // any other airport

struct SetUpPagesRec {
  int32_t PaxCount = 0;          // the pilot's passenger count of pages 57 and 65 (0: generate)
  int32_t PaxReturn = 21;        // where page 65 returns and leads after ACCEPT (57: the selection's)
  int32_t ManifestReturn = -1;   // where page 41 returns; -1 the flight selection's return page
  int32_t SummaryReturn = 21;    // where page 69 returns
  int32_t ReviseStored = 0;      // the leg was stored (slot 0) when the revision began
  char EntryStatus[kEntryStatusSize] = "";  // page 54's last refusal ("INVALID AIRPORT")
};
extern SetUpPagesRec SetUpPages;

// Steps the passenger count of pages 57 and 65 by the code: 1 +10, 2 +1, 3 -10, 4 -1, 5 +100,
// 6 -100 (never below 0). 1 when the code is one of them.
int PaxCountStep(int code);
// ACCEPT of pages 57 and 65: the count (capped to the seats the payload allows, CapJumpseatPax)
// becomes the typed passengers, the payload is drawn again (MakePayload) and the first leg's
// manifest rebuilt and written. Returns the passengers of the new payload, or -1 when the payload
// could not be drawn (nothing rebuilt then).
int AcceptPaxCount();

// Page 31's figures from the current airport (IdentifyCurrentAirport) to the destination: the
// distance in NM and the fuel the leg needs in pounds, each -1 when it cannot be known.
int RefuellingDistance();
int RefuellingFuel();

// Page 39's texts for the aircraft's volume class (0..4), fuel type (60, 67) and belt switch (0..3);
// "N/A" for any other code.
const char* VolumeClassText(int code);
const char* FuelTypeText(int code);
const char* BeltSwitchText(int code);
// 1 when the current flight names an alternate (more than one character, not "TBD").
bool AlternateSet();
// Page 53 keeps the leg as accepted (slot 0) the first time it is drawn, for an abandoned revision.
void StoreLegOnce();
// Page 54's title by its mode: "Set Destination" (ferry) or "New Destination", "New Alternate",
// "Select Airport".
const char* EntryTitle();

// Draws one of the pages above; 1 when the page is one of them.
int DrawSetUpPage(int page);
// Acts on a code bound on one of the pages above; 1 when the page is one of them.
int SetUpPageCode(int page, int code);

void ResetSetUpPagesState();

}  // namespace vt
