// The extended log: for each record of the airline's logbook, the economic and career figures the
// economics export computed for it, so that a later export can reuse them. A binary file of fixed
// 66-byte records in the data folder, "<code>_<pilot>.log", kept at the same index as the logbook
// records. In memory a table of 4096 slots; on disk every field little-endian at its offset (use the
// codec, never copy the struct).
#pragma once
#include <cstdint>

namespace vt {

constexpr int kExtendedRecordSize = 66;
constexpr int kExtendedLogSize = 4096;
constexpr int kExtendedIdentityBytes = 20;  // bytes 0..19: identity and load; 20..65: calculations

// The comments give each field's offset in the 66-byte file record.
struct ExtendedLogRecord {
  uint16_t Logno = 0;        //  0 the logbook record's flight number (low 16 bits); 0 marks a wiped record
  uint16_t Cargo = 0;        //  2 cargo weight carried for revenue, lb (65535: no figure)
  uint16_t Distance = 0;     //  4 great-circle distance, NM; non-zero: the record's figures are present
  uint16_t CrewCode = 0;     //  6 attendants x 100 + copilot + extra cockpit crew
  uint16_t PaxF = 0;         //  8 first-class passengers
  uint16_t PaxJ = 0;         // 10 business
  uint16_t PaxW = 0;         // 12 premium economy
  uint16_t PaxY = 0;         // 14 economy
  uint16_t Reserved16 = 0;   // 16 written as 0
  uint16_t Reserved18 = 0;   // 18 written as 0xFFFF
  uint16_t Level = 0;        // 20 pay level of the flight
  uint16_t Pay = 0;          // 22 the pilot's pay for the flight, cents (65535 at most)
  int16_t FlightScore = 0;   // 24
  int16_t LevelScore = 0;    // 26
  int16_t AverageScore = 0;  // 28
  int32_t HoursFlown = 0;    // 30 the pilot's total hours up to this flight
  int32_t TotalPay = 0;      // 34 the pilot's total pay up to this flight, whole units
  uint16_t LoadFactor = 0;   // 38
  int16_t Rep = 0;           // 40 goodwill tally after the flight (signed: goodwill goes below 0)
  int32_t Revenue = 0;       // 42 money fields: amount x 100, truncated towards zero
  int32_t CrewCost = 0;      // 46
  int32_t FuelCost = 0;      // 50
  int32_t OperatingCost = 0; // 54
  int32_t Profit = 0;        // 58
  uint8_t Reserved62[4] = {};// 62 never written by the computation; 0 after a clear
};

// The stored Cargo that means "no figure": computed again, never read back.
constexpr uint16_t kNoCargoFigure = 65535;

void EncodeExtendedRecord(const ExtendedLogRecord& record, uint8_t* bytes);
void DecodeExtendedRecord(const uint8_t* bytes, ExtendedLogRecord* record);

struct ExtendedLogRec {
  ExtendedLogRecord Record[kExtendedLogSize] = {};
  int32_t Count = -1;        // records held; -1 before the first read
  int32_t RewriteFrom = 0;   // the lowest index recomputed or removed since the last read
};
extern ExtendedLogRec ExtendedLog;

// LoadLogExtended's results.
constexpr int kExtendedNotOpened = -7;
constexpr int kExtendedTooMany = -10;
// WriteExtendedLog's results.
constexpr int kExtendedNotNeeded = -1;
constexpr int kExtendedWriteFailed = -2;

// The file's path (data folder, airline code, "_", pilot number, ".log"). 1, or 0 when cut.
int ExtendedLogPath(char* out, int size);
// Reads the file into the table: 0, -7 the file cannot be opened, -10 it holds more than 4096 records.
int LoadLogExtended();
// Writes the records below the count whose Logno is not 0, beside the old file and renamed over it:
// 0, -1 not needed (no routes, or never read), -2 the file could not be written (the old file stays).
int WriteExtendedLog();
// From index first on: with keepIdentity 1 zero the calculations of every record, else wipe the
// record at first and cut the count there. The new count, or -1 when first is not below the count.
int ClearExtendedLog(int first, int keepIdentity);
// Removes the record at index (the logbook record of that index being erased), closing the gap.
// 1 removed; 0 not done (no routes or never read; or index past the count, logged).
int EraseExtendedRecord(int index);

void ResetExtendedLogState();

}  // namespace vt
