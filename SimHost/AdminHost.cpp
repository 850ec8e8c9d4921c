// The stand-in simulator's side of the administrator module, and the procedure slot of its main
// window.
#include "SimHost/AdminHost.h"

#include <dlfcn.h>

#include <cstdio>

#include "Platform/Api/HostBridge.h"
#include "Platform/Api/Panel.h"
#include "Platform/Host/SimHostWindow.h"
#include "SimHost/Panel.h"

#ifndef VALTORINE_GAUGE_DIR
#define VALTORINE_GAUGE_DIR "."
#endif

namespace simhost {
namespace {

intptr_t SimulatorProcedure(vplat::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

struct AdminHostState {
  void* module = nullptr;  // dlopen handle of the administrator
  vplat::WindowProcedure procedure = SimulatorProcedure;  // the main window's procedure now
  int leftInWindow = 0;
  MainWindowCounts counts;
  char error[512] = "";
};
AdminHostState g_admin;

void NoteError(const char* text) { std::snprintf(g_admin.error, sizeof g_admin.error, "%s", text ? text : ""); }

// The simulator's own procedure: counts what reaches it and validates what it paints.
intptr_t SimulatorProcedure(vplat::WindowHandle, uint32_t message, uintptr_t wParam, intptr_t) {
  MainWindowCounts& c = g_admin.counts;
  switch (message) {
    case vplat::kWmKeyDown: c.KeyDown++; break;
    case vplat::kWmKeyUp: c.KeyUp++; break;
    case vplat::kWmChar:
      c.Chars++;
      c.LastChar = static_cast<int32_t>(wParam & 0xFF);
      break;
    case vplat::kWmPaint:
      c.Paints++;
      c.Validated++;
      break;
    default: c.Others++; break;
  }
  return 0;
}

// ---- the table the modules' host platform layer finds (Platform/Host/SimHostWindow.h) --------
vplat::WindowProcedure Replace(vplat::WindowHandle window, vplat::WindowProcedure procedure) {
  if (!window || window != MainWindow() || !procedure) return nullptr;
  vplat::WindowProcedure previous = g_admin.procedure;
  g_admin.procedure = procedure;
  return previous;
}

vplat::WindowProcedure Current(vplat::WindowHandle window) {
  if (!window || window != MainWindow()) return nullptr;
  return g_admin.procedure;
}

void Validate(vplat::WindowHandle window) {
  if (window && window == MainWindow()) g_admin.counts.Validated++;
}

const VtSimHostWindow kWindowTable = {kVtSimHostWindowVersion, sizeof(VtSimHostWindow), Replace, Current, Validate};

template <typename T>
T Symbol(const char* name) {
  return g_admin.module ? reinterpret_cast<T>(dlsym(g_admin.module, name)) : nullptr;
}

}  // namespace

// ---- the administrator module -----------------------------------------------------------------

std::string DefaultAdministrator() { return std::string(VALTORINE_GAUGE_DIR) + "/../Admin/Valtorine.dll"; }

int StartAdministrator(const char* hostPath) {
  if (g_admin.module) return -2;
  void* h = hostPath ? dlopen(hostPath, RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (!h) {
    NoteError(hostPath ? dlerror() : "no path");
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
  g_admin.leftInWindow = g_admin.procedure != SimulatorProcedure ? 1 : 0;
  // The stand-in never calls into an unloaded module.
  g_admin.procedure = SimulatorProcedure;
  dlclose(g_admin.module);
  g_admin.module = nullptr;
  return 1;
}

int AdministratorLoaded() { return g_admin.module ? 1 : 0; }
void* AdministratorSymbol(const char* name) { return Symbol<void*>(name); }
int ProcedureLeftInWindow() { return g_admin.leftInWindow; }
const char* AdministratorError() { return g_admin.error; }

// ---- the main window --------------------------------------------------------------------------

vplat::WindowHandle MainWindow() {
  const vplat::PanelServices* p = PanelServicesTable();
  return p && p->host && p->host->findWindow ? p->host->findWindow("FS98MAIN") : nullptr;
}

int MainWindowProcedureIsOwn() { return g_admin.procedure == SimulatorProcedure ? 1 : 0; }

intptr_t SendMainWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  vplat::WindowHandle window = MainWindow();
  if (!window) return 0;
  return g_admin.procedure(window, message, wParam, lParam);
}

void PressKey(int virtualKey, int character) {
  SendMainWindowMessage(vplat::kWmKeyDown, static_cast<uintptr_t>(virtualKey), 1);
  if (character) SendMainWindowMessage(vplat::kWmChar, static_cast<uintptr_t>(character & 0xFF), 1);
  SendMainWindowMessage(vplat::kWmKeyUp, static_cast<uintptr_t>(virtualKey), static_cast<intptr_t>(0xC0000001u));
}

void SendPeriodicMessages(int count) {
  for (int i = 0; i < count; ++i) SendMainWindowMessage(vplat::kWmTimer, 1, 0);
}

const MainWindowCounts& SimulatorWindowCounts() { return g_admin.counts; }
void ClearSimulatorWindowCounts() { g_admin.counts = MainWindowCounts{}; }

void ResetAdminHost() {
  if (g_admin.module) dlclose(g_admin.module);
  g_admin.module = nullptr;
  g_admin.procedure = SimulatorProcedure;
  g_admin.leftInWindow = 0;
  g_admin.counts = MainWindowCounts{};
  g_admin.error[0] = 0;
}

}  // namespace simhost

extern "C" const VtSimHostWindow* VtSimHostMainWindow(void) { return &simhost::kWindowTable; }
