// Keyboard capture of the VCDU device: while the pilot has it on, the PC keyboard is read on every
// panel update and its keys become device key codes. Also the bezel's character keys, the screen
// fonts, and three small time readers of the device pages.
#pragma once
#include <cstdint>

#include "Foundation/LogRecord.h"
#include "Platform/Api/Drawing.h"
#include "Platform/Api/Keyboard.h"

namespace vt {

struct KeyboardCaptureRec {
  int32_t Enabled = 0;                   // toggled by the pilot
  vplat::WindowHandle SimWindow = nullptr;  // the simulator's main window
  vplat::KeyboardDevice* Device = nullptr;
  int32_t Active = 0;                    // reported by GetData
  int32_t Initialised = 0;
  int32_t Code = 0;                      // the polled key code, 0 = none
  int32_t RepeatDelay = 0;               // panel updates before the next poll
};
extern KeyboardCaptureRec KeyboardCapture;

constexpr int kBezelCharLimit = 24;     // bezel character keys stop at 24 characters
constexpr int kKeyboardCharLimit = 40;  // the captured keyboard at 40
constexpr int kKeyBackspace = 264;
constexpr int kKeyReturn = 275;
constexpr int kKeyLeft = 257;
constexpr int kKeyRight = 258;
constexpr int kKeyEscape = -1;          // KeyCodeFromState's answer for Escape

// The screen fonts (built by CreateScreenFont) and the cell they were built for.
struct ScreenFontsRec {
  vplat::Font* Large = nullptr;
  vplat::Font* Small = nullptr;
  vplat::FontDescription Base = {};  // the stock fixed-pitch font's description
  int32_t CellWidth = 0;             // column width the fonts were built for
  int32_t CellHeight = 0;            // row height
  int32_t ScreenWidth = 0;           // the screen element's size
  int32_t ScreenHeight = 0;
};
extern ScreenFontsRec ScreenFonts;

vplat::WindowHandle FindSimWindow();
vplat::KeyboardDevice* CreateKeyboardDevice(vplat::WindowHandle window);
// Once a run: finds the simulator window and proves that the keyboard device can be made.
void InitDirectInput();
void ReleaseKeyboardDevice();
// The keyboard area of the bezel. Returns 0.
int ToggleKeyboardCapture();
// The key code of a 256-byte scan-code state by the scan-code table (the last key of the table
// that is down wins); kKeyEscape for Escape; 0 when no key of the table is down.
int KeyCodeFromState(const uint8_t* state);
// Reads the device and sets KeyboardCapture.Code; Escape turns capture off instead. Returns the code.
int PollKeyboard(vplat::KeyboardDevice* device);
// A bezel character key. Returns 0.
int EnterKeyChar(char character);
// Builds the large and small screen fonts for the current cell of the screen element.
void CreateScreenFont(vplat::DrawContext* dc);
void DeleteScreenFonts();

void GetZuluClock(int* year, int* day, int* hour, int* minute, int* spare);
int GetLocalDayOfWeek();
// Minutes to the departure of a logbook record: its scheduled departure is OutHour:LogOutMin on
// OutDay (zulu when OutYear is negative); the departure window opens windowOpens minutes before it
// and closes windowCloses minutes after it. Negative: minutes until the window opens; 0 inside
// the window; positive: minutes of delay after the scheduled departure.
int MinutesToDeparture(const logrec& record, int windowOpens, int windowCloses);

void ResetKeyboardCaptureState();

}  // namespace vt
