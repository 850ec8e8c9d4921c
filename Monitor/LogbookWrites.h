// The current flight into the logbook: the record builder that turns the flight's record values
// (CurrentRecord, Foundation/LogbookOps.h) into a flight record, and the start and end of a flight
// in the logbook. They bring the values up to date from the monitor and read the aircraft's engine
// count from the simulator.
#pragma once

#include "Foundation/LogbookOps.h"

namespace vt {

constexpr int kLogbookFull = -1;  // BuildLogRecord: no open record and no free slot

// Builds the current flight's record: revises the open record of the same flight number,
// destination and sequence (LOFS), else appends one. Returns the slot, or kLogbookFull when the
// logbook holds 4096 records (then nothing is stored, the refusal is logged and the pilot gets the
// scratchpad message "LOGBOOK FULL"). The record is not written to disk here.
int BuildLogRecord(int status);
// Fills one slot from the current record values (the copy step of BuildLogRecord).
void FillLogRecord(logrec* slot, const FlightRecordValues& values, int status);

// The contract number that WriteLogStart and WriteLogEnd test is the profile's (MSID, Msid[0]).
// At OUT: log the text, the START copy (the logbook before this flight), the open record, the logbook.
void WriteLogStart(const char* text);
// At the end of a flight: log the text, the closed record, the logbook, the END copy.
// ClosedRecordIndex becomes the record's index, or -1 when it could not be built or written.
void WriteLogEnd(const char* text);

}  // namespace vt
