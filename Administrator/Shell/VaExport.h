// The virtual-airline export: VADefault.cfg (the site's settings, the password stored under the
// user's data protection), the "Configure Virtual Airline" dialog (159) and the "Virtual Airline
// Export" dialog (158), which logs in to the site and posts one form report per closed, unsent
// flight of the current pilot, marking each as sent (byte 41 of the flight record).
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kDialogVaExport = 158;
constexpr int kDialogVaConfigure = 159;
constexpr const char* kVaConfigFile = "VADefault.cfg";
constexpr const char* kProtectedPrefix = "DPAPI:";

struct VaConfigRec {
  char Name[128] = "";
  char Site[128] = "";
  char Export[128] = "";
  char User[64] = "";
  char Password[64] = "";
  int32_t Style = 0;  // 0 results in FsPassengers words, 1 grade and score
  int32_t Port = 80;  // 80 plain HTTP, any other HTTPS
  int32_t ClearPasswordRead = 0;  // the file held the password in clear (replaced at the next save)
};
extern VaConfigRec VaConfig;

// The site's units from the log-in answer.
struct VaUnitsRec {
  int32_t Weight = 1;  // 0 kilograms, else pounds
  int32_t Dist = 1;    // 0 kilometres, else nautical miles
  int32_t Liqu = 1;
  int32_t Speed = 1;   // 0 km/h, else knots
  int32_t Alt = 1;     // 0 metres, else feet
};
extern VaUnitsRec VaUnits;

struct VaExportStateRec {
  int32_t ConfigureBusy = 0;  // dialog 159 is open
  int32_t SocketsStarted = 0;
};
extern VaExportStateRec VaExportState;

// -1 when the file does not exist, 1 after reading it.
int ReadVaDefaultCfg();
// Writes VADefault.cfg from VaConfig (beside, then renamed over). 1 written, 0 failed.
int WriteVaConfigFile();
// Dialog 159.
intptr_t VT_WINDOW_CALL WriteVaDefaultCfg(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                          intptr_t lParam);
// Dialog 158.
intptr_t VT_WINDOW_CALL VaExportDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                        intptr_t lParam);

// Export Now of dialog 158: logs in to the site of VaConfig and posts each ready flight, marking
// the ones the site saved or already had; each step is listed in the dialog's exchange list.
void VaExportNow(vplat::WindowHandle dialog);

// 1 when Logbook[index] takes part in the export: closed, not marked, the current pilot's.
int VaReady(int index);
int CountVaReady();
// Builds the report body of Logbook[index] into out (size bytes). The length, or -1 when an
// airport of the flight is unknown (told already).
int BuildVaReport(int index, char* out, int size);

void ResetVaExportState();

}  // namespace vt
