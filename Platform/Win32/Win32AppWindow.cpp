// Win32 target: the program's own window by the real calls.
#include <windows.h>

#include "Platform/Api/AppWindow.h"

namespace vplat {
namespace {
// Creates and runs the program's top-level window and its child controls through User32. The usual
// order is RegisterAppClass, CreateAppWindow with the same class name, AppWindowShow, then
// RunMessageLoop, which blocks until PostQuit is called on the same thread. A null instance stands
// for the running executable.
HWND H(WindowHandle w) { return static_cast<HWND>(w); }
HINSTANCE Instance(void* instance) {
  return instance ? static_cast<HINSTANCE>(instance) : GetModuleHandleA(nullptr);
}
// The cast through void (*)() removes type checking, so WindowProcedure must keep WNDPROC's
// parameters and calling convention.
WNDPROC AsWndProc(WindowProcedure p) { return reinterpret_cast<WNDPROC>(reinterpret_cast<void (*)()>(p)); }
}  // namespace

int PlatformFamily() {
  // GetVersion: the high bit is clear on the NT family, set on Windows 9x (and Win32s, which
  // reports a major version below 4).
  DWORD v = GetVersion();
  if (v == 0) return -1;
  if ((v & 0x80000000u) == 0) return VER_PLATFORM_WIN32_NT;
  // The low byte of the low word is the major version: 0x0004 gives 4, hence the Windows 9x
  // family.
  return LOBYTE(LOWORD(v)) >= 4 ? VER_PLATFORM_WIN32_WINDOWS : VER_PLATFORM_WIN32s;
}

int RegisterAppClass(void* instance, const char* className, WindowProcedure procedure, uint32_t background) {
  WNDCLASSA c{};
  c.style = CS_HREDRAW | CS_VREDRAW;
  c.lpfnWndProc = AsWndProc(procedure);
  c.hInstance = Instance(instance);
  c.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
  c.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  // Once the class is registered, the system owns this brush and frees it with the class; nothing
  // here may delete it.
  c.hbrBackground = CreateSolidBrush(background);
  c.lpszClassName = className;
  return RegisterClassA(&c) ? 1 : 0;
}

WindowHandle CreateAppWindow(void* instance, const char* className, const char* title, int x, int y, int width,
                             int height) {
  return CreateWindowExA(0, className, title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                         x, y, width, height, nullptr, nullptr, Instance(instance), nullptr);
}

WindowHandle CreateChildControl(void* instance, WindowHandle parent, ControlKind kind, int id, const char* text,
                                int x, int y, int width, int height, uint32_t style) {
  // Any kind other than the edit and list kinds becomes a button.
  const char* cls = "Button";
  DWORD s = WS_CHILD | WS_VISIBLE;
  if (style & kChildBorder) s |= WS_BORDER;
  if (style & kChildVScroll) s |= WS_VSCROLL;
  switch (kind) {
    case ControlKind::Edit:
    case ControlKind::EditMulti:
      cls = "Edit";
      if (style & kChildReadOnly) s |= ES_READONLY;
      if (style & kChildMultiLine) s |= ES_MULTILINE;
      // A single-line edit scrolls sideways; without this style, typing would stop at the right
      // edge.
      if (!(style & kChildMultiLine)) s |= ES_AUTOHSCROLL;
      break;
    case ControlKind::List:
      cls = "ListBox";
      if (style & kChildNotify) s |= LBS_NOTIFY;
      break;
    default:
      if (style & kChildMultiLine) s |= BS_MULTILINE;
      break;
  }
  DWORD ex = (style & kChildSunken) ? WS_EX_CLIENTEDGE : 0;
  // For a child window the menu argument carries the control id, which later comes back in
  // WM_COMMAND.
  return CreateWindowExA(ex, cls, text, s, x, y, width, height, H(parent),
                         reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), Instance(instance), nullptr);
}

void ControlSetFont(WindowHandle control, FontHandle font) {
  SendMessageA(H(control), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

void AppWindowShow(WindowHandle window, int showCommand) {
  ShowWindow(H(window), showCommand);
  // Sends the pending WM_PAINT at once, so the window is drawn before the message loop starts.
  UpdateWindow(H(window));
}

void WindowFocus(WindowHandle window) { SetFocus(H(window)); }

intptr_t DefaultWindowProcedure(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return DefWindowProcA(H(window), message, wParam, lParam);
}

int RunMessageLoop() {
  MSG msg;
  // GetMessage gives 0 for WM_QUIT and -1 on an error; testing for > 0 ends the loop on both.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // WM_QUIT carries the code given to PostQuit in wParam.
  return static_cast<int>(msg.wParam);
}

void PostQuit(int code) { PostQuitMessage(code); }

}  // namespace vplat
