// Dialogs of the administrator: dialog boxes built from templates with control ids, their
// controls (texts, check states, enabling, combo and list boxes, track and progress bars),
// message boxes, property sheets with Apply/Reset and a page's veto, balloon tooltips, the
// folder and file choosers, printing and fonts.
//
// A dialog procedure has the signature of a window procedure; it answers 1 for a message it
// handled, 0 otherwise (dialog-procedure rules). Control notifications arrive as kWmCommand
// (control id in the low word of wParam, notification code in the high word), property-sheet
// notifications as kWmNotify with a NotifyHeader in lParam, track-bar ends as kWmHScroll.
//   host:  Platform/Host/HostDialogs.cpp, a headless model: dialogs are built from the control
//          tables registered with RegisterDialogTemplates (the tables the resource script is made
//          from); boxes, choosers and modal dialogs are answered by a driver (DialogDriver.h).
//   win32: Platform/Win32/Win32Dialogs.cpp, the real calls; templates come from the module's
//          resource script.
#pragma once
#include <cstdint>

#include "Platform/Api/WindowProcedure.h"

namespace vplat {

using DialogProcedure = WindowProcedure;
using FontHandle = void*;

// ---- messages and codes ------------------------------------------------------------------------
constexpr uint32_t kWmDestroy = 0x0002;
constexpr uint32_t kWmClose = 0x0010;
constexpr uint32_t kWmNotify = 0x004E;
constexpr uint32_t kWmInitDialog = 0x0110;
constexpr uint32_t kWmCommand = 0x0111;
constexpr uint32_t kWmHScroll = 0x0114;

constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;
constexpr int kIdTryAgain = 10;
constexpr int kIdContinue = 11;

// Notification codes of kWmCommand (high word of wParam).
constexpr uint32_t kBnClicked = 0;
constexpr uint32_t kCbnSelChange = 1;
constexpr uint32_t kLbnSelChange = 1;
constexpr uint32_t kCbnEditChange = 5;
constexpr uint32_t kEnChange = 0x0300;
// Track-bar scroll code (low word of wParam of kWmHScroll): the user let go of the thumb.
constexpr uint32_t kTbEndTrack = 8;

// Message box kinds.
constexpr uint32_t kMbOk = 0x00;
constexpr uint32_t kMbOkCancel = 0x01;
constexpr uint32_t kMbYesNo = 0x04;
constexpr uint32_t kMbCancelTryContinue = 0x06;
constexpr uint32_t kMbIconError = 0x10;
constexpr uint32_t kMbIconQuestion = 0x20;
constexpr uint32_t kMbIconWarning = 0x30;
constexpr uint32_t kMbIconInformation = 0x40;

// Property-sheet notifications (NotifyHeader::Code) and a page's answers to them.
constexpr uint32_t kPsnSetActive = static_cast<uint32_t>(-200);
constexpr uint32_t kPsnKillActive = static_cast<uint32_t>(-201);
constexpr uint32_t kPsnApply = static_cast<uint32_t>(-202);
constexpr uint32_t kPsnReset = static_cast<uint32_t>(-203);
constexpr intptr_t kPsnRetNoError = 0;
constexpr intptr_t kPsnRetInvalidNoChangePage = 2;  // Apply vetoed: the sheet stays, on this page

struct NotifyHeader {
  WindowHandle From;
  uintptr_t Id;
  uint32_t Code;
};

// A list view's notification: a click on a column header (Item -1, SubItem the column). The
// record begins as every notification does, so NotifyOf reads its header.
constexpr uint32_t kLvnColumnClick = static_cast<uint32_t>(-108);
struct ListViewNotify {
  NotifyHeader Header;
  int Item;
  int SubItem;
};

inline uint32_t CommandId(uintptr_t wParam) { return static_cast<uint32_t>(wParam & 0xFFFF); }
inline uint32_t CommandCode(uintptr_t wParam) { return static_cast<uint32_t>((wParam >> 16) & 0xFFFF); }
inline uintptr_t MakeCommand(uint32_t id, uint32_t code) {
  return static_cast<uintptr_t>((id & 0xFFFF) | ((code & 0xFFFF) << 16));
}
inline const NotifyHeader* NotifyOf(intptr_t lParam) { return reinterpret_cast<const NotifyHeader*>(lParam); }

// ---- dialogs --------------------------------------------------------------------------------
// A modeless dialog of the template; kWmInitDialog (lParam = param) has run when it returns.
// nullptr when it cannot be made.
WindowHandle DialogCreate(void* instance, int templateId, WindowHandle owner, DialogProcedure procedure,
                          intptr_t param);
// The same for a template known by name ("PrintDlgBox").
WindowHandle DialogCreateNamed(void* instance, const char* templateName, WindowHandle owner,
                               DialogProcedure procedure, intptr_t param);
// A modal dialog: returns the result given to DialogEnd, or -1 when it cannot be made.
intptr_t DialogRun(void* instance, int templateId, WindowHandle owner, DialogProcedure procedure, intptr_t param);
// Ends a modal dialog with its result (a modeless one is destroyed by WindowDestroy).
int DialogEnd(WindowHandle dialog, intptr_t result);
int WindowDestroy(WindowHandle window);
// 1 when a top-level window with exactly this title exists.
int TopWindowWithTitle(const char* title);
int WindowSetText(WindowHandle window, const char* text);
// The window's text (at most size-1 characters); its length, 0 when none.
int WindowGetText(WindowHandle window, char* buffer, int size);
void WindowEnable(WindowHandle window, int enabled);
// A dialog procedure's answer to a notification (Apply's veto).
void DialogSetResult(WindowHandle dialog, intptr_t value);
// Greys the Close item of the window's system menu.
void DisableCloseItem(WindowHandle window);
// Empties the calling thread's message queue, each message through the dialog's own handling;
// stops when `stop` becomes non-zero. (Printing's abort procedure.)
void PumpPendingMessages(WindowHandle dialog, const int* stop);

// ---- controls of a dialog -------------------------------------------------------------------------
WindowHandle DialogItem(WindowHandle dialog, int id);
int ItemSetText(WindowHandle dialog, int id, const char* text);
int ItemGetText(WindowHandle dialog, int id, char* buffer, int size);  // length, 0 when none
void ItemCheck(WindowHandle dialog, int id, int checked);
int ItemChecked(WindowHandle dialog, int id);
void ItemEnable(WindowHandle dialog, int id, int enabled);
int ItemEnabled(WindowHandle dialog, int id);
// Shows or hides a control; 1 while it is shown.
void ItemShow(WindowHandle dialog, int id, int shown);
int ItemShown(WindowHandle dialog, int id);
// Combo boxes: entries in the order added; the selection (-1 none) sets the edit text.
int ComboAdd(WindowHandle dialog, int id, const char* text);  // the entry's index, -1 failed
void ComboClear(WindowHandle dialog, int id);
int ComboSelect(WindowHandle dialog, int id, int index);  // 1, 0 no such entry
int ComboSelected(WindowHandle dialog, int id);
int ComboEntryText(WindowHandle dialog, int id, int index, char* buffer, int size);  // length, -1 none
// List boxes.
int ListAdd(WindowHandle dialog, int id, const char* text);
void ListClear(WindowHandle dialog, int id);
int ListSelected(WindowHandle dialog, int id);  // -1 none
void ListSelect(WindowHandle dialog, int id, int index);  // -1 clears the selection
int ListEntryText(WindowHandle dialog, int id, int index, char* buffer, int size);  // length, -1 none
int ListCount(WindowHandle dialog, int id);
// List views (report style, full-row selection, one selected row): columns, then rows of texts.
struct ListColumn {
  const char* Header;
  int Width;  // dialog units
};
// Empties the list and its columns and sets the columns.
void ListViewSetColumns(WindowHandle dialog, int id, const ListColumn* columns, int count);
void ListViewClear(WindowHandle dialog, int id);  // the rows only
int ListViewAddRow(WindowHandle dialog, int id, const char* const* cells, int count);  // the row's index, -1 failed
int ListViewRowCount(WindowHandle dialog, int id);
int ListViewSelected(WindowHandle dialog, int id);  // -1 none
void ListViewSelect(WindowHandle dialog, int id, int row);  // -1 clears the selection
int ListViewCellText(WindowHandle dialog, int id, int row, int column, char* buffer, int size);  // length, -1 none
// Progress bars.
void ProgressSetRange(WindowHandle dialog, int id, int low, int high);
// Advances the bar one step (past its end it starts again at the low end).
void ProgressStep(WindowHandle dialog, int id);
// Track bars: created as child windows of the dialog (no tick marks, selection range enabled).
WindowHandle TrackBarCreate(void* instance, WindowHandle dialog, int childId, const char* text, int x, int y,
                            int width, int height);
void TrackBarSetRange(WindowHandle bar, int low, int high);
void TrackBarSetPage(WindowHandle bar, int page);
void TrackBarSetPosition(WindowHandle bar, int position);
int TrackBarPosition(WindowHandle bar);

// ---- message boxes ----------------------------------------------------------------------------
// Shows a box (kMb... flags); the button pressed (kIdOk, kIdYes, kIdNo, ...).
// 1 while a SHIFT key is held down (pages that take typed values as they stand read it).
int ShiftKeyHeld();

int MessageBoxShow(WindowHandle owner, const char* text, const char* caption, uint32_t flags);

// ---- property sheets -------------------------------------------------------------------------
struct PropertyPage {
  int TemplateId;
  DialogProcedure Procedure;
  intptr_t Param;  // kWmInitDialog's lParam
};
struct PropertySheetSpec {
  WindowHandle Parent;
  void* Instance;
  const char* Caption;
  int StartPage;
  const PropertyPage* Pages;
  int PageCount;
  // Called once the sheet window exists, before its pages run.
  void (*Initialised)(WindowHandle sheet);
};
// Runs the sheet modally; returns when it closes: 1 closed by OK, 0 by Cancel, -1 not shown.
intptr_t PropertySheetRun(const PropertySheetSpec& spec);
// A page tells its sheet that it holds changes (Apply enabled) or no longer does.
void PageChanged(WindowHandle page);
void PageUnchanged(WindowHandle page);

// ---- tooltips -----------------------------------------------------------------------------------
// A balloon tooltip owned by the dialog for one of its controls; nullptr when the dialog, the
// control, the text or the tooltip is missing.
WindowHandle TooltipAdd(void* instance, WindowHandle dialog, int controlId, const char* text);

// ---- choosers ---------------------------------------------------------------------------------
// The shell's folder browser (file-system folders). 1 and the path in out; 0 cancelled or unreadable.
int ChooseFolderPath(WindowHandle owner, const char* title, char* out, int size);
// One entry of a chooser's file-type list: what it names (".EXE files") and its pattern ("*.EXE").
struct FileFilter {
  const char* Text;
  const char* Pattern;
};
struct FileChoice {
  WindowHandle Owner;
  const char* Title;
  const FileFilter* Filters;  // the file-type list in the order offered, the first one chosen
  int FilterCount;
  const char* InitialFolder;  // "" for the system's choice
  const char* InitialName;    // "" for none
  int Save;                   // 0 open (the file must exist), 1 save
  DialogProcedure Hook;       // the dialog's hook procedure, or nullptr
  char Path[260];             // out: the full path
  int NameOffset;             // out: where the file name begins in Path
  uint32_t Error;             // out: 0 cancelled, else the dialog's error code
};
// 1 chosen; 0 cancelled or failed (Error tells which).
int ChooseFile(FileChoice& choice);

// ---- printing -------------------------------------------------------------------------------------
struct Printer;  // a printer device context and its job
using PrintAbortProcedure = int (*)(Printer* printer, int code);
// The print dialog for pages first..last, asked of the default printer. Returns the printer with the
// chosen page range, or nullptr with *cancelled 1 (the user cancelled) or 0 (no printer).
Printer* PrinterChoose(WindowHandle owner, int firstPage, int lastPage, int* fromPage, int* toPage, int* cancelled);
// Selects a font of the face at the points for the printer (its logical pixels per inch);
// the line height (font height plus external leading) in device units.
int PrinterSelectFont(Printer* printer, const char* face, int points);
void PrinterSetAbort(Printer* printer, PrintAbortProcedure procedure);
int PrinterStartDocument(Printer* printer, const char* name);  // 1 started
int PrinterStartPage(Printer* printer);
int PrinterText(Printer* printer, int x, int y, const char* text, int length);
int PrinterEndPage(Printer* printer);
int PrinterEndDocument(Printer* printer);
void PrinterRelease(Printer* printer);

// ---- fonts -------------------------------------------------------------------------------------
// A font of the face at the points for the window's device context: the vertical resolution is the
// device's logical pixels per inch when logical is non-zero, else worked out from its physical size.
FontHandle FontCreatePoints(WindowHandle window, const char* face, int points, int logical);
void FontRelease(FontHandle font);

// ---- templates (host) ------------------------------------------------------------------------
// The kinds of control a template holds (resource scripts use the same kinds).
enum class ControlKind : uint8_t {
  Label,      // static text
  Group,      // group box
  Button,     // push button
  Default,    // default push button
  Check,      // auto check box
  Radio,      // auto radio button
  Edit,       // one-line edit
  EditMulti,  // multi-line read-only edit
  Combo,      // drop-down combo box (the user may type)
  ComboList,  // drop-down list
  List,       // list box
  Progress,   // progress bar
  Track,      // track bar
  ListView,   // report-style list view with columns
};
struct DialogControl {
  int Id;  // -1 for a static that no code addresses
  ControlKind Kind;
  const char* Text;
  int X, Y, Width, Height;  // dialog units
  int Disabled;
};
struct DialogTemplate {
  int Id;            // 0 for a template known by name
  const char* Name;  // nullptr for a numbered template
  const char* Caption;
  int Width, Height;  // dialog units
  const DialogControl* Controls;
  int ControlCount;
};
// Makes templates known to DialogCreate/DialogRun (host; the win32 build reads its resources).
void RegisterDialogTemplates(const DialogTemplate* templates, int count);

}  // namespace vplat
