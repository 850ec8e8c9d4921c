// Flight start and the current-flight resets: start or resume a logged flight, copy a logged or
// saved leg into the current flight, clear the dispatch data, the stage times or the record values,
// hand the flight's identity to the simulator's ATC, arm and silence the crew's call-outs, the first
// officer's reminders before taxi, and the hand-over of the closed flight record to the logbook.
#pragma once

#include "Foundation/LogRecord.h"
#include "Record/LoggedFlight.h"

namespace vt {

// Starts or resumes the open flight of logbook record `record` (a number outside the logbook is
// logged and changes nothing).
void StartFlight(int record);
// Copies slot `slot` of the saved leg (SavedFlightRecord, slot 0 only) back into the current flight.
void RF(int slot);
// CFL and CopyRecordIntoCurrentFlight: Record/LoggedFlight.h.
// Clears the current flight's dispatch data.
void RFD(int code);
// Clears the stage times (refused between OUT and IN).
void RFT(int code);
// Zeroes the current flight's record values (refused between OUT and IN).
void ZR(int code);
// 1 between OUT and IN (the resets refuse then).
int FlightBetweenOutAndIn();

void SetStageLoaded();
// Hands the flight number and the airline to the simulator's ATC; the airline result (1 taken).
int SetAtcInfo(int flightNumber);

void SFACT(int value);
void SFOCT(int value);
void EnableFACallouts();
void EnableFOCallouts();
void SuppressFACallouts();
void SuppressFOCallouts();
void ResetCallouts();
// The first officer's reminders before taxi; records OUT when the aircraft moves off by itself.
void FoWarnings();
// Puts the flight being started into its record values: number, leg, airports, type, payload,
// passengers, special loads, service, pilot, aircraft and (when none is held) the planned block.
void TakeFlightIntoRecord();
// Writes the closed flight record once per flight; release 1 writes the release "In" too.
void TAGI(const char* text, int release);

}  // namespace vt
