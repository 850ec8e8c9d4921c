// The mission log. Each write compares with the file's last line only, read back from the end of
// the file, so a long log costs no more per line than a short one.
#include "Missions/MissionLog.h"

#include <cstdio>
#include <cstring>

#include "Foundation/Profile.h"
#include "Missions/ContractReader.h"
#include "Missions/MissionTables.h"
#include "Missions/StatementReading.h"
#include "Platform/Api/Files.h"

namespace vt {

namespace {

int MissionLogStarted = 0;

// Whether the last line of the file equals line[0 .. length-1].
bool LastLineEquals(const char* path, const char* line, size_t length) {
  vplat::File* f = vplat::FileOpen(path, "rb");
  if (!f) return false;
  char tail[1200];
  long size = 0;
  if (vplat::FileSeek(f, 0, 2) == 0) size = vplat::FileTell(f);
  long from = size > static_cast<long>(sizeof tail) ? size - static_cast<long>(sizeof tail) : 0;
  size_t got = 0;
  if (size > 0 && vplat::FileSeek(f, from, 0) == 0) got = vplat::FileRead(f, tail, sizeof tail);
  vplat::FileClose(f);
  size_t end = static_cast<size_t>(LengthWithoutLineEnd(tail, static_cast<int>(got)));
  size_t start = end;
  while (start > 0 && tail[start - 1] != '\n') --start;
  // A last line longer than the tail read cannot equal a line that fits the tail.
  if (start == 0 && from > 0) return false;
  return end - start == length && std::memcmp(tail + start, line, length) == 0;
}

}  // namespace

int WriteMissionLog(const char* text) {
  if (!text) text = "";
  char path[kPathSize];
  ContractsPath(path, sizeof path, "Messages.txt");
  int elapsed = MissionElapsedSeconds > 0 ? MissionElapsedSeconds : 0;
  char line[1100];
  int n = std::snprintf(line, sizeof line, "%02d:%02d:%02d %s", elapsed / 3600, (elapsed / 60) % 60,
                        elapsed % 60, text);
  if (n < 0) return -1;
  size_t length = static_cast<size_t>(LengthWithoutLineEnd(line, static_cast<int>(std::strlen(line))));
  line[length] = 0;

  if (!MissionLogStarted) {
    vplat::File* f = vplat::FileOpen(path, "w");
    if (!f) return -1;
    vplat::FilePrintf(f, "%s\n", kMissionLogFirstLine);
    vplat::FileClose(f);
    MissionLogStarted = 1;
  }
  if (LastLineEquals(path, line, length)) return 0;
  vplat::File* f = vplat::FileOpen(path, "a");
  if (!f) return -1;
  vplat::FilePrintf(f, "%s\n", line);
  return vplat::FileClose(f) == 0 ? 1 : -1;
}

void ResetMissionLogState() { MissionLogStarted = 0; }

}  // namespace vt
