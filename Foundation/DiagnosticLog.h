// The run's diagnostic log: one plain-text file per run of a deliverable, opened, appended and
// closed for every line, with a duplicate filter and a status word for write failures.
#pragma once
#include <cstdint>

#include "Foundation/Profile.h"

namespace vt {

constexpr int kLogTextSize = 512;
// The shared message buffer: format a message into it, then call LogBuffer().
extern char LogText[kLogTextSize];

// Status word and failure count of the log (bit 1: logging not enabled yet; bit 2: the file
// cannot be opened; bit 4: a write failed; bit 8: the binary logbook cannot be written).
struct LogStatusRec {
  int32_t word;
  int32_t count;
};
extern LogStatusRec LogStatus;

// Names and creates the run's log file. 0 created; -1 already named; -2 SimRoot too short;
// -3 data folder too short; -4 the file cannot be created.
int InitLog();
// Writes one line. 0 written; -1 logging not enabled, the file cannot be opened, or the write
// failed (bit 4 of the status word); -2 the text equals one of the two texts before it (dropped).
int LogMessage(const char* text);
// Logs LogText and empties it. -1 when LogText is empty.
int LogBuffer();
// Logs LogText; empties it unless keep is non-zero.
int FlushLogBuffer(int keep);
// printf into LogText, then LogBuffer(): the common way to log a formatted line.
int LogFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The full path of the run's log file ("" until named), and of the position log (gauge libraries).
const char* LogFilePath();
const char* PositionLogPath();
// The run's stamped position-log file (gauge libraries): named with the log's first line of a run
// when still empty ("DR_" + stamp + ".log" in LogsFolder); the position log empties it at IN.
extern char DrFileName[kPathSize];
// The folder of the log files: the data folder (absolute, or under SimRoot), a backslash when it
// lacks one, then "Logs\".
// Returns 1, or 0 when the result was cut to the buffer.
int LogsFolder(char* out, int size);
// 1 when a folder text counts as absolute: it begins with two backslashes, or has ':' and '\'
// as its second and third characters.
int IsAbsoluteFolder(const char* folder);

// Resets the log's module state (file name, previous texts, status) for tests.
void ResetDiagnosticLogState();

}  // namespace vt
