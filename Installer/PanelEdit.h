// Writing the VCDU window and the FDR gauge into an aircraft's panel configuration, and taking
// them out again. Both write the new panel beside the old one, check every write and the close,
// keep the old panel under the backup name and only then move the new one in; on any failure the
// panel stays as it was, the log says why and a message box tells the user.
#pragma once

#include "Installer/AircraftScan.h"

namespace vinst {

struct InstallChoicesRec {
  int Window = -1;          // chosen window W: the new window is W + 1; -1 cancelled
  int ScreenWidth = 1024;   // S, at least 800; kept for the run
  char Module[8] = "VCDU";  // gauge library module M
  int ZOrder = 0;           // 0 none
  int Special = 0;
};
extern InstallChoicesRec InstallChoices;

// Results of InstallVCDU and RemoveVCDU.
constexpr int kPanelDone = 1;
constexpr int kPanelNoBackup = -1;  // the backup cannot be made
constexpr int kPanelNoFile = -2;    // the panel cannot be read, or the new panel cannot be written
constexpr int kPanelRefused = -3;   // install: the VCDU window is there already; remove: it is not

// The new window's size for the main window width and the screen width S.
void VcduWindowSize(int mainWidth, int screenWidth, int* width, int* height);

int InstallVCDU(const AircraftEntry& entry, int window);
int RemoveVCDU(const AircraftEntry& entry);

}  // namespace vinst
