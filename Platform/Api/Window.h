// Top-level windows of the process: the gauges look for the simulator's main window by its class.
#pragma once

namespace vplat {

using WindowHandle = void*;

constexpr const char* kSimMainWindowClass = "FS98MAIN";

// The top-level window of the class, or nullptr when there is none.
WindowHandle FindTopWindow(const char* className);

}  // namespace vplat
