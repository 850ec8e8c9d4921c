// Changes to single logbook records after the flight: the landing and flight marks of records
// written by older versions corrected while the logbook loads, penalty appeals paid with Quality
// Points (dialog 168), and the number a flight is reported under to the virtual airline (dialog
// 164), for a logged flight or for the flight being dispatched.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kDialogVaFlightNumber = 164;
constexpr int kDialogAppeal = 168;
constexpr int kMaxVaFlightNumber = 32767;  // the record keeps it in a signed 16-bit word

// How many of the four corrections (Hard Landing and Rough Flying removed, Nice Landing and Smooth
// Flight added) apply to Logbook[index]; with apply set they are made and logged and the record is
// marked corrected. An index outside the logbook gives 0.
int CorrectLogEntries(int index, int apply);
// Makes the logbook reader correct older records as it loads them (the administrator's build).
void InstallLogCorrections();

// The VA flight number the record is reported under: its own, or its Logno when it has none.
int VaFlightNumberOf(int index);
// From Log Entry Details: dialog 164 over Logbook[index]; a confirmed change is stored and the
// logbook written. 1 changed, 0 not (also while the dialog is already open).
int ChangeVaFlightNumber(vplat::WindowHandle owner, int index);
// From the Flight Dispatch page's "Assign VA Flt #": dialog 164 over the flight being dispatched,
// starting from the number assigned before or flightNumber. OK keeps the number for the
// commitment (DispatchVaFlightNumber); no record is written. The number kept (0 none).
int AssignDispatchVaFlightNumber(vplat::WindowHandle owner, int flightNumber);
// The number the commitment takes for the record: 1 .. 32767, 0 none.
extern int32_t DispatchVaFlightNumber;

// From Log Entry Details: the appeal of Logbook[index]'s penalties. -1 denied for want of points
// (the details dialog closes), 0 nothing removed, 1 a penalty was removed (the record changed).
int AppealPenalties(vplat::WindowHandle owner, int index);

intptr_t VT_WINDOW_CALL VaFlightNumberDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                              intptr_t lParam);
intptr_t VT_WINDOW_CALL AppealDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

void ResetLogCorrectionsState();

}  // namespace vt
