// The administrator window and its property sheet.
#include "Administrator/Shell/AdminWindow.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "Administrator/Operations/AirlinePage.h"
#include "Administrator/Operations/CareerPages.h"
#include "Administrator/Operations/DispatchPage.h"

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AdminTokens.h"
#include "Administrator/Shell/AircraftPage.h"
#include "Administrator/Shell/LoadMapPage.h"
#include "Administrator/Shell/MyFleetPage.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Operations/FlightLogPage.h"
#include "Administrator/Shell/SettingsPage.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "SimLink/SimState.h"

namespace vt {

// Runs the administrator window, which serves mainly as the parent of a modal property sheet.
// AdminMainDlgProc does the work while handling its creation message: it loads the configuration,
// proves the folders writable, lists the airlines, runs the sheet and then closes the window.
// AdminWindow holds the window handle, the fonts and the sheet's result, and AirlineList holds the
// airline names found on disk. Reading the airline files goes through the shared AdminLine,
// AdminPos and Token, so their earlier contents are lost.
AdminWindowRec AdminWindow;
AirlineListRec AirlineList;

namespace {

constexpr uint32_t kPageCreate = 1;  // a page callback's creation message

struct Failure {
  int Result;
  const char* Text;
};
// The codes come in blocks of four, one block per folder, with create, rename, read and delete in
// the same order. Each text is used as a format, and only the data folder's block has a %s to
// fill.
constexpr Failure kFailures[] = {
    {-1, "I could not create a file in the Valtorine\\Config folder."},
    {-2, "I could not rename a file in the Valtorine\\Config folder."},
    {-3, "I could not read a file in the Valtorine\\Config folder."},
    {-4, "I could not delete a file in the Valtorine\\Config folder."},
    {-11, "I could not create a file in the %s folder."},
    {-12, "I could not rename a file in the %s folder."},
    {-13, "I could not read a file in the %s folder."},
    {-14, "I could not delete a file in the %s folder."},
    {-21, "I could not create a file in the Valtorine\\Airlines folder."},
    {-22, "I could not rename a file in the Valtorine\\Airlines folder."},
    {-23, "I could not read a file in the Valtorine\\Airlines folder."},
    {-24, "I could not delete a file in the Valtorine\\Airlines folder."},
    {-31, "I could not create a file in the Valtorine\\Aircraft folder."},
    {-32, "I could not rename a file in the Valtorine\\Aircraft folder."},
    {-33, "I could not read a file in the Valtorine\\Aircraft folder."},
    {-34, "I could not delete a file in the Valtorine\\Aircraft folder."},
};

// Config, the data folder, Airlines and Aircraft, in that order: 1 or the failing step's code.
int TestAdminWriteAccess() {
  // The first failure ends the test, so the user is told of one folder at a time.
  int result = TestWriteAccess();
  if (result != 1) return result;
  char folder[kPathSize];
  std::snprintf(folder, sizeof folder, "%sValtorine\\Airlines\\", SimRoot);
  // The base of -20 belongs to the Airlines texts -21 to -24 in kFailures, and -30 below to the
  // Aircraft texts -31 to -34. A changed base needs changed rows there.
  result = ProveFolderWritable(folder, "test.cfg", "test1.cfg", -20);
  if (result != 1) return result;
  std::snprintf(folder, sizeof folder, "%sValtorine\\Aircraft\\", SimRoot);
  return ProveFolderWritable(folder, "test.cfg", "test1.cfg", -30);
}

void CloseAdministratorWindow(vplat::WindowHandle window) {
  vplat::WindowDestroy(window);
  // OpenAdministratorWindow refuses to open a window while this handle is set, so it has to be
  // cleared here.
  AdminWindow.Window = nullptr;
  if (SimulatorFound.SavedFolder[0]) vplat::SetCurrentFolder(SimulatorFound.SavedFolder);
}

void Upper(char* s) {
  for (; *s; ++s) *s = static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
}

// 1 when the airline file has a SHORTNAME line.
int HasShortName(const char* path) {
  vplat::File* f = vplat::FileOpen(path, "r");
  if (!f) return 0;
  int found = 0;
  // Reading stops at the first match. The name is compared in capitals because the token is asked
  // for in upper case, so a line with ShortName counts too.
  while (!found && vplat::FileReadLine(f, AdminLine, kAdminLineSize) >= 0) {
    AdminPos = 0;
    GetToken2(1);
    found = std::strcmp(Token, "SHORTNAME") == 0;
  }
  vplat::FileClose(f);
  return found;
}

}  // namespace

void PermissionsText(int result, char* out, int size) {
  out[0] = 0;
  // Success, 1, has no row, so the text stays empty, and the caller takes an empty text to mean
  // that access is fine. A new failure code therefore needs a row in kFailures. The data folder is
  // passed for every row; formats without %s ignore it.
  for (const Failure& f : kFailures) {
    if (f.Result != result) continue;
    char data[kPathSize];
    DataFolder(data, sizeof data);
    std::snprintf(out, static_cast<size_t>(size), f.Text, data);
    return;
  }
}

void ListAirlines() {
  char folder[kPathSize];
  std::snprintf(folder, sizeof folder, "%sValtorine\\Airlines\\", SimRoot);
  struct Context {
    const char* Folder;
  } context{folder};
  // Names are added to what AirlineList already holds; nothing is removed here, so an airline
  // whose file has gone stays listed until ResetAdminWindowState. The callback captures nothing
  // and gets the folder through its context pointer.
  vplat::FolderList(
      folder, "*.cfg",
      [](const vplat::FolderEntry& e, void* c) {
        if (e.isFolder) return 1;
        size_t n = std::strlen(e.name);
        // A name of four characters or fewer has nothing left once ".cfg" is taken off.
        if (n <= 4) return 1;
        char path[kPathSize + 260];
        std::snprintf(path, sizeof path, "%s%s", static_cast<Context*>(c)->Folder, e.name);
        if (!HasShortName(path)) return 1;
        char name[kAirlineListNameSize];
        // Drops the extension by length: Alpha.cfg has 9 characters, so the first 5 are kept.
        std::snprintf(name, sizeof name, "%.*s", static_cast<int>(n - 4), e.name);
        char upper[kAirlineListNameSize];
        std::snprintf(upper, sizeof upper, "%s", name);
        Upper(upper);
        AirlineListRec& list = AirlineList;
        // Names are compared in capitals, so ALPHA and Alpha are one airline and the spelling
        // listed first stays. This also keeps a second opening of the window from doubling the
        // list.
        for (int i = 0; i < list.Count; ++i) {
          char held[kAirlineListNameSize];
          std::snprintf(held, sizeof held, "%s", list.Names[i]);
          Upper(held);
          if (std::strcmp(held, upper) == 0) return 1;
        }
        if (list.Count >= kMaxAirlineNames) return 1;
        std::snprintf(list.Names[list.Count++], kAirlineListNameSize, "%s", name);
        // Set only when a name was really added, not on each scan.
        list.Rebuilt = 1;
        return 1;
      },
      &context);
}

// Called through the sheet's Initialised hook, so marks left by an earlier sheet do not count as
// edits in this one.
void PropSheetCallback(vplat::WindowHandle) {
  EditMarks.AirlineChanged = 0;
  EditMarks.AircraftChanged = 0;
  EditMarks.ProfileChangedByAirlines = 0;
}

int PageCallback(vplat::WindowHandle, uint32_t message, void*) { return message == kPageCreate ? 1 : 0; }

intptr_t RunAdminPropertySheet(vplat::WindowHandle parent) {
  // Nine is the most that can be added: eight fixed pages, and My Fleet when SimulatorKind.Msfs is
  // set. Another page needs a larger array, since add does not check the bound.
  vplat::PropertyPage pages[9];
  int count = 0;
  auto add = [&](int id, vplat::DialogProcedure procedure) { pages[count++] = vplat::PropertyPage{id, procedure, 0}; };
  add(kPageAchievements, AchievementsPageProc);
  add(kPageConcerns, ConcernsPageProc);
  add(kPageDispatch, DFP);
  add(kPageFlightLog, FlightLogPageProc);
  add(kPageSettings, SettingsPageProc);
  // With this page present, the ones after it move up by one index, so Airlines is page 6 with it
  // and page 5 without.
  if (SimulatorKind.Msfs) add(kPageMyFleet, MyFleetPageProc);
  add(kPageAirlines, AirlinePageProc);
  add(kPageAircraft, AircraftPageProc);
  add(kPageLoadMaps, LoadMapPageProc);
  vplat::PropertySheetSpec spec{};
  spec.Parent = parent;
  spec.Instance = AdminShell.Instance;
  spec.Caption = SimulatorFound.Caption;
  spec.StartPage = 0;
  spec.Pages = pages;
  spec.PageCount = count;
  spec.Initialised = PropSheetCallback;
  AdminWindow.SheetResult = vplat::PropertySheetRun(spec);
  return AdminWindow.SheetResult;
}

intptr_t VT_WINDOW_CALL AdminMainDlgProc(vplat::WindowHandle window, uint32_t message, uintptr_t, intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog: {
      ReportWriteFailure();
      // Stored before the sheet runs, so that choosing the menu entry again meanwhile does not
      // open a second window.
      AdminWindow.Window = window;
      // The fonts are made once and kept in AdminWindow, so later openings reuse them.
      if (!AdminWindow.Tahoma) AdminWindow.Tahoma = CreateNinePointFont(window, "Tahoma", 1);
      if (!AdminWindow.Arial) AdminWindow.Arial = CreateNinePointFont(window, "Arial", 1);
      if (LoadCfg() < 0) {
        vplat::MessageBoxShow(window, "Did not find configurations files.  Have you installed Valtorine yet?",
                              "Configuration Error", vplat::kMbOk | vplat::kMbIconError);
        return 1;
      }
      int access = TestAdminWriteAccess();
      char text[kPathSize + 96];
      PermissionsText(access, text, sizeof text);
      if (text[0]) {
        vplat::MessageBoxShow(window, text, "Permissions Error", vplat::kMbOk | vplat::kMbIconError);
        LogMessage(text);
        CloseAdministratorWindow(window);
        return 1;
      }
      ListAirlines();
      // Both selections are emptied before the sheet starts, so its pages do not begin with the
      // airline or aircraft of an earlier opening.
      SelectedAirline[0] = 0;
      AircraftEdit.Type[0] = 0;
      RunAdminPropertySheet(window);
      CloseAdministratorWindow(window);
      return 1;
    }
    case vplat::kWmClose:
      CloseAdministratorWindow(window);
      return 1;
    case vplat::kWmDestroy:
      // The comparison keeps the late end of one window from clearing the handle of another.
      if (AdminWindow.Window == window) AdminWindow.Window = nullptr;
      return 1;
    default:
      return 0;
  }
}

void ResetAdminWindowState() {
  AdminWindow = AdminWindowRec{};
  // Zeroes the count with the names, so the next ListAirlines builds the list from nothing.
  std::memset(&AirlineList, 0, sizeof AirlineList);
}

}  // namespace vt
