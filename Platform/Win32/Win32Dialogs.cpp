// Win32 target: dialogs, controls, boxes, property sheets, tooltips, choosers, printing and fonts
// by the real calls; templates come from the module's resource script.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

#include <cstring>

#include "Platform/Api/Dialogs.h"
#include "Platform/Win32/Win32FileFilter.h"

namespace vplat {

// Wraps the User32, common control, common dialog and GDI calls behind opaque handles, control ids
// and plain int results. Two file-level pointers carry state into system callbacks that have no
// context argument: AbortTarget for printing and SheetInitialised while a property sheet runs. A
// print job goes from PrinterChoose through the font and abort setup to the document, its pages
// and finally PrinterRelease, which frees what the job holds.
int FileFilterString(const FileFilter* filters, int count, char* out, int size) {
  // Two bytes are the least that can hold the double null ending an empty list.
  if (!out || size < 2) return 0;
  // The zero fill supplies the terminators, so the copies below move only the characters.
  std::memset(out, 0, static_cast<size_t>(size));
  int at = 0;
  for (int i = 0; filters && i < count; ++i) {
    const char* text = filters[i].Text ? filters[i].Text : "";
    const char* pattern = filters[i].Pattern ? filters[i].Pattern : "";
    const int a = static_cast<int>(std::strlen(text)), b = static_cast<int>(std::strlen(pattern));
    // The 3 covers the null after each string and the one that closes the list. "All" with "*.*"
    // needs 3 + 3 + 3 = 9 bytes; a pair that doesn't fit is dropped whole, along with those after
    // it.
    if (at + a + b + 3 > size) break;
    std::memcpy(out + at, text, static_cast<size_t>(a));
    std::memcpy(out + at + a + 1, pattern, static_cast<size_t>(b));
    at += a + b + 2;
  }
  // Counts the closing null too: 9 for that single pair, 1 for an empty list.
  return at + 1;
}

// Stops the build when the sizes differ; it doesn't check the order of the fields.
static_assert(sizeof(NotifyHeader) == sizeof(NMHDR));

// One print job: the device context and font belong to it and are freed by PrinterRelease. Font
// and Abort stay null until they are set.
struct Printer {
  HDC Dc;
  HFONT Font;
  PrintAbortProcedure Abort;
};

namespace {

HINSTANCE Instance(void* instance) {
  return instance ? static_cast<HINSTANCE>(instance) : GetModuleHandleA(nullptr);
}

// The cast drops type checking, so DialogProcedure must keep DLGPROC's parameters and calling
// convention.
DLGPROC AsDialogProc(DialogProcedure p) { return reinterpret_cast<DLGPROC>(reinterpret_cast<void (*)()>(p)); }

HWND H(WindowHandle w) { return static_cast<HWND>(w); }

// The printer whose abort procedure is in force; the last PrinterSetAbort wins.
Printer* AbortTarget = nullptr;

// GDI calls this with a device context only, so the Printer comes from AbortTarget. TRUE lets the
// job go on, which is also the answer when no procedure is set; FALSE cancels it.
BOOL CALLBACK AbortBridge(HDC, int code) {
  Printer* p = AbortTarget;
  return p && p->Abort ? p->Abort(p, code) : TRUE;
}

}  // namespace

void RegisterDialogTemplates(const DialogTemplate*, int) {}

// A modeless dialog shows at once (its template has no WS_VISIBLE) and paints before the caller's
// long work begins.
static WindowHandle Shown(HWND dialog) {
  // A failed creation passes through as nullptr, which both creators hand to their caller.
  if (dialog) {
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
  }
  return dialog;
}

WindowHandle DialogCreate(void* instance, int templateId, WindowHandle owner, DialogProcedure procedure,
                          intptr_t param) {
  return Shown(CreateDialogParamA(Instance(instance), MAKEINTRESOURCEA(templateId), H(owner), AsDialogProc(procedure),
                                  static_cast<LPARAM>(param)));
}

WindowHandle DialogCreateNamed(void* instance, const char* templateName, WindowHandle owner,
                               DialogProcedure procedure, intptr_t param) {
  return Shown(CreateDialogParamA(Instance(instance), templateName, H(owner), AsDialogProc(procedure),
                                  static_cast<LPARAM>(param)));
}

// Modal: returns only after the dialog procedure calls DialogEnd, with the value given there. A
// failure to create the dialog also comes back as a number, usually -1, so dialogs should not use
// that as a result.
intptr_t DialogRun(void* instance, int templateId, WindowHandle owner, DialogProcedure procedure, intptr_t param) {
  return DialogBoxParamA(Instance(instance), MAKEINTRESOURCEA(templateId), H(owner), AsDialogProc(procedure),
                         static_cast<LPARAM>(param));
}

// For dialogs started by DialogRun; a modeless one from DialogCreate is closed with WindowDestroy
// instead.
int DialogEnd(WindowHandle dialog, intptr_t result) { return EndDialog(H(dialog), result) ? 1 : 0; }
int WindowDestroy(WindowHandle window) { return DestroyWindow(H(window)) ? 1 : 0; }
int TopWindowWithTitle(const char* title) { return title && FindWindowA(nullptr, title) ? 1 : 0; }
int WindowSetText(WindowHandle window, const char* text) { return SetWindowTextA(H(window), text) ? 1 : 0; }
int WindowGetText(WindowHandle window, char* buffer, int size) { return GetWindowTextA(H(window), buffer, size); }
void WindowEnable(WindowHandle window, int enabled) { EnableWindow(H(window), enabled ? TRUE : FALSE); }
// Holds the answer to messages such as WM_NOTIFY; the dialog procedure must then return TRUE for
// it to take effect.
void DialogSetResult(WindowHandle dialog, intptr_t value) { SetWindowLongPtrA(H(dialog), DWLP_MSGRESULT, value); }

void DisableCloseItem(WindowHandle window) {
  // FALSE asks for the window's own copy of the system menu, so graying the item leaves other
  // windows alone.
  HMENU menu = GetSystemMenu(H(window), FALSE);
  if (menu) EnableMenuItem(menu, SC_CLOSE, MF_GRAYED);
}

// Handles what is queued and returns when the queue is empty, so long work can call it between
// steps and keep the windows alive.
void PumpPendingMessages(WindowHandle dialog, const int* stop) {
  MSG msg;
  // stop is read again before each message because a handler may set it; testing it first leaves
  // the next message in the queue rather than removing it unhandled.
  while ((!stop || !*stop) && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // IsDialogMessage deals with Tab, Enter and Escape and dispatches the message itself, so a
    // message it took must not be dispatched again.
    if (!dialog || !IsDialogMessageA(H(dialog), &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

// ---- controls -----------------------------------------------------------------------------------

WindowHandle DialogItem(WindowHandle dialog, int id) { return GetDlgItem(H(dialog), id); }
int ItemSetText(WindowHandle dialog, int id, const char* text) { return SetDlgItemTextA(H(dialog), id, text) ? 1 : 0; }
int ItemGetText(WindowHandle dialog, int id, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Leaves an empty string when the control doesn't exist.
  buffer[0] = 0;
  return static_cast<int>(GetDlgItemTextA(H(dialog), id, buffer, size));
}
void ItemCheck(WindowHandle dialog, int id, int checked) {
  CheckDlgButton(H(dialog), id, checked ? BST_CHECKED : BST_UNCHECKED);
}
// The third state of a three-state box counts as not checked.
int ItemChecked(WindowHandle dialog, int id) { return IsDlgButtonChecked(H(dialog), id) == BST_CHECKED ? 1 : 0; }
void ItemEnable(WindowHandle dialog, int id, int enabled) {
  EnableWindow(GetDlgItem(H(dialog), id), enabled ? TRUE : FALSE);
}
int ItemEnabled(WindowHandle dialog, int id) { return IsWindowEnabled(GetDlgItem(H(dialog), id)) ? 1 : 0; }
void ItemShow(WindowHandle dialog, int id, int shown) { ShowWindow(GetDlgItem(H(dialog), id), shown ? SW_SHOW : SW_HIDE); }
int ItemShown(WindowHandle dialog, int id) {
  // Tests the control's own style bit, so a control on a dialog that is still hidden reports as
  // shown; IsWindowVisible would also look at the parents.
  return (GetWindowLongA(GetDlgItem(H(dialog), id), GWL_STYLE) & WS_VISIBLE) ? 1 : 0;
}

int ComboAdd(WindowHandle dialog, int id, const char* text) {
  LRESULT r = SendDlgItemMessageA(H(dialog), id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  // Both CB_ERR (-1) and CB_ERRSPACE (-2) become -1. Otherwise it is the entry's index, which in a
  // sorted box need not be the last.
  return r < 0 ? -1 : static_cast<int>(r);
}
void ComboClear(WindowHandle dialog, int id) { SendDlgItemMessageA(H(dialog), id, CB_RESETCONTENT, 0, 0); }
int ComboSelect(WindowHandle dialog, int id, int index) {
  // An index of -1 clears the selection, yet Windows answers it with CB_ERR, so the result is 0 in
  // that case too.
  return SendDlgItemMessageA(H(dialog), id, CB_SETCURSEL, static_cast<WPARAM>(index), 0) == CB_ERR ? 0 : 1;
}
int ComboSelected(WindowHandle dialog, int id) {
  LRESULT r = SendDlgItemMessageA(H(dialog), id, CB_GETCURSEL, 0, 0);
  return r == CB_ERR ? -1 : static_cast<int>(r);
}
int ComboEntryText(WindowHandle dialog, int id, int index, char* buffer, int size) {
  LRESULT n = SendDlgItemMessageA(H(dialog), id, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  // CB_GETLBTEXT takes no buffer size, so the length is checked first. An entry of 10 characters
  // needs a size of 11 for its null; with 10 the result is -1 and nothing is written.
  if (n == CB_ERR || n >= size) return -1;
  SendDlgItemMessageA(H(dialog), id, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
  return static_cast<int>(n);
}

int ListAdd(WindowHandle dialog, int id, const char* text) {
  LRESULT r = SendDlgItemMessageA(H(dialog), id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  return r < 0 ? -1 : static_cast<int>(r);
}
void ListClear(WindowHandle dialog, int id) { SendDlgItemMessageA(H(dialog), id, LB_RESETCONTENT, 0, 0); }
int ListSelected(WindowHandle dialog, int id) {
  LRESULT r = SendDlgItemMessageA(H(dialog), id, LB_GETCURSEL, 0, 0);
  return r == LB_ERR ? -1 : static_cast<int>(r);
}
// An index of -1 removes the selection from a single-selection list.
void ListSelect(WindowHandle dialog, int id, int index) {
  SendDlgItemMessageA(H(dialog), id, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}
int ListEntryText(WindowHandle dialog, int id, int index, char* buffer, int size) {
  LRESULT n = SendDlgItemMessageA(H(dialog), id, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  // As with the combo box, LB_GETTEXT knows no limit, and this test is what keeps the copy inside
  // the buffer.
  if (n == LB_ERR || n >= size) return -1;
  SendDlgItemMessageA(H(dialog), id, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
  return static_cast<int>(n);
}
void ListViewSetColumns(WindowHandle dialog, int id, const ListColumn* columns, int count) {
  HWND list = GetDlgItem(H(dialog), id);
  if (!list) return;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  // Deletes column 0 until the control reports that none is left, as the others move down after
  // each deletion.
  while (SendMessageA(list, LVM_DELETECOLUMN, 0, 0)) {
  }
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  for (int i = 0; i < count; ++i) {
    // Widths are given in dialog units; MapDialogRect turns them into pixels for the dialog's
    // font, so columns scale with the rest of the template. Only the right edge is used
    // afterwards.
    RECT r = {0, 0, columns[i].Width, 8};
    MapDialogRect(H(dialog), &r);
    LVCOLUMNA c = {};
    c.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    c.cx = r.right;
    c.pszText = const_cast<char*>(columns[i].Header ? columns[i].Header : "");
    c.iSubItem = i;
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&c));
  }
}

void ListViewClear(WindowHandle dialog, int id) { SendDlgItemMessageA(H(dialog), id, LVM_DELETEALLITEMS, 0, 0); }

int ListViewAddRow(WindowHandle dialog, int id, const char* const* cells, int count) {
  HWND list = GetDlgItem(H(dialog), id);
  if (!list || count < 1) return -1;
  LVITEMA item = {};
  item.mask = LVIF_TEXT;
  // The current row count as index puts the new row at the end.
  item.iItem = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  item.pszText = const_cast<char*>(cells[0] ? cells[0] : "");
  // Inserting sets only the first column. The returned index is used for the other cells, since a
  // sorting list may place the row elsewhere.
  const int row = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  if (row < 0) return -1;
  for (int i = 1; i < count; ++i) {
    LVITEMA sub = {};
    sub.iSubItem = i;
    sub.pszText = const_cast<char*>(cells[i] ? cells[i] : "");
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sub));
  }
  return row;
}

int ListViewRowCount(WindowHandle dialog, int id) {
  return static_cast<int>(SendDlgItemMessageA(H(dialog), id, LVM_GETITEMCOUNT, 0, 0));
}

int ListViewSelected(WindowHandle dialog, int id) {
  // Starting at -1 searches from the first row on; the result is the first selected row, or -1
  // when there is none.
  return static_cast<int>(SendDlgItemMessageA(H(dialog), id, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ListViewSelect(WindowHandle dialog, int id, int row) {
  LVITEMA item = {};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = 0;
  // The index -1 addresses every row, so this clears the old selection and focus first. A negative
  // row stops after that, leaving nothing selected.
  SendDlgItemMessageA(H(dialog), id, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
  if (row < 0) return;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendDlgItemMessageA(H(dialog), id, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

int ListViewCellText(WindowHandle dialog, int id, int row, int column, char* buffer, int size) {
  // The row check lets callers tell a row that doesn't exist (-1) from an empty cell (0).
  if (row < 0 || row >= ListViewRowCount(dialog, id) || !buffer || size <= 0) return -1;
  LVITEMA item = {};
  item.iSubItem = column;
  item.pszText = buffer;
  item.cchTextMax = size;
  buffer[0] = 0;
  SendDlgItemMessageA(H(dialog), id, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  // Text longer than the buffer is cut by the control, so this is the length copied, not the
  // cell's full length.
  return static_cast<int>(std::strlen(buffer));
}

int ListCount(WindowHandle dialog, int id) {
  LRESULT r = SendDlgItemMessageA(H(dialog), id, LB_GETCOUNT, 0, 0);
  // A missing or failing list counts as empty.
  return r == LB_ERR ? 0 : static_cast<int>(r);
}

void ProgressSetRange(WindowHandle dialog, int id, int low, int high) {
  SendDlgItemMessageA(H(dialog), id, PBM_SETRANGE32, static_cast<WPARAM>(low), static_cast<LPARAM>(high));
}

void ProgressStep(WindowHandle dialog, int id) {
  // The control's default step is 10; setting 1 makes each call advance by one unit of the range.
  SendDlgItemMessageA(H(dialog), id, PBM_SETSTEP, 1, 0);
  SendDlgItemMessageA(H(dialog), id, PBM_STEPIT, 0, 0);
  UpdateWindow(GetDlgItem(H(dialog), id));  // the thread is busy downloading: paint now
}

WindowHandle TrackBarCreate(void* instance, WindowHandle dialog, int childId, const char* text, int x, int y,
                            int width, int height) {
  return CreateWindowExA(0, TRACKBAR_CLASSA, text, WS_CHILD | WS_VISIBLE | TBS_NOTICKS | TBS_ENABLESELRANGE, x, y,
                         width, height, H(dialog), reinterpret_cast<HMENU>(static_cast<intptr_t>(childId)),
                         Instance(instance), nullptr);
}
void TrackBarSetRange(WindowHandle bar, int low, int high) {
  // Both limits travel in one LPARAM, 16 bits each, so they must fit in a 16-bit value.
  SendMessageA(H(bar), TBM_SETRANGE, TRUE, MAKELPARAM(low, high));
}
void TrackBarSetPage(WindowHandle bar, int page) { SendMessageA(H(bar), TBM_SETPAGESIZE, 0, page); }
void TrackBarSetPosition(WindowHandle bar, int position) { SendMessageA(H(bar), TBM_SETPOS, TRUE, position); }
int TrackBarPosition(WindowHandle bar) { return static_cast<int>(SendMessageA(H(bar), TBM_GETPOS, 0, 0)); }

// ---- boxes, sheets, tooltips ---------------------------------------------------------------------

int ShiftKeyHeld() { return GetKeyState(VK_SHIFT) < 0 ? 1 : 0; }

int MessageBoxShow(WindowHandle owner, const char* text, const char* caption, uint32_t flags) {
  return MessageBoxA(H(owner), text, caption, flags);
}

namespace {
// The hook of the sheet now running; it is null outside PropertySheetRun.
void (*SheetInitialised)(WindowHandle) = nullptr;
int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM) {
  // Only this message comes with a finished sheet window; the earlier pre-create call has none.
  if (message == PSCB_INITIALIZED && SheetInitialised) SheetInitialised(sheet);
  return 0;
}
// A page is created only when its PSPCB_CREATE call gets a nonzero answer; 0 would keep it out.
UINT CALLBACK PageCallback(HWND, UINT message, LPPROPSHEETPAGEA) { return message == PSPCB_CREATE ? 1 : 0; }
}  // namespace

intptr_t PropertySheetRun(const PropertySheetSpec& spec) {
  // The limit of 32 is the size of the pages array below and must change with it.
  if (!spec.Pages || spec.PageCount <= 0 || spec.PageCount > 32) return -1;
  PROPSHEETPAGEA pages[32];
  std::memset(pages, 0, sizeof pages);
  for (int i = 0; i < spec.PageCount; ++i) {
    PROPSHEETPAGEA& p = pages[i];
    p.dwSize = sizeof p;
    p.dwFlags = PSP_USECALLBACK;
    p.hInstance = Instance(spec.Instance);
    p.pszTemplate = MAKEINTRESOURCEA(spec.Pages[i].TemplateId);
    p.pfnDlgProc = AsDialogProc(spec.Pages[i].Procedure);
    p.lParam = static_cast<LPARAM>(spec.Pages[i].Param);
    p.pfnCallback = PageCallback;
  }
  PROPSHEETHEADERA h;
  std::memset(&h, 0, sizeof h);
  h.dwSize = sizeof h;
  h.dwFlags = PSH_USEHICON | PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_NOCONTEXTHELP;
  h.hwndParent = H(spec.Parent);
  h.hInstance = Instance(spec.Instance);
  h.pszCaption = spec.Caption;
  h.nPages = static_cast<UINT>(spec.PageCount);
  h.nStartPage = static_cast<UINT>(spec.StartPage);
  h.ppsp = pages;
  h.pfnCallback = SheetCallback;
  // Must be set before the call, since the callback fires while the sheet is being created.
  SheetInitialised = spec.Initialised;
  // Modal, so the pages array on this stack frame outlives the sheet's use of it.
  INT_PTR r = PropertySheetA(&h);
  SheetInitialised = nullptr;
  // 1 means the sheet was closed with changes accepted, 0 cancelled and -1 failed.
  return r > 0 ? 1 : (r == 0 ? 0 : -1);
}

void PageChanged(WindowHandle page) {
  // A page's parent is the sheet itself, which enables its Apply button on this message.
  SendMessageA(GetParent(H(page)), PSM_CHANGED, reinterpret_cast<WPARAM>(H(page)), 0);
}
void PageUnchanged(WindowHandle page) {
  // Apply goes gray again only when no other page is still marked as changed.
  SendMessageA(GetParent(H(page)), PSM_UNCHANGED, reinterpret_cast<WPARAM>(H(page)), 0);
}

WindowHandle TooltipAdd(void* instance, WindowHandle dialog, int controlId, const char* text) {
  HWND control = GetDlgItem(H(dialog), controlId);
  if (!dialog || !text || !control) return nullptr;
  HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_BALLOON, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, H(dialog), nullptr, Instance(instance),
                             nullptr);
  if (!tip) return nullptr;
  TOOLINFOA info;
  std::memset(&info, 0, sizeof info);
  info.cbSize = sizeof info;
  info.hwnd = H(dialog);
  // IDISHWND makes uId a window handle rather than a number, and SUBCLASS lets the tooltip watch
  // the control's mouse messages itself, with no relaying by the dialog.
  info.uFlags = TTF_IDISHWND | TTF_CENTERTIP | TTF_SUBCLASS;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = const_cast<char*>(text);
  SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  // Setting a maximum width, here 300 pixels, also turns on line breaks in the text.
  SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 300);
  return tip;
}

// ---- choosers -------------------------------------------------------------------------------------

int ChooseFolderPath(WindowHandle owner, const char* title, char* out, int size) {
  // SHGetPathFromIDList isn't told the buffer size and may write up to MAX_PATH characters, so
  // anything smaller is refused.
  if (!out || size < MAX_PATH) return 0;
  BROWSEINFOA info;
  std::memset(&info, 0, sizeof info);
  info.hwndOwner = H(owner);
  info.lpszTitle = title;
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST item = SHBrowseForFolderA(&info);
  if (!item) return 0;
  // Fails for an item with no file system path; the item list is released either way.
  int ok = SHGetPathFromIDListA(item, out) ? 1 : 0;
  CoTaskMemFree(item);
  return ok;
}

int ChooseFile(FileChoice& choice) {
  char filter[1024];
  FileFilterString(choice.Filters, choice.FilterCount, filter, sizeof filter);
  // The zero fill and the size less one in the copy keep the path terminated even when the initial
  // name is too long.
  std::memset(choice.Path, 0, sizeof choice.Path);
  if (choice.InitialName) std::strncpy(choice.Path, choice.InitialName, sizeof choice.Path - 1);
  OPENFILENAMEA ofn;
  std::memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = H(choice.Owner);
  ofn.lpstrFilter = filter;
  ofn.lpstrFile = choice.Path;
  ofn.nMaxFile = sizeof choice.Path;
  ofn.lpstrInitialDir = choice.InitialFolder && *choice.InitialFolder ? choice.InitialFolder : nullptr;
  ofn.lpstrTitle = choice.Title;
  ofn.Flags = OFN_EXPLORER | OFN_SHOWHELP;
  if (choice.Hook) {
    // Windows ignores lpfnHook unless this flag is set.
    ofn.Flags |= OFN_ENABLEHOOK;
    ofn.lpfnHook = reinterpret_cast<LPOFNHOOKPROC>(reinterpret_cast<void (*)()>(choice.Hook));
  }
  BOOL ok;
  if (choice.Save) {
    ok = GetSaveFileNameA(&ofn);
  } else {
    ofn.Flags |= OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
    ok = GetOpenFileNameA(&ofn);
  }
  // An error of 0 with a result of 0 means the user cancelled; a nonzero value is the dialog's
  // failure code.
  choice.Error = ok ? 0 : CommDlgExtendedError();
  choice.NameOffset = ok ? ofn.nFileOffset : 0;
  return ok ? 1 : 0;
}

// ---- printing -----------------------------------------------------------------------------------

Printer* PrinterChoose(WindowHandle owner, int firstPage, int lastPage, int* fromPage, int* toPage, int* cancelled) {
  if (cancelled) *cancelled = 0;
  PRINTDLGA pd;
  std::memset(&pd, 0, sizeof pd);
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = H(owner);
  // Shows no dialog and only fetches the default printer's settings, which the second call then
  // starts from in the same structure.
  pd.Flags = PD_RETURNDEFAULT;
  if (!PrintDlgA(&pd)) return nullptr;  // no default printer
  pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_PAGENUMS;
  pd.nMinPage = static_cast<WORD>(firstPage);
  pd.nMaxPage = static_cast<WORD>(lastPage);
  pd.nFromPage = static_cast<WORD>(firstPage);
  pd.nToPage = static_cast<WORD>(lastPage);
  if (!PrintDlgA(&pd)) {
    // No extended error means the user closed the dialog. With no default printer the function has
    // already returned, so cancelled stays 0 there.
    if (cancelled) *cancelled = CommDlgExtendedError() == 0 ? 1 : 0;
    return nullptr;
  }
  if (fromPage) *fromPage = pd.nFromPage;
  if (toPage) *toPage = pd.nToPage;
  // The device context now belongs to the Printer, and the caller must pass it to PrinterRelease.
  Printer* p = new Printer{pd.hDC, nullptr, nullptr};
  return p;
}

int PrinterSelectFont(Printer* printer, const char* face, int points) {
  if (!printer) return 0;
  // A negative height asks for the character height without internal leading. At 600 dots per
  // inch, 12 points give -(12 * 600 / 72) = -100.
  int height = -MulDiv(points, GetDeviceCaps(printer->Dc, LOGPIXELSY), 72);
  printer->Font = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, face);
  if (printer->Font) SelectObject(printer->Dc, printer->Font);
  TEXTMETRICA tm;
  GetTextMetricsA(printer->Dc, &tm);
  // The distance from one text line to the next in device units, for the caller to advance y. If
  // no font could be made, it describes the one already selected.
  return tm.tmHeight + tm.tmExternalLeading;
}

void PrinterSetAbort(Printer* printer, PrintAbortProcedure procedure) {
  if (!printer) return;
  printer->Abort = procedure;
  // Set before SetAbortProc so that the bridge finds its printer from the first callback on.
  AbortTarget = printer;
  SetAbortProc(printer->Dc, AbortBridge);
}

int PrinterStartDocument(Printer* printer, const char* name) {
  if (!printer) return 0;
  DOCINFOA di;
  std::memset(&di, 0, sizeof di);
  di.cbSize = sizeof di;
  di.lpszDocName = name;
  return StartDocA(printer->Dc, &di) > 0 ? 1 : 0;
}
int PrinterStartPage(Printer* printer) { return printer && StartPage(printer->Dc) > 0 ? 1 : 0; }
int PrinterText(Printer* printer, int x, int y, const char* text, int length) {
  return printer && TextOutA(printer->Dc, x, y, text, length) ? 1 : 0;
}
int PrinterEndPage(Printer* printer) { return printer && EndPage(printer->Dc) > 0 ? 1 : 0; }
int PrinterEndDocument(Printer* printer) { return printer && EndDoc(printer->Dc) > 0 ? 1 : 0; }
void PrinterRelease(Printer* printer) {
  if (!printer) return;
  // Keeps AbortBridge from reaching a deleted Printer, while leaving another job's target in
  // place.
  if (AbortTarget == printer) AbortTarget = nullptr;
  if (printer->Font) DeleteObject(printer->Font);
  DeleteDC(printer->Dc);
  delete printer;
}

// ---- fonts -------------------------------------------------------------------------------------

FontHandle FontCreatePoints(WindowHandle window, const char* face, int points, int logical) {
  HDC dc = GetDC(H(window));
  if (!dc) return nullptr;
  int perInch;
  if (logical) {
    perInch = GetDeviceCaps(dc, LOGPIXELSY);
  } else {
    int mm = GetDeviceCaps(dc, VERTSIZE);
    // Works out the real pixels per inch from the screen's height, with 254 / (mm * 10) standing
    // for 25.4 / mm. 1080 pixels on 286 mm give 96, so 9 points become 12 pixels. A device that
    // reports no height falls back to the logical value.
    perInch = mm > 0 ? MulDiv(GetDeviceCaps(dc, VERTRES), 254, mm * 10) : GetDeviceCaps(dc, LOGPIXELSY);
  }
  ReleaseDC(H(window), dc);
  return CreateFontA(-MulDiv(points, perInch, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

void FontRelease(FontHandle font) {
  // The handle must no longer be in use by a control when it gets here, as controls given a font
  // by WM_SETFONT don't own it.
  if (font) DeleteObject(static_cast<HFONT>(font));
}

}  // namespace vplat
