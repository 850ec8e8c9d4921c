/*
 * Puts recording functions in the shared sound library table, so that plays land in g_plays
 * instead of being heard. RecordSoundPlays must run first in a test, as it empties the list and
 * binds the table; SoundPlays then returns a copy.
 */
#include "tests/support/SoundPlays.h"

#include "Cabin/SoundOutput.h"
#include "Platform/Api/Files.h"
#include "tests/support/TestSupport.h"

namespace ts {
namespace {

std::vector<std::string> g_plays;

int32_t RecordPlay(const char* path, const char*, int32_t) {
  std::string p = path ? path : "";
  const std::string folder = "Valtorine\\Sound\\";
  // "C:\Sim\Valtorine\Sound\click.wav" is kept as "click.wav"; a path outside the folder is kept
  // whole.
  size_t at = p.find(folder);
  g_plays.push_back(at == std::string::npos ? p : p.substr(at + folder.size()));
  return 1;
}
int32_t NoStatus(const char*, int32_t* status) {
  if (status) *status = 0;
  return 1;
}
int32_t Accept(const char*) { return 1; }
int32_t AcceptVolume(const char*, int32_t) { return 1; }
int32_t AcceptAll() { return 1; }

}  // namespace

bool RecordSoundPlays(const std::string& root, std::initializer_list<const char*> files) {
  g_plays.clear();
  vt::SoundLibraryRec library;
  library.GaugePlaySound = RecordPlay;
  library.GaugeStopSound = Accept;
  library.GaugeSoundStatus = NoStatus;
  library.SetSoundVolume = AcceptVolume;
  library.UnloadSound = Accept;
  library.TerminateSounds = AcceptAll;
  vt::ShareSoundLibrary(library);
  vt::SoundLibraryLoaded = 1;
  vt::SoundOk = 1;
  // The library is already bound here, so it stays bound when a folder or file fails.
  if (vplat::FolderCreateAll((root + "Valtorine\\Sound").c_str()) != 0) return false;
  for (const char* f : files)
    if (!WriteFile(root + "Valtorine\\Sound\\" + f, "RIFF")) return false;
  return true;
}

std::vector<std::string> SoundPlays() { return g_plays; }

int SoundPlayCount() { return static_cast<int>(g_plays.size()); }

void ClearSoundPlays() { g_plays.clear(); }

}  // namespace ts
