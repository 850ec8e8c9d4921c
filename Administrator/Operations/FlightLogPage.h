// The Flight Log page (136) of the administrator's property sheet: the current pilot's logbook
// entries of the current airline as a list of 17 columns, with the entry's details (dialog 137), its
// dispatch release, the exported marks, the economics or virtual-airline export, the list order and
// the erase of an entry.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kDialogLogEntry = 137;
constexpr int kFlightLogColumns = 17;
constexpr int kFlightLogCellSize = 48;

struct FlightLogPageRec {
  vplat::WindowHandle Page = nullptr;  // the page while it exists
  int32_t NewestFirst = 0;             // list order for the administrator's run: 1 newest first
  int32_t SelectedIndex = -1;          // logbook index of the entry the details dialog shows
  int32_t DetailsOpen = 0;             // dialog 137 is shown
  int32_t DetailsChanged = 0;          // the details dialog changed the record (refill and write)
  int32_t EditFlag = 1;                // enables the mark, export and erase buttons (and Appeal)
  int32_t TextLogWritten = 0;          // the logbook's text form was written since the mark was cleared
  int32_t VaExportOpen = 0;            // dialog 158 runs from this page
};
extern FlightLogPageRec FlightLogPage;

intptr_t VT_WINDOW_CALL FlightLogPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t VT_WINDOW_CALL LogEntryDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Sets the page's title, reloads the airline, its nodes and the logbook, and refills the list (the
// airline code in force is restored afterwards).
void RefreshFlightLogList(vplat::WindowHandle page);
// Fills the page's list in the current order; the number of rows (counted also without a page).
int FillFlightLogList();
// The logbook index of the selected row, -1 when none.
int SelectedLogIndex();
// Fills the details list (1000) of dialog 137 for Logbook[index].
void FillLogEntryDetails(vplat::WindowHandle dialog, int index);

// The 17 cells of the row of Logbook[index]; previousTotalPay is the pilot's total pay before it.
struct FlightLogRow {
  char Cell[kFlightLogColumns][kFlightLogCellSize];
};
void BuildFlightLogRow(int index, int totalPay, int previousTotalPay, FlightLogRow* row);

// The stage label of an open flight for the simulator's stage value (read one place on).
const char* OpenFlightStageText(int stage);

void ResetFlightLogPageState();

}  // namespace vt
