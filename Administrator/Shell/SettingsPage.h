// The "Profile and Settings" page (dialog 107) of the administrator's sheet: the pilot profile and
// a group of settings of Options.cfg on one page, one changed mark for each file; Apply checks the
// page and rewrites the marked files. Its buttons rescan the aircraft, start the gauge installer,
// rebuild the airport database and open the Media Control dialog.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

struct SettingsPageRec {
  int32_t ProfileChanged = 0;
  int32_t SettingsChanged = 0;
  vplat::WindowHandle Page = nullptr;
};
extern SettingsPageRec SettingsPage;

intptr_t VT_WINDOW_CALL SettingsPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam,
                                          intptr_t lParam);
// Sets the five unit radio groups from the profile; a value outside a group's table leaves it.
void SetUnitRadios(vplat::WindowHandle page);
// A failure percentage's text as stored tenths: the decimal value x 10 in single precision, cut.
int32_t PercentTenths(const char* text);

// Starts the gauge installer (SimRoot + "Valtorine\bin\Installer.exe") there with the argument
// "two", by its full path, without waiting for it.
void StartInstaller();

void ResetSettingsPageState();

}  // namespace vt
