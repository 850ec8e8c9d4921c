// Logbook operations: the record values of the leg being flown, the saved copy of the leg, and the
// look-ups by flight number, sequence and destination. The record builder that turns the current
// flight into a flight record, and the start and end of a flight in the logbook, are the
// monitor's (Monitor/LogbookWrites.h).
#pragma once
#include <cstdint>

#include "Foundation/Logbook.h"

namespace vt {

// The record values of the leg being flown. The flight monitor, the device and flight selection keep
// them here as the flight goes on (the monitor's RF loads them from a record, ZR clears them, SIT
// sets the IN statistics); BuildLogRecord and StoreFlightRecord read them.
//
// Rec holds the fields under the record's own names, as the flight keeps them: OutYear positive,
// FuelBurn with its sign, ACType/ACID as long as they are. The fields the builder derives are not
// taken from Rec: Status (the builder's argument), OutYear's zulu sign (ZuluTimes), ETERev,
// Medical, Complainer, IcingLevel, FuelBurn (absolute), EngineCount (read from the simulator),
// the contract numbers (only while UnderContract), Stored and the reserved bytes.
struct FlightRecordValues {
  logrec Rec{};
  int32_t ZuluTimes = 0;          // 1 when the pilot's clock setting is zulu
  int32_t BlockRevisions = 0;     // block-time revisions asked for on the flight
  int32_t RevisionAllowance[3] = {0, 0, 0};  // further revisions the monitor does not charge
  int32_t MedicalState = 0;       // the monitor's medical-emergency state (0 none)
  int32_t ComplainerValue = 0;    // the passenger complainer value
  int32_t IcingAssessment = 0;    // the initial ground-icing assessment of the departure
  int32_t UnderContract = 0;      // 1 when the leg is flown under an active contract
};

extern FlightRecordValues CurrentRecord;

// The record builder and the logbook's start and end of a flight (BuildLogRecord, FillLogRecord,
// WriteLogStart, WriteLogEnd) are the monitor's: Monitor/LogbookWrites.h. ClosedRecordIndex is the
// index of the record WriteLogEnd closed, or -1.
extern int ClosedRecordIndex;
// Copies the leg's values of a record (flight, airports, payload, times, snapshot, marks, stand,
// further legs) from `from` into `to` as they are, the fuel burn as its absolute value.
void CopyLegFields(logrec& to, const logrec& from);
// Copies the leg's values into SavedFlightRecord (slot 0 is the only slot).
void StoreFlightRecord(int slot);

// Look-ups; each returns a record index or -1 (NFS and NS: a sequence number).
// The current aircraft type of LF is CurrentRecord.Rec.ACType. String comparisons are exact.
int LF(int flight, int seq);                    // last record of flight/seq in the current aircraft type
int LFS(int flight, const char* dst, int seq);  // newest record of flight, destination and seq
int LOFS(int flight, const char* dst, int seq); // the same, open records only
int NFS(int flight, const char* dst);           // highest Seq + 1 of closed legs to dst; 0 none
int NS(int flight);                             // highest Seq + 1 of all legs of flight; 0 none
int LastLogIndex();                             // LogCount - 1

// Resets CurrentRecord, SavedFlightRecord and the logbook (ResetLogbookState) for tests.
void ResetLogbookOpsState();

}  // namespace vt
