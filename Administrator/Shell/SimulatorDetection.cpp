// Simulator detection and the collection before the administrator window opens.
#include "Administrator/Shell/SimulatorDetection.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "Administrator/Shell/AdminFiles.h"
#include "Administrator/Shell/AdminTokens.h"
#include "Administrator/Shell/AircraftDatabase.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Dialogs.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Random.h"
#include "Platform/Api/Registry.h"
#include "SimLink/SimCheck.h"
#include "SimLink/SimState.h"

namespace vt {

// Finds out which simulator the administrator runs in and where its root folder is, then gathers
// what the window shows. InitializeInterface drives it all: the registry probes fill
// SimulatorFound, the working folder is compared with those paths, then searched for simulator
// programs, and at last the user is asked. A match sets SimulatorKind and normally goes through
// SetRoot, which reloads the options for the new root. The later collection of SimObjects folders,
// voice sets and aircraft builds its paths from SimRoot and SimulatorKind, so it has to run after
// detection has settled both.
SimulatorFoundRec SimulatorFound;
SimObjectFoldersRec SimObjectFolders;
VoiceSetsRec VoiceSets;

namespace {

using vplat::RegistryRoot;

// Printed as 1.8.3 in the start-up log line and in the window caption.
constexpr int kMajor = 1, kMinor = 8, kBuild = 3;

// The probes made, for the discovery log.
struct ProbeLogRec {
  // One run of ProbeRegistry notes at most 9 probes (one for FSX, one for FSX-SE, two for the
  // older Prepar3D keys, four for the newer ones, one for FS9), so 24 lines leave room. A line
  // that is too long is cut.
  char Lines[24][kPathSize + 64];
  int Count;
} ProbeLog;

// The probes are kept here instead of being logged at once, because InitializeInterface tests the
// discovery logging option only after the root and its options are settled.
void NoteProbe(RegistryRoot root, const char* key, const char* value) {
  if (ProbeLog.Count >= 24) return;
  std::snprintf(ProbeLog.Lines[ProbeLog.Count++], sizeof ProbeLog.Lines[0], "%s\\%s [%s]",
                root == RegistryRoot::CurrentUser ? "HKCU" : "HKLM", key, value);
}

// Works in place. The registry paths and the working folder both pass through here, which lets
// MatchRegistry compare them with a plain strcmp. The cast to unsigned char is needed because
// toupper is undefined for negative char values.
void Upper(char* s) {
  for (; *s; ++s) *s = static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
}

// Reads a value into out (upper-cased). 1 found.
int Probe(RegistryRoot root, const char* key, const char* value, char* out) {
  // Noted before the read, so that probes which find nothing also show in the discovery log.
  NoteProbe(root, key, value);
  if (!vplat::RegistryReadText(root, key, value, out, kPathSize)) {
    // An empty string is the mark for "not found" that MatchRegistry tests; it also removes a path
    // left by an earlier run.
    out[0] = 0;
    return 0;
  }
  Upper(out);
  return 1;
}

void ProbeRegistry() {
  SimulatorFoundRec& f = SimulatorFound;
  const RegistryRoot cu = RegistryRoot::CurrentUser, lm = RegistryRoot::LocalMachine;
  const char* fsx = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
  // The choice hangs on the key and not on the value: once the user's key opens, the machine's key
  // is not tried, even if AppPath is missing there.
  if (vplat::RegistryKeyOpens(cu, fsx)) {
    if (Probe(cu, fsx, "AppPath", f.Fsx)) LogMessage("Found FSX Registry key (1)\n");
  } else if (Probe(lm, fsx, "SetupPath", f.Fsx)) {
    LogMessage("Found FSX Registry key (2)\n");
  }
  if (Probe(cu, "Software\\Microsoft\\Microsoft Games\\Flight Simulator - Steam Edition\\10.0", "AppPath",
            f.FsxSteam)) {
    LogMessage("Found FSX-SE Registry key\n");
  }
  struct Older {
    const char* First;
    const char* Second;
    char* Out;
    const char* Log1;
    const char* Log2;
  } older[] = {
      {"Software\\Wow6432Node\\Lockheed Martin\\Prepar3D v2", "Software\\Lockheed Martin\\Prepar3D v2", f.P3d2,
       "Found P3D2 Registry key (1)\n", "Found P3D2 Registry key(2)\n"},
      {"Software\\Wow6432Node\\Lockheed Martin\\Prepar3D v3", "Software\\Lockheed Martin\\Prepar3D v3", f.P3d3,
       "Found P3D3 Registry key(1)\n", "Found P3D3 Registry key(2)\n"},
  };
  // Machine keys of 32-bit programs stand under Wow6432Node on 64-bit Windows, so that place is
  // tried first and the plain key only when the first does not open.
  for (const Older& o : older) {
    if (vplat::RegistryKeyOpens(lm, o.First)) {
      if (Probe(lm, o.First, "SetupPath", o.Out)) LogMessage(o.Log1);
    } else if (Probe(lm, o.Second, "SetupPath", o.Out)) {
      LogMessage(o.Log2);
    }
  }
  struct Newer {
    const char* Key;
    char* Out;
    const char* Log1;
    const char* Log2;
  } newer[] = {
      {"Software\\Lockheed Martin\\Prepar3D v4", f.P3d4, "Found P3D4 Registry key(1)\n", "Found P3D4 Registry key(2)\n"},
      {"Software\\Lockheed Martin\\Prepar3D v5", f.P3d5, "Found P3D5 Registry key(1)\n", "Found P3D5 Registry key(2)\n"},
  };
  // Here the value decides, not the key: a failed user probe empties Out and the machine probe
  // then fills it. Both probes are noted.
  for (const Newer& n : newer) {
    if (Probe(cu, n.Key, "AppPath", n.Out)) LogMessage(n.Log1);
    else if (Probe(lm, n.Key, "AppPath", n.Out)) LogMessage(n.Log2);
  }
  Probe(cu, "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0", "EXE Path", f.Fs9);
}

// LoadCfg follows the change of SimRoot so that the options in memory belong to the new root. The
// folder passed must not be SimRoot itself, as snprintf may not copy between overlapping buffers.
void SetRoot(const char* folder) {
  std::snprintf(SimRoot, sizeof SimRoot, "%s", folder);
  LoadCfg();
}

// The registry paths in the order the working folder is compared with them.
struct Match {
  const char* Path;
  int Generation;
  // The value for SimulatorKind.P3dVersion: 0 for a simulator other than Prepar3D, 3, 4 and 5 for
  // those versions, but 1 for v2. The switch in ReadSimulatorCfg uses the same numbers.
  int P3d;
  int Steam;
  const char* Name;
};

// Compares the folder with every registry path; later matches overwrite earlier ones. 1 matched.
int MatchRegistry(const char* folder, int bracketed, char* line, int size) {
  const SimulatorFoundRec& f = SimulatorFound;
  const Match matches[] = {
      {f.Fsx, 10, 0, 0, "FSX"},   {f.FsxSteam, 10, 0, 1, "FSXSE"}, {f.P3d4, 10, 4, 0, "P3D4"},
      {f.P3d5, 10, 5, 0, "P3D5"}, {f.P3d3, 10, 3, 0, "P3D3"},      {f.P3d2, 10, 1, 0, "P3D2"},
      {f.Fs9, 9, 0, 0, "FS9"},
  };
  int matched = 0, prepar3d = 0;
  for (const Match& m : matches) {
    // The compare is exact, trailing backslash included, which is why the caller tries both forms
    // of the folder. The test for an empty path stops a simulator that was not found from matching
    // an empty folder.
    if (!m.Path[0] || std::strcmp(folder, m.Path) != 0) continue;
    SimulatorKind.Generation = m.Generation;
    // A zero in the table leaves the version and the Steam mark as they stood.
    if (m.P3d) SimulatorKind.P3dVersion = m.P3d;
    if (m.Steam) SimulatorKind.Steam = m.Steam;
    SetRoot(folder);
    // The brackets in the log line tell that the folder matched without its trailing backslash.
    std::snprintf(line, static_cast<size_t>(size), bracketed ? "%s detected in (%s) via registry entry."
                                                             : "%s detected in %s via registry entry.",
                  m.Name, folder);
    // Follows the latest match, zero included: if FS9 matches after a Prepar3D entry, no Prepar3D
    // file is written.
    prepar3d = m.P3d;
    matched = 1;
  }
  // Written for the match that stands: an earlier one (v4 before v5 on one path) would leave the
  // gauges a file of the wrong version, never rewritten.
  if (prepar3d) WriteP3dInfo();
  return matched;
}

// Joins the two without a separator, so the folder must end in a backslash: "C:\FSX\" and
// "FSX.EXE" give "C:\FSX\FSX.EXE".
int FileIn(const char* folder, const char* name) {
  char path[kPathSize + 32];
  std::snprintf(path, sizeof path, "%s%s", folder, name);
  return vplat::FileExists(path);
}

// The simulator's programs in the working folder. 1 found.
int MatchPrograms(const char* folder, char* line, int size) {
  if (FileIn(folder, "PREPAR3D.EXE")) {
    SimulatorKind.Generation = 10;
    SetRoot(folder);
    // SetRoot has to come first, as the information is read for SimRoot. When ReadP3dInfo returns
    // 0, version 3 is assumed and written out.
    if (ReadP3dInfo(SimRoot) == 0) {
      SimulatorKind.P3dVersion = 3;
      WriteP3dInfo();
    }
    std::snprintf(line, static_cast<size_t>(size), "P3D(%d) detected in %s via EXE.", SimulatorKind.P3dVersion,
                  folder);
    return 1;
  }
  // The order matters: a folder that holds both FSXSECONFIG.EXE and FSX.EXE must be taken as the
  // Steam Edition, so that program is looked for first.
  struct Program {
    const char* File;
    int Generation;
    int Steam;
    const char* Name;
  } programs[] = {{"FSXSECONFIG.EXE", 10, 1, "FSXSE"}, {"FSX.EXE", 10, 0, "FSX"}, {"FS9.EXE", 9, 0, "FS9"}};
  for (const Program& p : programs) {
    if (!FileIn(folder, p.File)) continue;
    SimulatorKind.Generation = p.Generation;
    if (p.Steam) SimulatorKind.Steam = p.Steam;
    SetRoot(folder);
    std::snprintf(line, static_cast<size_t>(size), "%s detected in %s via EXE.", p.Name, folder);
    return 1;
  }
  return 0;
}

// The eight questions. 1 answered (a Yes), 0 every answer No or a chooser cancelled.
int AskUser(char* line, int size) {
  const SimulatorFoundRec& f = SimulatorFound;
  struct Question {
    const char* Caption;
    const char* Text;
    int Generation, P3d, Steam;
    // A null path marks the MSFS question. An empty string is something else: the simulator is
    // known, but the registry gave no folder for it.
    const char* Path;
    const char* Log;
  } questions[] = {
      {"Simulator not found - 1/8", "Are you using MSFS (MSFS 2020)?", 10, 0, 0, nullptr, "MSFS specified in %s."},
      {"Simulator not found - 2/8", "Are you using P3D (Version 5)?", 10, 5, 0, f.P3d5, "P3D5 specified in %s."},
      {"Simulator not found - 3/8", "Are you using P3D (Version 4)?", 10, 4, 0, f.P3d4, "P3D4 specified in %s."},
      {"Simulator not found - 4/8", "Are you using FSX (Boxed)?", 10, 0, 0, f.Fsx, "FSX specified in %s."},
      {"Simulator not found - 5/8", "Are you using FSX (Steam Edition)?", 10, 0, 1, f.FsxSteam,
       "FSXSE specified in %s."},
      {"Simulator not found - 6/8", "Are you using P3D (Version 3)?", 10, 3, 0, f.P3d3, "P3D3 specified in %s."},
      {"Simulator not found - 7/8", "Are you using P3D (Version 2)?", 10, 1, 0, f.P3d2, "P3D2 specified in %s."},
      {"Simulator not found - 8/8", "Are you using FS9?", 9, 0, 0, f.Fs9, "FS9 specified in %s."},
  };
  for (const Question& q : questions) {
    if (vplat::MessageBoxShow(AdminShell.CurrentWindow, q.Text, q.Caption, vplat::kMbYesNo | vplat::kMbIconQuestion) !=
        vplat::kIdYes) {
      continue;
    }
    SimulatorKind.Generation = q.Generation;
    // Stored even when 0, unlike in MatchRegistry, so the user's answer replaces a version set
    // earlier.
    SimulatorKind.P3dVersion = q.P3d;
    if (q.Steam) SimulatorKind.Steam = q.Steam;
    if (!q.Path) {  // MSFS
      SimulatorKind.Msfs = 1;
      if (!ChooseFolder("Path to MSFS Installation")) return 0;
      // The chosen folder goes to MsfsFolder and not to SimRoot. Cancelling this first chooser
      // ends the questions, while cancelling the MakeRunways one only leaves its folder empty.
      std::snprintf(SimulatorFound.MsfsFolder, sizeof SimulatorFound.MsfsFolder, "%s", ChosenPath);
      SimulatorFound.MakeRunwaysFolder[0] = 0;
      if (ChooseFolder("Path to MakeRunways Output files")) {
        std::snprintf(SimulatorFound.MakeRunwaysFolder, sizeof SimulatorFound.MakeRunwaysFolder, "%s", ChosenPath);
      }
      LoadCfg();
      ApplyMsfsOptions();
      std::snprintf(line, static_cast<size_t>(size), q.Log, SimulatorFound.MsfsFolder);
      return 1;
    }
    // The path is empty when the registry had none. SimRoot is then empty too, and
    // InitializeInterface sees that and asks the user to browse for the program.
    SetRoot(q.Path);
    std::snprintf(line, static_cast<size_t>(size), q.Log, q.Path);
    if (q.P3d) WriteP3dInfo();
    return 1;
  }
  return 0;
}

// The field after the first one (case kept), into out.
void SecondField(char* out, int size) {
  // Goes on from where the caller's GetToken1(1) stopped in the line, so no other token may be
  // read between the two calls.
  StepAdminSeparator();
  GetToken1(0);
  std::snprintf(out, static_cast<size_t>(size), "%s", Token);
}

void ReadSimulatorCfg() {
  char appData[kPathSize] = "";
  vplat::GetRoamingAppDataFolder(appData, sizeof appData);
  const char* name = nullptr;
  switch (SimulatorKind.P3dVersion) {
    case 0:
      // InitializeInterface raises Steam to 2 when it finds FSX_SE.CFG. A Steam install without
      // that file stays at 1 and reads FSX.CFG.
      name = SimulatorKind.Steam > 1 ? "\\MICROSOFT\\FSX-SE\\FSX_SE.CFG" : "\\MICROSOFT\\FSX\\FSX.CFG";
      break;
    case 1:
      name = "\\LOCKHEED MARTIN\\PREPAR3D V2\\PREPAR3D.CFG";
      break;
    case 3:
      name = "\\LOCKHEED MARTIN\\PREPAR3D V3\\PREPAR3D.CFG";
      break;
    case 4:
      name = "\\LOCKHEED MARTIN\\PREPAR3D V4\\PREPAR3D.CFG";
      break;
    case 5:
      name = "\\LOCKHEED MARTIN\\PREPAR3D V5\\PREPAR3D.CFG";
      break;
    default:
      return;
  }
  char path[kPathSize + 64];
  std::snprintf(path, sizeof path, "%s%s", appData, name);
  LogFormat("Processing Configuration: %s", path);
  CfgReader in(path);
  if (!in.File) return;
  LogMessage(in.Unicode ? "Simulator's CFG file is Unicode.\n" : "Simulator's CFG file is not Unicode.\n");
  int lines = 0;
  while (in.Next()) {
    ++lines;
    // The search needs upper case, but AdminLine itself must keep its case for the folder name
    // that SecondField takes from it.
    char upper[kAdminLineSize];
    std::snprintf(upper, sizeof upper, "%s", AdminLine);
    Upper(upper);
    GetToken1(1);
    // A line such as "SimObjectPaths.0=SimObjects\Airplanes" passes: the key starts with SIMO,
    // "SimObjectPaths" alone has 14 characters, and the line names a folder under SimObjects.
    if (std::strlen(Token) <= 13 || std::strncmp(Token, "SIMO", 4) != 0 || !std::strstr(upper, "SIMOBJECTS\\")) {
      continue;
    }
    char folder[kTokenSize];
    SecondField(folder, sizeof folder);
    if (!folder[0] || IsNoScanFolder(folder)) continue;
    AddSimObjectFolder(folder);
  }
  LogFormat("Configuration Closed - %d lines read.\n", lines);
}

// Needs a SimRoot that ends in a backslash. Sorts the sound folders by their prefix, FO_ or FA_,
// and appends to the lists, so the caller sets the counts to zero first. Once a list holds 64
// names, further ones of its kind are passed over.
void ListVoiceSets() {
  char folder[kPathSize + 32];
  std::snprintf(folder, sizeof folder, "%sValtorine\\sound", SimRoot);
  vplat::FolderList(
      folder, "*",
      [](const vplat::FolderEntry& e, void*) {
        // A name too long for the list is skipped and not cut, because a cut name would no longer
        // name its folder.
        if (!e.isFolder || std::strlen(e.name) >= static_cast<size_t>(kVoiceSetListNameSize)) return 1;
        VoiceSetsRec& v = VoiceSets;
        if (std::strncmp(e.name, "FO_", 3) == 0 && v.FirstOfficerCount < kMaxVoiceSets) {
          std::snprintf(v.FirstOfficer[v.FirstOfficerCount++], kVoiceSetListNameSize, "%s", e.name);
        } else if (std::strncmp(e.name, "FA_", 3) == 0 && v.AttendantCount < kMaxVoiceSets) {
          std::snprintf(v.Attendant[v.AttendantCount++], kVoiceSetListNameSize, "%s", e.name);
        }
        return 1;
      },
      nullptr);
}

// "C:\GAMES\FSX\" gives "FSX". A drive root "C:\" has no folder name and gives "C:", two
// characters, which InitializeInterface replaces with the whole working folder.
void LastFolderName(const char* root, char* out, int size) {
  char copy[kPathSize];
  std::snprintf(copy, sizeof copy, "%s", root);
  size_t n = std::strlen(copy);
  while (n > 0 && copy[n - 1] == '\\') copy[--n] = 0;
  const char* slash = std::strrchr(copy, '\\');
  std::snprintf(out, static_cast<size_t>(size), "%s", slash ? slash + 1 : copy);
}

}  // namespace

int AddSimObjectFolder(const char* path) {
  SimObjectFoldersRec& s = SimObjectFolders;
  size_t n = std::strlen(path);
  int slash = n > 0 && path[n - 1] == '\\' ? 0 : 1;
  if (s.Count >= kMaxSimObjectFolders) {
    LogFormat("SimObject Path Dropped (list full): %s", path);
    return 0;
  }
  // The limit is 259 characters with the backslash: a path of 258 without one just fits, one of
  // 259 without one is dropped. Cutting it would list a different folder.
  if (n + static_cast<size_t>(slash) > static_cast<size_t>(kSimObjectPathSize - 1)) {
    LogFormat("SimObject Path Dropped (too long): %s", path);
    return 0;
  }
  std::snprintf(s.Paths[s.Count], kSimObjectPathSize, "%s%s", path, slash ? "\\" : "");
  LogFormat("SimObject Path Added: %s\n", s.Paths[s.Count]);
  ++s.Count;
  return 1;
}

void ReadAddOnXml(const char* folder) {
  char path[kPathSize + 32];
  std::snprintf(path, sizeof path, "%s\\add-on.xml", folder);
  LogFormat("Looking for %s\n", path);
  CfgReader in(path);
  if (!in.File) return;
  while (in.Next()) {
    Upper(AdminLine);
    if (!std::strstr(AdminLine, "<CATEGORY>SIMOBJECTS</CATEGORY>")) continue;
    // The path is looked for only on the line right after the category line. Next replaces
    // AdminLine, so the category text is gone from here on.
    if (!in.Next()) break;
    Upper(AdminLine);
    const char* open = std::strstr(AdminLine, "<PATH>");
    const char* close = std::strstr(AdminLine, "</PATH>");
    // Also catches a closing tag that stands before the opening one, which would make the length
    // below negative and, as a size_t, huge.
    if (!open || !close || close < open + 6) continue;
    if (std::strstr(AdminLine, "PREPAR3D V4 ADD-ONS") || std::strstr(AdminLine, "PREPAR3D V5 ADD-ONS")) continue;
    char inner[kAdminLineSize];
    size_t n = static_cast<size_t>(close - (open + 6));
    std::memcpy(inner, open + 6, n);
    inner[n] = 0;
    char full[kAdminLineSize + kPathSize];
    // A leading backslash or a drive letter makes the path absolute; otherwise it is taken from
    // the add-on's folder, so "SIMOBJECTS" in "C:\ADDON" becomes "C:\ADDON\SIMOBJECTS". Testing
    // inner[0] first keeps an empty path from being read beyond its end.
    if (inner[0] == '\\' || (inner[0] && inner[1] == ':')) std::snprintf(full, sizeof full, "%s", inner);
    else std::snprintf(full, sizeof full, "%s\\%s", folder, inner);
    AddSimObjectFolder(full);
  }
}

void ReadAddOnsCfg(const char* path) {
  LogMessage("Opening add-ons.cfg\n");
  CfgReader in(path);
  if (!in.File) {
    LogMessage("add-ons.cfg not found!\n");
    return;
  }
  while (in.Next()) {
    GetToken1(1);
    if (std::strncmp(Token, "PATH", 4) != 0) continue;
    // A local copy is needed: ReadAddOnXml reads its own file through the same global AdminLine
    // while this loop is still running.
    char folder[kTokenSize];
    SecondField(folder, sizeof folder);
    if (!folder[0] || IsNoScanFolder(folder)) continue;
    ReadAddOnXml(folder);
  }
  LogMessage("Reached the end of add-ons.cfg.\n");
  LogMessage("add-ons.cfg has been closed.\n");
}

void InitializeInterface(int atLoad) {
  SimulatorFoundRec& f = SimulatorFound;
  ProbeLog.Count = 0;
  // With MSFS already set, the registry is not read and the paths in SimulatorFound stay as they
  // were.
  if (!SimulatorKind.Msfs) ProbeRegistry();

  // 2, 3: the working folder, with and without its trailing backslash.
  SimulatorKind.Generation = 0;
  SimRoot[0] = 0;
  char bare[kPathSize] = "", slashed[kPathSize] = "";
  vplat::GetCurrentFolder(bare, 257);
  Upper(bare);
  size_t n = std::strlen(bare);
  while (n > 0 && bare[n - 1] == '\\') bare[--n] = 0;
  // Both forms are rebuilt from the stripped folder, so slashed ends in exactly one backslash:
  // "C:\FSX" and "C:\FSX\" both give "C:\FSX\".
  std::snprintf(slashed, sizeof slashed, "%s\\", bare);
  std::snprintf(f.SavedFolder, sizeof f.SavedFolder, "%s", bare);
  std::snprintf(SimRoot, sizeof SimRoot, "%s", slashed);
  // The options are tried with the backslash form first; if that fails, SimRoot keeps the bare
  // form until a match below replaces it.
  if (LoadCfg() < 0) {
    std::snprintf(SimRoot, sizeof SimRoot, "%s", bare);
    LoadCfg();
  }
  LogMessage("Loaded-0");
  if (SimulatorKind.Msfs) ApplyMsfsOptions();

  char detected[kPathSize + 96] = "";
  // Generation was set to 0 above, so another value here came with the options just loaded.
  // Registry, programs and questions are then all skipped.
  int found = SimulatorKind.Generation != 0 || SimulatorKind.Msfs;
  if (!found) {
    // 4: the Prepar3D information file, then the registry paths.
    if (ReadP3dInfo(slashed) < 1) ReadP3dInfo(bare);
    found = MatchRegistry(slashed, 0, detected, sizeof detected);
    if (!found) found = MatchRegistry(bare, 1, detected, sizeof detected);
  }
  // 5, 6: the simulator's programs, here or above a MODULES folder.
  if (!found) found = MatchPrograms(slashed, detected, sizeof detected);
  if (!found) {
    // Covers a start from the MODULES folder: "C:\FS9\MODULES\" is cut before the word to
    // "C:\FS9\", and FS9.EXE is looked for there.
    if (char* modules = std::strstr(slashed, "MODULES")) {
      char above[kPathSize];
      std::snprintf(above, sizeof above, "%.*s", static_cast<int>(modules - slashed), slashed);
      if (FileIn(above, "FS9.EXE")) {
        SimulatorKind.Generation = 9;
        SetRoot(above);
        std::snprintf(detected, sizeof detected, "FS9 detected in %s via DLL.", above);
        found = 1;
      }
    }
  }
  // 7, 8: ask.
  if (!found && !SimulatorKind.Msfs && !AskUser(detected, sizeof detected)) return;
  if (!SimRoot[0]) {
    char name[kChosenPathSize];
    if (!ChooseOpenFile("Please browse and select your simulator - FS9.EXE, FSX.EXE, FSXSE.EXE or PREPAR3D.EXE", name,
                        "", ".EXE files", "*.EXE")) {
      return;
    }
    SetRoot(ChosenPath);
    LogFormat("Simulator specified in %s", SimRoot);
  }

  // 9.
  LastFolderName(SimRoot, f.RootFolderName, sizeof f.RootFolderName);
  if (std::strlen(f.RootFolderName) < 3) std::snprintf(f.RootFolderName, sizeof f.RootFolderName, "%s", slashed);
  if (OptionSettings.ENABLE_DISCOVERY_LOGGING && !SimulatorKind.Msfs) {
    for (int i = 0; i < ProbeLog.Count; ++i) LogMessage(ProbeLog.Lines[i]);
    LogFormat("CurDir %s", slashed);
    LogFormat("CurDir2 %s", bare);
    const struct {
      const char* Name;
      const char* Path;
    } paths[] = {{"FSX", f.Fsx},   {"FSXSE", f.FsxSteam}, {"P3D2", f.P3d2}, {"P3D3", f.P3d3},
                 {"P3D4", f.P3d4}, {"P3D5", f.P3d5},      {"FS9", f.Fs9}};
    for (const auto& p : paths)
      if (p.Path[0]) LogFormat("%s %s", p.Name, p.Path);
  }
  if (detected[0]) LogMessage(detected);
  LogFormat("Root Folder is %s", SimRoot);
  // Has to stand before ReadSimulatorCfg, which chooses its file by the value 2.
  if (SimulatorKind.Steam) {
    char appData[kPathSize] = "", dual[kPathSize + 40];
    vplat::GetRoamingAppDataFolder(appData, sizeof appData);
    std::snprintf(dual, sizeof dual, "%s\\MICROSOFT\\FSX-SE\\FSX_SE.CFG", appData);
    if (vplat::FileExists(dual)) {
      SimulatorKind.Steam = 2;
      LogMessage("FSX/FSXSE Dual Install Location Detected");
    }
  }
  LogFormat("Administrator %d.%d.%d Initializing", kMajor, kMinor, kBuild);
  if (atLoad) return;

  // Collection. The lists are made afresh at every opening.
  LogFormat("Simulator Version=%d MSFS=%d P3D=%d Steam=%d", SimulatorKind.Generation, SimulatorKind.Msfs,
            SimulatorKind.P3dVersion, SimulatorKind.Steam);
  // Only the counts are reset; the old texts remain but lie beyond the count.
  SimObjectFolders.Count = 0;
  VoiceSets.FirstOfficerCount = VoiceSets.AttendantCount = 0;
  if (OptionSettings.AUTOSCAN_AIRCRAFT_ON_START == 1) {
    // Loaded before the two readers below, as both ask IsNoScanFolder about each folder they find.
    LoadNoScanFolders();
    ReadSimulatorCfg();
    char appData[kPathSize] = "";
    vplat::GetRoamingAppDataFolder(appData, sizeof appData);
    // Versions 4 and 5 are read from two lists, the user's under the roaming folder and then the
    // machine's under ProgramData.
    for (int version : {4, 5}) {
      if (SimulatorKind.P3dVersion != version) continue;
      char path[kPathSize + 64];
      std::snprintf(path, sizeof path, "%s\\LOCKHEED MARTIN\\PREPAR3D V%d\\ADD-ONS.CFG", appData, version);
      LogFormat("Looking for %s\n", path);
      ReadAddOnsCfg(path);
      std::snprintf(path, sizeof path, "C:\\PROGRAMDATA\\LOCKHEED MARTIN\\PREPAR3D V%d\\ADD-ONS.CFG", version);
      LogFormat("Looking for %s\n", path);
      ReadAddOnsCfg(path);
    }
  }
  std::snprintf(f.Caption, sizeof f.Caption, "Valtorine %d.%d.%d Administrator - %s", kMajor, kMinor, kBuild,
                SimulatorKind.Msfs ? "Microsoft Flight Simulator" : f.RootFolderName);
  ListVoiceSets();
  // Used for the log line only, and empty for MSFS.
  char aircraft[kPathSize + 32] = "";
  if (SimulatorKind.Generation == 9) std::snprintf(aircraft, sizeof aircraft, "%sAircraft", SimRoot);
  else if (SimulatorKind.Generation == 10 && !SimulatorKind.Msfs)
    std::snprintf(aircraft, sizeof aircraft, "%sSimObjects\\Airplanes", SimRoot);
  LogFormat("Scanning for all aircraft in: %s", aircraft);
  ClearAircraftTables();
  // A stored aircraft list is enough when it loads; any result other than 1 leads to a full scan.
  // The tables are cleared first in both cases.
  if (LoadAircraftDb() != 1) ScanAircraft();
  LogFormat("Aircraft Loaded: %d", ScannedAircraft.Count - 1);
  CheckSimInterface(0);
  LogMessage("Completed InitializeInterface()");
  vplat::SeedRandFromTime();
}

// Puts the results and the probe count back to empty. SimulatorKind and SimRoot are not touched
// here.
void ResetSimulatorDetectionState() {
  std::memset(&SimulatorFound, 0, sizeof SimulatorFound);
  std::memset(&SimObjectFolders, 0, sizeof SimObjectFolders);
  std::memset(&VoiceSets, 0, sizeof VoiceSets);
  ProbeLog.Count = 0;
}

}  // namespace vt
