// The dispatch release files: names, the order of the file operations, the HTML frame, and the
// writers every line of the document goes through.
#include "Papers/ReleaseFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "Papers/HtmlText.h"
#include "Papers/ReleaseContents.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/Schedule.h"

namespace vt {

char StoredReleaseText[kStoredReleaseSize] = "";
WrappedLinesRec WrappedLines{};

namespace {

constexpr int kSummarySize = 2048;
constexpr int kReleaseLineWidth = 70;
constexpr int kTextCopySize = 2048;

char Summary[kSummarySize] = "";
int TraceCounter = 0;  // releases begun in this run (CEN), at most 606

bool Contains(const char* text, const char* part) { return text && std::strstr(text, part) != nullptr; }

// A text of the data folder: DataFolder + relative. 1, or 0 when cut.
int InDataFolder(char* out, int size, const char* relative) {
  int ok = DataFolder(out, size);
  if (AppendBoundedEx(out, relative, size, 1) != 1 && relative[0] != 0) ok = 0;
  return ok;
}

// A latest copy: the option's folder when set, else the data folder's Manifests folder.
int LatestName(char* out, int size, const char* optionFolder, const char* name) {
  int ok = 1;
  if (optionFolder[0] != 0) scpy(out, size, optionFolder);
  else ok = InDataFolder(out, size, "Manifests");
  if (AppendBoundedEx(out, name, size, 1) != 1) ok = 0;
  return ok;
}

// Word-wraps text: lines longer than width are broken at their last blank (the blank stays on the
// line and begins the next one behind the continuation prefix); a word without a blank to break
// at is broken hard at the width. Calls emit for every finished line (without its "\n"); stops
// when emit returns false.
template <typename Emit>
void Wrap(const char* text, int width, const char* prefix, Emit emit) {
  static char copy[kTextCopySize];
  scpy(copy, sizeof copy, text ? text : "");
  for (char* c = copy; *c; ++c)
    if (*c == '\r' || *c == '\n' || *c == '\t') *c = ' ';
  const int input = static_cast<int>(std::strlen(copy));
  if (width < 2) width = 2;
  if (width > kWrappedLineSize - 2) width = kWrappedLineSize - 2;
  char line[kWrappedLineSize];
  int n = 0;
  int lead = 0;  // characters of the prefix at the start of the line
  int i = 0;
  while (i < input) {
    line[n++] = copy[i++];
    if (n <= width) continue;
    // Back up to the last blank behind the line's start.
    int k = n;
    int back = 0;
    while (k > lead + 1 && line[k - 1] != ' ') --k, ++back;
    if (k > lead + 1) {
      n = k;
      i -= back + 1;  // the input resumes at that blank
    } else {
      --n;  // no blank: hard at the width
      --i;
    }
    line[n] = 0;
    if (!emit(line)) return;
    n = 0;
    for (const char* p = prefix; *p && n < width - 1; ++p) line[n++] = *p;
    lead = n;
  }
  line[n] = 0;
  if (n > lead) emit(line);
}

// ---- the release's files as one set ----------------------------------------------------------------
// The release text, its HTML page, the latest text copy and the plain-name copy belong together: a
// kill or a power loss must never leave a new text beside an old page. Each new file is written
// whole beside its target ("<target>.tmp", flushed to the disk); then the set file
// "Manifests\DispatchRelease.set" of the data folder is put in place (itself beside and renamed
// over) saying READY and naming every new file with its size; only then is each renamed over its
// target, and the set file removed. A set file saying WRITING names the new files of a write that
// has not finished. SettleReleaseSet, at the next release write and at the device's start, finishes
// what a stopped write left: a READY set's new files that are there at their listed size are
// renamed over their targets (they were whole before the set file said so); the new files of a
// WRITING set, and any file of a READY set at another size, are removed, so the old set stays.
constexpr int kSetFiles = 4;
constexpr const char* kSetName = "Manifests\\DispatchRelease.set";

struct ReleaseSetRec {
  char Target[kSetFiles][261];
  int32_t Count;
};

int SetFilePath(char* out, int size) { return InDataFolder(out, size, kSetName); }

void TempOf(const char* target, char* out, int size) {
  scpy(out, size, target);
  AppendBoundedEx(out, ".tmp", size, 0);
}

void AddToSet(ReleaseSetRec* set, const char* target) {
  if (set->Count < kSetFiles && target[0]) scpy(set->Target[set->Count++], sizeof set->Target[0], target);
}

// Writes the set file: the state word, then one "<size>,<target>" line per file (size -1 while
// the new files are being written). 1, or 0 when it could not be written.
int WriteSetFile(const ReleaseSetRec& set, int ready) {
  char path[261];
  if (!SetFilePath(path, sizeof path)) return 0;
  Rewrite file(path);
  if (!file.file) return 0;
  file.Line(ready ? "READY" : "WRITING");
  for (int i = 0; i < set.Count; ++i) {
    char temp[270];
    TempOf(set.Target[i], temp, sizeof temp);
    file.Printf("%ld,%s\n", ready ? vplat::FileSize(temp) : -1L, set.Target[i]);
  }
  return file.Commit() == 1 ? 1 : 0;
}

// Renames every new file of the set over its target; 1 all renamed.
int RenameSet(const ReleaseSetRec& set) {
  int ok = 1;
  for (int i = 0; i < set.Count; ++i) {
    char temp[270];
    TempOf(set.Target[i], temp, sizeof temp);
    if (vplat::FileRenameOver(temp, set.Target[i]) != 0) ok = 0;
  }
  return ok;
}

// Puts a set of new files, each whole beside its target, in place of the old set.
int CommitSet(const ReleaseSetRec& set) {
  if (!WriteSetFile(set, 1)) {
    for (int i = 0; i < set.Count; ++i) {
      char temp[270];
      TempOf(set.Target[i], temp, sizeof temp);
      vplat::FileDelete(temp);
    }
    return 0;
  }
  const int renamed = RenameSet(set);
  char path[261];
  if (renamed && SetFilePath(path, sizeof path)) vplat::FileDelete(path);
  return renamed;
}

// A copy of the new release text beside another target of the set. 1 done.
int CopyBeside(const char* releaseTemp, const char* target) {
  char temp[270];
  TempOf(target, temp, sizeof temp);
  return vplat::FileCopy(releaseTemp, temp, 1) == 0 ? 1 : 0;
}

// The release and its plain copy of an earlier flight, removed when no new one can be written.
void DeleteOldRelease(const ReleaseNamesRec& names, const char* caller) {
  if (vplat::FileExists(names.Release) && vplat::FileDelete(names.Release) == 0)
    LogFormat("WriteRelease deleted %s from (%s)", names.Release, caller);
  if (names.Plain[0] != 0 && vplat::FileExists(names.Plain)) vplat::FileDelete(names.Plain);
}

// Closes the new release text whole beside the old one; false (logged, old file kept) when it fails.
bool FinishRelease(Rewrite* text, const char* path, const char* caller) {
  const bool existed = vplat::FileExists(path) == 1;
  errno = 0;
  if (text->Finish() != 1) {
    LogFormat("WriteRelease %s not written because of error %d", path, errno);
    return false;
  }
  if (existed) LogFormat("WriteRelease deleted %s from (%s)", path, caller);
  return true;
}

}  // namespace

void AddReleaseSummary(const char* token) {
  if (!token || token[0] == 0) return;
  AppendBoundedEx(Summary, token, kSummarySize, 1);
}

const char* ReleaseSummary() { return Summary; }

void WriteBoth(const char* text, vplat::File* textFile, vplat::File* htmlFile) {
  if (!text) return;
  if (textFile) vplat::FileWriteText(textFile, text);
  if (htmlFile) WriteHtmlText(htmlFile, text);
}

int WriteReleaseLine(const char* text, vplat::File* textFile, vplat::File* htmlFile) {
  Wrap(text, kReleaseLineWidth, "    ", [&](const char* line) {
    WriteBoth(line, textFile, htmlFile);
    WriteBoth("\n", textFile, htmlFile);
    return true;
  });
  return 126;
}

int WrapText(const char* text, int width, int indent) {
  for (auto& line : WrappedLines.Line) line[0] = 0;
  WrappedLines.Count = 0;
  Wrap(text, width, indent == 1 ? "    " : "", [&](const char* line) {
    if (WrappedLines.Count >= kWrappedLines) return false;
    char* out = WrappedLines.Line[WrappedLines.Count++];
    scpy(out, kWrappedLineSize - 1, line);
    AppendBoundedEx(out, "\n", kWrappedLineSize, 1);
    return WrappedLines.Count < kWrappedLines;
  });
  if (indent == 0)
    for (int k = 0; k < WrappedLines.Count; ++k) {
      char* line = WrappedLines.Line[k];
      if (line[0] == ' ') std::memmove(line, line + 1, std::strlen(line));
    }
  return WrappedLines.Count;
}

int ReleaseFileNames(const char* airlineFile, int type, const char* caller, ReleaseNamesRec* names) {
  if (!names) return 0;
  std::memset(names, 0, sizeof *names);
  if (!caller) caller = "";
  int ok = LatestName(names->LatestText, sizeof names->LatestText, OptionSettings.PATH_DISPATCH_TXT,
                      "\\Latest_DispatchRelease.txt");
  ok &= LatestName(names->LatestHtml, sizeof names->LatestHtml, OptionSettings.PATH_DISPATCH_HTM,
                   "\\Latest_DispatchRelease.htm");
  const char* suffix = type == kReleasePreliminary ? "_preliminary" : type == kReleaseIn ? "_IN" : "";
  const bool twoCopies = type == kReleasePreliminary || type == kReleaseIn;
  const CurrentFlightRec& f = CurrentFlight;

  if (std::strchr(caller, '\\')) {
    names->Direct = 1;
    // A label that is a full path (a drive or a share) is taken as it is; any other is below the
    // data folder.
    if (IsAbsoluteFolder(caller) || Contains(caller, ":\\")) ok &= scpy(names->Release, 256, caller) == 1;
    else ok &= InDataFolder(names->Release, sizeof names->Release, caller);
    LogFormat("WriteRelease() directly to %s", names->Release);
    return ok;
  }
  if (f.Dest[0] != 0) {
    char name[261];
    char plain[261];
    if (airlineFile && airlineFile[0] != 0) {
      const char* shortName = AirlineConfig.SHORTNAME[0] ? AirlineConfig.SHORTNAME : AirlineCode;
      if (f.Seq > 0) {
        std::snprintf(name, sizeof name, "Manifests\\%s_release_%d_%d_%s%s.txt", shortName, f.FlightNo, f.Seq, f.Dest, suffix);
        std::snprintf(plain, sizeof plain, "Manifests\\%s_release_%d_%d_%s.txt", shortName, f.FlightNo, f.Seq, f.Dest);
      } else {
        std::snprintf(name, sizeof name, "Manifests\\%s_release_%d_%s%s.txt", shortName, f.FlightNo, f.Dest, suffix);
        std::snprintf(plain, sizeof plain, "Manifests\\%s_release_%d_%s.txt", shortName, f.FlightNo, f.Dest);
      }
    } else {
      std::snprintf(name, sizeof name, "Manifests\\Release_%s%s.txt", f.Dest, suffix);
      std::snprintf(plain, sizeof plain, "Manifests\\Release_%s.txt", f.Dest);
    }
    ok &= InDataFolder(names->Release, sizeof names->Release, name);
    if (twoCopies) ok &= InDataFolder(names->Plain, sizeof names->Plain, plain);
    LogFormat("WriteRelease() %s called from (%s)", names->Release, caller);
  } else {
    names->Temp = 1;
    ok &= InDataFolder(names->Release, sizeof names->Release, "Manifests\\Temp.txt");
    LogFormat("WriteRelease() %s from (%s)", names->Release, caller);
  }
  return ok;
}

int WriteRelease(const char* airlineFile, int type, const char* caller, int leg, int flag) {
  if (leg < 0 || leg > 6) leg = 0;
  if (!caller) caller = "";
  static ReleaseNamesRec names;
  ReleaseFileNames(airlineFile, type, caller, &names);
  const bool twoCopies = names.Plain[0] != 0;

  if (TraceCounter < 606) ++TraceCounter;
  LogFormat("WR() CEN=%d @ Location A, LN=%d", TraceCounter, leg);
  Summary[0] = 0;
  AddReleaseSummary("Writing Release: ");

  // Every file of the release is written whole beside its old one, and the set is renamed over the
  // old set only then (see SettleReleaseSet): a run stopped anywhere leaves the last whole release.
  SettleReleaseSet();
  ReleaseSetRec set{};
  AddToSet(&set, names.Release);
  const bool withHtml = flag == 0 && !names.Temp;
  const bool stored = std::strlen(StoredReleaseText) >= static_cast<size_t>(kStoredReleaseMinimum);
  if (withHtml && !stored) {
    AddToSet(&set, names.LatestHtml);
    AddToSet(&set, names.LatestText);
  }
  if (twoCopies) AddToSet(&set, names.Plain);
  WriteSetFile(set, 0);
  set.Count = 0;

  errno = 0;
  Rewrite text(names.Release);
  if (!text.file) {
    // No new release: the old ones go, as the pilot must not take them for this flight's.
    DeleteOldRelease(names, caller);
    LogFormat("WriteRelease %s not written because of error %d", names.Release, errno);
    SettleReleaseSet();
    return -1;
  }

  if (stored) {
    if (vplat::FileWriteText(text.file, StoredReleaseText) != 0) text.failed = 1;
    if (!FinishRelease(&text, names.Release, caller)) {
      SettleReleaseSet();
      return -1;
    }
    AddToSet(&set, names.Release);
    const int plainCopied = twoCopies && CopyBeside(text.temp, names.Plain);
    if (plainCopied) AddToSet(&set, names.Plain);
    CommitSet(set);
    if (twoCopies && !plainCopied) {
      LogMessage("Writing Release: Alternate Dispatch not copied.");
      return 0;
    }
    return 1;
  }

  std::optional<Rewrite> html;
  if (withHtml) {
    errno = 0;
    html.emplace(names.LatestHtml);
    if (!html->file) {
      html.reset();
      LogFormat("WriteRelease HTM %s not written because of error %d. Continuing with text Release.", names.Release,
                errno);
    } else {
      const bool day = OptionSettings.DISPATCH_IN_DAYTIME_COLORS == 1;
      const char* ink = day ? "313131" : "C0C0C0";
      const char* paper = day ? "EFEFEF" : "444444";
      vplat::FilePrintf(html->file,
                        "<HTML><META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=iso-8859-1'>\n"
                        "<STYLE TYPE='text/css'>\n"
                        "body { background-color: #%s; color: #%s; display: block; margin: 8px; font-weight: bold; }\n"
                        "a:link { background-color: #%s; color: #%s; }\n"
                        "a:visited { background-color: #%s; color: #%s; }\n"
                        "a:hover { background-color: #%s; color: #777777; }\n"
                        "a:active { background-color: #%s; color: blue; }\n"
                        "</STYLE>\n",
                        paper, ink, paper, ink, paper, ink, paper, paper);
      vplat::FileWriteText(html->file, " <BODY>\n  <PRE>\n");
    }
  }

  const int written = WriteReleaseContents(text.file, html ? html->file : nullptr, type, leg);
  if (!FinishRelease(&text, names.Release, caller)) {
    SettleReleaseSet();
    return -1;
  }
  AddToSet(&set, names.Release);
  if (html) {
    vplat::FileWriteText(html->file, "  </PRE>\n </BODY>\n</HTML>\n");
    if (html->Finish() == 1) AddToSet(&set, names.LatestHtml);
    else LogFormat("WriteRelease HTM %s not written because of error %d.", names.LatestHtml, errno);
  }
  if (written != 1) {
    // An airport of the flight is unknown: the document is incomplete, and no plain copy of an
    // earlier flight's release stays beside it.
    CommitSet(set);
    if (twoCopies && vplat::FileExists(names.Plain)) vplat::FileDelete(names.Plain);
    return 0;
  }
  LogMessage("Dispatch Release data written.");

  if (withHtml) {
    if (CopyBeside(text.temp, names.LatestText)) AddToSet(&set, names.LatestText);
    else LogMessage("ERROR: Dispatch not copied to Latest_DispatchRelease.txt.");
  }
  const int plainCopied = twoCopies && CopyBeside(text.temp, names.Plain);
  if (plainCopied) AddToSet(&set, names.Plain);
  CommitSet(set);
  if (twoCopies) {
    if (!plainCopied) {
      AddReleaseSummary("Alternate Dispatch not copied.");
      LogMessage(Summary);
      return 0;
    }
    LogMessage(Summary);
  }
  return 1;
}

int SettleReleaseSet() {
  char path[261];
  if (!SetFilePath(path, sizeof path)) return 0;
  char leftover[270];
  TempOf(path, leftover, sizeof leftover);
  vplat::FileDelete(leftover);  // a set file cut while written: the one before it still stands
  if (vplat::FileExists(path) != 1) return 0;
  int ready = 0, renamed = 0;
  {
    ReadFile in(path);
    char line[300];
    if (!in.file || vplat::FileReadLine(in.file, line, sizeof line) < 0) return 0;
    ready = std::strncmp(line, "READY", 5) == 0;
    while (vplat::FileReadLine(in.file, line, sizeof line) >= 0) {
      size_t n = std::strlen(line);
      while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
      char* comma = std::strchr(line, ',');
      if (!comma) continue;
      *comma = 0;
      const long size = std::strtol(line, nullptr, 10);
      const char* target = comma + 1;
      char temp[270];
      TempOf(target, temp, sizeof temp);
      if (vplat::FileExists(temp) != 1) continue;
      if (ready && size >= 0 && vplat::FileSize(temp) == size && vplat::FileRenameOver(temp, target) == 0) {
        ++renamed;
        LogFormat("WriteRelease finished %s", target);
      } else {
        vplat::FileDelete(temp);
      }
    }
  }
  vplat::FileDelete(path);
  return renamed;
}

void ResetReleaseFilesState() {
  StoredReleaseText[0] = 0;
  std::memset(&WrappedLines, 0, sizeof WrappedLines);
  Summary[0] = 0;
  TraceCounter = 0;
}

int DeleteTempRelease() {
  char path[261];
  if (!InDataFolder(path, sizeof path, "Manifests\\Temp.txt") || vplat::FileExists(path) != 1) return 0;
  if (vplat::FileDelete(path) != 0) return 0;
  LogFormat("WriteRelease (temp) deleted %s", path);
  return 1;
}

}  // namespace vt
