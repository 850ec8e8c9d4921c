// Win32 target: window procedures by the window-long calls; messages passed on through
// CallWindowProc (the previous "procedure" may be a handle the system made, not an address).
#include <windows.h>

#include "Platform/Api/WindowProcedure.h"

namespace vplat {

static_assert(sizeof(WindowProcedure) == sizeof(LONG_PTR));

WindowProcedure ReplaceWindowProcedure(WindowHandle window, WindowProcedure procedure) {
  HWND w = static_cast<HWND>(window);
  if (!w || !procedure || !IsWindow(w)) return nullptr;
  SetLastError(0);
  LONG_PTR previous = SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
  if (previous == 0 && GetLastError() != 0) return nullptr;
  return reinterpret_cast<WindowProcedure>(previous);
}

WindowProcedure CurrentWindowProcedure(WindowHandle window) {
  HWND w = static_cast<HWND>(window);
  if (!w || !IsWindow(w)) return nullptr;
  return reinterpret_cast<WindowProcedure>(GetWindowLongPtrA(w, GWLP_WNDPROC));
}

intptr_t CallWindowProcedure(WindowProcedure procedure, WindowHandle window, uint32_t message, uintptr_t wParam,
                             intptr_t lParam) {
  if (!procedure) return 0;
  // Through a plain function type: the system's procedure type differs from ours only in names.
  WNDPROC target = reinterpret_cast<WNDPROC>(reinterpret_cast<void (*)()>(procedure));
  return static_cast<intptr_t>(CallWindowProcA(target, static_cast<HWND>(window), message,
                                               static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)));
}

void ValidateClientArea(WindowHandle window) {
  HWND w = static_cast<HWND>(window);
  if (!w) return;
  RECT r;
  if (GetClientRect(w, &r)) ValidateRect(w, &r);
}

}  // namespace vplat
