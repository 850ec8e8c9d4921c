// The aircraft list: walking the aircraft folders, the further folders named by the simulator's
// configuration file and by add-on packages, and the ignore rules.
#include "Installer/AircraftScan.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Foundation/NoScanRules.h"
#include "Installer/InstallerText.h"
#include "Platform/Api/Dialogs.h"
#include "Platform/Api/Files.h"

namespace vinst {

// Builds the installer's list of aircraft from the folders on disk. LoadListbox drives it: it
// scans the simulator's aircraft folder and the Prepar3D add-on folder, collects further folders
// from the configuration and add-on files into SimObjectFolders, then scans those as well. Each
// scan reads the aircraft.cfg of every subfolder not ignored and hands complete sections to
// CheckPanelInstalled. The three tables are module-wide: the aircraft and folder counts restart
// with every load, while loaded ignore rules stay until ResetAircraftScanState.
AircraftTableRec AircraftTable;
// Folder rules that every scan tests; once at least one is loaded, the rules file is not read
// again.
IgnoreRulesRec IgnoreRules;
// Further folders gathered from the configuration and add-on.xml files, scanned only after all of
// those have been read.
SimObjectFoldersRec SimObjectFolders;

namespace {

// The list control in the main window that receives the aircraft lines.
constexpr int kListId = 1021;

// The trace lines of one reader's line reading (log level 3).
void TraceLine(const TextFile& t, const char* article, const char* what, int next) {
  // The article carries its own trailing blank ("a ", "an ") and is dropped when "the next " takes
  // its place.
  const char* n = next ? "the next " : article;
  if (t.Wide) {
    LogAt(3, "Reading %s%s Unicode line.\n", n, what);
    LogAt(3, "Read %s%s Unicode line.\n", n, what);
    LogAt(3, "Converting %s%s Unicode line.\n", n, what);
    LogAt(3, "Converted %s%s Unicode line.\n", n, what);
  } else {
    LogAt(3, "Reading %s%s line.\n", n, what);
    LogAt(3, "Read %s%s line.\n", n, what);
  }
}

// 1 added, 0 the list is full (logged).
int AddSimObjectFolder(const char* path) {
  SimObjectFoldersRec& f = SimObjectFolders;
  if (f.Count >= kMaxSimObjectFolders) {
    VI_LOG("SimObject Path not added, %d paths are listed already: %s\n", kMaxSimObjectFolders, path);
    return 0;
  }
  // The count moves on here, so callers find the path just stored at Count - 1, and may look there
  // only after a result of 1.
  char* slot = f.Paths[f.Count++];
  scpy_s(slot, 256, path);
  EndWithBackslash(slot, 256);
  return 1;
}

// The simulator's own configuration file (under the roaming application-data folder).
void ScanSimulatorCfg() {
  const InstallerStateRec& s = InstallerState;
  const char* name;
  // Version 0 means no Prepar3D, and Steam then picks between the two FSX files. Any number not
  // listed falls to the V2 path.
  switch (s.P3dVersion) {
    case 0: name = s.Steam ? "\\MICROSOFT\\FSX-SE\\FSX_SE.CFG" : "\\MICROSOFT\\FSX\\FSX.CFG"; break;
    case 5: name = "\\LOCKHEED MARTIN\\PREPAR3D V5\\PREPAR3D.CFG"; break;
    case 4: name = "\\LOCKHEED MARTIN\\PREPAR3D V4\\PREPAR3D.CFG"; break;
    case 3: name = "\\LOCKHEED MARTIN\\PREPAR3D V3\\PREPAR3D.CFG"; break;
    default: name = "\\LOCKHEED MARTIN\\PREPAR3D V2\\PREPAR3D.CFG"; break;
  }
  char roaming[kPathChars], path[kPathChars];
  if (vplat::GetRoamingAppDataFolder(roaming, sizeof roaming) < 0) return;
  JoinPath(path, sizeof path, roaming, name);
  TextFile t;
  // An absent file leaves SimObjectFolders untouched, because the count is cleared only after the
  // open succeeds.
  if (!OpenText(t, path, kLongLine)) return;
  VI_LOG("Processing Configuration: %s\n", path);
  // Discards every folder collected so far, so this reader must run before ScanAddOnPackages.
  SimObjectFolders.Count = 0;
  LogAt(1, t.Wide ? "Simulator's CFG file is Unicode.\n" : "Simulator's CFG file is not Unicode.\n");
  int lines = 0;
  while (NextLine(t)) {
    ++lines;
    TraceLine(t, "a ", "Configuration", 0);
    Cursor c{t.Text, 0};
    char key[kCfgTokenChars + 1];
    NextCfgToken(c, key, 1);
    // Fourteen is the length of "SIMOBJECTPATHS": "SIMOBJECTPATHS.1" passes, a shorter key such as
    // "SIMOBJECTS" does not.
    if (std::strlen(key) < 14 || !Begins(key, "SIMO")) continue;
    StepOver(c);
    char value[kCfgTokenChars + 1];
    NextCfgToken(c, value, 1);
    // The trailing backslash is part of the test, so "SIMOBJECTS\AIRPLANES" is taken and a value
    // ending in plain "SIMOBJECTS" is not.
    if (!std::strstr(value, "SIMOBJECTS\\")) continue;
    // A path without a drive or a leading backslash is the simulator's own, under its root.
    char full[kPathChars];
    // The first character is tested before the second is looked at, so an empty value is never
    // read beyond its closing zero.
    const int absolute = (value[0] && value[1] == ':') || value[0] == '\\';
    if (absolute) scpy_s(full, sizeof full, value);
    else JoinPath(full, sizeof full, s.Root, value);
    if (AddSimObjectFolder(full)) VI_LOG("SimObject Path Added: %s\n", SimObjectFolders.Paths[SimObjectFolders.Count - 1]);
  }
  LogAt(2, "Reached the end of Configuration.\n");
  LogAt(2, "Released Configuration.\n");
  LogAt(2, "Finished with that Configuration file.\n");
  CloseText(t);
  VI_LOG("Configuration Closed - %d lines read.\n", lines);
}

void ScanAddOnPackages() {
  const InstallerStateRec& s = InstallerState;
  // Only versions 4 and 5 have a path here, and anything above 4 is read as V5.
  if (s.P3dVersion < 4) {
    VI_LOG("We are not looking at P3D4, so we're skipping the check for 'add-ons.cfg'.\n");
    return;
  }
  const char* version = s.P3dVersion == 4 ? "V4" : "V5";
  char roaming[kPathChars], path[kPathChars], name[96];
  std::snprintf(name, sizeof name, "\\LOCKHEED MARTIN\\PREPAR3D %s\\ADD-ONS.CFG", version);
  // If the roaming folder cannot be found, only the user's own file is skipped; the one under
  // PROGRAMDATA is still read below.
  if (vplat::GetRoamingAppDataFolder(roaming, sizeof roaming) >= 0) {
    JoinPath(path, sizeof path, roaming, name);
    VI_LOG("Looking for %s\n", path);
    ScanAddOnsCfg(path);
  }
  // The name starts with a backslash, so it joins directly to the folder.
  std::snprintf(path, sizeof path, "C:\\PROGRAMDATA%s", name);
  VI_LOG("Looking for %s\n", path);
  ScanAddOnsCfg(path);
}

int CollectFolder(const vplat::FolderEntry& e, void* context) {
  // Names starting with a dot are left out, which covers the "." and ".." entries.
  if (e.isFolder && e.name[0] != '.') static_cast<std::vector<std::string>*>(context)->push_back(e.name);
  return 1;
}

// Reads one aircraft.cfg, handing each complete [fltsim] section's aircraft to CheckPanelInstalled.
void ReadAircraftCfg(AircraftCandidate& a) {
  char path[kPathChars];
  JoinPath(path, sizeof path, a.FolderPath, "aircraft.cfg");
  TextFile t;
  if (!OpenText(t, path, kShortLine)) {
    VI_LOG("Aircraft.cfg not open: %s\n", path);
    return;
  }
  if (t.Wide) VI_LOG("File is Unicode.\n");
  VI_LOG("Aircraft.cfg opened: %s\n", path);
  // A section counts only with a manufacturer, a type and an accepted panel line. PanelFlag is
  // tested rather than PanelReference, so an empty reference does not by itself rule the aircraft
  // out.
  auto complete = [&](const char* log) {
    if (a.Manufacturer[0] && a.Type[0] && a.PanelFlag) {
      VI_LOG("%s", log);
      CheckPanelInstalled(a);
    }
  };
  // Without this, a section lacking a type or panel line would inherit those of the section before
  // it.
  auto clear = [&]() {
    a.Manufacturer[0] = a.Type[0] = a.PanelReference[0] = 0;
    a.PanelFlag = 0;
  };
  while (NextLine(t)) {
    Cursor c{t.Text, 0};
    char key[kTokenChars + 1], value[kTokenChars + 1];
    NextField(c, key, 1, 0);
    if (std::strcmp(key, "UI_MANUFACTURER") == 0) {
      StepOver(c);
      NextField(c, value, 0, 0);
      StripQuotes(a.Manufacturer, sizeof a.Manufacturer, value);
      VI_LOG("Found UI manufacturer.\n");
    } else if (std::strcmp(key, "UI_TYPE") == 0) {
      StepOver(c);
      NextField(c, value, 0, 1);
      StripQuotes(a.Type, sizeof a.Type, value);
      VI_LOG("Found UI type.\n");
    } else if (std::strcmp(key, "PANEL") == 0) {
      StepOver(c);
      // The whole value up to the line end: a reference that names another folder is refused.
      char whole[kTokenChars + 1];
      // Copies the value without blanks, tabs and quotes, up to a semicolon. It reads through its
      // own pointer, so the cursor stays put and NextField below reads the same value again.
      int n = 0;
      for (const char* p = t.Text + c.Pos; *p && *p != ';' && n < kTokenChars; ++p)
        if (*p != ' ' && *p != '\t' && *p != '"') whole[n++] = *p;
      whole[n] = 0;
      NextField(c, value, 0, 0);
      StripQuotes(a.PanelReference, sizeof a.PanelReference, value);
      a.PanelFlag = 1;
      VI_LOG("Found panel reference.\n");
      // Clearing the flag keeps the aircraft from being handed on, unless a later panel line in
      // the same section sets it again.
      if (!IsRelativeName(whole, "PANEL")) a.PanelFlag = 0;
    } else if (Begins(key, "[FLTSIM.")) {
      // A section has no end mark, so the next header completes the one before. At the first
      // header the fields are normally still empty and nothing is handed on.
      complete("Adding to array 1.\n");
      clear();
    }
  }
  // The last section has no header after it and would be lost without this call.
  complete("Adding to array 2.\n");
  CloseText(t);
}

void FindAliasTwins() {
  AircraftTableRec& t = AircraftTable;
  for (int i = 0; i < t.Count; ++i) {
    AircraftEntry& e = t.Rows[i];
    // Every row is worked out afresh, since a folder scanned later may bring in the aircraft that
    // an earlier alias points to.
    e.AliasTwin = -1;
    if (!e.Aliased) continue;
    // The twin is a row that is not itself an alias and has exactly the same panel path. The
    // search does not stop at a match, so the last one counts; -1 remains if there is none.
    for (int j = 0; j < t.Count; ++j)
      if (j != i && !t.Rows[j].Aliased && std::strcmp(t.Rows[j].PanelPath, e.PanelPath) == 0) e.AliasTwin = j;
  }
}

// Steps 3 to 6 of the rules' reading for one piece of a line.
void UseRulePiece(const char* piece, int pieceLength) {
  // A rule must start with a backslash. The length may include the line end, so "\ABC" passes with
  // 5 on an ended line but is refused with 4 on a last line without one.
  if (pieceLength <= 4 || piece[0] != '\\') return;
  Cursor c{piece, 0};
  char rule[32];
  NextRuleToken(c, rule, 32, 1);
  if (!vt::CheckNoScanRule(rule)) return;
  IgnoreRulesRec& r = IgnoreRules;
  // Duplicates are dropped before the limit is checked, so repeating a loaded rule on a full list
  // is not logged as refused.
  for (int i = 0; i < r.Count; ++i)
    if (std::strcmp(r.Rules[i], rule) == 0) return;
  if (r.Count >= kMaxIgnoreRules) {
    VI_LOG("Not ignoring %s: %d rules are loaded already.", rule, kMaxIgnoreRules);
    return;
  }
  scpy_s(r.Rules[r.Count++], 32, rule);
  VI_LOG("Ignoring(%d): %s", r.Count, rule);
}

}  // namespace

void LoadNoScanFolders() {
  // Every folder scan calls this, and the test keeps it to one reading. With no rules loaded, the
  // file is tried again on each call.
  if (IgnoreRules.Count > 0) {
    VI_LOG("%d ignored folders already loaded.", IgnoreRules.Count);
    return;
  }
  char path[kPathChars];
  JoinPath(path, sizeof path, InstallerState.Root, "\\VALTORINE\\CONFIG\\no_scan_folders.txt");
  TextFile t;
  if (!OpenText(t, path, kLongLine)) {
    VI_LOG("%s not found.", path);
    return;
  }
  VI_LOG("Checking for folders to ignore.");
  while (NextLine(t)) {
    // Pieces of at most 33 characters; the piece that ends the line counts its line end.
    int at = 0;
    // A line of 40 characters gives pieces of 33 and 7, the second counted as 8 with its line end.
    // Each piece is judged as a rule of its own, so a later one needs its own leading backslash.
    // An empty line passes through once and is refused for its length.
    do {
      int n = std::min(33, t.Length - at);
      char piece[34];
      std::memcpy(piece, t.Text + at, static_cast<size_t>(n));
      piece[n] = 0;
      int counted = n + (at + n == t.Length && t.Ended && n < 33 ? 1 : 0);
      UseRulePiece(piece, counted);
      at += 33;
    } while (at < t.Length);
  }
  CloseText(t);
  VI_LOG("%d folders to ignore.", IgnoreRules.Count);
}

bool IsIgnoredFolder(const char* path) {
  char test[kPathChars + 1];
  // Rules start with a backslash, so a relative path gets one in front; otherwise "AIRPLANES\X"
  // could not match a rule "\AIRPLANES".
  bool prefix = path[0] != '\\' && !(path[0] && path[1] == ':');
  std::snprintf(test, sizeof test, "%s%.259s", prefix ? "\\" : "", path);
  test[kPathChars - 1] = 0;
  Upper(test);
  for (int i = 0; i < IgnoreRules.Count; ++i) {
    // The rule may match anywhere and need not end at a folder name: "\ABC" also ignores
    // "\ABCDEF".
    if (std::strstr(test, IgnoreRules.Rules[i])) {
      VI_LOG("Ignoring folder: %s because of rule: %s", test, IgnoreRules.Rules[i]);
      return true;
    }
  }
  return false;
}

void ScanAircraftFolder(const char* root) {
  LoadNoScanFolders();
  char folder[kPathChars];
  scpy_s(folder, sizeof folder, root);
  EndWithBackslash(folder, sizeof folder);
  // Names are gathered completely before any aircraft.cfg is opened, because they must be sorted
  // first; that order becomes the order of the list.
  std::vector<std::string> names;
  // "*" lists every entry, as "*.*" does for the simulators' file system.
  if (vplat::FolderList(folder, "*", CollectFolder, &names) < 0) return;
  // The order the simulators' file system lists them in.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
  for (const std::string& name : names) {
    // Tested before each folder, so a full table ends the scan without opening further files.
    if (AircraftTable.Count >= kMaxAircraft) break;
    // A fresh candidate for each folder, so nothing read from one aircraft.cfg reaches the next.
    AircraftCandidate a{};
    JoinPath(a.FolderPath, sizeof a.FolderPath, folder, name.c_str());
    if (IsIgnoredFolder(a.FolderPath)) continue;
    scpy_s(a.FolderName, sizeof a.FolderName, name.c_str());
    ReadAircraftCfg(a);
  }
  // Runs over the whole table and not only the new rows, because alias and target may lie under
  // different roots.
  FindAliasTwins();
}

void ScanAddOnsCfg(const char* path) {
  VI_LOG("Opening add-ons.cfg\n");
  TextFile t;
  if (!OpenText(t, path, kLongLine)) {
    VI_LOG("add-ons.cfg not found!\n");
    return;
  }
  VI_LOG("Testing for Unicode.\n");
  LogAt(2, t.Wide ? "add-ons.cfg is Unicode.\n" : "add-ons.cfg is not Unicode.\n");
  while (NextLine(t)) {
    TraceLine(t, "an ", "add-ons", 0);
    VI_LOG("%s", t.Text);
    Cursor c{t.Text, 0};
    char key[kCfgTokenChars + 1];
    NextCfgToken(c, key, 1);
    if (std::strlen(key) <= 3 || !Begins(key, "PATH")) continue;
    StepOver(c);
    char value[kCfgTokenChars + 1];
    NextCfgToken(c, value, 0);
    // The ignore rules are applied to the package folder itself, so an ignored package does not
    // even have its add-on.xml opened.
    if (!IsIgnoredFolder(value)) ScanAddOnXml(value);
  }
  LogAt(1, "Reached the end of add-ons.cfg.\n");
  LogAt(2, "Released add-ons.cfg.\n");
  LogAt(1, "Finished with add-ons.cfg.\n");
  CloseText(t);
  VI_LOG("add-ons.cfg has been closed.\n");
}

void ScanAddOnXml(const char* folder) {
  char path[kPathChars];
  JoinPath(path, sizeof path, folder, "add-on.xml");
  VI_LOG("Looking for %s\n", path);
  TextFile t;
  if (!OpenText(t, path, 1023)) return;
  LogAt(1, t.Wide ? "add-on.xml is Unicode.\n" : "addon.xml is not Unicode.\n");
  while (NextLine(t)) {
    TraceLine(t, "an ", "add-on", 0);
    // The line is changed in place so the tags match in any case; paths taken from it are
    // therefore upper case too.
    Upper(t.Text);
    VI_LOG("%s", t.Text);
    if (!std::strstr(t.Text, "<CATEGORY>SIMOBJECTS</CATEGORY>")) continue;
    LogAt(2, "Found SimObject reference.\n");
    // The path is expected on the line directly after the category; a path tag placed elsewhere is
    // not seen.
    if (!NextLine(t)) break;
    TraceLine(t, "an ", "add-on", 1);
    Upper(t.Text);
    VI_LOG("%s", t.Text);
    const char* open = std::strstr(t.Text, "<PATH>");
    const char* close = open ? std::strstr(open, "</PATH>") : nullptr;
    // Paths through the V4 add-ons folder are left out; for version 4, LoadListbox scans the
    // folder of that name under Documents itself.
    if (!open || !close || std::strstr(t.Text, "PREPAR3D V4 ADD-ONS")) continue;
    LogAt(3, "Found data.\n");
    LogAt(3, "Found closing data.\n");
    char inner[kPathChars];
    // Six is the length of "<PATH>". In "<PATH>SIMOBJECTS\AIRPLANES</PATH>" the tags lie 26
    // characters apart, which leaves the 20 of the path.
    std::snprintf(inner, sizeof inner, "%.*s", static_cast<int>(close - open - 6), open + 6);
    char full[kPathChars];
    // A relative path here belongs to the package's folder, unlike those in the simulator's
    // configuration, which are joined to its root.
    if (inner[0] == '\\' || (inner[0] && inner[1] == ':')) scpy_s(full, sizeof full, inner);
    else JoinPath(full, sizeof full, folder, inner);
    if (AddSimObjectFolder(full)) LogAt(1, "SimObject Path Added: %s\n", SimObjectFolders.Paths[SimObjectFolders.Count - 1]);
  }
  LogAt(1, "Reached the end of this add-on.xml.\n");
  LogAt(2, "Released this add-on.xml.\n");
  LogAt(2, "Finished with this add-on.xml.\n");
  CloseText(t);
  VI_LOG("This add-on.xml has been closed.\n");
}

void AircraftListLine(int row, char* out, int size) {
  const AircraftEntry& e = AircraftTable.Rows[row];
  // A known twin decides the whole line, which then names the twin's folder in place of panel and
  // location.
  if (e.AliasTwin >= 0) {
    std::snprintf(out, static_cast<size_t>(size), " - %s %s [Aliased to %s]", e.Manufacturer, e.Type,
                  AircraftTable.Rows[e.AliasTwin].FolderName);
    return;
  }
  // An alias without a twin in the table still shows its target folder; other aircraft show their
  // own.
  const char* place = e.AliasTarget[0] ? e.AliasTarget : e.FolderName;
  const char* suffix = e.Installed ? "   --   (VCDU Installed)" : "";
  if (e.PanelReference[0])
    std::snprintf(out, static_cast<size_t>(size), "%s %s panel: %s in [%s] %s", e.Manufacturer, e.Type,
                  e.PanelReference, place, suffix);
  else
    std::snprintf(out, static_cast<size_t>(size), "%s %s in [%s] %s", e.Manufacturer, e.Type, place, suffix);
}

void LoadListbox() {
  InstallerStateRec& s = InstallerState;
  VI_LOG("LoadListbox commencing:\n");
  if (s.MainWindow) vplat::ListClear(s.MainWindow, kListId);
  // Only the count is reset; old rows stay in memory until overwritten, so nothing may read at or
  // past Count.
  AircraftTable.Count = 0;
  // Every load reads the further folders again, so that a reload lists the same aircraft.
  SimObjectFolders.Count = 0;
  ScanAircraftFolder(s.PlaneFolder);
  if (s.P3dVersion) {
    const char* sub = s.P3dVersion <= 2   ? "\\Prepar3d V2 Add-ons\\"
                      : s.P3dVersion == 3 ? "\\Prepar3d V3 Add-ons\\"
                      : s.P3dVersion == 4 ? "\\Prepar3d V4 Add-ons\\"
                                          : "\\Prepar3d V5 Add-ons\\";
    char docs[kPathChars], path[kPathChars];
    if (vplat::GetDocumentsFolder(docs, sizeof docs) >= 0) {
      JoinPath(path, sizeof path, docs, sub);
      VI_LOG("Scanning for all aircraft in: %s", path);
      ScanAircraftFolder(path);
    }
  }
  // Must come before the add-on packages: it empties the folder list when it opens its file, which
  // would throw away their paths.
  ScanSimulatorCfg();
  ScanAddOnPackages();
  VI_LOG("Checking for %d external references.\n", SimObjectFolders.Count);
  for (int i = 0; i < SimObjectFolders.Count; ++i)
    if (!IsIgnoredFolder(SimObjectFolders.Paths[i])) ScanAircraftFolder(SimObjectFolders.Paths[i]);
  VI_LOG("LoadListbox complete, total = %d\n", AircraftTable.Count);
  // Without a window the table is still filled, and only the display is left out.
  if (!s.MainWindow) return;
  // This line stands for no table row, so code that maps a list line to a row must check Count
  // first.
  if (AircraftTable.Count == 0) {
    vplat::ListAdd(s.MainWindow, kListId, "(No aircraft were found at this location)");
    return;
  }
  for (int i = 0; i < AircraftTable.Count; ++i) {
    char line[640];
    AircraftListLine(i, line, sizeof line);
    vplat::ListAdd(s.MainWindow, kListId, line);
  }
}

void ResetAircraftScanState() {
  std::memset(&AircraftTable, 0, sizeof AircraftTable);
  // Forgetting the rules makes the next scan read the rules file again.
  std::memset(&IgnoreRules, 0, sizeof IgnoreRules);
  std::memset(&SimObjectFolders, 0, sizeof SimObjectFolders);
  // Assigned from a new record rather than zeroed, so any default values of its members come back.
  PanelWindows = PanelWindowsRec{};
}

}  // namespace vinst
