// The pages the pilot meets before a flight exists, drawn through the screen table and acted on by
// the command processor:
//   -1 sign-on: LOGIN> runs the start-up sequence, <OFFLINE runs it for offline work, <SELECT
//      AIRPORT chooses among the airports around the aircraft;
//   -3 logbook notice: the logbook exists but could not be taken as it is (another version, damaged
//      or unreadable); it is left untouched until the pilot chooses NEW LOGBOOK> (the old file is
//      kept aside) or <OFFLINE;
//    0 configuration error: the profile could not be loaded or the folders are not writable;
//      <RETRY, and BYPASS> signs on without the write test;
//    8 unknown or wrong airport; 9 the aircraft configuration notice;
//   46 no link to the flight data recorder or the administrator (no keys: the aircraft is reloaded);
//   58 offline menu; 67 airport selection.
#pragma once

namespace vt {

constexpr int kPageSelectAirport = 67;
constexpr int kSelectAirportRows = 10;  // airports listed on page 67 (L1..L5, R1..R5)

// Page 8 names this departure as the flight's when it is not empty (the open flight found near the
// aircraft at sign-on); otherwise the current flight's departure.
extern char WrongAirportDeparture[8];
// The gate the offline menu assigned (a parking-spot index, -1 none) and its airport.
extern int OfflineGate;
extern char OfflineGateAirport[8];

// Draws one of the pages above; 1 when the page is one of them.
int DrawStartUpPage(int page);
// Acts on a code bound on one of the pages above; 1 when the page is one of them.
int StartUpPageCode(int page, int code);

void ResetStartUpPagesState();

}  // namespace vt
