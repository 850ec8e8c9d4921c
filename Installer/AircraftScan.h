// The installer's aircraft list: the aircraft table, the further folders of the simulator's
// configuration file and of add-on packages, the ignore rules of no_scan_folders.txt, and the
// panel readers that add a panel to the table or list its windows for the install dialog.
#pragma once

#include "Installer/InstallerState.h"

namespace vinst {

constexpr int kMaxAircraft = 2048;
constexpr int kMaxIgnoreRules = 1024;
constexpr int kMaxSimObjectFolders = 256;
constexpr int kMaxPanelWindows = 260;

struct AircraftEntry {
  char Title[128];
  char Manufacturer[64];
  char Type[64];
  char PanelReference[64];
  char FolderPath[kPathChars];
  char FolderName[64];
  char PanelPath[kPathChars];
  int Installed;
  int InstalledWindow;
  int Aliased;
  char AliasTarget[kPathChars];
  int AliasTwin;  // row index, -1 none
};
struct AircraftTableRec {
  AircraftEntry Rows[kMaxAircraft];
  int Count;
};
extern AircraftTableRec AircraftTable;

struct IgnoreRulesRec {
  char Rules[kMaxIgnoreRules][32];
  int Count;
};
extern IgnoreRulesRec IgnoreRules;

struct SimObjectFoldersRec {
  char Paths[kMaxSimObjectFolders][256];
  int Count;
};
extern SimObjectFoldersRec SimObjectFolders;

// The aircraft ScanAircraftFolder has gathered from one aircraft.cfg section.
struct AircraftCandidate {
  char FolderName[64];
  char FolderPath[kPathChars];
  char Manufacturer[64];
  char Type[64];
  char PanelReference[64];
  int PanelFlag;
};

struct PanelWindow {
  int Number;
  char Title[65];
  int Listed;
};
struct PanelWindowsRec {
  PanelWindow Windows[kMaxPanelWindows];
  int Count;
  int MainWidth = 1024, MainHeight = 768;  // SIZE_MM of [Window00], kept for the run
  int HighestZOrder;
};
extern PanelWindowsRec PanelWindows;

// Rebuilds the table (and the main window's list, when there is one).
void LoadListbox();
// Adds the aircraft of the sub-folders of one folder.
void ScanAircraftFolder(const char* root);
void LoadNoScanFolders();
bool IsIgnoredFolder(const char* path);
void ScanAddOnsCfg(const char* path);
void ScanAddOnXml(const char* folder);
// The list line of row i (the list shows row i at position i).
void AircraftListLine(int row, char* out, int size);

void CheckPanelInstalled(const AircraftCandidate& candidate);
void ReadPanelWindows(const AircraftEntry& entry);

// A PANEL reference or ALIAS value names a folder below the one it is read in: no "..", no drive,
// no ':' and no leading '\' or '/'. False (logged) otherwise.
bool IsRelativeName(const char* text, const char* what);
// plane folder + alias + "\panel.cfg".
void AliasPanelPath(char* out, int size, const char* alias);
// The [WindowNN] section of the panel (aliases followed) that holds ident 24477 or 14477: its
// number, -1 when none; *path the panel file last read. -2 when the panel cannot be read.
int FindInstalledWindow(const char* panelPath, char* path, int size);

void ResetAircraftScanState();

}  // namespace vinst
