// The scratch root and file helpers of the fuzz targets, and the replay program's target table.
#include "fuzz/FuzzTarget.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Environment.h"
#include "Platform/Api/Files.h"
#include "Platform/Host/DialogDriver.h"

namespace vtfuzz {
namespace {

struct TargetSlot {
  const char* name;
  Entry entry;
};
// The table has constant initialization, so it is ready before the Registration constructors of
// other source files run, in whatever order those come.
TargetSlot g_targets[64];
int g_targetCount = 0;

// Empty until Prepare has made its folder, which is how Prepare knows it already ran and
// RemoveScratch knows there is something to delete.
std::string g_hostRoot;

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

void RemoveScratch() {
  // FTW_DEPTH hands over a folder's contents before the folder itself, so remove() finds it empty;
  // FTW_PHYS keeps the walk from following symbolic links out of the scratch root. A nonzero
  // result from RemoveEntry ends the walk.
  if (!g_hostRoot.empty()) ::nftw(g_hostRoot.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace

Registration::Registration(const char* name, Entry entry) {
  // Only the name's pointer is kept, so it must outlive the table; VT_FUZZ_TARGET passes a string
  // literal.
  if (g_targetCount < static_cast<int>(sizeof g_targets / sizeof g_targets[0])) g_targets[g_targetCount++] = {name, entry};
}

Entry FindTarget(std::string_view name) {
  for (int i = 0; i < g_targetCount; ++i)
    if (name == g_targets[i].name) return g_targets[i].entry;
  return nullptr;
}

void ListTargets() {
  for (int i = 0; i < g_targetCount; ++i) std::printf("%s\n", g_targets[i].name);
}

void Prepare() {
  if (!g_hostRoot.empty()) return;
  struct stat st;
  std::string base = (::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode)) ? "/dev/shm" : "/tmp";
  std::string buffer = base + "/vtfuzz-XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so afterwards the buffer holds the folder's real name.
  if (!::mkdtemp(buffer.data())) {
    std::fprintf(stderr, "fuzz: no scratch folder under %s\n", base.c_str());
    std::abort();
  }
  g_hostRoot = buffer;
  std::atexit(RemoveScratch);
  vplat::SetHostRoot(g_hostRoot.c_str());
  vt::scpy(vt::SimRoot, sizeof vt::SimRoot, "C:\\Sim\\");
  for (const char* folder : {"C:\\Sim\\Valtorine\\Config", "C:\\Sim\\Valtorine\\Data\\Logs", "C:\\Sim\\Valtorine\\Airlines",
                             "C:\\Sim\\Valtorine\\Aircraft", "C:\\Sim\\Valtorine\\Backup"}) {
    if (vplat::FolderCreateAll(folder) != 0) {
      std::fprintf(stderr, "fuzz: cannot make %s\n", folder);
      std::abort();
    }
  }
}

bool PutFile(const char* path, const uint8_t* data, size_t size) {
  // The open is tried first and the parent folder made only when it fails, so rewriting a file in
  // an existing folder costs no folder calls. For "C:\Sim\a\b.cfg" the folder made is "C:\Sim\a".
  vplat::File* f = vplat::FileOpen(path, "wb");
  if (!f) {
    char folder[300];
    vt::scpy(folder, sizeof folder, path);
    if (char* slash = std::strrchr(folder, '\\')) *slash = 0;
    vplat::FolderCreateAll(folder);
    f = vplat::FileOpen(path, "wb");
  }
  if (!f) return false;
  // Empty input skips the write and still succeeds, leaving an empty file.
  bool ok = size == 0 || vplat::FileWrite(f, data, size) == size;
  // The close stands first in the condition so that it also runs after a failed write.
  return vplat::FileClose(f) == 0 && ok;
}

bool PutText(const char* path, std::string_view text) {
  return PutFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void DropFile(const char* path) {
  if (vplat::FileExists(path)) vplat::FileDelete(path);
}

void ResetConfig() {
  // The previous input's log file goes, so the scratch root does not fill up over a run.
  if (vt::LogFilePath()[0]) vplat::FileDelete(vt::LogFilePath());
  vt::ResetConfigState();
  vt::ResetDiagnosticLogState();
  vt::ResetTokenizerState();
  // The headless windows the readers open (status and message boxes) go too: kept from input to
  // input they would grow every lookup by window and make each execution a leak check.
  vdrive::ResetDialogs();
  vt::scpy(vt::SimRoot, sizeof vt::SimRoot, "C:\\Sim\\");
  vt::scpy(vt::ProfileSettings.LogRoot, sizeof vt::ProfileSettings.LogRoot, "Valtorine\\Data\\");
  vt::scpy(vt::ProfileSettings.Backup, sizeof vt::ProfileSettings.Backup, "Valtorine\\Backup\\");
  vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "FZA");
}

Pick PickFile(const uint8_t* data, size_t size, int count) {
  // Guards both the read of data[0] and the modulo by zero.
  if (size == 0 || count <= 0) return {0, data, 0};
  // With count 5, the bytes 07 41 42 pick file 2 with the content 41 42.
  return {data[0] % count, data + 1, size - 1};
}

void LeadingField(const uint8_t* data, size_t size, char* out, int outSize) {
  out[0] = 0;
  size_t i = 0;
  while (i < size) {
    size_t end = i;
    while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
    // In ";x\r\nKSEA,47" the first line is skipped as a comment, the gap between \r and \n as an
    // empty line, and the result is "KSEA".
    if (end > i && data[i] != ';') {
      int n = 0;
      for (size_t k = i; k < end && n < outSize - 1; ++k) {
        char c = static_cast<char>(data[k]);
        // A line that begins with a separator gives an empty field, and the search still ends
        // there.
        if (c == ',' || c == ' ' || c == '\t' || c == 0) break;
        out[n++] = c;
      }
      out[n] = 0;
      return;
    }
    i = end + 1;
  }
}

}  // namespace vtfuzz
