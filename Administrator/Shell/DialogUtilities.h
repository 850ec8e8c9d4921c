// Small routines every administrator page and dialog uses: balloon tooltips, the status dialog of
// long operations, printing of a text, the folder and file choosers, the 9-point font, the prompts
// that save a changed airline or aircraft definition, the reset notice, the write-failure notice,
// the About box, and date, unit and token helpers.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kChosenPathSize = 260;
// Room for the longest print: the schedule's 20000 entries (a line of about 110 characters each) with
// their page headings and notes.
constexpr int kPrintTextSize = 4 * 1024 * 1024;

// The folder or file last chosen in the choosers below, read by the pages that call them.
extern char ChosenPath[kChosenPathSize];
// The folder the open-file chooser starts in (the one of its previous choice).
extern char RememberedFolder[kChosenPathSize];
// The text PrintText prints.
extern char PrintTextBuffer[kPrintTextSize];

// The status dialog (148): the caller sets the step count and the text before opening it.
struct StatusDialogRec {
  vplat::WindowHandle Window = nullptr;
  int32_t Steps = 0;
  char Text[256] = "";
};
extern StatusDialogRec StatusDialog;

// Marks the pages set when they hold edits not yet written (cleared when a sheet starts).
struct EditMarksRec {
  int32_t AirlineChanged = 0;
  int32_t AircraftChanged = 0;
  int32_t ProfileChangedByAirlines = 0;  // the Airline Definitions page changed the profile
};
extern EditMarksRec EditMarks;

// What the aircraft pages edit (the current aircraft type and its file).
struct AircraftEditRec {
  char Type[64] = "";
  char Variant[64] = "";
  char Pending[64] = "";  // the value written with the file, then cleared
  char FilePath[260] = "";
};
extern AircraftEditRec AircraftEdit;

// The airline the airline pages edit (the selected airline's file name without extension).
extern char SelectedAirline[64];

// 1 when MetresToFeet's values are already in feet.
extern int32_t ValuesInFeet;

vplat::WindowHandle AddToolTip(int controlId, vplat::WindowHandle dialog, const char* text);
intptr_t VT_WINDOW_CALL StatusDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Prints PrintTextBuffer. 1 printed or the print dialog cancelled; 0 printing failed or was cancelled.
int PrintText(void* instance, vplat::WindowHandle owner);
intptr_t VT_WINDOW_CALL PrintDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
int PrintAbortProc(vplat::Printer* printer, int code);
int ChooseFolder(const char* title);
// The file name is copied into outName (kChosenPathSize bytes).
int ChooseOpenFile(const char* title, char* outName, const char* initialName, const char* filterText,
                   const char* filterPattern);
// The same with a list of file types, offered in their order (the first one chosen).
int ChooseOpenFile(const char* title, char* outName, const char* initialName, const vplat::FileFilter* filters,
                   int filterCount);
int ChooseSaveFile(const char* title, char* outName, const char* initialName, const char* filterText,
                   const char* filterPattern);
intptr_t VT_WINDOW_CALL FileDialogHook(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
// The common-dialog error's message number (1 to 29), 0 for a cancel.
int CommDlgErrorMessage(uint32_t code);
void ReportCommDlgError(uint32_t code, vplat::WindowHandle owner);
vplat::FontHandle CreateNinePointFont(vplat::WindowHandle window, const char* face, int logical);
// The airline file of SelectedAirline (which becomes the airline code): 1 written; -1 not written,
// after the box "ERROR: WriteAirline not written (%s)" with the path ("Airline Definition Error").
int WriteSelectedAirline();
// kind 2 airline, 3 aircraft; ask 0 saves without asking. 1 when something was written; -1 the
// airline file could not be written (its changed mark stays, the profile is not written).
int ConfirmSaveChanges(int ask, int kind, int toOverrides);
void ShowResetNotice();
void ReportWriteFailure();
intptr_t VT_WINDOW_CALL AboutDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
void GetUtcDateTime(int* year, int* dayOfYear, int* hour, int* minute, int* biasHours);
void GetUtcDateParts(int* day, int* hour, int* minute, int* today, int* nextDay, int* hourCopy);
void GetDefaultDepartureAirport(char* airport, int size);
int MetresToFeet(double value);
// The next field of the administrator line buffer, at most 64 characters.
void GetToken2(int upper);

void ResetDialogUtilitiesState();

}  // namespace vt
