// The stand-in simulator's side of the administrator module, and the simulator's own procedure of
// its main window (the window and its procedure slot: SimHost/System.h).
#include "SimHost/AdminHost.h"

#include <cstdio>

#include "Platform/Api/HostBridge.h"
#include "Platform/Api/Panel.h"
#include "SimHost/Panel.h"
#include "SimHost/System.h"

namespace simhost {
namespace {

// Runs one administrator module at a time through its exports and counts the window messages that
// get as far as the simulator's own procedure. Starting opens the module, hands over the panel
// services and calls its start export; stopping calls its stop export, checks and restores the
// window's procedure, and only then closes the module. Messages go to whichever procedure is
// installed, so the counts show what a replacing procedure passed on. The module handle, counts
// and last error all live in g_admin.
struct AdminHostState {
  void* module = nullptr;  // the administrator module (SimHost/System.h's OpenModule)
  int leftInWindow = 0;
  MainWindowCounts counts;
  char error[512] = "";
};
AdminHostState g_admin;

// Copies the text, since the caller's string does not outlive the failed start. Null becomes an
// empty text, and anything beyond 511 characters is cut.
void NoteError(const char* text) { std::snprintf(g_admin.error, sizeof g_admin.error, "%s", text ? text : ""); }

// T must be the pointer type of the export, because the cast checks nothing. Without a module the
// result is nullptr, which lets callers test and call in one if.
template <typename T>
T Symbol(const char* name) {
  return g_admin.module ? reinterpret_cast<T>(sys::ModuleExport(g_admin.module, name)) : nullptr;
}

}  // namespace

// The simulator's own procedure: counts what reaches it and validates what it paints.
intptr_t VT_WINDOW_CALL SimulatorWindowProcedure(vplat::WindowHandle, uint32_t message, uintptr_t wParam, intptr_t) {
  MainWindowCounts& c = g_admin.counts;
  switch (message) {
    case vplat::kWmKeyDown: c.KeyDown++; break;
    case vplat::kWmKeyUp: c.KeyUp++; break;
    case vplat::kWmChar:
      c.Chars++;
      // Only the low byte of the character is kept, so LastChar is 0 to 255 once a character has
      // arrived, and -1 before that.
      c.LastChar = static_cast<int32_t>(wParam & 0xFF);
      break;
    case vplat::kWmPaint:
      c.Paints++;
      // A paint that arrives here counts as validated at once; one that a module handles itself is
      // counted through NoteMainWindowValidated instead.
      c.Validated++;
      break;
    default: c.Others++; break;
  }
  return 0;
}

void NoteMainWindowValidated() { g_admin.counts.Validated++; }

// ---- the administrator module -----------------------------------------------------------------

std::string DefaultAdministrator() { return sys::GaugeFolder() + "/../Admin/Valtorine.dll"; }

int StartAdministrator(const char* hostPath) {
  // Refused before anything is touched, so the running module and the stored error stay as they
  // were.
  if (g_admin.module) return -2;
  std::string error;
  void* h = sys::OpenModule(hostPath, &error);
  if (!h) {
    NoteError(error.c_str());
    return -1;
  }
  g_admin.module = h;
  g_admin.error[0] = 0;
  g_admin.leftInWindow = 0;
  // The simulator hands its panel services over before it starts the module.
  if (auto panels = Symbol<vplat::PanelServices**>("Panels")) {
    *panels = const_cast<vplat::PanelServices*>(PanelServicesTable());
  }
  if (auto start = Symbol<void (*)()>("DLLStart")) start();
  return 1;
}

int StopAdministrator() {
  if (!g_admin.module) return 0;
  if (auto stop = Symbol<void (*)()>("DLLStop")) stop();
  // This must be read after DLLStop, which is the module's chance to restore the procedure, and
  // before PutBackMainWindowProcedure, after which the answer would no longer tell what the module
  // left behind.
  g_admin.leftInWindow = sys::MainWindowProcedureIsOwn() ? 0 : 1;
  // The stand-in never calls into an unloaded module.
  sys::PutBackMainWindowProcedure();
  sys::CloseModule(g_admin.module);
  g_admin.module = nullptr;
  return 1;
}

int AdministratorLoaded() { return g_admin.module ? 1 : 0; }
void* AdministratorSymbol(const char* name) { return Symbol<void*>(name); }
int ProcedureLeftInWindow() { return g_admin.leftInWindow; }
const char* AdministratorError() { return g_admin.error; }

// ---- the main window --------------------------------------------------------------------------

vplat::WindowHandle MainWindow() { return sys::MainWindow(); }

int MainWindowProcedureIsOwn() { return sys::MainWindowProcedureIsOwn(); }

intptr_t SendMainWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return sys::SendToMainWindow(message, wParam, lParam);
}

void PressKey(int virtualKey, int character) {
  SendMainWindowMessage(vplat::kWmKeyDown, static_cast<uintptr_t>(virtualKey), 1);
  if (character) SendMainWindowMessage(vplat::kWmChar, static_cast<uintptr_t>(character & 0xFF), 1);
  // The key-up lParam has repeat count 1 in its low bits, with bit 30 (key was down) and bit 31
  // (key is being released) set, as Windows sends it.
  SendMainWindowMessage(vplat::kWmKeyUp, static_cast<uintptr_t>(virtualKey), static_cast<intptr_t>(0xC0000001u));
}

void SendPeriodicMessages(int count) {
  for (int i = 0; i < count; ++i) SendMainWindowMessage(vplat::kWmTimer, 1, 0);
}

const MainWindowCounts& SimulatorWindowCounts() { return g_admin.counts; }
void ClearSimulatorWindowCounts() { g_admin.counts = MainWindowCounts{}; }

// DLLStop is deliberately not called here, unlike in StopAdministrator, and the left-in-window
// mark is cleared rather than worked out.
void ResetAdminHost() {
  sys::CloseModule(g_admin.module);
  g_admin.module = nullptr;
  sys::PutBackMainWindowProcedure();
  g_admin.leftInWindow = 0;
  g_admin.counts = MainWindowCounts{};
  g_admin.error[0] = 0;
}

}  // namespace simhost
