// The stand-in simulator on the host (Linux): modules by dlopen, the process environment and
// folders by POSIX calls, and the main window as the panel's own window token with a procedure
// slot that the modules' host platform layer finds by name (Platform/Host/SimHostWindow.h).
#include "SimHost/System.h"

#include <dlfcn.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "Platform/Api/HostBridge.h"
#include "Platform/Api/Panel.h"
#include "Platform/Host/Raster.h"
#include "Platform/Host/SimHostWindow.h"
#include "SimHost/AdminHost.h"
#include "SimHost/Panel.h"

#ifndef VALTORINE_GAUGE_DIR
#define VALTORINE_GAUGE_DIR "."
#endif
#ifndef VALTORINE_STANDIN_DIR
#define VALTORINE_STANDIN_DIR "."
#endif

namespace simhost::sys {
namespace {

// The main window's procedure now: the simulator's own until a module replaces it.
vplat::WindowProcedure g_procedure = SimulatorWindowProcedure;

vplat::WindowProcedure Replace(vplat::WindowHandle window, vplat::WindowProcedure procedure) {
  if (!window || window != MainWindow() || !procedure) return nullptr;
  vplat::WindowProcedure previous = g_procedure;
  g_procedure = procedure;
  return previous;
}

vplat::WindowProcedure Current(vplat::WindowHandle window) {
  if (!window || window != MainWindow()) return nullptr;
  return g_procedure;
}

void Validate(vplat::WindowHandle window) {
  if (window && window == MainWindow()) NoteMainWindowValidated();
}

}  // namespace

const VtSimHostWindow kWindowTable = {kVtSimHostWindowVersion, sizeof(VtSimHostWindow), Replace, Current, Validate};

// ---- modules ----------------------------------------------------------------------------------

void* OpenModule(const char* path, std::string* error) {
  void* h = path ? dlopen(path, RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (!h && error) *error = path ? dlerror() : "no path";
  return h;
}

void* ModuleExport(void* module, const char* name) { return module && name ? dlsym(module, name) : nullptr; }

void CloseModule(void* module) {
  if (module) dlclose(module);
}

void GaugeModuleLoaded(void*) {}
void GaugeModuleFreed() {}

// ---- the process ------------------------------------------------------------------------------

void SetEnvironment(const char* name, const char* value) { ::setenv(name, value, 1); }

bool FullFolderPath(const std::string& path, std::string* full) {
  char resolved[PATH_MAX];
  if (!::realpath(path.c_str(), resolved)) return false;
  *full = resolved;
  return true;
}

bool EnterFolder(const std::string& path) { return ::chdir(path.c_str()) == 0; }

std::string CurrentFolder() {
  char here[PATH_MAX];
  return ::getcwd(here, sizeof here) ? here : "";
}

bool IsAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

bool IsFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ProgramFolder() {
  char self[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return ".";
  self[n] = 0;
  std::string path = self;
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string GaugeFolder() { return VALTORINE_GAUGE_DIR; }
std::string StandInFolder() { return VALTORINE_STANDIN_DIR; }

int RunBesideProgram(const char* name, const std::string& argument) {
  std::fflush(stdout);
  const std::string command = "'" + ProgramFolder() + "/" + name + "' '" + argument + "'";
  const int status = std::system(command.c_str());
  if (status == -1) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {
volatile sig_atomic_t g_interrupted = 0;
void OnInterrupt(int) { g_interrupted = 1; }
}  // namespace

void CatchInterrupts() {
  struct sigaction action{};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: the terminal read ends with the interrupt
  sigaction(SIGINT, &action, nullptr);
}
int Interrupted() { return g_interrupted ? 1 : 0; }

int ReadInputLine(std::string* line) {
  line->clear();
  for (;;) {
    // Waiting a tenth of a second at a time, the flag is seen even when Ctrl-C came after the
    // last look and before the read began.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (g_interrupted) return 0;
    const int ready = ::poll(&input, 1, 100);
    if (g_interrupted) return 0;
    if (ready <= 0) continue;
    char c = 0;
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n < 0) continue;                  // interrupted: the flag is read at the top
    if (n == 0) return line->empty() ? 0 : 1;  // the end of the input
    if (c == '\n') return 1;
    line->push_back(c);
  }
}
int OutputShowsColour() { return isatty(STDOUT_FILENO) ? 1 : 0; }

int LoadWorldRegistry(const std::string&) { return 0; }

// ---- the main window --------------------------------------------------------------------------

void OpenMainWindow() {}
void CloseMainWindow() {}

vplat::WindowHandle MainWindow() {
  const vplat::PanelServices* p = PanelServicesTable();
  return p && p->host && p->host->findWindow ? p->host->findWindow("FS98MAIN") : nullptr;
}

intptr_t SendToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  vplat::WindowHandle window = MainWindow();
  if (!window) return 0;
  return g_procedure(window, message, wParam, lParam);
}

int MainWindowProcedureIsOwn() { return g_procedure == SimulatorWindowProcedure ? 1 : 0; }
void PutBackMainWindowProcedure() { g_procedure = SimulatorWindowProcedure; }
void PumpMainWindow() {}
int InjectKey(int, int) { return 1; }  // the panel's key table is what the modules read

// ---- pictures ---------------------------------------------------------------------------------

int DrawGaugeBitmap(vplat::DrawContext*, int, int, int) { return 0; }

void CopyRaster(vplat::DrawContext* to, int x, int y, vplat::DrawContext* from) {
  const int w = vplat::RasterWidth(from), h = vplat::RasterHeight(from);
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column)
      vplat::FillBox(to, x + column, y + row, x + column + 1, y + row + 1, vplat::RasterPixel(from, column, row));
}

}  // namespace simhost::sys

extern "C" const VtSimHostWindow* VtSimHostMainWindow(void) { return &simhost::sys::kWindowTable; }
