// The installer's main window (help text, the folder listed, the aircraft list, Install, Remove and
// Change) and the install-options dialog "Choose Panel Location" with the questions before an install.
#pragma once
#include <cstdint>

#include "Platform/Api/WindowProcedure.h"

namespace vinst {

// Control ids of the main window.
constexpr int kHelpBox = 1010;
constexpr int kPathBox = 1011;
constexpr int kAircraftList = 1021;
constexpr int kInstallButton = 1022;
constexpr int kRemoveButton = 1023;
constexpr int kChangeButton = 1025;

// The dialog "Choose Panel Location" and its controls.
constexpr int kPanelLocationDialog = 129;
constexpr int kWindowList = 1000;
constexpr int kHint = 1002;
constexpr int kSecondHint = 1003;
constexpr int kBrightBox = 1004;
constexpr int kBronzeBox = 1005;
constexpr int kScreenWidthBox = 1006;

extern const char* const kHelpText;

intptr_t VT_WINDOW_CALL InstallerWndProc(vplat::WindowHandle window, uint32_t message, uintptr_t wParam,
                                         intptr_t lParam);
intptr_t VT_WINDOW_CALL PanelLocationDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                             intptr_t lParam);

// Makes the dialog's template known to the headless dialogs (host; the program's resources on win32).
void RegisterInstallerDialogs();
// The selected row and the dialog's values (tests).
int SelectedRow();
void ResetInstallerWindowState();

}  // namespace vinst
