// The stand-in simulator's side of the administrator module: it loads the module at the
// simulator's start, fills its Panels slot with the panel services and calls DLLStart, calls
// DLLStop before unloading it, and owns the procedure slot of the main window "FS98MAIN" that the
// module replaces. The window's messages (key presses, the periodic messages of a running
// simulator) are sent to whatever procedure is in the window; the simulator's own procedure counts
// what reaches it.
#pragma once
#include <cstdint>
#include <string>

#include "Platform/Api/WindowProcedure.h"

namespace simhost {

// ---- the administrator module ---------------------------------------------------------------
// The built administrator module.
std::string DefaultAdministrator();
// Loads the module (a host path), fills Panels when it exports it, then calls DLLStart when it
// exports one. 1 started; -1 it cannot be loaded; -2 another administrator is loaded.
int StartAdministrator(const char* hostPath);
// Calls DLLStop when exported, notes whether the module left its procedure in the main window,
// then unloads it. 1 stopped; 0 none was loaded.
int StopAdministrator();
int AdministratorLoaded();
// An export of the loaded administrator (nullptr when none or not exported).
void* AdministratorSymbol(const char* name);
// 1 when the module last unloaded left its window procedure in the main window (the simulator
// would then call into freed code); the procedure is then put back by the stand-in.
int ProcedureLeftInWindow();
const char* AdministratorError();

// ---- the main window -----------------------------------------------------------------------
// The window handle the modules find for "FS98MAIN" (nullptr while the window is absent).
vplat::WindowHandle MainWindow();
// 1 while the window's procedure is the simulator's own.
int MainWindowProcedureIsOwn();
// Sends one message to the window's current procedure; its result (0 when the window is absent).
intptr_t SendMainWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
// A key press: key down (virtual key), the character when it is not 0, key up.
void PressKey(int virtualKey, int character);
// Ordinary messages a running simulator's window receives (timer messages); the panel sends
// kMainWindowMessagesPerUpdate of them after every update.
constexpr int kMainWindowMessagesPerUpdate = 8;
void SendPeriodicMessages(int count);

// What reached the simulator's own procedure.
struct MainWindowCounts {
  int32_t KeyDown = 0;
  int32_t KeyUp = 0;
  int32_t Chars = 0;
  int32_t Paints = 0;
  int32_t Others = 0;
  int32_t Validated = 0;  // paint validations (the simulator's own or a module's)
  int32_t LastChar = -1;
};
const MainWindowCounts& SimulatorWindowCounts();
void ClearSimulatorWindowCounts();

// The simulator's own procedure of the window (what counts the messages above), and a paint
// validation a module asked for.
intptr_t VT_WINDOW_CALL SimulatorWindowProcedure(vplat::WindowHandle window, uint32_t message, uintptr_t wParam,
                                                 intptr_t lParam);
void NoteMainWindowValidated();

// Unloads a loaded administrator without calling it, puts the simulator's procedure back and
// clears the counts.
void ResetAdminHost();

}  // namespace simhost
