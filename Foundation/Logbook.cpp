// The logbook in memory and on disk: the binary .log file with its header, repairs and backups, the
// text .log reader and the CSV export.
//
// Every rewrite goes to "<file>.tmp" beside the old file and is renamed over it only when every
// write and the close succeeded, so a failed write leaves the old file as it was. A load that did
// not take the whole file blocks the logbook writes until the pilot has been told (AllowLogWrites),
// so a cut or empty logbook never replaces the file or its backup.
#include "Foundation/Logbook.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"

namespace vt {

// The overdue check of World data runs on each record as it is loaded (it looks at the last record).
void CancelOverdueFlight();

logrec Logbook[kLogbookSize];
int LogCount = -1;
int LogLoaded = 0;
logrec SavedFlightRecord;
int TextLogFlag = 0;
uint8_t LogHeaderByte = 0;
uint16_t LogHeaderWord = 0;
char LogLoadStatus[32] = "";
int LogWriteBlocked = 0;

namespace {

constexpr int kLongPath = kPathSize + 16;  // a logbook path with a suffix such as "_backup"
constexpr int kRecordsPerBlock = 64;       // records encoded and written in one block
constexpr int kMaxLogno = 999999;

// After AllowLogWrites: the next logbook write keeps the existing "_backup" (the damaged file must
// not replace the last good copy).
int KeepBackupOnce = 0;

// The current airline's code, upper-cased, as it names the files.
void AirlineCode(char* out, int size) {
  scpy_s(out, size, ProfileSettings.CurrentAirline, 0);
  UpperCase(out);
}

// Folder from a profile value: absolute as it stands, else under SimRoot; always ending in "\".
int FolderFrom(const char* value, char* out, int size) {
  out[0] = 0;
  int ok = 1;
  if (!IsAbsoluteFolder(value) && scpy_s(out, size, SimRoot, 0) != 1) ok = 0;
  if (value[0] && AppendBoundedEx(out, value, size, 0) != 1) ok = 0;
  size_t n = std::strlen(out);
  if (n > 0 && out[n - 1] != '\\' && AppendBoundedEx(out, "\\", size, 0) != 1) ok = 0;
  return ok;
}

int WithSuffix(char* out, int size, const char* path, const char* suffix) {
  int n = std::snprintf(out, static_cast<size_t>(size), "%s%s", path, suffix);
  return (n >= 0 && n < size) ? 1 : 0;
}

// Bit 8 of the log's status word: the logbook could not be written. The count rises when it is set.
void MarkLogbookWriteFailure() {
  if ((LogStatus.word & 8) == 0) {
    LogStatus.word |= 8;
    LogStatus.count += 1;
  }
}

// The repairs of a record read from the binary file; returns the number of time repairs.
int RepairRecord(logrec& r) {
  if (r.MaxG < 10000) r.MaxG = 10000;
  if (r.MinG == 0) r.MinG = 9999;
  if (r.Stored == 0) {
    r.Stored = 1;
    if (r.Arrival == 0) r.Arrival = -1;
  }
  int repairs = 0;
  if (r.Status != 0) {
    int outYear = std::abs(static_cast<int>(r.OutYear));
    if (r.InYear < outYear) {
      r.InYear = static_cast<int16_t>(outYear);
      ++repairs;
    }
    if (r.InYear == outYear && r.InDay - r.OutDay > 1) {
      r.InDay = r.OutDay;
      ++repairs;
    }
    if (r.Minutes < 0) {
      int hours = r.InHour - r.OutHour;
      if (hours < 0) hours += 24;
      r.Minutes = hours * 60 + r.Min - r.LogOutMin;
      ++repairs;
    }
  }
  return repairs;
}

// Stores a loaded record in the next slot and lets the overdue check see it as the last record.
// Returns the new number of records (the check may drop the record again).
int TakeRecord(const logrec& r, int count) {
  Logbook[count] = r;
  LogCount = count + 1;
  CancelOverdueFlight();
  return LogCount < 0 ? 0 : LogCount;
}

// ---- the CSV columns (the text logbook has the same order after its airline code) ----------
constexpr int kCsvColumns = 48;
constexpr const char* kCsvHeader =
    "Logno,Seq,Status,PilotNo,ACType,ACID,Type,SRC,DST,ALT,Payload,PAX,Special,LoadTime,ETE,"
    "OutYear,OutDay,OutHour,LogOutMin,InYear,InDay,InHour,Min,Minutes,Code,SnapFlag,SnapVis,"
    "SnapWind,AvgTAS,AvgGS,ETERev,SnapCeil,SnapDist,AltMins,Fault,LogDamage,MaxHead,MaxG,MinG,"
    "LandSpeed,Violations,Comment,MaxTurb,Check,FaultAlt,FuelBurn,Arrival,Service";

// The text of a text column (ACType, ACID, SRC, DST, ALT, Code), or nullptr for a number column.
const char* ColumnText(const logrec& r, int column) {
  switch (column) {
    case 4: return r.ACType;
    case 5: return r.ACID;
    case 7: return r.SRC;
    case 8: return r.DST;
    case 9: return r.ALT;
    case 24: return r.Code;
    default: return nullptr;
  }
}

// The value of a number column as the CSV writes it (OutYear and FuelBurn as absolute values).
long long ColumnNumber(const logrec& r, int column) {
  switch (column) {
    case 0: return r.Logno;
    case 1: return r.Seq;
    case 2: return r.Status;
    case 3: return r.PilotNo;
    case 6: return r.Type;
    case 10: return r.Payload;
    case 11: return r.PAX;
    case 12: return r.Special;
    case 13: return r.LoadTime;
    case 14: return r.ETE;
    case 15: return std::llabs(static_cast<long long>(r.OutYear));
    case 16: return r.OutDay;
    case 17: return r.OutHour;
    case 18: return r.LogOutMin;
    case 19: return r.InYear;
    case 20: return r.InDay;
    case 21: return r.InHour;
    case 22: return r.Min;
    case 23: return r.Minutes;
    case 25: return r.SnapFlag;
    case 26: return r.SnapVis;
    case 27: return r.SnapWind;
    case 28: return r.AvgTAS;
    case 29: return r.AvgGS;
    case 30: return r.ETERev;
    case 31: return r.SnapCeil;
    case 32: return r.SnapDist;
    case 33: return r.AltMins;
    case 34: return r.Fault;
    case 35: return r.LogDamage;
    case 36: return r.MaxHead;
    case 37: return r.MaxG;
    case 38: return r.MinG;
    case 39: return r.LandSpeed;
    case 40: return r.Violations;
    case 41: return r.Comment;
    case 42: return r.MaxTurb;
    case 43: return r.Check;
    case 44: return r.FaultAlt;
    case 45: return std::llabs(static_cast<long long>(r.FuelBurn));
    case 46: return r.Arrival;
    case 47: return r.Service;
    default: return 0;
  }
}

// Sets a column from a field of the text logbook (numbers as written; FuelBurn as absolute value).
void SetColumn(logrec& r, int column, const char* field) {
  switch (column) {
    case 4: scpy_s(r.ACType, sizeof r.ACType, field, 0); return;
    case 5: scpy_s(r.ACID, sizeof r.ACID, field, 0); return;
    case 7: scpy_s(r.SRC, sizeof r.SRC, field, 0); return;
    case 8: scpy_s(r.DST, sizeof r.DST, field, 0); return;
    case 9: scpy_s(r.ALT, sizeof r.ALT, field, 0); return;
    case 24: scpy_s(r.Code, sizeof r.Code, field, 0); return;
    default: break;
  }
  long v = std::strtol(field, nullptr, 10);
  switch (column) {
    case 0: r.Logno = static_cast<int32_t>(v); break;
    case 1: r.Seq = static_cast<uint16_t>(v); break;
    case 2: r.Status = static_cast<int8_t>(v); break;
    case 3: r.PilotNo = static_cast<uint16_t>(v); break;
    case 6: r.Type = static_cast<uint16_t>(v); break;
    case 10: r.Payload = static_cast<int32_t>(v); break;
    case 11: r.PAX = static_cast<uint16_t>(v); break;
    case 12: r.Special = static_cast<int8_t>(v); break;
    case 13: r.LoadTime = static_cast<int16_t>(v); break;
    case 14: r.ETE = static_cast<int16_t>(v); break;
    case 15: r.OutYear = static_cast<int16_t>(v); break;
    case 16: r.OutDay = static_cast<int16_t>(v); break;
    case 17: r.OutHour = static_cast<int16_t>(v); break;
    case 18: r.LogOutMin = static_cast<int16_t>(v); break;
    case 19: r.InYear = static_cast<int16_t>(v); break;
    case 20: r.InDay = static_cast<int16_t>(v); break;
    case 21: r.InHour = static_cast<int16_t>(v); break;
    case 22: r.Min = static_cast<int16_t>(v); break;
    case 23: r.Minutes = static_cast<int32_t>(v); break;
    case 25: r.SnapFlag = static_cast<int8_t>(v); break;
    case 26: r.SnapVis = static_cast<int32_t>(v); break;
    case 27: r.SnapWind = static_cast<int32_t>(v); break;
    case 28: r.AvgTAS = static_cast<int32_t>(v); break;
    case 29: r.AvgGS = static_cast<int32_t>(v); break;
    case 30: r.ETERev = static_cast<int32_t>(v); break;
    case 31: r.SnapCeil = static_cast<int32_t>(v); break;
    case 32: r.SnapDist = static_cast<int32_t>(v); break;
    case 33: r.AltMins = static_cast<int32_t>(v); break;
    case 34: r.Fault = static_cast<int32_t>(v); break;
    case 35: r.LogDamage = static_cast<int32_t>(v); break;
    case 36: r.MaxHead = static_cast<int32_t>(v); break;
    case 37: r.MaxG = static_cast<uint16_t>(v); break;
    case 38: r.MinG = static_cast<uint16_t>(v); break;
    case 39: r.LandSpeed = static_cast<int16_t>(v); break;
    case 40: r.Violations = static_cast<uint16_t>(v); break;
    case 41: r.Comment = static_cast<uint16_t>(v); break;
    case 42: r.MaxTurb = static_cast<uint16_t>(v); break;
    case 43: r.Check = static_cast<uint16_t>(v); break;
    case 44: r.FaultAlt = static_cast<uint16_t>(v); break;
    case 45: {
      long long a = std::llabs(static_cast<long long>(v));
      r.FuelBurn = static_cast<int32_t>(a > 2147483647LL ? 2147483647LL : a);
      break;
    }
    case 46: r.Arrival = static_cast<int16_t>(v); break;
    case 47: r.Service = static_cast<int16_t>(v); break;
    default: break;
  }
}

// A CSV line under construction, bounded.
struct CsvLine {
  char text[1024];
  int length;
};

void CsvAppend(CsvLine& line, const char* s, size_t n) {
  size_t room = sizeof line.text - 1 - static_cast<size_t>(line.length);
  if (n > room) n = room;
  std::memcpy(line.text + line.length, s, n);
  line.length += static_cast<int>(n);
  line.text[line.length] = 0;
}

// A text field: quoted (with inner quotes doubled) when it holds a comma, a quote or a line end,
// so that text from the simulator or the pilot cannot shift the columns.
void CsvText(CsvLine& line, const char* text) {
  if (std::strpbrk(text, ",\"\r\n") == nullptr) {
    CsvAppend(line, text, std::strlen(text));
    return;
  }
  CsvAppend(line, "\"", 1);
  for (const char* p = text; *p; ++p) {
    if (*p == '"') CsvAppend(line, "\"", 1);
    CsvAppend(line, p, 1);
  }
  CsvAppend(line, "\"", 1);
}

// A number in decimal (the CSV has some 200000 of them in a full logbook: no printf here).
void CsvNumber(CsvLine& line, long long value) {
  char digits[24];
  int n = 0;
  unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                   : static_cast<unsigned long long>(value);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (value < 0) digits[n++] = '-';
  char out[24];
  for (int i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
  CsvAppend(line, out, static_cast<size_t>(n));
}

void CsvRecord(CsvLine& line, const logrec& r) {
  line.length = 0;
  line.text[0] = 0;
  for (int column = 0; column < kCsvColumns; ++column) {
    if (column > 0) CsvAppend(line, ",", 1);
    if (const char* text = ColumnText(r, column)) {
      CsvText(line, text);
    } else {
      CsvNumber(line, ColumnNumber(r, column));
    }
  }
  for (const auto& remark : r.Remarks) {
    CsvAppend(line, ",", 1);
    CsvText(line, remark);
  }
  CsvAppend(line, "\r\n", 2);
}

// After a failed rewrite of the logbook file: the old file normally still stands (the new one was
// written beside it); only when it is gone is the "_backup" copy put back in its place.
void RestoreBackupIfGone(const char* path, const char* backup) {
  if (!vplat::FileExists(path) && vplat::FileExists(backup)) vplat::FileCopy(backup, path, 0);
}

}  // namespace

int LogLoadDamaged(int result) { return (result < 0 && result != kLogNoFile) ? 1 : 0; }

int LogbookUnchanged() { return (LogCount < 0 || LogWriteBlocked) ? 1 : 0; }

const char* LogLoadMessage(int result) {
  switch (result) {
    case 0:
    case kLogNoFile:
      return "";
    case kLogVersionMismatch:
      return "LOGBOOK VERSION MISMATCH";
    case kLogTooManyRecords:
    case kLogTxtTooManyRecords:
      return "LOGBOOK OVER 4096 FLIGHTS";
    case kLogBinNotOpened:
    case kLogTxtNotOpened:
    case kLogNotOpened:
      return "LOGBOOK UNREADABLE";
    default:
      return "LOGBOOK DAMAGED";
  }
}

int LogbookFolder(char* out, int size) { return FolderFrom(ProfileSettings.LogRoot, out, size); }

int LogBackupFolder(char* out, int size) { return FolderFrom(ProfileSettings.Backup, out, size); }

int LogbookFilePath(char* out, int size, const char* extension) {
  char code[sizeof ProfileSettings.CurrentAirline];
  AirlineCode(code, sizeof code);
  int ok = LogbookFolder(out, size);
  if (AppendBoundedEx(out, code, size, 0) == 0) ok = 0;
  if (AppendBoundedEx(out, extension, size, 0) != 1) ok = 0;
  return ok;
}

void AllowLogWrites() {
  if (!LogWriteBlocked) return;
  char path[kLongPath];
  char kept[kLongPath];
  if (LogbookFilePath(path, sizeof path, ".log") && WithSuffix(kept, sizeof kept, path, "_damaged") &&
      vplat::FileExists(path)) {
    if (vplat::FileCopy(path, kept, 1) == 0) {
      LogFormat("Logbook writes allowed; the file as found is kept as %s", kept);
    } else {
      LogFormat("ERROR: Logbook copy not kept (%s)", kept);
    }
  }
  // The backup of that time may hold the last good logbook: later writes renew "_backup", so it is
  // kept aside too.
  char backup[kLongPath + 8];
  char keptBackup[kLongPath + 16];
  if (LogbookFilePath(path, sizeof path, ".log") && WithSuffix(backup, sizeof backup, path, "_backup") &&
      WithSuffix(keptBackup, sizeof keptBackup, path, "_damaged_backup") && vplat::FileExists(backup)) {
    if (vplat::FileCopy(backup, keptBackup, 1) == 0) {
      LogFormat("The backup as found is kept as %s", keptBackup);
    } else {
      LogFormat("ERROR: Logbook backup copy not kept (%s)", keptBackup);
    }
  }
  LogWriteBlocked = 0;
  KeepBackupOnce = 1;
}

int LoadLog() {
  char path[kLongPath];
  LogbookFilePath(path, sizeof path, ".log");
  LogLoadStatus[0] = 0;
  int result;
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) {
    LogLoaded = 0;
    LogFormat("ERROR: Log not opened (%s)", path);
    if (vplat::FileExists(path)) {
      result = kLogNotOpened;
    } else {
      LogHeaderByte = 0;
      LogHeaderWord = 0;
      result = kLogNoFile;
    }
  } else {
    int first = vplat::FileGetChar(f);
    vplat::FileClose(f);
    if (first == ';') {
      LogHeaderByte = 0;
      LogHeaderWord = 0;
      result = LoadLogTxt();
      if (result == -1) result = kLogTxtNotOpened;
    } else if (first == 'A') {
      result = LoadLogBin();
    } else {
      LogFormat("ERROR: Invalid Log (no version found: %c)", first > 0 ? static_cast<char>(first) : '?');
      result = kLogUnknownFirstChar;
    }
  }
  LogWriteBlocked = LogLoadDamaged(result);
  KeepBackupOnce = 0;
  return result;
}

LogEntryCorrector LogCorrector = nullptr;

int LoadLogBin() {
  char path[kLongPath];
  LogbookFilePath(path, sizeof path, ".log");
  LogCount = -1;
  vplat::File* f = vplat::FileOpen(path, "rb");
  if (!f) {
    LogFormat("ERROR: LoadLogBin not opened (%s)", path);
    return kLogBinNotOpened;
  }
  uint8_t header[kLogHeaderSize] = {};
  if (vplat::FileRead(f, header, 2) < 2 || header[0] != 'A') {
    vplat::FileClose(f);
    LogFormat("ERROR: LoadLogBin No Version Found (%s)", path);
    return kLogBinNoVersion;
  }
  if (vplat::FileRead(f, header + 2, 3) < 3) {
    vplat::FileClose(f);
    LogFormat("ERROR: LoadLogBin Empty (%s)", path);
    return kLogBinEmpty;
  }
  if (header[1] != kLogDataVersion) {
    vplat::FileClose(f);
    LogFormat("ERROR: Bin Log Version Mismatch Expected %d found %d", kLogDataVersion, header[1]);
    return kLogVersionMismatch;
  }
  LogHeaderByte = header[2];
  LogHeaderWord = static_cast<uint16_t>(header[3] | (header[4] << 8));

  int count = 0;
  int repairs = 0;
  uint8_t bytes[kLogrecSize];
  logrec r;
  size_t got = 0;
  while ((got = vplat::FileRead(f, bytes, kLogrecSize)) == static_cast<size_t>(kLogrecSize)) {
    DecodeLogrec(bytes, &r);
    if (r.Logno < 0 || r.Logno > kMaxLogno) continue;
    if (count >= kLogbookSize) {
      vplat::FileClose(f);
      LogCount = kLogbookSize;
      LogLoaded = 1;
      LogFormat("ERROR: Bin Log Version Total Flights exceed %d", kLogbookSize);
      return kLogTooManyRecords;
    }
    repairs += RepairRecord(r);
    count = TakeRecord(r, count);
  }
  if (vplat::FileError(f)) {
    vplat::FileClose(f);
    LogCount = -1;
    LogFormat("ERROR: LoadLogBin not opened (%s)", path);
    return kLogBinNotOpened;
  }
  vplat::FileClose(f);
  if (got > 0) {
    // The file ends inside a record: it was cut short, so it is not taken as a smaller logbook
    // (that would be written back over the file and its backup).
    LogCount = -1;
    LogFormat("ERROR: LoadLogBin Partial Record (%s)", path);
    return kLogBinPartialRecord;
  }
  LogCount = count;
  LogFormat("Binary Log Read with %d Records", count);
  if (repairs > 0) LogFormat("!!! !!! !!! %d Time records to be corrected.", repairs);
  LogLoaded = 1;
  if (LogCorrector) {
    int due = 0;
    for (int i = 0; i < count; ++i)
      if (Logbook[i].Complainer < 10 && LogCorrector(i, 0) > 0) ++due;
    if (due > 0) LogFormat("!!! !!! !!! %d Comment records to be corrected.", due);
    if (due > 0 || repairs > 0) {
      // Records already corrected (or written with the revision mark) are not examined again.
      for (int i = 0; i < count; ++i)
        if (Logbook[i].Complainer < 10) LogCorrector(i, 1);
      WriteLogBin(0);
    }
  }
  return 0;
}

int LoadLogTxt() {
  char path[kLongPath];
  LogbookFilePath(path, sizeof path, ".log");
  char code[sizeof ProfileSettings.CurrentAirline];
  AirlineCode(code, sizeof code);
  LogCount = -1;
  LogLoadStatus[0] = 0;
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) {
    LogFormat("ERROR: LoadLogTxt not opened (%s)", path);
    return -1;
  }
  // Fields end at ',' only: ':' and '=' may stand in texts.
  constexpr int kFieldFlags = 0x20 | 0x40;
  // The first line is the version line, ";VERSION,7": its fields are read after the ';'.
  int result = 0;
  if (ReadLine(f, kLineBufferSize - 1) < 0) {
    scpy_s(LogLoadStatus, sizeof LogLoadStatus, "Text Log NV2", 0);
    result = -2;
  } else if (LineBuffer[0] == 0 || LineBuffer[0] == '\n') {
    scpy_s(LogLoadStatus, sizeof LogLoadStatus, "Text Log NV3", 0);
    result = -3;
  } else {
    Cursor = (LineBuffer[0] == ';') ? 1 : 0;
    if (GetToken(13) == 0) {
      scpy_s(LogLoadStatus, sizeof LogLoadStatus, "Text Log No Ver", 0);
      result = -4;
    } else if (std::strcmp(Token, "VERSION") != 0) {
      LogFormat("ERROR: LoadLogTxt no version (%s)", path);
      result = -5;
    } else {
      ++Cursor;
      GetToken(13);
      if (std::strtol(Token, nullptr, 10) != kLogDataVersion) {
        LogFormat("ERROR: Text Log Version Mismatch Expected %d found %s", kLogDataVersion, Token);
        result = -6;
      }
    }
  }
  if (result != 0) {
    vplat::FileClose(f);
    return result;
  }

  int count = 0;
  logrec r;
  while (ReadLine(f, kLineBufferSize - 1) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    GetToken(kFieldFlags | 1);
    if (std::strcmp(Token, code) != 0) continue;
    ++Cursor;
    GetToken(kFieldFlags);
    // A stored record's flight number is 1 to 999999, as the binary reader keeps it: a record
    // outside that range would be read here and then dropped by the binary reader after the next
    // write, so it is skipped alike.
    const long logno = std::strtol(Token, nullptr, 10);
    if (logno < 1 || logno > kMaxLogno) continue;
    if (count >= kLogbookSize) {
      vplat::FileClose(f);
      LogCount = kLogbookSize;
      LogLoaded = 1;
      LogFormat("ERROR: Text Log Total Flights exceed %d", kLogbookSize);
      return kLogTxtTooManyRecords;
    }
    std::memset(&r, 0, sizeof r);
    SetColumn(r, 0, Token);
    for (int column = 1; column < kCsvColumns; ++column) {
      if (LineBuffer[Cursor] == ',') ++Cursor;
      GetToken(kFieldFlags);
      SetColumn(r, column, Token);
    }
    for (auto& remark : r.Remarks) {
      if (LineBuffer[Cursor] != ',') break;
      ++Cursor;
      if (GetToken(kFieldFlags) == 0) break;
      scpy_s(remark, sizeof remark, Token, 0);
    }
    count = TakeRecord(r, count);
  }
  vplat::FileClose(f);
  LogLoaded = 1;
  LogCount = count;
  return 0;
}

int Writelog(int mode) { return TextLogFlag == 1 ? WriteLogText() : WriteLogBin(mode); }

int WriteLogBin(int mode) {
  LogFormat("WriteLogBin(%d) Initiated, logrec recl: %d for %d.", mode, kLogrecSize, LogCount);
  char path[kLongPath];
  char backup[kLongPath + 8];
  char temp[kLongPath + 8];
  backup[0] = 0;
  char code[sizeof ProfileSettings.CurrentAirline];
  AirlineCode(code, sizeof code);

  if (mode == 0) {
    if (!LogbookFilePath(path, sizeof path, ".log") || !WithSuffix(backup, sizeof backup, path, "_backup")) {
      LogFormat("ERROR: WriteLogBin Open Failed (%s)", path);
      MarkLogbookWriteFailure();
      return -2;
    }
    if (LogWriteBlocked) {
      LogFormat("ERROR: WriteLogBin refused, the logbook was not loaded whole (%s)", path);
      MarkLogbookWriteFailure();
      return -3;
    }
    if (!KeepBackupOnce && vplat::FileExists(path) && vplat::FileCopy(path, backup, 1) != 0) {
      LogFormat("ERROR: WriteLogBin backup not copied (%s)", backup);
    }
  } else {
    char folder[kLongPath];
    char readme[kLongPath + 16];
    LogBackupFolder(folder, sizeof folder);
    WithSuffix(readme, sizeof readme, folder, "readme.txt");
    vplat::File* probe = vplat::FileOpen(readme, "r");
    if (probe) {
      vplat::FileClose(probe);
    } else {
      LogFormat("Creating backup folder: %s", folder);
      vplat::FolderCreateAll(folder);
    }
    int n = std::snprintf(path, sizeof path, "%s%s_Flt_%d_%s.log", folder, code,
                          static_cast<int>(CurrentRecord.Rec.Logno), mode == 1 ? "END" : "START");
    if (n < 0 || n >= static_cast<int>(sizeof path)) {
      LogFormat("ERROR: WriteLogBin Open Failed (%s)", path);
      MarkLogbookWriteFailure();
      return -2;
    }
  }

  WithSuffix(temp, sizeof temp, path, ".tmp");
  vplat::File* f = vplat::FileOpen(temp, "wb");
  if (!f) {
    LogFormat("ERROR: WriteLogBin Open Failed (%s)", path);
    if (mode == 0) RestoreBackupIfGone(path, backup);
    MarkLogbookWriteFailure();
    return -2;
  }
  bool ok = true;
  const uint8_t header[kLogHeaderSize] = {'A', kLogDataVersion, LogHeaderByte,
                                          static_cast<uint8_t>(LogHeaderWord & 0xFF),
                                          static_cast<uint8_t>(LogHeaderWord >> 8)};
  ok = vplat::FileWrite(f, header, sizeof header) == sizeof header;
  LogFormat("%s Log Header Written: ferror status %d", path, vplat::FileError(f));

  static uint8_t block[kRecordsPerBlock * kLogrecSize];
  int inBlock = 0;
  for (int i = 0; ok && i < LogCount && i < kLogbookSize; ++i) {
    if (Logbook[i].Logno <= 0) continue;
    logrec r = Logbook[i];
    r.Stored = 1;
    EncodeLogrec(r, block + inBlock * kLogrecSize);
    if (++inBlock == kRecordsPerBlock) {
      size_t size = static_cast<size_t>(inBlock) * kLogrecSize;
      ok = vplat::FileWrite(f, block, size) == size;
      inBlock = 0;
    }
  }
  if (ok && inBlock > 0) {
    size_t size = static_cast<size_t>(inBlock) * kLogrecSize;
    ok = vplat::FileWrite(f, block, size) == size;
  }
  if (ok && vplat::FileFlush(f) != 0) ok = false;
  int status = vplat::FileError(f);
  if (status) ok = false;
  LogFormat("Log Written with %d records; ferror status %d", LogCount, status);
  int closed = vplat::FileClose(f);
  LogFormat("%s Log File Closed(%d): ferror status %d", path, closed, status);
  if (closed != 0) ok = false;
  if (ok && vplat::FileRenameOver(temp, path) != 0) ok = false;
  if (!ok) {
    vplat::FileDelete(temp);
    LogFormat("ERROR: WriteLogBin Write Failed (%s)", path);
    if (mode == 0) RestoreBackupIfGone(path, backup);
    MarkLogbookWriteFailure();
    return -2;
  }
  for (int i = 0; i < LogCount && i < kLogbookSize; ++i) {
    if (Logbook[i].Logno > 0) Logbook[i].Stored = 1;
  }
  if (mode == 0) KeepBackupOnce = 0;
  return 0;
}

int WriteLogText() {
  char path[kLongPath];
  char temp[kLongPath + 8];
  if (!LogbookFilePath(path, sizeof path, ".csv")) {
    LogFormat("ERROR: Text Log Write Fail (%s)", path);
    MarkLogbookWriteFailure();
    return -2;
  }
  if (LogWriteBlocked) {
    LogFormat("ERROR: WriteLogText refused, the logbook was not loaded whole (%s)", path);
    MarkLogbookWriteFailure();
    return -3;
  }
  WithSuffix(temp, sizeof temp, path, ".tmp");
  // A text file with CRLF line ends, written in blocks (the lines carry their own "\r\n").
  vplat::File* f = vplat::FileOpen(temp, "wb");
  if (!f) {
    LogFormat("ERROR: Text Log Write Fail (%s)", path);
    MarkLogbookWriteFailure();
    return -2;
  }
  bool ok = vplat::FileWriteText(f, kCsvHeader) == 0 && vplat::FileWriteText(f, "\r\n") == 0;
  static CsvLine line;
  static char block[64 * 1024];
  size_t inBlock = 0;
  for (int i = 0; ok && i < LogCount && i < kLogbookSize; ++i) {
    if (Logbook[i].Logno < 1) continue;
    CsvRecord(line, Logbook[i]);
    size_t n = static_cast<size_t>(line.length);
    if (inBlock + n > sizeof block) {
      ok = vplat::FileWrite(f, block, inBlock) == inBlock;
      inBlock = 0;
    }
    std::memcpy(block + inBlock, line.text, n);
    inBlock += n;
  }
  if (ok && inBlock > 0) ok = vplat::FileWrite(f, block, inBlock) == inBlock;
  if (ok && vplat::FileFlush(f) != 0) ok = false;
  if (vplat::FileError(f)) ok = false;
  if (vplat::FileClose(f) != 0) ok = false;
  bool replaced = vplat::FileExists(path) != 0;
  if (ok && vplat::FileRenameOver(temp, path) != 0) ok = false;
  if (!ok) {
    vplat::FileDelete(temp);
    LogFormat("ERROR: Text Log Write Fail (%s)", path);
    MarkLogbookWriteFailure();
    return -2;
  }
  if (replaced) LogFormat("WriteLogText deleted: %s", path);
  return 0;
}

void ResetLogbookState() {
  std::memset(Logbook, 0, sizeof Logbook);
  std::memset(&SavedFlightRecord, 0, sizeof SavedFlightRecord);
  LogCount = -1;
  LogLoaded = 0;
  TextLogFlag = 0;
  LogHeaderByte = 0;
  LogHeaderWord = 0;
  LogLoadStatus[0] = 0;
  LogWriteBlocked = 0;
  KeepBackupOnce = 0;
}

}  // namespace vt
