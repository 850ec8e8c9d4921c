// Host target: the test driver of the headless dialog model (Platform/Host/HostDialogs.cpp).
// Tests act on dialogs by control id as a user's clicks would arrive, read what the controls
// show, answer message boxes and choosers from queues, and handle modal dialogs and property
// sheets by their template. A box or chooser that no answer was queued for, or a modal dialog or
// sheet that no handler was given for, is recorded as unexpected (and answered with No/Cancel).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Api/Dialogs.h"

namespace vdrive {

using vplat::WindowHandle;

// Forgets every window, queue, handler and record (templates stay registered).
void ResetDialogs();

// ---- what happened that nobody expected ------------------------------------------------------------
const std::vector<std::string>& Unexpected();

// ---- message boxes ------------------------------------------------------------------------------
struct ShownBox {
  std::string Text;
  std::string Caption;
  uint32_t Flags;
  int Answer;
};
// Queues the answer to the next box (kIdOk, kIdYes, kIdNo).
void AnswerBox(int answer);
const std::vector<ShownBox>& Boxes();

// ---- progress bars ------------------------------------------------------------------------------
struct ProgressStepRec {
  int Dialog;    // template id of the dialog
  int Control;
  int Position;  // after the step
};
// Every ProgressStep so far, in order.
const std::vector<ProgressStepRec>& ProgressSteps();

// ---- choosers ------------------------------------------------------------------------------------
// Queues the path the next folder or file chooser returns; nullptr: the user cancels it.
void AnswerChooser(const char* path);
struct ShownChooser {
  std::string Title;
  std::string InitialFolder;
  std::string Pattern;  // the first filter's pattern ("" for a folder chooser)
  std::vector<std::pair<std::string, std::string>> Filters;  // each filter's text and pattern, in order
};
const std::vector<ShownChooser>& Choosers();

// ---- modal dialogs and sheets ---------------------------------------------------------------------
using Handler = std::function<void(WindowHandle window)>;
// The next modal dialog of the template runs this handler once it is initialised; the handler ends
// it (Click on OK, DialogEnd ...). A dialog still open when the handler returns is ended with Cancel.
void OnDialog(int templateId, Handler handler);
// The next property sheet runs this handler once its start page is shown.
void OnSheet(Handler handler);
// Templates of the modal dialogs opened so far, in order.
const std::vector<int>& OpenedDialogs();

// ---- acting on a dialog ---------------------------------------------------------------------------
// A button press (check boxes and radio buttons change their state first).
void Click(WindowHandle dialog, int id);
// Replaces an edit's or combo box's text, then sends the edit-change notification.
void Type(WindowHandle dialog, int id, const std::string& text);
// Selects a combo entry (its text becomes the combo text), then the selection-change notification.
void ChooseCombo(WindowHandle dialog, int id, int index);
// Selects a list line, then the selection-change notification.
void ChooseLine(WindowHandle dialog, int id, int index);
// Selects a row of a list view (as a click on it).
void ChooseRow(WindowHandle dialog, int id, int row);
// A click on a list view's column header (the column-click notification).
void ClickColumn(WindowHandle dialog, int id, int column);
// A list view's rows (each its cells), its column headers and widths.
std::vector<std::vector<std::string>> Rows(WindowHandle dialog, int id);
std::vector<std::string> ColumnHeaders(WindowHandle dialog, int id);
std::vector<int> ColumnWidths(WindowHandle dialog, int id);
// Moves a track bar and lets it go (the end-of-tracking notification).
void Slide(WindowHandle bar, int position);
// Sends the window's close box.
void CloseBox(WindowHandle dialog);

// ---- a program's own window (AppWindow.h) -----------------------------------------------------------
// The control gets the focus (an edit box tells its parent with kEnSetFocus).
void Focus(WindowHandle window, int id);
// The next message loop runs this handler with the newest open main window, then the user closes it.
void OnMessageLoop(Handler handler);
// What ShiftKeyHeld answers (0 until set; ResetDialogs sets it back).
void HoldShift(int held);
// What ScreenWidth and ScreenHeight answer (1280 x 1024 until set; ResetDialogs sets it back).
void SetScreenSize(int width, int height);
// The window or control that was given the focus last, nullptr when none.
WindowHandle FocusedWindow();

// ---- reading a dialog ----------------------------------------------------------------------------
std::string Text(WindowHandle dialog, int id);
int Checked(WindowHandle dialog, int id);
int Enabled(WindowHandle dialog, int id);
int Shown(WindowHandle dialog, int id);
int Exists(WindowHandle dialog, int id);
std::vector<std::string> Entries(WindowHandle dialog, int id);
int Selected(WindowHandle dialog, int id);
std::string Caption(WindowHandle window);
int TemplateOf(WindowHandle window);
int IsOpen(WindowHandle window);
// 1 once the dialog was ended (a modal one stays open until its handler returns) or closed.
int Ended(WindowHandle window);
// The newest open dialog or page of the template, nullptr when none.
WindowHandle FindDialog(int templateId);
// The track bars the dialog created, in order.
std::vector<WindowHandle> TrackBars(WindowHandle dialog);
std::string TooltipText(WindowHandle dialog, int id);

// ---- property sheets ----------------------------------------------------------------------------
int SheetPageCount(WindowHandle sheet);
int SheetPageTemplate(WindowHandle sheet, int index);
int SheetCurrentPage(WindowHandle sheet);
// The page window (made when it was first shown), nullptr before.
WindowHandle SheetPage(WindowHandle sheet, int index);
// Shows a page (the current page may refuse to be left). 1 shown.
int SheetSelect(WindowHandle sheet, int index);
// Apply: every page made so far is told; 1 applied, 0 a page vetoed (the sheet stays).
int SheetApply(WindowHandle sheet);
// OK: Apply, then the sheet closes unless a page vetoed. 1 closed.
int SheetOk(WindowHandle sheet);
// Cancel: every page made so far is told Reset, the sheet closes.
void SheetCancel(WindowHandle sheet);
// 1 while some page reports changes (Apply enabled).
int SheetChanged(WindowHandle sheet);

// ---- printing ------------------------------------------------------------------------------------
// 0: no printer (the default printer cannot be had). Pages answered: all pages unless set.
void SetPrinter(int available);
// The print dialog's answer: the page range, or cancel.
void AnswerPrint(int fromPage, int toPage);
void CancelPrint();
// The pages printed: each page its lines in order.
const std::vector<std::vector<std::string>>& PrintedPages();
std::string PrintedDocumentName();

}  // namespace vdrive
