// Host target: a headless model of dialogs, controls, boxes, property sheets, choosers and
// printing. Windows are records that hold their texts, states, entries and procedure; messages
// are direct calls of the procedure. Dialogs are built from the registered control tables, so a
// page has exactly the controls its resource script gives it. The driver (DialogDriver.h) acts on
// them as the user would.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Api/AppWindow.h"
#include "Platform/Api/Dialogs.h"
#include "Platform/Host/DialogDriver.h"

namespace vplat {

// Plays the part of the window system in memory: dialogs, controls, sheets and program windows are
// Win records, and printers are Printer records, all in the single State behind S(). The program's
// calls look a handle up with W or Item and change the record, while messages reach its procedures
// through Send. The vdrive functions queue answers and handlers beforehand, act as the user, and
// read back what was recorded. A modal dialog, sheet or message loop takes its handler when it
// runs, so handlers must be queued before the program opens the window.
struct Printer {
  int Open = 1;
  // 1 between PrinterStartPage and PrinterEndPage; text and page ends are refused outside that
  // span.
  int InPage = 0;
  std::vector<std::string> Page;
  PrintAbortProcedure Abort = nullptr;
};

namespace {

enum class Kind { Dialog, Control, Sheet, Tooltip, Main };

// One record type serves all window kinds, and each kind uses only some of the fields. Parent,
// Children and PageWindows are plain links: State.Windows owns the records.
struct Win {
  Kind WinKind = Kind::Dialog;
  ControlKind Control = ControlKind::Label;
  int Id = -1;  // control id, or template id of a dialog
  std::string Text;
  Win* Parent = nullptr;
  DialogProcedure Procedure = nullptr;
  std::vector<Win*> Children;
  int Checked = 0;
  int Enabled = 1;
  int Shown = 1;
  std::vector<std::string> Entries;
  std::vector<ListColumn> Columns;               // list views: header texts kept in ColumnHeaders
  std::vector<std::string> ColumnHeaders;
  std::vector<std::vector<std::string>> Rows;
  // Index into Entries for combos and lists, or into Rows for list views; -1 when nothing is
  // chosen.
  int Selection = -1;
  int Low = 0, High = 100, Position = 0, Page = 1;
  // Cleared by closing, while the record itself stays, so a closed dialog's texts and states can
  // still be read.
  int Open = 1;
  int Modal = 0;
  // Set by DialogEnd, with Result. A modal dialog can be ended and still open until DialogRun
  // closes it.
  int Ended = 0;
  intptr_t Result = 0;
  // The page's answer to a sheet notification, stored by DialogSetResult and read after Notify.
  intptr_t MessageResult = 0;
  // sheets
  std::vector<PropertyPage> Pages;
  // Runs parallel to Pages, as does PageChangedMarks; an entry is nullptr until ShowPage first
  // shows that page.
  std::vector<Win*> PageWindows;
  std::vector<int> PageChangedMarks;
  int Current = -1;
  // tooltips: (control id, text)
  std::vector<std::pair<int, std::string>> Tips;
};

// Everything the model remembers between calls. Answers and handlers are used up as they are
// taken, whereas the lists of shown boxes, choosers, steps and printed pages grow until
// ResetDialogs.
struct State {
  std::vector<const DialogTemplate*> Templates;
  // Holds pointers to separately allocated records, so a Win keeps its address, which is also its
  // handle, while more windows are added.
  std::deque<std::unique_ptr<Win>> Windows;
  std::vector<std::string> Unexpected;
  std::deque<int> BoxAnswers;
  std::vector<vdrive::ShownBox> Boxes;
  std::vector<vdrive::ProgressStepRec> Steps;
  // The flag tells a chosen path (true) from a cancelled chooser (false), so an empty path is not
  // taken for a cancel.
  std::deque<std::pair<bool, std::string>> ChooserAnswers;
  std::vector<vdrive::ShownChooser> Choosers;
  std::vector<std::pair<int, vdrive::Handler>> DialogHandlers;
  std::deque<vdrive::Handler> SheetHandlers;
  std::vector<int> Opened;
  int PrinterAvailable = 1;
  int PrintCancel = 0;
  // Zero or less means no answer: PrinterChoose then gives back the page range the program
  // offered.
  int PrintFrom = -1, PrintTo = -1;
  std::vector<std::vector<std::string>> Printed;
  std::string DocumentName;
  std::deque<std::unique_ptr<Printer>> Printers;
  int Fonts = 0;
  // a program's own window (AppWindow.h)
  std::vector<std::pair<std::string, DialogProcedure>> Classes;
  std::deque<vdrive::Handler> LoopHandlers;
  int Quit = 0, QuitCode = 0;
  int ScreenW = 1280, ScreenH = 1024;
  int Shift = 0;
  Win* Focus = nullptr;
};

// Built on first use, so it is ready even for a call made while other static objects are still
// being set up.
State& S() {
  static State s;
  return s;
}

// Compares addresses without following the handle, so an unknown pointer yields nullptr. Closed
// windows are found too; callers that care must test Open.
Win* W(WindowHandle h) {
  if (!h) return nullptr;
  for (auto& w : S().Windows)
    if (w.get() == h) return w.get();
  return nullptr;
}

Win* NewWindow(Kind kind) {
  S().Windows.push_back(std::make_unique<Win>());
  Win* w = S().Windows.back().get();
  w->WinKind = kind;
  return w;
}

// With a name, only named templates are compared, ignoring case. Without one, only unnamed
// templates can match, so a named template is not found by its number.
const DialogTemplate* FindTemplate(int id, const char* name) {
  for (const DialogTemplate* t : S().Templates) {
    if (name ? (t->Name && strcasecmp(t->Name, name) == 0) : (!t->Name && t->Id == id)) return t;
  }
  return nullptr;
}

// Children also holds tooltips, hence the test of the kind. With a repeated id the control added
// first wins.
Win* Item(WindowHandle dialog, int id) {
  Win* d = W(dialog);
  if (!d) return nullptr;
  for (Win* c : d->Children)
    if (c->Id == id && c->WinKind == Kind::Control) return c;
  return nullptr;
}

// A closed window gets no more messages, and a window without a procedure, such as a control,
// answers 0.
intptr_t Send(Win* w, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (!w || !w->Open || !w->Procedure) return 0;
  return w->Procedure(w, message, wParam, lParam);
}

// Cuts the text to fit and always terminates it: "Hello" into 4 bytes gives "Hel". Without a
// buffer or a positive size nothing is written.
void Copy(const std::string& from, char* out, int size) {
  if (!out || size <= 0) return;
  size_t n = std::min(from.size(), static_cast<size_t>(size - 1));
  std::memcpy(out, from.data(), n);
  out[n] = 0;
}

// Creates the dialog and its controls without sending a message. The caller sends kWmInitDialog
// afterwards, so the procedure finds its controls in place.
Win* Build(const DialogTemplate* t, Win* owner, DialogProcedure procedure) {
  Win* d = NewWindow(Kind::Dialog);
  d->Id = t->Id;
  d->Text = t->Caption ? t->Caption : "";
  d->Parent = owner;
  d->Procedure = procedure;
  for (int i = 0; i < t->ControlCount; ++i) {
    const DialogControl& c = t->Controls[i];
    Win* w = NewWindow(Kind::Control);
    w->Control = c.Kind;
    w->Id = c.Id;
    w->Text = c.Text ? c.Text : "";
    w->Parent = d;
    w->Enabled = c.Disabled ? 0 : 1;
    d->Children.push_back(w);
  }
  return d;
}

Win* MakeDialog(const DialogTemplate* t, WindowHandle owner, DialogProcedure procedure, intptr_t param) {
  if (!t) return nullptr;
  Win* d = Build(t, W(owner), procedure);
  Send(d, kWmInitDialog, 0, param);
  return d;
}

// kWmDestroy goes out while the window still counts as open, because Send would drop it
// afterwards. Closing nullptr or an already closed window does nothing, which lets sheets pass
// pages that were not shown.
void Close(Win* w) {
  if (!w || !w->Open) return;
  Send(w, kWmDestroy, 0, 0);
  w->Open = 0;
  for (Win* c : w->Children) c->Open = 0;
}

// Clears the old answer first, so a page that sets none counts as agreeing. The header lives on
// the stack and is valid only during the call.
void Notify(Win* page, uint32_t code, Win* sheet) {
  NotifyHeader h{sheet, 0, code};
  page->MessageResult = 0;
  Send(page, kWmNotify, 0, reinterpret_cast<intptr_t>(&h));
}

// Leaves the current page, creates the wanted one on its first showing, then activates it. Returns
// 0 when the index is out of range, the old page refuses to go or the template is not registered;
// Current then still names the old page.
int ShowPage(Win* sheet, int index) {
  if (index < 0 || index >= static_cast<int>(sheet->Pages.size())) return 0;
  // Choosing the page that is already current skips the leave check but still sends kPsnSetActive
  // again.
  if (sheet->Current >= 0 && sheet->Current != index) {
    Win* old = sheet->PageWindows[static_cast<size_t>(sheet->Current)];
    Notify(old, kPsnKillActive, sheet);
    if (old->MessageResult) return 0;  // the page keeps the focus
  }
  // A reference into PageWindows: storing the new page there before kWmInitDialog lets PageChanged
  // find it when the page calls it during its own set-up.
  Win*& page = sheet->PageWindows[static_cast<size_t>(index)];
  if (!page) {
    const PropertyPage& p = sheet->Pages[static_cast<size_t>(index)];
    const DialogTemplate* t = FindTemplate(p.TemplateId, nullptr);
    if (!t) {
      S().Unexpected.push_back("property page without template " + std::to_string(p.TemplateId));
      return 0;
    }
    page = Build(t, sheet, p.Procedure);
    page->Parent = sheet;
    Send(page, kWmInitDialog, 0, p.Param);
  }
  sheet->Current = index;
  Notify(page, kPsnSetActive, sheet);
  return 1;
}

Win* SheetOf(WindowHandle h) {
  Win* s = W(h);
  return s && s->WinKind == Kind::Sheet ? s : nullptr;
}

// The parent receives the control's id and the notification code packed in wParam and the
// control's handle in lParam, as with a Windows command message.
void CommandTo(Win* item, uint32_t code) {
  if (!item || !item->Parent) return;
  Send(item->Parent, kWmCommand, MakeCommand(static_cast<uint32_t>(item->Id), code), reinterpret_cast<intptr_t>(item));
}

}  // namespace

// ---- templates --------------------------------------------------------------------------------------

void RegisterDialogTemplates(const DialogTemplate* templates, int count) {
  for (int i = 0; i < count; ++i) {
    const DialogTemplate* t = &templates[i];
    auto& list = S().Templates;
    // Compared by address, so registering the same table twice adds nothing. Only pointers are
    // kept, so the table must outlive the model's use of it.
    if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
  }
}

// ---- dialogs --------------------------------------------------------------------------------------

WindowHandle DialogCreate(void*, int templateId, WindowHandle owner, DialogProcedure procedure, intptr_t param) {
  return MakeDialog(FindTemplate(templateId, nullptr), owner, procedure, param);
}

WindowHandle DialogCreateNamed(void*, const char* templateName, WindowHandle owner, DialogProcedure procedure,
                               intptr_t param) {
  // The null check matters: without a name FindTemplate would search for the unnamed template with
  // id 0.
  return templateName ? MakeDialog(FindTemplate(0, templateName), owner, procedure, param) : nullptr;
}

// Runs a modal dialog to its end within this call. The handler queued for the template stands in
// for the user; when it returns, the dialog is closed and its result handed back. Returns -1 when
// the template is not registered.
intptr_t DialogRun(void*, int templateId, WindowHandle owner, DialogProcedure procedure, intptr_t param) {
  const DialogTemplate* t = FindTemplate(templateId, nullptr);
  if (!t) return -1;
  S().Opened.push_back(templateId);
  Win* d = Build(t, W(owner), procedure);
  d->Modal = 1;
  Send(d, kWmInitDialog, 0, param);
  // A procedure may end the dialog during kWmInitDialog; the handler then stays queued for the
  // next dialog of this template.
  if (!d->Ended) {
    auto& handlers = S().DialogHandlers;
    auto it = std::find_if(handlers.begin(), handlers.end(), [&](const auto& h) { return h.first == templateId; });
    if (it != handlers.end()) {
      // Taken out of the list before it runs, because the handler may open further dialogs or
      // queue handlers and so change the list. Each handler serves one dialog.
      vdrive::Handler h = std::move(it->second);
      handlers.erase(it);
      h(d);
    } else {
      S().Unexpected.push_back("modal dialog " + std::to_string(templateId));
    }
  }
  // A dialog that neither its procedure nor the handler ended counts as cancelled.
  if (!d->Ended) {
    d->Ended = 1;
    d->Result = kIdCancel;
  }
  Close(d);
  return d->Result;
}

// A modal dialog is only marked here and stays open until DialogRun closes it, so its controls can
// still be used in the meantime. A modeless one closes at once.
int DialogEnd(WindowHandle dialog, intptr_t result) {
  Win* d = W(dialog);
  if (!d) return 0;
  d->Ended = 1;
  d->Result = result;
  if (!d->Modal) Close(d);
  return 1;
}

int WindowDestroy(WindowHandle window) {
  Win* w = W(window);
  if (!w || !w->Open) return 0;
  Close(w);
  return 1;
}

// Needs the exact title, including case. Dialogs, sheets, sheet pages and program windows count
// while open; controls and tooltips do not.
int TopWindowWithTitle(const char* title) {
  if (!title) return 0;
  for (auto& w : S().Windows) {
    if (w->Open && w->WinKind != Kind::Control && w->WinKind != Kind::Tooltip && w->Text == title) return 1;
  }
  return 0;
}

int WindowSetText(WindowHandle window, const char* text) {
  Win* w = W(window);
  if (!w) return 0;
  w->Text = text ? text : "";
  return 1;
}

// Returns the length of what was copied, not of the whole text: "Hello" with size 4 returns 3.
int WindowGetText(WindowHandle window, char* buffer, int size) {
  Win* w = W(window);
  if (!w || !buffer || size <= 0) return 0;
  Copy(w->Text, buffer, size);
  return static_cast<int>(std::strlen(buffer));
}

void WindowEnable(WindowHandle window, int enabled) {
  if (Win* w = W(window)) w->Enabled = enabled ? 1 : 0;
}

// A sheet page calls this while handling a notification; the sheet code tests the value as soon as
// Notify returns.
void DialogSetResult(WindowHandle dialog, intptr_t value) {
  if (Win* w = W(dialog)) w->MessageResult = value;
}

void DisableCloseItem(WindowHandle) {}

void PumpPendingMessages(WindowHandle, const int*) {}

// ---- controls -----------------------------------------------------------------------------------

WindowHandle DialogItem(WindowHandle dialog, int id) { return Item(dialog, id); }

int ItemSetText(WindowHandle dialog, int id, const char* text) {
  Win* c = Item(dialog, id);
  if (!c) return 0;
  c->Text = text ? text : "";
  return 1;
}

int ItemGetText(WindowHandle dialog, int id, char* buffer, int size) {
  Win* c = Item(dialog, id);
  if (!buffer || size <= 0) return 0;
  // A missing control still leaves an empty, terminated string in the buffer.
  if (!c) {
    buffer[0] = 0;
    return 0;
  }
  Copy(c->Text, buffer, size);
  return static_cast<int>(std::strlen(buffer));
}

void ItemCheck(WindowHandle dialog, int id, int checked) {
  if (Win* c = Item(dialog, id)) c->Checked = checked ? 1 : 0;
}

int ItemChecked(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  return c ? c->Checked : 0;
}

void ItemEnable(WindowHandle dialog, int id, int enabled) {
  if (Win* c = Item(dialog, id)) c->Enabled = enabled ? 1 : 0;
}

int ItemEnabled(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  return c ? c->Enabled : 0;
}

void ItemShow(WindowHandle dialog, int id, int shown) {
  if (Win* c = Item(dialog, id)) c->Shown = shown ? 1 : 0;
}

int ItemShown(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  return c ? c->Shown : 0;
}

// Returns the new entry's index, or -1 when the control is missing. Entries keep the order in
// which they were added.
int ComboAdd(WindowHandle dialog, int id, const char* text) {
  Win* c = Item(dialog, id);
  if (!c) return -1;
  c->Entries.push_back(text ? text : "");
  return static_cast<int>(c->Entries.size()) - 1;
}

void ComboClear(WindowHandle dialog, int id) {
  if (Win* c = Item(dialog, id)) {
    c->Entries.clear();
    c->Selection = -1;
    c->Text.clear();
  }
}

// Sets the selection and copies the entry's text into the control, without notifying the dialog.
// An index out of range clears the selection but leaves the text, and returns 0.
int ComboSelect(WindowHandle dialog, int id, int index) {
  Win* c = Item(dialog, id);
  if (!c || index < 0 || index >= static_cast<int>(c->Entries.size())) {
    if (c) c->Selection = -1;
    return 0;
  }
  c->Selection = index;
  c->Text = c->Entries[static_cast<size_t>(index)];
  return 1;
}

int ComboSelected(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  return c ? c->Selection : -1;
}

int ComboEntryText(WindowHandle dialog, int id, int index, char* buffer, int size) {
  Win* c = Item(dialog, id);
  if (!c || index < 0 || index >= static_cast<int>(c->Entries.size())) return -1;
  Copy(c->Entries[static_cast<size_t>(index)], buffer, size);
  return static_cast<int>(std::strlen(buffer));
}

// Lists and combos share Entries and Selection, so the list calls can reuse the combo calls.
int ListAdd(WindowHandle dialog, int id, const char* text) { return ComboAdd(dialog, id, text); }

// Unlike ComboClear this leaves Text alone, as a list's selection is not mirrored there.
void ListClear(WindowHandle dialog, int id) {
  if (Win* c = Item(dialog, id)) {
    c->Entries.clear();
    c->Selection = -1;
  }
}

int ListSelected(WindowHandle dialog, int id) { return ComboSelected(dialog, id); }

void ListSelect(WindowHandle dialog, int id, int index) {
  Win* c = Item(dialog, id);
  if (!c) return;
  c->Selection = index >= 0 && index < static_cast<int>(c->Entries.size()) ? index : -1;
}

int ListEntryText(WindowHandle dialog, int id, int index, char* buffer, int size) {
  return ComboEntryText(dialog, id, index, buffer, size);
}

int ListCount(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  return c ? static_cast<int>(c->Entries.size()) : 0;
}

// Starts the list view afresh: rows and selection go together with the old columns.
void ListViewSetColumns(WindowHandle dialog, int id, const ListColumn* columns, int count) {
  Win* c = Item(dialog, id);
  if (!c) return;
  c->Rows.clear();
  c->Selection = -1;
  c->Columns.clear();
  c->ColumnHeaders.clear();
  for (int i = 0; i < count; ++i) {
    c->ColumnHeaders.push_back(columns[i].Header ? columns[i].Header : "");
    // The header pointer is dropped on purpose: its text was copied into ColumnHeaders at the same
    // index, so the caller's string need not live on.
    c->Columns.push_back({nullptr, columns[i].Width});
  }
}

void ListViewClear(WindowHandle dialog, int id) {
  if (Win* c = Item(dialog, id)) {
    c->Rows.clear();
    c->Selection = -1;
  }
}

// A row keeps the number of cells it was given, whatever the column count; ListViewCellText checks
// the column against that row's own cells.
int ListViewAddRow(WindowHandle dialog, int id, const char* const* cells, int count) {
  Win* c = Item(dialog, id);
  if (!c) return -1;
  std::vector<std::string> row;
  for (int i = 0; i < count; ++i) row.push_back(cells[i] ? cells[i] : "");
  c->Rows.push_back(std::move(row));
  return static_cast<int>(c->Rows.size()) - 1;
}

int ListViewRowCount(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  return c ? static_cast<int>(c->Rows.size()) : 0;
}

int ListViewSelected(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  return c ? c->Selection : -1;
}

void ListViewSelect(WindowHandle dialog, int id, int row) {
  Win* c = Item(dialog, id);
  if (!c) return;
  c->Selection = row >= 0 && row < static_cast<int>(c->Rows.size()) ? row : -1;
}

int ListViewCellText(WindowHandle dialog, int id, int row, int column, char* buffer, int size) {
  Win* c = Item(dialog, id);
  if (!c || row < 0 || row >= static_cast<int>(c->Rows.size())) return -1;
  const std::vector<std::string>& cells = c->Rows[static_cast<size_t>(row)];
  if (column < 0 || column >= static_cast<int>(cells.size())) return -1;
  Copy(cells[static_cast<size_t>(column)], buffer, size);
  return static_cast<int>(std::strlen(buffer));
}

void ProgressSetRange(WindowHandle dialog, int id, int low, int high) {
  if (Win* c = Item(dialog, id)) {
    c->Low = low;
    c->High = high;
  }
}

// Moves by one and goes from High back to Low: with a range of 0 to 3 the positions run 1, 2, 3,
// 0. Each step is recorded with the dialog's id, the control's id and the new position.
void ProgressStep(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  if (!c) return;
  c->Position = c->Position + 1 > c->High ? c->Low : c->Position + 1;
  Win* d = W(dialog);
  S().Steps.push_back(vdrive::ProgressStepRec{d ? d->Id : -1, id, c->Position});
}

// Creates the bar as a further child of the dialog, so Item and TrackBars find it. The range is 0
// to 100 until TrackBarSetRange is called; the place and size are ignored.
WindowHandle TrackBarCreate(void*, WindowHandle dialog, int childId, const char* text, int, int, int, int) {
  Win* d = W(dialog);
  if (!d) return nullptr;
  Win* w = NewWindow(Kind::Control);
  w->Control = ControlKind::Track;
  w->Id = childId;
  w->Text = text ? text : "";
  w->Parent = d;
  d->Children.push_back(w);
  return w;
}

void TrackBarSetRange(WindowHandle bar, int low, int high) {
  if (Win* w = W(bar)) {
    w->Low = low;
    w->High = high;
  }
}

void TrackBarSetPage(WindowHandle bar, int page) {
  if (Win* w = W(bar)) w->Page = page;
}

void TrackBarSetPosition(WindowHandle bar, int position) {
  // Clamping needs Low no greater than High. With 0 to 100, position 150 becomes 100. A later
  // change of range does not move the position.
  if (Win* w = W(bar)) w->Position = std::clamp(position, w->Low, w->High);
}

int TrackBarPosition(WindowHandle bar) {
  Win* w = W(bar);
  return w ? w->Position : 0;
}

// ---- boxes -----------------------------------------------------------------------------------------

int MessageBoxShow(WindowHandle, const char* text, const char* caption, uint32_t flags) {
  State& s = S();
  vdrive::ShownBox box{text ? text : "", caption ? caption : "", flags, 0};
  if (!s.BoxAnswers.empty()) {
    // Answers are taken in the order in which AnswerBox queued them, whatever box comes up.
    box.Answer = s.BoxAnswers.front();
    s.BoxAnswers.pop_front();
  } else {
    // The low four bits of the flags hold the button set. Without a queued answer a yes/no box
    // gets No, an ok/cancel box Cancel and other boxes Ok, and the box is also noted as
    // unexpected.
    box.Answer = (flags & 0x0F) == kMbYesNo ? kIdNo : (flags & 0x0F) == kMbOkCancel ? kIdCancel : kIdOk;
    s.Unexpected.push_back("box \"" + box.Caption + "\": " + box.Text);
  }
  s.Boxes.push_back(box);
  return box.Answer;
}

// ---- property sheets -------------------------------------------------------------------------

intptr_t PropertySheetRun(const PropertySheetSpec& spec) {
  if (!spec.Pages || spec.PageCount <= 0) return -1;
  Win* sheet = NewWindow(Kind::Sheet);
  sheet->Text = spec.Caption ? spec.Caption : "";
  sheet->Parent = W(spec.Parent);
  // The page descriptions are copied, so pages created later do not depend on the caller's array.
  sheet->Pages.assign(spec.Pages, spec.Pages + spec.PageCount);
  sheet->PageWindows.assign(static_cast<size_t>(spec.PageCount), nullptr);
  sheet->PageChangedMarks.assign(static_cast<size_t>(spec.PageCount), 0);
  // Runs before any page exists; the caller gets the sheet's handle here.
  if (spec.Initialised) spec.Initialised(sheet);
  // An out-of-range start page is pulled in: with three pages, 7 opens index 2.
  ShowPage(sheet, std::clamp(spec.StartPage, 0, spec.PageCount - 1));
  // Sheet handlers are used strictly in queue order, whereas DialogRun picks its handler by
  // template.
  if (!S().SheetHandlers.empty()) {
    vdrive::Handler h = std::move(S().SheetHandlers.front());
    S().SheetHandlers.pop_front();
    h(sheet);
  } else {
    S().Unexpected.push_back("property sheet \"" + sheet->Text + "\"");
  }
  // A sheet that the handler left open is cancelled, so its pages still receive kPsnReset and
  // kWmDestroy. The result is then 0; after SheetOk it is 1.
  if (sheet->Open) vdrive::SheetCancel(sheet);
  return sheet->Result;
}

// Marks the page in its sheet; a window that is not a page of a sheet is ignored. The marks feed
// SheetChanged only: SheetApply notifies the created pages whether marked or not.
void PageChanged(WindowHandle page) {
  Win* p = W(page);
  Win* sheet = p ? p->Parent : nullptr;
  if (!sheet || sheet->WinKind != Kind::Sheet) return;
  for (size_t i = 0; i < sheet->PageWindows.size(); ++i)
    if (sheet->PageWindows[i] == p) sheet->PageChangedMarks[i] = 1;
}

void PageUnchanged(WindowHandle page) {
  Win* p = W(page);
  Win* sheet = p ? p->Parent : nullptr;
  if (!sheet || sheet->WinKind != Kind::Sheet) return;
  for (size_t i = 0; i < sheet->PageWindows.size(); ++i)
    if (sheet->PageWindows[i] == p) sheet->PageChangedMarks[i] = 0;
}

// ---- tooltips -------------------------------------------------------------------------------------

WindowHandle TooltipAdd(void*, WindowHandle dialog, int controlId, const char* text) {
  Win* d = W(dialog);
  // A tip is attached only to a control that exists in the dialog.
  if (!d || !text || !Item(dialog, controlId)) return nullptr;
  Win* t = NewWindow(Kind::Tooltip);
  t->Parent = d;
  t->Tips.emplace_back(controlId, text);
  d->Children.push_back(t);
  return t;
}

// ---- choosers ------------------------------------------------------------------------------------

namespace {
// Records the chooser as shown before looking for an answer, so cancelled and unexpected ones are
// listed too. Returns 1 and fills path only for a queued path; a missing answer acts like a
// cancel.
int NextChoice(const char* title, const char* folder, const FileFilter* filters, int count, std::string* path) {
  State& s = S();
  vdrive::ShownChooser shown{title ? title : "", folder ? folder : "", "", {}};
  for (int i = 0; filters && i < count; ++i)
    shown.Filters.emplace_back(filters[i].Text ? filters[i].Text : "", filters[i].Pattern ? filters[i].Pattern : "");
  // The first filter counts as the one in force.
  if (!shown.Filters.empty()) shown.Pattern = shown.Filters[0].second;
  s.Choosers.push_back(std::move(shown));
  if (s.ChooserAnswers.empty()) {
    s.Unexpected.push_back(std::string("chooser \"") + (title ? title : "") + "\"");
    return 0;
  }
  auto answer = s.ChooserAnswers.front();
  s.ChooserAnswers.pop_front();
  if (!answer.first) return 0;
  *path = answer.second;
  return 1;
}
}  // namespace

int ChooseFolderPath(WindowHandle, const char* title, char* out, int size) {
  std::string path;
  if (!NextChoice(title, "", nullptr, 0, &path)) return 0;
  // A path that does not fit with its terminator fails rather than being cut: 260 bytes take at
  // most 259 characters. The queued answer is used up all the same.
  if (!out || size <= 0 || path.size() >= static_cast<size_t>(size)) return 0;
  Copy(path, out, size);
  return 1;
}

int ChooseFile(FileChoice& choice) {
  // Cleared first, so that after a return of 0 the caller can tell a cancel (Error still 0) from a
  // path that was too long.
  choice.Error = 0;
  choice.Path[0] = 0;
  choice.NameOffset = 0;
  std::string path;
  if (!NextChoice(choice.Title, choice.InitialFolder, choice.Filters, choice.FilterCount, &path)) return 0;
  if (path.size() >= sizeof choice.Path) {
    choice.Error = 0x3003;  // the buffer is too small
    return 0;
  }
  Copy(path, choice.Path, sizeof choice.Path);
  // The offset points at the file name: in C:\a\b.txt the last backslash is at 4, so the name
  // starts at 5. Without a backslash it starts at 0.
  size_t slash = path.find_last_of('\\');
  choice.NameOffset = slash == std::string::npos ? 0 : static_cast<int>(slash + 1);
  return 1;
}

// ---- printing -------------------------------------------------------------------------------------

Printer* PrinterChoose(WindowHandle, int firstPage, int lastPage, int* fromPage, int* toPage, int* cancelled) {
  // Both failures return nullptr, and only the cancelled flag tells them apart: 0 when no printer
  // is available, 1 when the user cancelled.
  State& s = S();
  if (cancelled) *cancelled = 0;
  if (!s.PrinterAvailable) return nullptr;
  if (s.PrintCancel) {
    s.PrintCancel = 0;
    if (cancelled) *cancelled = 1;
    return nullptr;
  }
  if (fromPage) *fromPage = s.PrintFrom > 0 ? s.PrintFrom : firstPage;
  if (toPage) *toPage = s.PrintTo > 0 ? s.PrintTo : lastPage;
  // The answered range serves one print; the next one gets the program's own range unless
  // AnswerPrint is called again.
  s.PrintFrom = s.PrintTo = -1;
  s.Printers.push_back(std::make_unique<Printer>());
  return s.Printers.back().get();
}

// Integer arithmetic: 12 points give 100 + 8 = 108.
int PrinterSelectFont(Printer*, const char*, int points) { return points * 600 / 72 + 8; }

void PrinterSetAbort(Printer* printer, PrintAbortProcedure procedure) {
  if (printer) printer->Abort = procedure;
}

int PrinterStartDocument(Printer* printer, const char* name) {
  if (!printer) return 0;
  S().DocumentName = name ? name : "";
  return 1;
}

int PrinterStartPage(Printer* printer) {
  if (!printer) return 0;
  printer->InPage = 1;
  printer->Page.clear();
  return 1;
}

int PrinterText(Printer* printer, int, int, const char* text, int length) {
  if (!printer || !printer->InPage) return 0;
  // Takes length characters, so the text needs no terminator but must be at least that long. A
  // negative length counts as 0, and the position on the page is not kept.
  printer->Page.emplace_back(text ? text : "", text ? static_cast<size_t>(std::max(length, 0)) : 0);
  return 1;
}

// Only here does a page reach the printed pages; one that is started but not ended does not appear
// there. The abort procedure is called once per finished page and its result is ignored.
int PrinterEndPage(Printer* printer) {
  if (!printer || !printer->InPage) return 0;
  S().Printed.push_back(printer->Page);
  printer->InPage = 0;
  if (printer->Abort) printer->Abort(printer, 0);
  return 1;
}

int PrinterEndDocument(Printer* printer) { return printer ? 1 : 0; }

void PrinterRelease(Printer* printer) {
  // The record itself stays in State.Printers until ResetDialogs.
  if (printer) printer->Open = 0;
}

// ---- fonts -----------------------------------------------------------------------------------------

FontHandle FontCreatePoints(WindowHandle, const char* face, int points, int) {
  if (!face || points <= 0) return nullptr;
  S().Fonts++;
  // Every font that is created gets this same non-null handle; only the count in Fonts tells how
  // many there were.
  static int token;
  return &token;
}

void FontRelease(FontHandle) {}

// ---- a program's own window -------------------------------------------------------------------------

int PlatformFamily() { return 2; }

int RegisterAppClass(void*, const char* className, WindowProcedure procedure, uint32_t) {
  if (!className || !procedure) return 0;
  // Class names are compared without regard to case, and a second registration is refused, leaving
  // the first procedure in place.
  for (auto& c : S().Classes)
    if (strcasecmp(c.first.c_str(), className) == 0) return 0;  // already registered
  S().Classes.emplace_back(className, procedure);
  return 1;
}

WindowHandle CreateAppWindow(void*, const char* className, const char* title, int, int, int, int) {
  DialogProcedure procedure = nullptr;
  for (auto& c : S().Classes)
    if (className && strcasecmp(c.first.c_str(), className) == 0) procedure = c.second;
  if (!procedure) return nullptr;
  Win* w = NewWindow(Kind::Main);
  w->Text = title ? title : "";
  w->Procedure = procedure;
  // An answer of -1 to kWmCreate refuses the window, as on Windows. It is then marked closed
  // directly, without a kWmDestroy.
  if (Send(w, kWmCreate, 0, 0) == -1) {
    w->Open = 0;
    return nullptr;
  }
  return w;
}

WindowHandle CreateChildControl(void*, WindowHandle parent, ControlKind kind, int id, const char* text, int, int,
                                int, int, uint32_t) {
  Win* p = W(parent);
  if (!p) return nullptr;
  Win* c = NewWindow(Kind::Control);
  c->Control = kind;
  c->Id = id;
  c->Text = text ? text : "";
  c->Parent = p;
  p->Children.push_back(c);
  return c;
}

void ControlSetFont(WindowHandle, FontHandle) {}
int ScreenWidth() { return S().ScreenW; }
int ShiftKeyHeld() { return S().Shift; }
int ScreenHeight() { return S().ScreenH; }
void AppWindowShow(WindowHandle, int) {}
void WindowFocus(WindowHandle window) { S().Focus = W(window); }

intptr_t DefaultWindowProcedure(WindowHandle window, uint32_t message, uintptr_t, intptr_t) {
  // A procedure that passes kWmClose on to here has its window closed, with kWmDestroy sent to it
  // on the way. Other messages have no default effect.
  if (message == kWmClose) Close(W(window));
  return 0;
}

// Runs one queued handler in place of a real loop, on the newest open program window, and returns
// the code given to PostQuit. Nothing waits: messages are handled while the handler makes its
// calls.
int RunMessageLoop() {
  State& s = S();
  Win* main = nullptr;
  for (auto it = s.Windows.rbegin(); it != s.Windows.rend() && !main; ++it)
    if ((*it)->WinKind == Kind::Main && (*it)->Open) main = it->get();
  if (!s.LoopHandlers.empty()) {
    vdrive::Handler h = std::move(s.LoopHandlers.front());
    s.LoopHandlers.pop_front();
    if (main) h(main);
  } else {
    s.Unexpected.push_back("message loop without a handler");
  }
  // The user closes the window at the end.
  if (main && main->Open && !s.Quit) Send(main, kWmClose, 0, 0);
  // Cleared so that a quit from this loop does not count in the next one.
  s.Quit = 0;
  return s.QuitCode;
}

// Only leaves a note: a running handler is not interrupted, and RunMessageLoop reads the flag
// after the handler returns.
void PostQuit(int code) {
  S().Quit = 1;
  S().QuitCode = code;
}

}  // namespace vplat

// ---- the driver ----------------------------------------------------------------------------------
namespace vdrive {

using namespace vplat;

// Templates survive because programs register them apart from any single run. All Win records are
// freed, so earlier handles must not be used again, and a handler must not call this while
// DialogRun or PropertySheetRun still works on its window.
void ResetDialogs() {
  State& s = S();
  std::vector<const DialogTemplate*> keep = std::move(s.Templates);
  s = State{};
  s.Templates = std::move(keep);
}

const std::vector<std::string>& Unexpected() { return S().Unexpected; }
void AnswerBox(int answer) { S().BoxAnswers.push_back(answer); }
const std::vector<ShownBox>& Boxes() { return S().Boxes; }
const std::vector<ProgressStepRec>& ProgressSteps() { return S().Steps; }
// nullptr queues a cancel, while an empty string queues an empty path.
void AnswerChooser(const char* path) { S().ChooserAnswers.emplace_back(path != nullptr, path ? path : ""); }
const std::vector<ShownChooser>& Choosers() { return S().Choosers; }
// Handlers for different templates may be queued in any order; those for the same template are
// used first come, first served.
void OnDialog(int templateId, Handler handler) { S().DialogHandlers.emplace_back(templateId, std::move(handler)); }
void OnSheet(Handler handler) { S().SheetHandlers.push_back(std::move(handler)); }
const std::vector<int>& OpenedDialogs() { return S().Opened; }

// Clicks as a user could: a missing or disabled control gets no command, only a note among the
// unexpected.
void Click(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  if (!c) {
    S().Unexpected.push_back("click on missing control " + std::to_string(id));
    return;
  }
  if (!c->Enabled) {
    S().Unexpected.push_back("click on disabled control " + std::to_string(id));
    return;
  }
  // The state changes before the command goes out, so the procedure already reads the new one
  // through ItemChecked.
  if (c->Control == ControlKind::Check) c->Checked = !c->Checked;
  if (c->Control == ControlKind::Radio) c->Checked = 1;
  CommandTo(c, kBnClicked);
}

// Replaces the whole text and sends one change notification, not one per key. Typing into a combo
// also drops its selection, since the text no longer stands for a chosen entry.
void Type(WindowHandle dialog, int id, const std::string& text) {
  Win* c = Item(dialog, id);
  if (!c) {
    S().Unexpected.push_back("typing into missing control " + std::to_string(id));
    return;
  }
  c->Text = text;
  if (c->Control == ControlKind::Combo || c->Control == ControlKind::ComboList) {
    c->Selection = -1;
    CommandTo(c, kCbnEditChange);
  } else {
    CommandTo(c, kEnChange);
  }
}

void ChooseCombo(WindowHandle dialog, int id, int index) {
  Win* c = Item(dialog, id);
  // ComboSelect has already set the selection and the text when the dialog is told of the change
  // below.
  if (!c || !ComboSelect(dialog, id, index)) {
    S().Unexpected.push_back("no entry " + std::to_string(index) + " in combo " + std::to_string(id));
    return;
  }
  CommandTo(c, kCbnSelChange);
}

// Only moves the selection and sends no message; the program sees it when it next asks
// ListViewSelected.
void ChooseRow(WindowHandle dialog, int id, int row) {
  Win* c = Item(dialog, id);
  if (!c || row < 0 || row >= static_cast<int>(c->Rows.size())) {
    S().Unexpected.push_back("no row " + std::to_string(row) + " in list view " + std::to_string(id));
    return;
  }
  c->Selection = row;
}

void ClickColumn(WindowHandle dialog, int id, int column) {
  Win* c = Item(dialog, id);
  if (!c || column < 0 || column >= static_cast<int>(c->Columns.size())) {
    S().Unexpected.push_back("no column " + std::to_string(column) + " in list view " + std::to_string(id));
    return;
  }
  // The -1 is the row, as a click on a header concerns none. The record is on the stack and valid
  // only while the parent handles the message.
  ListViewNotify n{{c, static_cast<uintptr_t>(id), kLvnColumnClick}, -1, column};
  Send(c->Parent, kWmNotify, static_cast<uintptr_t>(id), reinterpret_cast<intptr_t>(&n));
}

// Returns a copy, so the result stays as it was when the program later refills the list view.
std::vector<std::vector<std::string>> Rows(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  return c ? c->Rows : std::vector<std::vector<std::string>>{};
}

std::vector<std::string> ColumnHeaders(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  return c ? c->ColumnHeaders : std::vector<std::string>{};
}

std::vector<int> ColumnWidths(WindowHandle dialog, int id) {
  std::vector<int> out;
  if (Win* c = Item(dialog, id))
    for (const ListColumn& col : c->Columns) out.push_back(col.Width);
  return out;
}

// The list counterpart of ChooseCombo: the selection is set before the dialog is notified, and the
// control's text stays unchanged.
void ChooseLine(WindowHandle dialog, int id, int index) {
  Win* c = Item(dialog, id);
  if (!c || index < 0 || index >= static_cast<int>(c->Entries.size())) {
    S().Unexpected.push_back("no line " + std::to_string(index) + " in list " + std::to_string(id));
    return;
  }
  c->Selection = index;
  CommandTo(c, kLbnSelChange);
}

// Sends a single message for the end of the drag, after the clamped position is stored, so the
// procedure can read it with TrackBarPosition.
void Slide(WindowHandle bar, int position) {
  Win* b = W(bar);
  if (!b) return;
  TrackBarSetPosition(bar, position);
  Send(b->Parent, kWmHScroll, kTbEndTrack, reinterpret_cast<intptr_t>(b));
}

// Only sends the message; whether the dialog closes is up to its procedure.
void CloseBox(WindowHandle dialog) { Send(W(dialog), kWmClose, 0, 0); }

void Focus(WindowHandle window, int id) {
  Win* c = Item(window, id);
  if (!c) {
    S().Unexpected.push_back("focus on missing control " + std::to_string(id));
    return;
  }
  S().Focus = c;
  // Only edit controls tell their parent that they gained the focus; for others just the record
  // changes.
  if (c->Control == ControlKind::Edit || c->Control == ControlKind::EditMulti) CommandTo(c, kEnSetFocus);
}
void OnMessageLoop(Handler handler) { S().LoopHandlers.push_back(std::move(handler)); }
void HoldShift(int held) { S().Shift = held ? 1 : 0; }
void SetScreenSize(int width, int height) {
  S().ScreenW = width;
  S().ScreenH = height;
}
WindowHandle FocusedWindow() { return S().Focus; }

std::string Text(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  return c ? c->Text : std::string();
}
int Checked(WindowHandle dialog, int id) { return ItemChecked(dialog, id); }
int Enabled(WindowHandle dialog, int id) { return ItemEnabled(dialog, id); }
int Shown(WindowHandle dialog, int id) { return ItemShown(dialog, id); }
int Exists(WindowHandle dialog, int id) { return Item(dialog, id) ? 1 : 0; }
std::vector<std::string> Entries(WindowHandle dialog, int id) {
  Win* c = Item(dialog, id);
  return c ? c->Entries : std::vector<std::string>{};
}
int Selected(WindowHandle dialog, int id) { return ComboSelected(dialog, id); }
std::string Caption(WindowHandle window) {
  Win* w = W(window);
  return w ? w->Text : std::string();
}
// Sheet pages are dialogs too and give their template's id. Controls, sheets, program windows and
// unknown handles give -1.
int TemplateOf(WindowHandle window) {
  Win* w = W(window);
  return w && w->WinKind == Kind::Dialog ? w->Id : -1;
}
int IsOpen(WindowHandle window) {
  Win* w = W(window);
  return w ? w->Open : 0;
}
// True as soon as DialogEnd was called, even while a modal dialog is still open. An unknown handle
// also counts as ended.
int Ended(WindowHandle window) {
  Win* w = W(window);
  return w ? (w->Ended || !w->Open) : 1;
}
// Searches from the newest window back, so of two open dialogs of one template the later one is
// returned. Sheet pages are found as well.
WindowHandle FindDialog(int templateId) {
  auto& all = S().Windows;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Win* w = it->get();
    if (w->WinKind == Kind::Dialog && w->Open && w->Id == templateId) return w;
  }
  return nullptr;
}
std::vector<WindowHandle> TrackBars(WindowHandle dialog) {
  std::vector<WindowHandle> out;
  if (Win* d = W(dialog))
    for (Win* c : d->Children)
      if (c->Control == ControlKind::Track && c->WinKind == Kind::Control) out.push_back(c);
  return out;
}
std::string TooltipText(WindowHandle dialog, int id) {
  Win* d = W(dialog);
  if (!d) return "";
  for (Win* c : d->Children)
    if (c->WinKind == Kind::Tooltip)
      for (auto& t : c->Tips)
        if (t.first == id) return t.second;
  return "";
}

int SheetPageCount(WindowHandle sheet) {
  Win* s = SheetOf(sheet);
  return s ? static_cast<int>(s->Pages.size()) : 0;
}
int SheetPageTemplate(WindowHandle sheet, int index) {
  Win* s = SheetOf(sheet);
  if (!s || index < 0 || index >= static_cast<int>(s->Pages.size())) return -1;
  return s->Pages[static_cast<size_t>(index)].TemplateId;
}
int SheetCurrentPage(WindowHandle sheet) {
  Win* s = SheetOf(sheet);
  return s ? s->Current : -1;
}
WindowHandle SheetPage(WindowHandle sheet, int index) {
  Win* s = SheetOf(sheet);
  if (!s || index < 0 || index >= static_cast<int>(s->Pages.size())) return nullptr;
  return s->PageWindows[static_cast<size_t>(index)];
}
// Acts like a click on a tab: the current page may refuse to be left, and the call then returns 0.
int SheetSelect(WindowHandle sheet, int index) {
  Win* s = SheetOf(sheet);
  return s && s->Open ? ShowPage(s, index) : 0;
}
// First asks the current page whether it may be left, then sends kPsnApply to the created pages in
// page order. The first refusal stops the round with 0, and pages before it have already applied
// their values.
int SheetApply(WindowHandle sheet) {
  Win* s = SheetOf(sheet);
  if (!s || !s->Open) return 0;
  if (s->Current >= 0) {
    Win* cur = s->PageWindows[static_cast<size_t>(s->Current)];
    Notify(cur, kPsnKillActive, s);
    if (cur->MessageResult) return 0;
  }
  for (Win* page : s->PageWindows) {
    // A page that was not shown has no window and so nothing to apply.
    if (!page) continue;
    Notify(page, kPsnApply, s);
    if (page->MessageResult == kPsnRetInvalidNoChangePage || page->MessageResult == 1) return 0;
  }
  return 1;
}
// Closes the sheet only when SheetApply succeeds; after a refusal it stays open with its pages.
// Pages are closed before the sheet is marked closed.
int SheetOk(WindowHandle sheet) {
  Win* s = SheetOf(sheet);
  if (!s || !s->Open || !SheetApply(sheet)) return 0;
  s->Result = 1;
  for (Win* page : s->PageWindows) Close(page);
  s->Open = 0;
  return 1;
}
void SheetCancel(WindowHandle sheet) {
  Win* s = SheetOf(sheet);
  if (!s || !s->Open) return;
  // Each created page hears of the cancel before any of them is closed, so they can still reach
  // one another while undoing.
  for (Win* page : s->PageWindows)
    if (page) Notify(page, kPsnReset, s);
  s->Result = 0;
  for (Win* page : s->PageWindows) Close(page);
  s->Open = 0;
}
int SheetChanged(WindowHandle sheet) {
  Win* s = SheetOf(sheet);
  if (!s) return 0;
  for (int m : s->PageChangedMarks)
    if (m) return 1;
  return 0;
}

void SetPrinter(int available) { S().PrinterAvailable = available; }
// Sets the range for the next print that is not cancelled. Zero or less for either end leaves that
// end as the program offers it.
void AnswerPrint(int fromPage, int toPage) {
  S().PrintFrom = fromPage;
  S().PrintTo = toPage;
}
// Holds for one PrinterChoose, which clears it again; while no printer is available it stays
// pending.
void CancelPrint() { S().PrintCancel = 1; }
const std::vector<std::vector<std::string>>& PrintedPages() { return S().Printed; }
std::string PrintedDocumentName() { return S().DocumentName; }

}  // namespace vdrive
