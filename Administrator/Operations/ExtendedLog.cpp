// The extended log's file, codec and table operations.
#include "Administrator/Operations/ExtendedLog.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "WorldData/AirlineConfig.h"

namespace vt {

// Keeps the extended log's table in memory and moves it to and from its file of fixed-size
// records. One ordered list of fields drives both encoding and decoding, so the two directions
// cannot disagree on the layout. Loading fills the table and sets its count, and until that has
// succeeded the count is -1, which makes writing, clearing and erasing refuse. Saving goes through
// a temporary file that replaces the old one only after each step has succeeded. Clearing and
// erasing change the table alone, so their effect reaches the disk with the next save.
ExtendedLogRec ExtendedLog;

namespace {

constexpr int kExtPathSize = 300;

void UpperAirlineCode(char* out, int size) {
  scpy(out, size, ProfileSettings.CurrentAirline);
  UpperCase(out);
}

// Low byte first, whatever the machine's own byte order: 0x1234 is stored as 34 12.
void Put16(uint8_t* b, int at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* b, int at, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}
uint16_t Get16(const uint8_t* b, int at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
// Builds the value unsigned from the highest byte down, so no shift touches a sign bit; the final
// cast brings negative amounts back.
int32_t Get32(const uint8_t* b, int at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | b[at + i];
  return static_cast<int32_t>(v);
}

// Every field with its offset, in file order; the table is checked to cover the 66 bytes back to back.
enum class W : uint8_t { U16, I16, I32, Bytes4 };
struct FieldAt {
  int Offset;
  W Width;
};
constexpr int WidthOf(W w) { return w == W::U16 || w == W::I16 ? 2 : 4; }
constexpr FieldAt kFields[] = {
    {0, W::U16},  {2, W::U16},  {4, W::U16},  {6, W::U16},  {8, W::U16},  {10, W::U16}, {12, W::U16},
    {14, W::U16}, {16, W::U16}, {18, W::U16}, {20, W::U16}, {22, W::U16}, {24, W::I16}, {26, W::I16},
    {28, W::I16}, {30, W::I32}, {34, W::I32}, {38, W::U16}, {40, W::I16}, {42, W::I32}, {46, W::I32},
    {50, W::I32}, {54, W::I32}, {58, W::I32}, {62, W::Bytes4},
};
// Walks the table with a running offset. Fifteen 16-bit fields end at 30, two 32-bit ones at 38,
// two 16-bit ones at 42, five 32-bit ones at 62 and the last four bytes at 66. A gap, an overlap
// or a wrong total gives false and stops the build.
constexpr bool FieldsBackToBack() {
  int at = 0;
  for (const FieldAt& f : kFields) {
    if (f.Offset != at) return false;
    at += WidthOf(f.Width);
  }
  return at == kExtendedRecordSize;
}
static_assert(FieldsBackToBack(), "the extended record's fields cover bytes 0..65 back to back");

// The fields of a record in the order of kFields, as pointers to their storage.
template <typename Rec, typename Visit>
void EachField(Rec& r, Visit visit) {
  // Entry and member are paired by position here. The visitor picks its width from the member's
  // pointer type, not from the table's Width, so a member whose type changes needs its table entry
  // changed with it.
  visit(kFields[0], &r.Logno);
  visit(kFields[1], &r.Cargo);
  visit(kFields[2], &r.Distance);
  visit(kFields[3], &r.CrewCode);
  visit(kFields[4], &r.PaxF);
  visit(kFields[5], &r.PaxJ);
  visit(kFields[6], &r.PaxW);
  visit(kFields[7], &r.PaxY);
  visit(kFields[8], &r.Reserved16);
  visit(kFields[9], &r.Reserved18);
  visit(kFields[10], &r.Level);
  visit(kFields[11], &r.Pay);
  visit(kFields[12], &r.FlightScore);
  visit(kFields[13], &r.LevelScore);
  visit(kFields[14], &r.AverageScore);
  visit(kFields[15], &r.HoursFlown);
  visit(kFields[16], &r.TotalPay);
  visit(kFields[17], &r.LoadFactor);
  visit(kFields[18], &r.Rep);
  visit(kFields[19], &r.Revenue);
  visit(kFields[20], &r.CrewCost);
  visit(kFields[21], &r.FuelCost);
  visit(kFields[22], &r.OperatingCost);
  visit(kFields[23], &r.Profit);
  visit(kFields[24], &r.Reserved62);
}

// Signed 16-bit values pass through their unsigned bit pattern: -2 is written as FE FF, and
// Decoder's cast turns it into -2 again.
struct Encoder {
  uint8_t* Bytes;
  void operator()(const FieldAt& f, const uint16_t* v) const { Put16(Bytes, f.Offset, *v); }
  void operator()(const FieldAt& f, const int16_t* v) const { Put16(Bytes, f.Offset, static_cast<uint16_t>(*v)); }
  void operator()(const FieldAt& f, const int32_t* v) const { Put32(Bytes, f.Offset, *v); }
  void operator()(const FieldAt& f, const uint8_t (*v)[4]) const { std::memcpy(Bytes + f.Offset, *v, 4); }
};
struct Decoder {
  const uint8_t* Bytes;
  void operator()(const FieldAt& f, uint16_t* v) const { *v = Get16(Bytes, f.Offset); }
  void operator()(const FieldAt& f, int16_t* v) const { *v = static_cast<int16_t>(Get16(Bytes, f.Offset)); }
  void operator()(const FieldAt& f, int32_t* v) const { *v = Get32(Bytes, f.Offset); }
  void operator()(const FieldAt& f, uint8_t (*v)[4]) const { std::memcpy(*v, Bytes + f.Offset, 4); }
};

}  // namespace

void EncodeExtendedRecord(const ExtendedLogRecord& record, uint8_t* bytes) {
  EachField(record, Encoder{bytes});
}

void DecodeExtendedRecord(const uint8_t* bytes, ExtendedLogRecord* record) {
  EachField(*record, Decoder{bytes});
}

// The pilot number is part of the name, so a change of current pilot or airline makes the next
// load or save use another file.
int ExtendedLogPath(char* out, int size) {
  char tail[32];
  std::snprintf(tail, sizeof tail, "_%d.log", static_cast<int>(ProfileSettings.CurrentPilot));
  return LogbookFilePath(out, size, tail);
}

int LoadLogExtended() {
  char path[kExtPathSize];
  ExtendedLogPath(path, sizeof path);
  ExtendedLogRec& x = ExtendedLog;
  // Count stays -1 until the whole file has been read, so after a failed load WriteExtendedLog
  // leaves the file on disk alone.
  x.Count = -1;
  x.RewriteFrom = 0;
  vplat::File* f = vplat::FileOpen(path, "rb");
  if (!f) {
    LogFormat("ERROR: Load LogExtended not opened (%s)", path);
    return kExtendedNotOpened;
  }
  int n = 0;
  uint8_t bytes[kExtendedRecordSize];
  // A trailing piece shorter than a full record ends the loop and is not counted.
  while (vplat::FileRead(f, bytes, sizeof bytes) == sizeof bytes) {
    // Tested before the slot is touched: exactly 4096 records load, and the 4097th ends the load
    // with Count still -1.
    if (n >= kExtendedLogSize) {
      LogFormat("ERROR: Bin Log Extended Version Total Flights exceed %d", kExtendedLogSize);
      vplat::FileClose(f);
      return kExtendedTooMany;
    }
    ExtendedLogRecord& r = x.Record[n];
    DecodeExtendedRecord(bytes, &r);
    // Economy is worked out again from the logbook's total, so the logbook has to be loaded first.
    // With PAX 180 and 8, 20 and 30 in the other classes it becomes 122; a negative remainder
    // becomes 0. Where the logbook has no passengers or no such record, the stored figure stays.
    if (n < LogCount && Logbook[n].PAX != 0) {
      const int y = Logbook[n].PAX - r.PaxF - r.PaxJ - r.PaxW;
      r.PaxY = static_cast<uint16_t>(y < 0 ? 0 : y);
    }
    ++n;
  }
  vplat::FileClose(f);
  x.Count = n;
  LogFormat("Binary Extended Log Read with %d Records", n);
  if (n > 0) x.RewriteFrom = n;
  return 0;
}

int WriteExtendedLog() {
  ExtendedLogRec& x = ExtendedLog;
  if (AirlineConfig.RoutesLoaded == 0 || x.Count < 0) {
    LogFormat("Write Extended Log Not Needed, EM: %d.  LEP %d.", static_cast<int>(AirlineConfig.RoutesLoaded),
              static_cast<int>(x.Count));
    return kExtendedNotNeeded;
  }
  LogFormat("Write Extended Log Initiated, logrec: %d for %d.", kExtendedRecordSize, static_cast<int>(x.Count));
  char path[kExtPathSize], temp[kExtPathSize + 8];
  ExtendedLogPath(path, sizeof path);
  // Same folder as the real file, so the final step is a plain rename. The buffer has eight bytes
  // more than the path to hold the suffix.
  std::snprintf(temp, sizeof temp, "%s.tmp", path);
  vplat::File* f = vplat::FileOpen(temp, "wb");
  if (!f) {
    LogFormat("ERROR: Write Extended Log Open Failed (%s)", path);
    return kExtendedWriteFailed;
  }
  // Every write is checked; a failure anywhere keeps the old file.
  int failed = 0;
  uint8_t bytes[kExtendedRecordSize];
  for (int i = 0; i < x.Count && !failed; ++i) {
    if (x.Record[i].Logno == 0) continue;
    EncodeExtendedRecord(x.Record[i], bytes);
    if (vplat::FileWrite(f, bytes, sizeof bytes) != sizeof bytes) failed = 1;
  }
  // Buffered data may fail to reach the disk only at the flush or the close, so both results count
  // as write failures.
  if (vplat::FileFlush(f) != 0) failed = 1;
  const int streamError = vplat::FileError(f);
  if (streamError) failed = 1;
  LogFormat("Extended Log Written with %d records; ferror status %d", static_cast<int>(x.Count), streamError);
  const int closed = vplat::FileClose(f);
  char code[sizeof ProfileSettings.CurrentAirline];
  UpperAirlineCode(code, sizeof code);
  LogFormat("%s_%d Extended Log File Closed: ferror status %d", code, static_cast<int>(ProfileSettings.CurrentPilot),
            closed);
  if (closed != 0) failed = 1;
  // Runs only after a successful close; until this rename the old file is untouched.
  if (!failed && vplat::FileRenameOver(temp, path) != 0) failed = 1;
  if (failed) {
    vplat::FileDelete(temp);
    LogFormat("ERROR: Write Extended Log Open Failed (%s)", path);
    return kExtendedWriteFailed;
  }
  return 0;
}

int ClearExtendedLog(int first, int keepIdentity) {
  ExtendedLogRec& x = ExtendedLog;
  // Also refuses a table that was never read, because no index is below a count of -1.
  if (first < 0 || first >= x.Count) return -1;
  LogFormat("Clearing Extended Log of %d records beginning at record %d.%s", static_cast<int>(x.Count), first,
            keepIdentity ? " (Clearing calculations.)" : " (Wiping entire records.)");
  if (keepIdentity) {
    uint8_t bytes[kExtendedRecordSize];
    // The split at byte 20 exists only in the encoded form, so each record goes through the codec
    // instead of being cleared in the struct.
    for (int i = first; i < x.Count; ++i) {
      EncodeExtendedRecord(x.Record[i], bytes);
      std::memset(bytes + kExtendedIdentityBytes, 0, kExtendedRecordSize - kExtendedIdentityBytes);
      DecodeExtendedRecord(bytes, &x.Record[i]);
    }
  } else {
    // The slots behind are zeroed too, so nothing of them can come back when the count rises again.
    for (int i = first; i < x.Count; ++i) x.Record[i] = ExtendedLogRecord{};
    x.Count = first;
  }
  x.RewriteFrom = first;
  return x.Count;
}

int EraseExtendedRecord(int index) {
  ExtendedLogRec& x = ExtendedLog;
  if (AirlineConfig.RoutesLoaded == 0 || x.Count < 0) return 0;
  if (index < 0 || index >= x.Count) {
    LogFormat("Request to delete Extended Log record %d of %d records cannot occur.", index,
              static_cast<int>(x.Count));
    return 0;
  }
  // The extended log may be longer than the logbook, so the logbook is read for the message only
  // where it has this index.
  const bool inLog = index < LogCount;
  LogFormat("Deleting Extended Log record %d.  Flight# %d from %s to %s - status = %d.", index,
            inLog ? static_cast<int>(Logbook[index].Logno) : 0, inLog ? Logbook[index].SRC : "",
            inLog ? Logbook[index].DST : "", inLog ? static_cast<int>(Logbook[index].Status) : 0);
  for (int i = index; i + 1 < x.Count; ++i) x.Record[i] = x.Record[i + 1];
  // After the shift the last slot still holds a copy of its neighbour below; it is zeroed before
  // the count drops.
  x.Record[x.Count - 1] = ExtendedLogRecord{};
  --x.Count;
  x.RewriteFrom = x.Count;
  return 1;
}

// Puts Count back to -1, so nothing can be saved until a load has succeeded.
void ResetExtendedLogState() { ExtendedLog = ExtendedLogRec{}; }

}  // namespace vt
