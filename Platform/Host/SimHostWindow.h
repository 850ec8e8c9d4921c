// Host target: how the platform layer of any module in the process reaches the stand-in
// simulator's main window procedure. A program that hosts the stand-in (simhost, or a test linking
// simhost_lib) exports the C function below (SimHost/AdminHost.cpp); the platform layer looks it
// up by name at run time (dlsym), so a module loaded by the program finds it, and a process
// without it has no window whose procedure could be replaced.
#pragma once
#include <cstdint>

#include "Platform/Api/WindowProcedure.h"

extern "C" {

constexpr uint32_t kVtSimHostWindowVersion = 1;

struct VtSimHostWindow {
  uint32_t Version;
  uint32_t Size;  // sizeof(VtSimHostWindow)
  // Replaces the procedure of a window of the stand-in; the previous one, nullptr when no such window.
  vplat::WindowProcedure (*Replace)(vplat::WindowHandle window, vplat::WindowProcedure procedure);
  vplat::WindowProcedure (*Current)(vplat::WindowHandle window);
  void (*Validate)(vplat::WindowHandle window);
};

const VtSimHostWindow* VtSimHostMainWindow(void);
}

constexpr const char* kVtSimHostWindowSymbol = "VtSimHostMainWindow";
