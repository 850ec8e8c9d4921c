// Window procedures of the simulator's main window: a module replaces the procedure of the window
// ("subclassing"), passes the messages it does not take on to the procedure that was there before,
// and puts that procedure back before it is unloaded. Also the few window messages the system
// handles and the paint validation its procedure does.
//   host:  Platform/Host/HostWindowProcedure.cpp asks the stand-in simulator of the process for its
//          main window's procedure slot (SimHost/AdminHost.cpp); without one every replacement fails.
//   win32: Platform/Win32/Win32WindowProcedure.cpp, the real window-long and call calls.
#pragma once
#include <cstdint>

#include "Platform/Api/Window.h"

#ifdef VALTORINE_WIN32
#define VT_WINDOW_CALL __stdcall
#else
#define VT_WINDOW_CALL
#endif

namespace vplat {

// A window procedure with the system's calling convention: window, message, wParam, lParam; the
// message's result.
using WindowProcedure = intptr_t(VT_WINDOW_CALL*)(WindowHandle window, uint32_t message, uintptr_t wParam,
                                                  intptr_t lParam);

// Messages the system handles.
constexpr uint32_t kWmNull = 0x0000;
constexpr uint32_t kWmPaint = 0x000F;
constexpr uint32_t kWmKeyDown = 0x0100;
constexpr uint32_t kWmKeyUp = 0x0101;
constexpr uint32_t kWmChar = 0x0102;
constexpr uint32_t kWmTimer = 0x0113;

// Puts `procedure` in place of the window's procedure. Returns the procedure that was there before,
// or nullptr when the window is not there or the replacement failed (the window is then unchanged).
WindowProcedure ReplaceWindowProcedure(WindowHandle window, WindowProcedure procedure);
// The window's procedure now; nullptr when the window is not there.
WindowProcedure CurrentWindowProcedure(WindowHandle window);
// Passes a message on to a procedure that ReplaceWindowProcedure returned.
intptr_t CallWindowProcedure(WindowProcedure procedure, WindowHandle window, uint32_t message, uintptr_t wParam,
                             intptr_t lParam);
// Takes the window's client rectangle and marks it as painted (what a paint message that is not
// passed on must do, or the system sends it again).
void ValidateClientArea(WindowHandle window);

}  // namespace vplat
