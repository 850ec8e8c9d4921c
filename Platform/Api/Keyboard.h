// The keyboard device the gauges capture: exclusive access on a window, read as the 256-byte
// scan-code state (a key is down when the high bit of its byte is set).
#pragma once
#include <cstdint>

#include "Platform/Api/Window.h"

namespace vplat {

struct KeyboardDevice;  // opaque

constexpr int kKeyboardStateSize = 256;
// Cooperative flags: exclusive (1) and foreground (4) access.
constexpr uint32_t kKeyboardExclusive = 0x1;
constexpr uint32_t kKeyboardForeground = 0x4;

// Creates the keyboard input interface for the module, the system keyboard device with the
// standard keyboard data format, sets the cooperative level on the window and acquires the device.
// Returns nullptr when any step fails.
KeyboardDevice* KeyboardCreate(void* moduleInstance, WindowHandle window, uint32_t cooperativeFlags);
// Reads the scan-code state into state[256]. 1 read; 0 the device could not be read (the bytes
// are then all 0).
int KeyboardReadState(KeyboardDevice* device, uint8_t* state);
// Unacquires and releases the device (nullptr is ignored).
void KeyboardRelease(KeyboardDevice* device);

// DirectInput-style scan codes the gauges read.
namespace scan {
constexpr int kEscape = 0x01;
constexpr int k1 = 0x02;  // 1..9 are 0x02..0x0A
constexpr int k0 = 0x0B;
constexpr int kMinus = 0x0C;
constexpr int kBackspace = 0x0E;
constexpr int kQ = 0x10, kW = 0x11, kE = 0x12, kR = 0x13, kT = 0x14, kY = 0x15, kU = 0x16, kI = 0x17,
              kO = 0x18, kP = 0x19;
constexpr int kReturn = 0x1C;
constexpr int kA = 0x1E, kS = 0x1F, kD = 0x20, kF = 0x21, kG = 0x22, kH = 0x23, kJ = 0x24, kK = 0x25,
              kL = 0x26;
constexpr int kZ = 0x2C, kX = 0x2D, kC = 0x2E, kV = 0x2F, kB = 0x30, kN = 0x31, kM = 0x32;
constexpr int kPeriod = 0x34;
constexpr int kSlash = 0x35;
constexpr int kF1 = 0x3B;  // F1..F10 are 0x3B..0x44
constexpr int kNumpadPlus = 0x4E;
constexpr int kLeft = 0xCB;
constexpr int kRight = 0xCD;
}  // namespace scan

}  // namespace vplat
