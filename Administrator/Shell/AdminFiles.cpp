// The administrator's small files.
#include "Administrator/Shell/AdminFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/Music.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "SimLink/SimState.h"

namespace vt {

// Reads and writes small text files in the Valtorine\Config folder under SimRoot. The P3D and
// sound writers hand their lines to a Rewrite and report success only when its Commit returns 1.
// ReadExternalsCfg works the other way: it cuts each line with Field and fills the shared
// ExternalSources list. SimRoot must be set before ConfigPath builds a path from it.
ExternalSourcesRec ExternalSources;

namespace {

constexpr const char* kP3dInfoName = "P3dInfo.cfg";

// SimRoot + "Valtorine\Config\" + name. 1, 0 when it does not fit.
int ConfigPath(char* out, int size, const char* name) {
  // snprintf returns the length the whole path would have had, so size or more means it was cut.
  // SimRoot is joined without a separator and must end in a backslash.
  int n = std::snprintf(out, static_cast<size_t>(size), "%sValtorine\\Config\\%s", SimRoot, name);
  return n >= 0 && n < size ? 1 : 0;
}

// Copies characters from *p up to one of the stop characters (or the line end) into out, dropping
// tabs; *p is left after the stop character. 1 when the field had a stop or some text.
int Field(const char** p, const char* stops, char* out, int size) {
  int n = 0;
  const char* s = *p;
  // Judged by the first character alone: a field that begins at a stop character is present but
  // empty, and only the end of the line gives 0.
  int any = *s != 0 && *s != '\n' && *s != '\r';
  while (*s && *s != '\n' && *s != '\r' && !std::strchr(stops, *s)) {
    // Text beyond the buffer is dropped but still passed over, so the next field starts at its
    // proper place.
    if (*s != '\t' && n < size - 1) out[n++] = *s;
    ++s;
  }
  out[n] = 0;
  // The test of *s is needed because strchr also finds the terminating zero, and stepping over
  // that would leave the line.
  if (*s && std::strchr(stops, *s)) ++s;
  *p = s;
  return any;
}

}  // namespace

int WriteP3dInfo() {
  int version = SimulatorKind.P3dVersion;
  if (version != 1 && version != 3 && version != 4 && version != 5) {
    LogFormat("ERROR: %s not written - version indicated as: %d", kP3dInfoName, version);
    return 0;
  }
  char path[kPathSize], folder[kPathSize];
  if (!ConfigPath(path, sizeof path, kP3dInfoName) || !ConfigPath(folder, sizeof folder, "")) return 0;
  // An existing file is left alone, so hand edits survive; a newly detected version is not written
  // until the old file is gone.
  if (vplat::FileExists(path)) {
    LogFormat("%s already exists in %s", kP3dInfoName, folder);
    return 0;
  }
  Rewrite out(path);
  if (!out.file) {
    LogFormat("FILE ERROR: %s not written to %s", kP3dInfoName, folder);
    return 0;
  }
  for (const char* line : kAdminFileHeader) out.Line(line);
  out.Line(";");
  out.Printf("VERSION=%d\t\t\t; Current version of Prepar3D (1 = V2, 3 = V3, 4 = V4, 5 = V5).\n", version);
  if (SimRoot[0]) {
    out.Line("; Current install location of the designated flight simulator.");
    out.Printf("P3DROOT=%s\n", SimRoot);
  }
  if (out.Commit() != 1) {
    LogFormat("FILE ERROR: %s not written to %s", kP3dInfoName, folder);
    return 0;
  }
  LogFormat("%s written", kP3dInfoName);
  return 1;
}

int ReadExternalsCfg() {
  // Emptied before the open, so a failed read leaves no sources from an earlier one.
  ExternalSources.Count = 0;
  char path[kPathSize];
  if (!ConfigPath(path, sizeof path, "Externals.cfg")) return -1;
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return -1;
  char line[1024];
  int found = 0;
  while (vplat::FileReadLine(f, line, sizeof line) >= 0) {
    if (std::strlen(line) < 2 || line[0] == ';') continue;
    if (ExternalSources.Count >= kMaxExternalSources) break;
    ExternalSource s{};
    char number[32];
    const char* p = line;
    if (!Field(&p, ",=:", s.Name, sizeof s.Name)) continue;
    // The path stops only at ',' or '=', which keeps a drive colon in it:
    // "Radar=C:\wx\a.dat,ISO,7" gives Radar, C:\wx\a.dat, ISO and 7. A line without a number is
    // skipped.
    if (!Field(&p, ",=", s.Path, sizeof s.Path)) continue;
    if (!Field(&p, ",=:", s.Kind, sizeof s.Kind)) continue;
    if (!Field(&p, ",=:", number, sizeof number) || !number[0]) continue;
    s.Number = std::atoi(number);
    if (std::strcmp(s.Name, "ORVO ISO") == 0) found = 1;
    ExternalSources.Sources[ExternalSources.Count++] = s;
  }
  vplat::FileClose(f);
  char iso[kPathSize];
  // When no entry is named exactly ORVO ISO, one is added here, provided iso_wx.dat exists and the
  // list has room. With 64 entries already read nothing is added.
  if (!found && ExternalSources.Count < kMaxExternalSources && ConfigPath(iso, sizeof iso, "iso_wx.dat") &&
      vplat::FileExists(iso)) {
    ExternalSource& s = ExternalSources.Sources[ExternalSources.Count++];
    s = ExternalSource{};
    std::snprintf(s.Name, sizeof s.Name, "ORVO ISO");
    // The doubled percent signs print as %fs%, so the stored path keeps the placeholder and not
    // the simulator root itself.
    std::snprintf(s.Path, sizeof s.Path, "%%fs%%Valtorine\\Config\\iso_wx.dat");
    std::snprintf(s.Kind, sizeof s.Kind, "ISO");
    s.Number = 0;
  }
  return 1;
}

int WriteSoundCfg(const char* path) {
  char target[kPathSize];
  if (path && path[0]) std::snprintf(target, sizeof target, "%s", path);
  else ConfigPath(target, sizeof target, "sound.cfg");
  Rewrite out(target);
  if (!out.file) {
    LogFormat("ERROR: Sound configuration not written (%s)", target);
    return -1;
  }
  for (const char* line : kAdminFileHeader) out.Line(line);
  const MusicSettingsRec& m = MusicSettings;
  out.Printf("VOLUME=%d\n", m.VOLUME);
  out.Printf("VOICEFO=%d\n", m.VOICEFO);
  out.Printf("VOICEFA=%d\n", m.VOICEFA);
  out.Printf("VOICEGC=%d\n", m.VOICEGC);
  out.Printf("VOICEFOENG=%d\n", m.VOICEFOENG);
  out.Printf("VOICEFAENG=%d\n", m.VOICEFAENG);
  out.Printf("VOICEMONITOR=%d\n", m.VOICEMONITOR);
  out.Printf("BACKGROUND=%d\n", m.BACKGROUND);
  out.Printf("SEQUENCE=%d\n", m.SEQUENCE);
  struct Group {
    int Phase;
    const char* Key;
  } groups[] = {{kMusicBoarding, "BOARD"}, {kMusicTaxi, "TAXI"}, {kMusicDeboarding, "UNBOARD"}, {-1, "ANY"}};
  // One pass over the list per group keeps the entries of a phase together, in list order. The ANY
  // group, marked by -1, takes the entries whose phase is none of the other three. A taxi entry
  // a.wav with adjustment -2 becomes TAXI=a.wav,-2.
  for (const Group& g : groups) {
    for (int i = 0; i < MusicList.Count; ++i) {
      const MusicEntry& e = MusicList.Entry[i];
      int other = e.Phase != kMusicBoarding && e.Phase != kMusicTaxi && e.Phase != kMusicDeboarding;
      if (g.Phase >= 0 ? e.Phase != g.Phase : !other) continue;
      out.Printf("%s=%s,%d\n", g.Key, e.File, e.VolumeAdjust);
    }
  }
  if (out.Commit() != 1) {
    LogFormat("ERROR: Sound configuration not written (%s)", target);
    return -1;
  }
  return 1;
}

int UpdateProfile() {
  int r = WriteProfile("profile.cfg");
  LogMessage("Profile.cfg Updated");
  return r;
}

void ResetAdminFilesState() { ExternalSources = ExternalSourcesRec{}; }

}  // namespace vt
