// The logbook of the current airline: at most 4096 flight records in memory, the binary logbook file
// "<code>.log" in the data folder (LOGROOT), its "_backup" copy, the START and END copies in the
// backup folder (BACKUP), the text logbook (a .log whose first character is ';') and the CSV export
// "<code>.csv". <code> is the profile's current airline, upper-cased.
#pragma once
#include <cstdint>

#include "Foundation/LogRecord.h"

namespace vt {

constexpr int kLogbookSize = 4096;     // records the logbook holds
constexpr int kLogDataVersion = 7;     // data version of the binary and text logbook files
constexpr int kLogHeaderSize = 5;      // 'A', version, header byte, header word

// Records in file order, index 0 the oldest; LogCount of them are in use (-1 before the first load).
extern logrec Logbook[kLogbookSize];
extern int LogCount;
extern int LogLoaded;            // 1 after a successful load, 0 when the file could not be opened
extern logrec SavedFlightRecord; // the leg as it was before the device revised it (LogbookOps.h)
extern int TextLogFlag;          // 1: Writelog writes the CSV form only (kept in the flight-state save)
// The byte and word of the binary file's header, read with the file and written back unchanged.
extern uint8_t LogHeaderByte;
extern uint16_t LogHeaderWord;
// Status text of the last text-logbook load ("Text Log NV2", "Text Log NV3", "Text Log No Ver" or "").
extern char LogLoadStatus[32];

// ---- results of LoadLog ----------------------------------------------------------------------
// 0 loaded, -1 there is no logbook file (a new logbook starts empty). Every other result means the
// file is there but was not loaded whole: the file and its backup are left alone and writing the
// logbook is refused (LogWriteBlocked) until the pilot has been told and AllowLogWrites is called.
constexpr int kLogNoFile = -1;
// -2 .. -5: the text logbook's first line is missing or not a version line (LoadLogTxt).
constexpr int kLogVersionMismatch = -6;   // either form: the data version is not 7
constexpr int kLogBinNotOpened = -7;      // the binary reader could not open the file
constexpr int kLogBinNoVersion = -8;      // first byte not 'A', or the file ends there
constexpr int kLogBinEmpty = -9;          // the file ends after the version byte
constexpr int kLogTooManyRecords = -10;   // more than 4096 records (the first 4096 stay loaded)
constexpr int kLogUnknownFirstChar = -11; // neither 'A' (binary) nor ';' (text), or an empty file
constexpr int kLogTxtNotOpened = -12;     // the text reader could not open the file
constexpr int kLogTxtTooManyRecords = -13;// the text logbook holds more than 4096 records
constexpr int kLogNotOpened = -14;        // the file exists but cannot be opened
constexpr int kLogBinPartialRecord = -15; // the binary file ends inside a record (cut short)

// 1 when a LoadLog result means "the file is there but damaged or unreadable".
int LogLoadDamaged(int result);

// 1 after a load that did not take the whole file: Writelog(0), WriteLogBin(0) and WriteLogText
// refuse (result -3, bit 8 of LogStatus set) so that the file is not overwritten by a cut logbook.
extern int LogWriteBlocked;
// Called once the pilot has been told of the damaged logbook. Writing resumes; the damaged file is
// kept as "<code>.log_damaged" and the first write keeps the existing "_backup" copy as it is.
void AllowLogWrites();
// 1 when the logbook in memory holds nothing to write over the file: it was never loaded (count -1:
// writing would empty the file) or its writes are refused after a damaged load.
int LogbookUnchanged();
// The text for the pilot after a load that failed on a damaged file ("" for 0 and -1).
const char* LogLoadMessage(int result);

// Loads the current airline's logbook (binary or text by the file's first character).
// Returns 0 or one of the results above.
int LoadLog();
// The binary and text readers (called by LoadLog; 0 or a negative code).
int LoadLogBin();
// The record check a module may install (the administrator's): called by the binary reader with
// apply 0 for each record whose revision byte (Complainer) is below 10 to count the corrections
// due, then, when any are due or times were repaired, with apply 1 for each of those records, after which
// the logbook is written. nullptr in the modules that do not correct records.
using LogEntryCorrector = int (*)(int index, int apply);
extern LogEntryCorrector LogCorrector;
int LoadLogTxt();

// Writes the logbook: the CSV form when TextLogFlag is 1 (whatever the mode), else WriteLogBin(mode).
int Writelog(int mode);
// mode 0 the logbook file (after copying it to "_backup"), 1 the END copy, 2 the START copy.
// 0 written; -2 the file could not be written (the old file stays, bit 8 of LogStatus is set);
// -3 refused while LogWriteBlocked (mode 0 only).
int WriteLogBin(int mode);
// The CSV export "<code>.csv". 0 written; -2 not written (the old file stays); -3 refused.
int WriteLogText();

// Paths of the current airline's files (bounded to size). Return 1, or 0 when cut.
int LogbookFolder(char* out, int size);                  // the data folder, ending in "\"
int LogbookFilePath(char* out, int size, const char* extension);  // folder + code + extension
int LogBackupFolder(char* out, int size);                // the backup folder, ending in "\"

// Empties the logbook and its state (count -1, flags 0) for tests.
void ResetLogbookState();

}  // namespace vt
