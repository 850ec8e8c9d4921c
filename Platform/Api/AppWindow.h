// A program's own top-level window: the platform check, the window class, the main window and its
// child controls, the screen size, focus and the message loop (the installer's window). The
// controls are addressed by id with the control calls of Dialogs.h (ItemSetText, ListAdd, ...),
// the window as their parent.
//   host:  Platform/Host/HostDialogs.cpp: the window is a record of the headless model; the message
//          loop runs the handler the test gave (DialogDriver.h OnMessageLoop) and then ends.
//   win32: Platform/Win32/Win32AppWindow.cpp, the real calls.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vplat {

constexpr uint32_t kWmCreate = 0x0001;
constexpr uint32_t kWmSize = 0x0005;
constexpr uint32_t kWmSetFocus = 0x0007;
constexpr uint32_t kWmKillFocus = 0x0008;
constexpr uint32_t kWmHelp = 0x0053;
// Notification of kWmCommand: an edit box got the keyboard focus.
constexpr uint32_t kEnSetFocus = 0x0100;

// The platform family of the version record: 0 Win32s, 1 Windows 9x, 2 Windows NT (host: 2);
// -1 when the version cannot be asked.
int PlatformFamily();

// A window class: redrawn on size changes, the system's application icon and arrow cursor, a solid
// background of the colour (0x00BBGGRR), no menu. 1 registered, 0 failed.
int RegisterAppClass(void* instance, const char* className, WindowProcedure procedure, uint32_t background);
// An overlapped window with caption, system menu, minimise and maximise boxes and no sizing border,
// at (x, y) of width x height pixels. kWmCreate has run when it returns. nullptr when it failed.
WindowHandle CreateAppWindow(void* instance, const char* className, const char* title, int x, int y, int width,
                             int height);

// Child control styles.
constexpr uint32_t kChildBorder = 1;
constexpr uint32_t kChildSunken = 2;     // sunken client edge
constexpr uint32_t kChildReadOnly = 4;   // edit
constexpr uint32_t kChildMultiLine = 8;  // edit: several lines; button: text wraps
constexpr uint32_t kChildVScroll = 16;
constexpr uint32_t kChildNotify = 32;    // list box: tells the parent of selection changes
// A visible child control (Edit, List or Button) of the window, in client pixels. nullptr failed.
WindowHandle CreateChildControl(void* instance, WindowHandle parent, ControlKind kind, int id, const char* text,
                                int x, int y, int width, int height, uint32_t style);
void ControlSetFont(WindowHandle control, FontHandle font);

int ScreenWidth();
int ScreenHeight();
// Shows the window with the program's start-up show command and paints it.
void AppWindowShow(WindowHandle window, int showCommand);
void WindowFocus(WindowHandle window);
// The default handling of a message (closing destroys the window).
intptr_t DefaultWindowProcedure(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Takes and dispatches the thread's messages until the quit message; its code.
int RunMessageLoop();
void PostQuit(int code);

}  // namespace vplat
