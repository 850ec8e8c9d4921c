// Win32 target: the simulator's main window by its class, and the keyboard through DirectInput 8,
// loaded at run time from dinput8.dll so that the modules need no import library of it.
#define DIRECTINPUT_VERSION 0x0800
#define INITGUID
#include <windows.h>
#include <dinput.h>

#include <cstring>

#include "Platform/Api/HostBridge.h"
#include "Platform/Api/Keyboard.h"
#include "Platform/Api/Window.h"

namespace vplat {

// Opens the system keyboard as a DirectInput device tied to a window and reads its whole state as
// one byte per key. KeyboardCreate builds the pair of interfaces held here, KeyboardReadState
// takes the device back when it was lost, and KeyboardRelease gives up both. The data format and
// the library's entry point are made at first use and then shared by later keyboards.
struct KeyboardDevice {
  IDirectInput8A* input;
  IDirectInputDevice8A* device;
};

namespace {

using CreateFn = HRESULT(WINAPI*)(HINSTANCE, DWORD, REFIID, LPVOID*, LPUNKNOWN);

// The standard keyboard data format: 256 optional buttons, one byte each.
DIOBJECTDATAFORMAT g_keyObjects[256];
DIDATAFORMAT g_keyboardFormat;

// A nonzero dwSize marks the format as built, so the table is filled once. The format points into
// g_keyObjects, which must therefore stay in place. Key code i is stored at byte i: Escape, code
// 1, lands in state[1]. DIDFT_OPTIONAL lets a keyboard that lacks some of the 256 keys still
// accept the format.
const DIDATAFORMAT* KeyboardFormat() {
  if (g_keyboardFormat.dwSize == 0) {
    for (DWORD i = 0; i < 256; ++i) {
      g_keyObjects[i].pguid = &GUID_Key;
      g_keyObjects[i].dwOfs = i;
      g_keyObjects[i].dwType = DIDFT_BUTTON | DIDFT_MAKEINSTANCE(i) | DIDFT_OPTIONAL;
      g_keyObjects[i].dwFlags = 0;
    }
    g_keyboardFormat.dwSize = sizeof(DIDATAFORMAT);
    g_keyboardFormat.dwObjSize = sizeof(DIOBJECTDATAFORMAT);
    g_keyboardFormat.dwFlags = DIDF_RELAXIS;
    g_keyboardFormat.dwDataSize = 256;
    g_keyboardFormat.dwNumObjs = 256;
    g_keyboardFormat.rgodf = g_keyObjects;
  }
  return &g_keyboardFormat;
}

// A failed load leaves fn null, so the next call tries again. The library is not freed, because fn
// points into it.
CreateFn Creator() {
  static CreateFn fn = nullptr;
  if (!fn) {
    HMODULE m = LoadLibraryA("dinput8.dll");
    if (m) fn = reinterpret_cast<CreateFn>(reinterpret_cast<void*>(GetProcAddress(m, "DirectInput8Create")));
  }
  return fn;
}

}  // namespace

void SetHostServices(const HostServices*) {}
const HostServices* GetHostServices() { return nullptr; }

WindowHandle FindTopWindow(const char* className) {
  // FindWindowA takes a null class as a match for any window, so null is refused first.
  if (!className) return nullptr;
  return reinterpret_cast<WindowHandle>(FindWindowA(className, nullptr));
}

KeyboardDevice* KeyboardCreate(void* moduleInstance, WindowHandle window, uint32_t cooperativeFlags) {
  CreateFn create = Creator();
  if (!create || !window) return nullptr;
  HINSTANCE instance = moduleInstance ? static_cast<HINSTANCE>(moduleInstance) : GetModuleHandleA(nullptr);
  IDirectInput8A* input = nullptr;
  if (FAILED(create(instance, 0x0800, IID_IDirectInput8A, reinterpret_cast<void**>(&input), nullptr)) || !input)
    return nullptr;
  IDirectInputDevice8A* device = nullptr;
  if (FAILED(input->CreateDevice(GUID_SysKeyboard, &device, nullptr)) || !device) {
    input->Release();
    return nullptr;
  }
  if (FAILED(device->SetDataFormat(KeyboardFormat())) ||
      FAILED(device->SetCooperativeLevel(static_cast<HWND>(window), cooperativeFlags))) {
    device->Release();
    input->Release();
    return nullptr;
  }
  // The format and cooperative level must be set before this. The result is not checked, since
  // KeyboardReadState acquires again when needed.
  device->Acquire();
  KeyboardDevice* k = new KeyboardDevice{input, device};
  return k;
}

int KeyboardReadState(KeyboardDevice* device, uint8_t* state) {
  std::memset(state, 0, kKeyboardStateSize);
  if (!device || !device->device) return 0;
  HRESULT r = device->device->GetDeviceState(kKeyboardStateSize, state);
  // Another program taking the focus can lose the device; it is acquired and read once more, not
  // in a loop.
  if (r == DIERR_INPUTLOST || r == DIERR_NOTACQUIRED) {
    device->device->Acquire();
    r = device->device->GetDeviceState(kKeyboardStateSize, state);
  }
  if (FAILED(r)) {
    // A failed read reports all keys up, so none seems held down.
    std::memset(state, 0, kKeyboardStateSize);
    return 0;
  }
  return 1;
}

void KeyboardRelease(KeyboardDevice* device) {
  if (!device) return;
  if (device->device) {
    device->device->Unacquire();
    device->device->Release();
  }
  if (device->input) device->input->Release();
  delete device;
}

}  // namespace vplat
