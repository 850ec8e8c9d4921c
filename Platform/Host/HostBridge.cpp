// Host target: the main window and the keyboard come from the stand-in simulator that loaded the
// module, through the services it handed over in the panel-services table.
#include "Platform/Api/HostBridge.h"

#include <cstring>
#include <new>

#include "Platform/Api/Keyboard.h"
#include "Platform/Api/Window.h"

namespace vplat {
namespace {
const HostServices* g_services = nullptr;
}  // namespace

struct KeyboardDevice {
  int32_t number;
};

void SetHostServices(const HostServices* services) { g_services = services; }
const HostServices* GetHostServices() { return g_services; }

WindowHandle FindTopWindow(const char* className) {
  if (!g_services || !g_services->findWindow || !className) return nullptr;
  return g_services->findWindow(className);
}

KeyboardDevice* KeyboardCreate(void* /*moduleInstance*/, WindowHandle window, uint32_t cooperativeFlags) {
  if (!g_services || !g_services->keyboardOpen || !window) return nullptr;
  int32_t n = g_services->keyboardOpen(window, cooperativeFlags);
  if (n <= 0) return nullptr;
  KeyboardDevice* d = new (std::nothrow) KeyboardDevice{n};
  if (!d && g_services->keyboardClose) g_services->keyboardClose(n);
  return d;
}

int KeyboardReadState(KeyboardDevice* device, uint8_t* state) {
  std::memset(state, 0, kKeyboardStateSize);
  if (!device || !g_services || !g_services->keyboardState) return 0;
  return g_services->keyboardState(device->number, state) == 1 ? 1 : 0;
}

void KeyboardRelease(KeyboardDevice* device) {
  if (!device) return;
  if (g_services && g_services->keyboardClose) g_services->keyboardClose(device->number);
  delete device;
}

}  // namespace vplat
