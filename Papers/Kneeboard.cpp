// The kneeboard page (Papers/Kneeboard.h).
#include "Papers/Kneeboard.h"

#include <cstdio>
#include <cstring>

#include "Papers/HtmlText.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "SimLink/SimState.h"
#include "WorldData/Schedule.h"

namespace vt {

// Turns a plain text file, either the dispatch release or the message log, into the HTML page that
// the simulator shows as its kneeboard. Both copy functions open their source and hand it to
// WritePage, which first keeps a foreign page as backup, then builds a temporary file and renames
// it over the page. The fixed first line of the page also serves as the mark by which
// IsOwnKneeboardPage knows it again. Mode 0 of CopyToKneeboard goes round all this and copies a
// saved page as it is.
char KneeboardSavedPage[261] = "";

namespace {

constexpr const char* kPage = "UIres\\nobrief.htm";
constexpr const char* kBackup = "UIres\\nobrief.htm.bak";
constexpr const char* kTemp = "UIres\\nobrief.htm.tmp";
// Both written and compared: if this text changes, pages written before no longer count as our own
// and could be kept as the simulator's page.
constexpr const char* kHeadStart = "<HTML><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">";

// The parts are joined without a separator, so SimRoot has to end with one. snprintf returns the
// length it needed, so a result of size or more means the path was cut and is refused.
int UnderRoot(char* out, int size, const char* name) {
  const int n = std::snprintf(out, static_cast<size_t>(size), "%s%s", SimRoot, name);
  return n >= 0 && n < size ? 1 : 0;
}

// Writes the frame around the lines of source into the page (beside it, then renamed over it).
// splitHead: the head and <BODY> on lines of their own. 1 written, -2 the page could not be written.
int WritePage(vplat::File* source, int splitHead) {
  char page[261], backup[261], temp[261];
  if (!UnderRoot(page, sizeof page, kPage) || !UnderRoot(backup, sizeof backup, kBackup) ||
      !UnderRoot(temp, sizeof temp, kTemp))
    return -2;
  // If the backup cannot be made, the function stops before anything is overwritten.
  if (KeepKneeboardBackup(page, backup, IsOwnKneeboardPage(page)) < 0) return -2;
  vplat::File* out = vplat::FileOpen(temp, "w");
  if (!out) return -2;
  // Results are gathered with OR, so one failure anywhere remains visible in the single test at
  // the end.
  int failed = 0;
  failed |= vplat::FileWriteText(out, kHeadStart);
  failed |= vplat::FileWriteText(out, splitHead ? "\n<BODY>\n" : "<BODY>\n");
  failed |= vplat::FileWriteText(out, "<PRE>\n");
  char line[kKneeboardLineSize + 1];
  while (vplat::FileReadLine(source, line, sizeof line) >= 0) failed |= WriteHtmlText(out, line);
  failed |= vplat::FileWriteText(out, "</PRE>\n");
  failed |= vplat::FileWriteText(out, "</BODY>\n");
  failed |= vplat::FileWriteText(out, "</HTML>\n");
  // FileClose stands first so that the file is closed in every case, before the rename or the
  // delete. The rename happens only if all writes succeeded; otherwise the old page stays as it
  // was.
  if (vplat::FileClose(out) != 0 || failed || vplat::FileRenameOver(temp, page) != 0) {
    vplat::FileDelete(temp);
    return -2;
  }
  return 1;
}

}  // namespace

int KeepKneeboardBackup(const char* page, const char* backup, int pageIsOurs) {
  if (!vplat::FileExists(page) || vplat::FileExists(backup) || pageIsOurs) return 0;
  return vplat::FileCopy(page, backup, 0) == 0 ? 1 : -1;
}

int IsOwnKneeboardPage(const char* path) {
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return 0;
  // The buffer has to hold all of kHeadStart. Only that beginning is compared, so pages with
  // <BODY> on the same line or on the next are both recognised.
  char head[128] = "";
  const bool read = vplat::FileReadLine(f, head, sizeof head) >= 0;
  vplat::FileClose(f);
  return read && std::strncmp(head, kHeadStart, std::strlen(kHeadStart)) == 0 ? 1 : 0;
}

int CopyReleaseToKneeboard(const char* airlineFile, int, const char* caller) {
  if (SimulatorKind.P3dVersion >= 4 || SimulatorKind.Msfs) {
    LogMessage("No Kneeboard available for dispatch release.");
    return 0;
  }
  char data[261] = "";
  DataFolder(data, sizeof data);
  LogFormat("Kneeboard: simulator root %s, data folder %s", SimRoot, data);
  if (!OptionSettings.KNEEBOARD) {
    LogMessage("Kneeboard option not selected");
    return 1;
  }
  if (!caller) caller = "";
  char path[261] = "";
  if (!caller[0]) {
    std::snprintf(path, sizeof path, "%sManifests\\Temp.txt", data);
  } else {
    ReleaseNamesRec names{};
    ReleaseFileNames(airlineFile ? airlineFile : "", kReleaseFinal, caller, &names);
    scpy(path, sizeof path, names.Release);
  }
  LogFormat("CopyReleaseToKneeboard %s (%s)", path, caller);
  vplat::File* release = vplat::FileOpen(path, "r");
  if (!release) {
    LogFormat("CopyReleaseToKneeboard %s not completed because release could not be read - error %d", path, -1);
    // The release is written anew to the same path and opened once more; a second failure gives up
    // with -1.
    WriteRelease(airlineFile ? airlineFile : "", kReleaseFinal, path, CurrentFlight.Leg, 0);
    release = vplat::FileOpen(path, "r");
    if (!release) {
      LogFormat("In Flight Release Rewrite failed to %s.", path);
      return -1;
    }
  }
  const int written = WritePage(release, 0);
  // Closed before the result is examined, so the failure path does not leave the file open.
  vplat::FileClose(release);
  if (written < 0) {
    LogFormat("CopyReleaseToKneeboard %s not completed because kneeboard could not be written to - error %d", path, -2);
    return -2;
  }
  LogMessage("CRTK() exiting normally.");
  return 1;
}

int CopyToKneeboard(int mode) {
  char path[261] = "";
  if (mode == 0) {
    // Having no saved page counts as success, since there is nothing to put back.
    if (!KneeboardSavedPage[0]) return 1;
    char page[261];
    if (!UnderRoot(page, sizeof page, kPage) || vplat::FileCopy(KneeboardSavedPage, page, 1) != 0) {
      LogFormat("CopyToKneeboard %s not completed because kneeboard could not be written to - error %d",
                KneeboardSavedPage, -2);
      return -2;
    }
    return 1;
  }
  ContractsPath(path, sizeof path, "Messages.txt");
  vplat::File* log = vplat::FileOpen(path, "r");
  if (!log) {
    LogFormat("CopyToKneeboard %s not completed because Messages.txt could not be read - error %d", path, -1);
    return -1;
  }
  const int written = WritePage(log, 1);
  vplat::FileClose(log);
  if (written < 0) {
    LogFormat("CopyToKneeboard %s not completed because kneeboard could not be written to - error %d", path, -2);
    return -2;
  }
  return 1;
}

int GetDocumentsFolder(char* out, int size) {
  if (!out || size <= 0) return -1;
  out[0] = 0;
  return vplat::GetDocumentsFolder(out, size) < 0 ? -1 : 1;
}

void ResetKneeboardState() { KneeboardSavedPage[0] = 0; }

}  // namespace vt
