// The run's diagnostic log. The file is opened, appended and closed for every line so that it is
// complete whenever the simulator stops; a line equal to one of the two before it is dropped, so
// that messages repeated on every panel update stay out of the file.
#include "Foundation/DiagnosticLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Foundation/Identity.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"

namespace vt {

char LogText[kLogTextSize] = "";
LogStatusRec LogStatus = {0, 0};
char DrFileName[kPathSize] = "";

namespace {

constexpr int kPreviousSize = 4096;  // each remembered text, and the work copy of a message
constexpr int kCutAt = 4000;         // messages this long are marked and cut
constexpr int kNamedPathSize = 256;  // the banner names the file with at most 255 characters
constexpr char kCutMark[] = "MBWHSC WF(4000+) ";

char LogFileName[kPathSize] = "";
char PreviousText[2][kPreviousSize] = {"", ""};  // newest first
char LineOut[kPreviousSize + 64] = "";

struct DeliverableNames {
  const char* filePrefix;
  const char* linePrefix;
};

DeliverableNames NamesOf(Deliverable d) {
  switch (d) {
    case Deliverable::Vcdub:
    case Deliverable::Vcdu2:
      return {"VCDU_", "VCDU.GAU:: "};
    case Deliverable::Vcom:
      return {"VCOM_", "VCOM.GAU:: "};
    case Deliverable::Administrator:
      return {"VALTORINE_", "Valtorine.DLL:: "};
    case Deliverable::Installer:
      return {"INSTALLER_", "installer.EXE:: "};
  }
  return {"VCDU_", "VCDU.GAU:: "};
}

void FormatStamp(const vplat::CivilTime& t, char* out, int size) {
  std::snprintf(out, static_cast<size_t>(size), "%04d%02d%02d_%02d%02d%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
}

// Builds LogsFolder() + prefix + stamp + ".log" into out (bounded to size). 1, or 0 when cut.
int BuildLogPath(char* out, int size, const char* prefix, const char* stamp) {
  int ok = LogsFolder(out, size);
  if (AppendBoundedEx(out, prefix, size, 1) != 1) ok = 0;
  if (AppendBoundedEx(out, stamp, size, 1) != 1) ok = 0;
  if (AppendBoundedEx(out, ".log", size, 1) != 1) ok = 0;
  return ok;
}

void SetStatusBit(int bit) {
  if ((LogStatus.word & bit) == 0) LogStatus.word |= bit;
}

}  // namespace

int IsAbsoluteFolder(const char* folder) {
  if (!folder) return 0;
  if (folder[0] == '\\' && folder[1] == '\\') return 1;
  if (folder[0] != 0 && folder[1] == ':' && folder[2] == '\\') return 1;
  return 0;
}

int LogsFolder(char* out, int size) {
  if (!out || size <= 0) return 0;
  out[0] = 0;
  int ok = 1;
  const char* data = ProfileSettings.LogRoot;
  if (!IsAbsoluteFolder(data)) {
    if (scpy_s(out, size, SimRoot, 0) != 1) ok = 0;
  }
  if (data[0] && AppendBoundedEx(out, data, size, 1) != 1) ok = 0;
  // The profile reader adds the closing backslash; a data folder set another way may lack it.
  size_t n = std::strlen(out);
  if (n > 0 && out[n - 1] != '\\' && AppendBoundedEx(out, "\\", size, 1) != 1) ok = 0;
  if (AppendBoundedEx(out, "Logs\\", size, 1) != 1) ok = 0;
  return ok;
}

const char* LogFilePath() { return LogFileName; }
const char* PositionLogPath() { return DrFileName; }

int InitLog() {
  if (LogFileName[0] != 0) return -1;
  if (std::strlen(SimRoot) < 2) return -2;
  if (std::strlen(ProfileSettings.LogRoot) < 2) return -3;

  vplat::CivilTime now;
  vplat::LocalTime(&now);
  char stamp[32];
  FormatStamp(now, stamp, sizeof stamp);

  char path[kPathSize];
  BuildLogPath(path, kPathSize, NamesOf(CurrentDeliverable).filePrefix, stamp);

  vplat::File* f = vplat::FileOpen(path, "w");
  if (!f) return -4;
  vplat::FileClose(f);

  char banner[160];
  std::snprintf(banner, sizeof banner, "Log-32 Initialization, version %d.%d.%d.%d (%s %s)\n", 1, 8, 3,
                0, __DATE__, __TIME__);
  scpy_s(LogFileName, kNamedPathSize, path, 0);
  LogMessage(banner);

  char folder[kNamedPathSize + 1];
  if (vplat::GetCurrentFolder(folder, sizeof folder) < 0) folder[0] = 0;
  char running[kNamedPathSize + 32];
  std::snprintf(running, sizeof running, "Running from: %s", folder);
  LogMessage(running);
  return 0;
}

int LogMessage(const char* text) {
  if (ProfileLoaded == 0) {
    if ((LogStatus.word & 1) == 0) {
      LogStatus.word |= 1;
      LogStatus.count += 1;
    }
    return -1;
  }
  if (!text) text = "";

  // A local copy: an over-long text makes scpy_s log its overrun report through this routine.
  char work[kPreviousSize];
  scpy_s(work, kPreviousSize, text, 0);

  if (std::strcmp(work, PreviousText[0]) == 0 || std::strcmp(work, PreviousText[1]) == 0) return -2;
  std::memcpy(PreviousText[1], PreviousText[0], kPreviousSize);
  std::memcpy(PreviousText[0], work, kPreviousSize);

  vplat::CivilTime now;
  vplat::LocalTime(&now);
  char stamp[32];
  FormatStamp(now, stamp, sizeof stamp);
  char timeText[16];
  std::snprintf(timeText, sizeof timeText, "%02d:%02d:%02d ", now.hour, now.minute, now.second);

  const DeliverableNames names = NamesOf(CurrentDeliverable);
  if (LogFileName[0] == 0) {
    BuildLogPath(LogFileName, kPathSize, names.filePrefix, stamp);
    if (IsGaugeLibrary() && DrFileName[0] == 0) BuildLogPath(DrFileName, kPathSize, "DR_", stamp);
  }

  vplat::File* f = vplat::FileOpen(LogFileName, "a");
  if (!f) f = vplat::FileOpen(LogFileName, "w");
  if (!f) {
    SetStatusBit(2);
    LogStatus.count += 1;
    LogFileName[0] = 0;
    return -1;
  }

  // Prefix and time, then the message; a message of 4000 characters or more is marked and cut so
  // that the whole line stays below 4000 characters.
  int n = std::snprintf(LineOut, sizeof LineOut, "%s%s", names.linePrefix, timeText);
  size_t length = std::strlen(work);
  if (length >= static_cast<size_t>(kCutAt)) {
    int room = kCutAt - 1 - n - static_cast<int>(sizeof kCutMark - 1);
    std::snprintf(LineOut + n, sizeof LineOut - static_cast<size_t>(n), "%s%.*s", kCutMark, room, work);
  } else {
    std::memcpy(LineOut + n, work, length + 1);
  }
  size_t lineLength = std::strlen(LineOut);
  if (lineLength == 0 || LineOut[lineLength - 1] != '\n') {
    LineOut[lineLength] = '\n';
    LineOut[lineLength + 1] = 0;
  }

  // A failed write may show only when the close flushes the file: both count as a write error.
  int wrote = vplat::FileWriteText(f, LineOut);
  int closed = vplat::FileClose(f);
  if (wrote != 0 || closed != 0) {
    SetStatusBit(4);
    LogStatus.count += 1;
    return -1;
  }
  if (LogStatus.word & 8) {
    LogStatus.word = 8;
    LogStatus.count = 1;
  } else {
    LogStatus.word = 0;
    LogStatus.count = 0;
  }
  return 0;
}

int FlushLogBuffer(int keep) {
  if (LogText[0] == 0) return -1;
  int result = LogMessage(LogText);
  if (!keep) LogText[0] = 0;
  return result;
}

int LogBuffer() { return FlushLogBuffer(0); }

int LogFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(LogText, sizeof LogText, format, args);
  va_end(args);
  return LogBuffer();
}

void ResetDiagnosticLogState() {
  LogText[0] = 0;
  LogStatus = {0, 0};
  LogFileName[0] = 0;
  DrFileName[0] = 0;
  std::memset(PreviousText, 0, sizeof PreviousText);
}

}  // namespace vt
