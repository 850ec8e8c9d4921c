// The installer's start-up: its log, the profile values, the simulator detection and the main
// window with its message loop.
#include "Installer/InstallerState.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Foundation/Profile.h"
#include "Installer/AircraftScan.h"
#include "Installer/InstallerText.h"
#include "Installer/InstallerWindow.h"
#include "Platform/Api/AppWindow.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Registry.h"
#include "SimLink/SimState.h"

namespace vinst {

InstallerStateRec InstallerState;
char PendingLogText[kPendingLogChars];

namespace {

constexpr const char* kVersionText = "1.20.5";

void CopyUpper(char* out, int size, const char* in) {
  scpy_s(out, size, in);
  Upper(out);
}

// The current folder, upper-cased when `upper` (at most 255 characters).
void CurrentFolder(char* out, int size, int upper) {
  char folder[256];
  if (vplat::GetCurrentFolder(folder, sizeof folder) < 0) folder[0] = 0;
  if (upper) CopyUpper(out, size, folder);
  else scpy_s(out, size, folder);
}

int CanOpen(const char* path) {
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return 0;
  vplat::FileClose(f);
  return 1;
}

}  // namespace

// ---- log --------------------------------------------------------------------------------------

void LogLine(const char* text) {
  if (!InstallerState.LogFilePath[0] || !text) return;
  char line[521];
  size_t n = std::strlen(text);
  if (n > 519) n = 519;
  std::memcpy(line, text, n);
  if (n == 0 || line[n - 1] != '\n') line[n++] = '\n';
  line[n] = 0;
  vplat::File* f = vplat::FileOpen(InstallerState.LogFilePath, "a");
  if (!f) return;
  vplat::FileWriteText(f, line);
  vplat::FileClose(f);
}

int LogPending() {
  if (!PendingLogText[0]) return -1;
  LogLine(PendingLogText);
  PendingLogText[0] = 0;
  return 0;
}

void LogAt(int level, const char* format, ...) {
  // Lines without a least level are written whatever the level (also a level below 1).
  if (level > 0 && level > InstallerState.LogLevel) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(PendingLogText, sizeof PendingLogText, format, args);
  va_end(args);
  LogPending();
}

int scpy_s(char* destination, int size, const char* source) {
  if (!destination) return 0;
  if (size <= 0) return 0;
  if (!source) source = "";
  int length = static_cast<int>(std::strlen(source));
  int n = length < size - 1 ? length : size - 1;
  std::memmove(destination, source, static_cast<size_t>(n));
  destination[n] = 0;
  if (length > size - 1) {
    int shown = n < 366 ? n : 366;
    std::snprintf(PendingLogText, sizeof PendingLogText, "scpy_s() overrun - ds=%d, ss=%d - f400=%.*s", size, length,
                  shown, destination);
    LogPending();
    return 0;
  }
  return 1;
}

void JoinPath(char* out, int size, const char* folder, const char* name) {
  char joined[2 * kPathChars + 8];
  size_t n = std::strlen(folder);
  while (*name == '\\' && n > 0 && folder[n - 1] == '\\') ++name;
  std::snprintf(joined, sizeof joined, "%s%s%s", folder, n > 0 && folder[n - 1] != '\\' && *name != '\\' ? "\\" : "",
                name);
  scpy_s(out, size, joined);
}

void EndWithBackslash(char* text, int size) {
  size_t n = std::strlen(text);
  if ((n == 0 || text[n - 1] != '\\') && static_cast<int>(n) + 1 < size) {
    text[n] = '\\';
    text[n + 1] = 0;
  }
}

// ---- profile ------------------------------------------------------------------------------------

void ReadProfileCfg(const char* root) {
  char folder[kPathChars], path[kPathChars];
  JoinPath(folder, sizeof folder, root, "\\VALTORINE\\CONFIG\\");
  JoinPath(path, sizeof path, folder, "profile.cfg");
  TextFile t;
  if (!OpenText(t, path, kShortLine)) {
    JoinPath(path, sizeof path, folder, "base.cfg");
    if (!OpenText(t, path, kShortLine)) {
      VI_LOG("ERROR: CFG file not found (%s)", path);
      return;
    }
  }
  int items = 0;
  while (NextLine(t)) {
    if (t.Length < 2 || t.Text[0] == ';') continue;
    Cursor c{t.Text, 0};
    char key[kTokenChars + 1];
    NextToken(c, key, 1);
    if (std::strcmp(key, "LOGROOT") == 0) {
      StepOver(c);
      char value[kValueChars + 1];
      NextValue(c, value, 0);
      scpy_s(InstallerState.LogRoot, kPathChars, value);
      EndWithBackslash(InstallerState.LogRoot, kPathChars);
      VI_LOG("Logroot: %s", InstallerState.LogRoot);
      ++items;
    } else if (std::strcmp(key, "CONFIG_LOG_LEVEL") == 0) {
      StepOver(c);
      char value[kTokenChars + 1];
      NextToken(c, value, 0);
      int level = LeadingNumber(value);
      InstallerState.LogLevel = level > 3 ? 3 : level;
      VI_LOG("CONFIG_LOG_LEVEL: %d", InstallerState.LogLevel);
      ++items;
    }
  }
  CloseText(t);
  VI_LOG("Profile.cfg read %d items.", items);
}

// ---- start-up ---------------------------------------------------------------------------------

int StartLog(const char* root) {
  InstallerStateRec& s = InstallerState;
  char folder[kPathChars];
  if (std::strcmp(s.LogRoot, "\\VALTORINE\\DATA\\") == 0) JoinPath(folder, sizeof folder, root, "\\VALTORINE\\DATA\\");
  else scpy_s(folder, sizeof folder, s.LogRoot);
  vplat::CivilTime now{};
  vplat::LocalTime(&now);
  char name[64];
  std::snprintf(name, sizeof name, "Installer_%04d%02d%02d_%02d%02d%02d.log", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  char path[kPathChars];
  std::snprintf(path, sizeof path, "%sLogs\\%s", folder, name);
  vplat::File* f = vplat::FileOpen(path, "w");
  if (!f) {
    scpy_s(path, sizeof path, name);
    f = vplat::FileOpen(path, "w");
  }
  if (!f) {
    s.LogFilePath[0] = 0;
    int answer = vplat::MessageBoxShow(nullptr,
                                       "Backup log location cannot be accessed.\nContinue without any logging (Yes) "
                                       "or Quit (No)?",
                                       "Error in logging", vplat::kMbYesNo | vplat::kMbIconError);
    return answer == vplat::kIdYes ? 1 : 0;
  }
  // A relative name is kept as the full name of the file in the current folder.
  if (std::strchr(path, ':') == nullptr && path[0] != '\\') {
    char current[kPathChars];
    CurrentFolder(current, sizeof current, 0);
    JoinPath(s.LogFilePath, kPathChars, current, path);
  } else {
    scpy_s(s.LogFilePath, kPathChars, path);
  }
  vplat::FilePrintf(f, "Installer Log;  Platform = %d  Built = %s %s\n", vplat::PlatformFamily(), __DATE__, __TIME__);
  vplat::FileClose(f);
  return 1;
}

namespace {

struct Probe {
  vplat::RegistryRoot Root;
  const char* Key;
  const char* Value;
};

// Reads the value into the simulator's path (with a trailing backslash); 1 found.
int ReadPath(int sim, const Probe& p) {
  char value[kPathChars + 1];
  if (!vplat::RegistryReadText(p.Root, p.Key, p.Value, value, sizeof value) || !value[0]) return 0;
  char* path = InstallerState.RegistryPaths[sim];
  scpy_s(path, kPathChars, value);
  EndWithBackslash(path, kPathChars);
  return 1;
}

// The first key; the second only when the first cannot be opened.
void ProbeEither(int sim, const Probe& first, const Probe* second, const char* log) {
  const Probe& p = vplat::RegistryKeyOpens(first.Root, first.Key) || !second ? first : *second;
  if (ReadPath(sim, p)) VI_LOG("%s", log);
}

// The current user's key, and the machine's when the path is still empty.
void ProbeUserThenMachine(int sim, const char* key, const char* log1, const char* log2) {
  if (ReadPath(sim, {vplat::RegistryRoot::CurrentUser, key, "AppPath"})) VI_LOG("%s", log1);
  else if (ReadPath(sim, {vplat::RegistryRoot::LocalMachine, key, "AppPath"})) VI_LOG("%s", log2);
}

}  // namespace

void ProbeRegistry() {
  using vplat::RegistryRoot;
  const char* fsx = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
  Probe fsxMachine{RegistryRoot::LocalMachine, fsx, "SetupPath"};
  ProbeEither(kFsx, {RegistryRoot::CurrentUser, fsx, "AppPath"}, &fsxMachine, "Found FSX Registry key\n");
  ProbeEither(kFsxSe,
              {RegistryRoot::CurrentUser, "Software\\Microsoft\\Microsoft Games\\Flight Simulator - Steam Edition\\10.0",
               "AppPath"},
              nullptr, "Found FSX-SE Registry key\n");
  Probe v2b{RegistryRoot::LocalMachine, "Software\\Lockheed Martin\\Prepar3D v2", "SetupPath"};
  ProbeEither(kP3d2, {RegistryRoot::LocalMachine, "Software\\Wow6432Node\\Lockheed Martin\\Prepar3D v2", "SetupPath"},
              &v2b, "Found P3D2 Registry key\n");
  Probe v3b{RegistryRoot::LocalMachine, "Software\\Lockheed Martin\\Prepar3D v3", "SetupPath"};
  ProbeEither(kP3d3, {RegistryRoot::LocalMachine, "Software\\Wow6432Node\\Lockheed Martin\\Prepar3D v3", "SetupPath"},
              &v3b, "Found P3D3 Registry key\n");
  ProbeUserThenMachine(kP3d4, "Software\\Lockheed Martin\\Prepar3D v4", "Found P3D4 Registry key (1)\n",
                       "Found P3D4 Registry key (2)\n");
  ProbeUserThenMachine(kP3d5, "Software\\Lockheed Martin\\Prepar3D v5", "Found P3D5 Registry key (1)\n",
                       "Found P3D5 Registry key (2)\n");
  ProbeEither(kFs9, {RegistryRoot::CurrentUser, "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0", "EXE Path"},
              nullptr, "Found FS9 Registry key\n");
}

namespace {

struct SimChoice {
  int Sim;
  int Generation, Version, Steam;
  const char* Confirmed;  // "Confirmed we are in ..." line
  const char* Question;   // the question's text
  const char* Specified;  // the answer's log line
};

// In the order the registry paths are compared with the current folder.
constexpr SimChoice kChoices[] = {
    {kFs9, 9, 0, 0, "Confirmed we are in FS9\n", "Are you using FS9?", "FS9 specified in %s."},
    {kFsx, 10, 0, 0, "Confirmed we are in FSX\n", "Are you using FSX (Boxed)?", "FSX specified in %s."},
    {kFsxSe, 10, 0, 1, "Confirmed we are in FSX-SE\n", "Are you using FSX (Steam Edition)?", "FSX-SE specified in %s."},
    {kP3d2, 10, 1, 0, "Confirmed we are in P3D2\n", "Are you using P3D (Version 2)?", "P3D2 specified in %s."},
    {kP3d3, 10, 3, 0, "Confirmed we are in P3D3\n", "Are you using P3D (Version 3)?", "P3D3 specified in %s."},
    {kP3d4, 10, 4, 0, "Confirmed we are in P3D4\n", "Are you using P3D (Version 4)?", "P3D4 specified in %s."},
    {kP3d5, 10, 5, 0, "Confirmed we are in P3D5\n", "Are you using P3D (Version 5)?", "P3D5 specified in %s."},
};

void Choose(const SimChoice& c) {
  InstallerStateRec& s = InstallerState;
  s.Generation = c.Generation;
  if (c.Version) s.P3dVersion = c.Version;
  if (c.Steam) s.Steam = 1;
  scpy_s(s.Root, kPathChars, s.RegistryPaths[c.Sim]);
}

// The executables probed in the candidate folder.
void ProbeExecutables(const char* candidate) {
  InstallerStateRec& s = InstallerState;
  char path[kPathChars];
  JoinPath(path, sizeof path, candidate, "\\PREPAR3D.EXE");
  if (CanOpen(path)) {
    vt::SimulatorKind.P3dVersion = 0;
    vt::SimRoot[0] = 0;
    vt::ReadP3dInfo(candidate);
    s.P3dVersion = vt::SimulatorKind.P3dVersion;
    if (vt::SimRoot[0]) scpy_s(s.Root, kPathChars, vt::SimRoot);
    s.Generation = 10;
    if (!s.Root[0]) scpy_s(s.Root, kPathChars, candidate);
    return;
  }
  // The other simulators' programs, first hit wins.
  struct Program {
    const char* Name;
    const char* Log;
    int Generation, Steam;
  };
  static constexpr Program kPrograms[] = {{"FSXSECONFIG.EXE", "We appear to be in FSX-SE\n", 10, 1},
                                          {"\\FSX.EXE", "We appear to be in FSX\n", 10, 0},
                                          {"\\FS9.EXE", "We appear to be in FS9\n", 9, 0}};
  for (const Program& p : kPrograms) {
    JoinPath(path, sizeof path, candidate, p.Name);
    if (!CanOpen(path)) continue;
    VI_LOG("%s", p.Log);
    s.Generation = p.Generation;
    if (p.Steam) s.Steam = 1;
    scpy_s(s.Root, kPathChars, candidate);
    return;
  }
}

void AskForSimulator() {
  InstallerStateRec& s = InstallerState;
  // The questions' order: FSX, FSX-SE, P3D v2 .. v5, FS9.
  static constexpr int kOrder[] = {1, 2, 3, 4, 5, 6, 0};
  for (int i = 0; i < 7; ++i) {
    const SimChoice& c = kChoices[kOrder[i]];
    char caption[64];
    std::snprintf(caption, sizeof caption, "Simulator not found - %d/7", i + 1);
    if (vplat::MessageBoxShow(s.MainWindow, c.Question, caption, vplat::kMbYesNo | vplat::kMbIconQuestion) !=
        vplat::kIdYes)
      continue;
    Choose(c);
    VI_LOG(c.Specified, s.RegistryPaths[c.Sim]);
    return;
  }
}

// A simulator known without a root takes its registry path.
void RootFromRegistry() {
  InstallerStateRec& s = InstallerState;
  int sim;
  const char* log;
  if (s.Generation == 9) {
    sim = kFs9;
    log = "Using FS9\n";
  } else {
    switch (s.P3dVersion) {
      case 0: sim = s.Steam ? kFsxSe : kFsx; log = s.Steam ? "Using FSX-SE\n" : "Using FSX\n"; break;
      case 1: sim = kP3d2; log = "Using P3D2\n"; break;
      case 3: sim = kP3d3; log = "Using P3D3\n"; break;
      case 4: sim = kP3d4; log = "Using P3D4\n"; break;
      default: sim = kP3d5; log = "Using P3D5\n"; break;
    }
  }
  VI_LOG("%s", log);
  scpy_s(s.Root, kPathChars, s.RegistryPaths[sim]);
}

}  // namespace

void DetectSimulator() {
  InstallerStateRec& s = InstallerState;
  s.Generation = s.P3dVersion = s.Steam = 0;
  s.Root[0] = 0;
  char current[kPathChars];
  CurrentFolder(current, sizeof current, 0);
  VI_LOG("Current Dir = %s\n", current);
  Upper(current);
  if (char* at = std::strstr(current, "VALTORINE\\")) {
    VI_LOG("Confirmed we are in an Valtorine folder\n");
    for (const SimChoice& c : kChoices) {
      char path[kPathChars];
      CopyUpper(path, sizeof path, s.RegistryPaths[c.Sim]);
      if (!path[0] || !std::strstr(current, path)) continue;
      Choose(c);
      VI_LOG("%s", c.Confirmed);
    }
    *at = 0;
    char candidate[kPathChars];
    scpy_s(candidate, sizeof candidate, current);
    EndWithBackslash(candidate, sizeof candidate);
    if (s.Generation == 0) ProbeExecutables(candidate);
  } else {
    VI_LOG("We do not appear to be in an Valtorine folder\n");
  }
  if (s.Generation == 0) AskForSimulator();
  else if (!s.Root[0]) RootFromRegistry();

  // The last folder name of the root.
  s.RootFolderName[0] = 0;
  size_t n = std::strlen(s.Root);
  if (n > 0) {
    size_t end = s.Root[n - 1] == '\\' ? n - 1 : n;
    size_t start = end;
    while (start > 0 && s.Root[start - 1] != '\\') --start;
    char name[kPathChars];
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(end - start), s.Root + start);
    scpy_s(s.RootFolderName, kPathChars, name);
  }
  VI_LOG("Root Folder = %s\n", s.RootFolderName);
  if (s.Generation == 10) JoinPath(s.PlaneFolder, kPathChars, s.Root, "SimObjects\\Airplanes\\");
  else if (s.Generation == 9) JoinPath(s.PlaneFolder, kPathChars, s.Root, "Aircraft\\");
  else s.PlaneFolder[0] = 0;
  VI_LOG("Plane Folder = %s\n", s.PlaneFolder);
}

int InstallerMain(void* instance, int showCommand) {
  InstallerStateRec& s = InstallerState;
  s.Instance = instance;
  int family = vplat::PlatformFamily();
  if (family < 0) return 0;
  if (family != 1 && family != 2) {
    vplat::MessageBoxShow(nullptr, "Must run under 32-bit windows", "Initialization Error", vplat::kMbOk);
    return 0;
  }
  char root[kPathChars];
  CurrentFolder(root, sizeof root, 1);
  if (char* at = std::strstr(root, "VALTORINE\\BIN")) *at = 0;
  ReadProfileCfg(root);
  if (!StartLog(root)) return 0;
  ProbeRegistry();
  DetectSimulator();

  std::snprintf(s.WindowTitle, sizeof s.WindowTitle, "Valtorine VCDU Installer %s - %s", kVersionText,
                s.RootFolderName);
  char className[64];
  std::snprintf(className, sizeof className, "Valtorine Installer %s", kVersionText);
  if (!vplat::RegisterAppClass(instance, className, InstallerWndProc, 0x00C89600u)) return 0;  // RGB(0,150,200)
  VI_LOG("Class Registered\n");
  s.ScreenWidth = vplat::ScreenWidth();
  s.ScreenHeight = vplat::ScreenHeight();
  vplat::WindowHandle window =
      vplat::CreateAppWindow(instance, className, s.WindowTitle, s.ScreenWidth / 2 - 400, s.ScreenHeight / 2 - 300, 800,
                             600);
  VI_LOG("Window Created\n");
  if (!window) return 0;
  s.MainWindow = window;
  vplat::AppWindowShow(window, showCommand);
  VI_LOG("Entering Message Loop\n");
  vplat::RunMessageLoop();
  VI_LOG("Installer Ended Normally\n");
  return 1;
}

void ResetInstallerState() {
  InstallerState = InstallerStateRec{};
  PendingLogText[0] = 0;
  ResetAircraftScanState();
  ResetInstallerWindowState();
}

}  // namespace vinst
