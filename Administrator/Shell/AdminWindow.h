// The administrator window (dialog 157): it checks the configuration and the folders' write
// access, builds the airline list, then runs the property sheet of the pilot's desk modally and
// tears itself down when the sheet closes.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kMaxAirlineNames = 64;
constexpr int kAirlineListNameSize = 64;  // 63 characters

struct AdminWindowRec {
  vplat::WindowHandle Window = nullptr;  // the administrator window while it exists
  vplat::FontHandle Tahoma = nullptr;
  vplat::FontHandle Arial = nullptr;
  intptr_t SheetResult = -1;  // how the last sheet closed (1 OK, 0 Cancel, -1 not shown)
};
extern AdminWindowRec AdminWindow;

struct AirlineListRec {
  char Names[kMaxAirlineNames][kAirlineListNameSize];
  int32_t Count;
  int32_t Rebuilt;  // the pages read the list afresh
};
extern AirlineListRec AirlineList;

intptr_t VT_WINDOW_CALL AdminMainDlgProc(vplat::WindowHandle window, uint32_t message, uintptr_t wParam,
                                          intptr_t lParam);
// Runs the sheet modally with its pages; returns how it closed (1 OK, 0 Cancel, -1 not shown).
intptr_t RunAdminPropertySheet(vplat::WindowHandle parent);
// The sheet is initialised: the pages' changed flags are cleared.
void PropSheetCallback(vplat::WindowHandle sheet);
// 1 for the page-creation message, 0 for every other.
int PageCallback(vplat::WindowHandle window, uint32_t message, void* page);
// The airline files of Valtorine\Airlines\ with a SHORTNAME line, one entry per name whatever its case.
void ListAirlines();
// The text of a write-access failure (the data folder fills "%s"); "" for a result that is none.
void PermissionsText(int result, char* out, int size);

void ResetAdminWindowState();

}  // namespace vt
