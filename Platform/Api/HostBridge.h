// What the stand-in simulator gives the host platform layer of a module it loaded: its main
// window and its keyboard. A gauge library reaches these through the panel-services table
// (PanelServices::host) and hands them to its platform layer with SetHostServices; on win32 the
// platform layer uses the real system calls instead and ignores the table.
#pragma once
#include <cstdint>

namespace vplat {

struct HostServices {
  uint32_t size;  // sizeof(HostServices)
  // The top-level window of a class ("FS98MAIN"), or nullptr when there is none.
  void* (*findWindow)(const char* className);
  // Opens the keyboard for a window with cooperative flags; a device number above 0, or 0.
  int32_t (*keyboardOpen)(void* window, uint32_t cooperativeFlags);
  // Copies the 256 scan-code state bytes (high bit = down). 1 read; 0 the device is not open.
  int32_t (*keyboardState)(int32_t device, uint8_t* state256);
  void (*keyboardClose)(int32_t device);
};

// Installs the services for this module's platform layer (nullptr removes them). No effect on win32.
void SetHostServices(const HostServices* services);
const HostServices* GetHostServices();

}  // namespace vplat
