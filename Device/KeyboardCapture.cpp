// Keyboard capture, the bezel's character keys and the screen fonts.
#include "Device/KeyboardCapture.h"

#include <cstdio>
#include <cstring>

#include "Cabin/SoundOutput.h"
#include "Device/CommandProcessor.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Monitor/MonitorState.h"
#include "Foundation/Profile.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"

namespace vt {

// Reads the simulator's keyboard directly while capture is on, and handles bezel characters,
// screen fonts and a few clock calculations. InitDirectInput only tests that a device can be
// created; ToggleKeyboardCapture creates the one that is kept in KeyboardCapture. PollKeyboard
// turns its state into a key code through the scan table and ends capture on Escape. ScreenFonts
// holds the two fonts and the cell size, which CreateScreenFont derives from the screen's width
// and height.
KeyboardCaptureRec KeyboardCapture;
ScreenFontsRec ScreenFonts;

namespace {

struct ScanKey {
  uint8_t scan;
  int16_t code;
};

// The scan-code table in its test order.
constexpr ScanKey kScanTable[] = {
    {0x3B, 1}, {0x3C, 2}, {0x3D, 3}, {0x3E, 4}, {0x3F, 5}, {0x40, 6}, {0x41, 7}, {0x42, 8}, {0x43, 9},
    {vplat::scan::kEscape, kKeyEscape},
    {vplat::scan::kBackspace, kKeyBackspace},
    {vplat::scan::kReturn, kKeyReturn},
    {vplat::scan::kLeft, kKeyLeft},
    {vplat::scan::kRight, kKeyRight},
    {0x0B, '0'}, {0x02, '1'}, {0x03, '2'}, {0x04, '3'}, {0x05, '4'}, {0x06, '5'}, {0x07, '6'},
    {0x08, '7'}, {0x09, '8'}, {0x0A, '9'},
    {0x1E, 'A'}, {0x30, 'B'}, {0x2E, 'C'}, {0x20, 'D'}, {0x12, 'E'}, {0x21, 'F'}, {0x22, 'G'},
    {0x23, 'H'}, {0x17, 'I'}, {0x24, 'J'}, {0x25, 'K'}, {0x26, 'L'}, {0x32, 'M'}, {0x31, 'N'},
    {0x18, 'O'}, {0x19, 'P'}, {0x10, 'Q'}, {0x13, 'R'}, {0x1F, 'S'}, {0x14, 'T'}, {0x16, 'U'},
    {0x2F, 'V'}, {0x11, 'W'}, {0x2D, 'X'}, {0x15, 'Y'}, {0x2C, 'Z'},
    {vplat::scan::kSlash, '/'},
    {vplat::scan::kNumpadPlus, '+'},
    {vplat::scan::kMinus, '-'},
    {vplat::scan::kPeriod, '.'},
};

constexpr const char* kDefaultFace = "Lucida Console";
int DirectInputTried = 0;  // InitDirectInput runs once a run, also when it failed

}  // namespace

vplat::WindowHandle FindSimWindow() { return vplat::FindTopWindow(vplat::kSimMainWindowClass); }

vplat::KeyboardDevice* CreateKeyboardDevice(vplat::WindowHandle window) {
  return vplat::KeyboardCreate(ModuleInstance, window, vplat::kKeyboardExclusive | vplat::kKeyboardForeground);
}

void InitDirectInput() {
  if (KeyboardCapture.Initialised || DirectInputTried) return;
  DirectInputTried = 1;
  KeyboardCapture.SimWindow = FindSimWindow();
  // This device is only a trial and is not stored, so a success leaves KeyboardCapture.Device
  // empty. Without a simulator window no device is tried and the step counts as failed.
  vplat::KeyboardDevice* device = KeyboardCapture.SimWindow ? CreateKeyboardDevice(KeyboardCapture.SimWindow) : nullptr;
  if (device) {
    LogMessage("DirectInput Initialized Successfully");
    KeyboardCapture.Initialised = 1;
    vplat::KeyboardRelease(device);  // capture starts off
  } else {
    LogMessage("DirectInput Initialization Failed");
  }
}

void ReleaseKeyboardDevice() {
  vplat::KeyboardRelease(KeyboardCapture.Device);
  KeyboardCapture.Device = nullptr;
}

int ToggleKeyboardCapture() {
  if (!AdminLink.Linked) return 0;
  if (KeyboardCapture.Enabled) {
    KeyboardCapture.Enabled = 0;
    KeyboardCapture.Active = 0;
    ReleaseKeyboardDevice();
  } else {
    if (!KeyboardCapture.SimWindow) KeyboardCapture.SimWindow = FindSimWindow();
    // A device still held is released before its pointer is overwritten; otherwise nothing could
    // release it any more.
    ReleaseKeyboardDevice();
    KeyboardCapture.Device = CreateKeyboardDevice(KeyboardCapture.SimWindow);
    // Without a device the keyboard cannot be read: capture stays off rather than show as on.
    if (KeyboardCapture.Device) {
      KeyboardCapture.Enabled = 1;
      KeyboardCapture.Active = 1;
    }
  }
  ScreenDirty = 1;
  return 0;
}

int KeyCodeFromState(const uint8_t* state) {
  int code = 0;
  // The loop does not stop at the first match, so with several keys down the last one in table
  // order wins: 'A' with '/' gives '/', and Escape with a letter gives the letter. Reordering the
  // table changes this. No key down gives 0.
  for (const ScanKey& k : kScanTable) {
    if (state[k.scan] & 0x80) code = k.code;
  }
  return code;
}

int PollKeyboard(vplat::KeyboardDevice* device) {
  uint8_t state[vplat::kKeyboardStateSize];
  vplat::KeyboardReadState(device, state);
  int code = KeyCodeFromState(state);
  // Escape ends capture and is reported as 0, the same as no key. The kept device is released
  // here, so a caller must look at KeyboardCapture.Device again before the next poll.
  if (code == kKeyEscape) {
    KeyboardCapture.Code = 0;
    KeyboardCapture.Enabled = 0;
    KeyboardCapture.Active = 0;
    // The device holds the keyboard exclusively: let the simulator have it back.
    ReleaseKeyboardDevice();
    DrawVcduPage();
    return 0;
  }
  KeyboardCapture.Code = code;
  return code;
}

int EnterKeyChar(char character) {
  // The click sounds even when the character is then refused because the unit is off or the
  // scratchpad is full.
  if (SoundOk != 99) PAS("click.wav", "", 0);
  if (UnitPowered && Scratchpad.Length < kBezelCharLimit && Scratchpad.Length >= 0) {
    Scratchpad.Text[Scratchpad.Length++] = character;
    // Text needs room for kBezelCharLimit characters plus this terminator.
    Scratchpad.Text[Scratchpad.Length] = 0;
    ScreenDirty = 1;
  }
  return 0;
}

void DeleteScreenFonts() {
  vplat::FontDelete(ScreenFonts.Large);
  vplat::FontDelete(ScreenFonts.Small);
  // Cleared handles keep a second call from deleting the same fonts again.
  ScreenFonts.Large = nullptr;
  ScreenFonts.Small = nullptr;
}

void CreateScreenFont(vplat::DrawContext* dc) {
  // The screen is a grid of 24 columns by 14 rows. At 240 by 280 a cell is 10 by 20, which makes
  // the large font 8 wide and 20 high and the small one 7 wide and 17 high.
  int columnWidth = ScreenFonts.ScreenWidth / 24;
  int rowHeight = ScreenFonts.ScreenHeight / 14;
  DeleteScreenFonts();
  vplat::FontDescription d = ScreenFonts.Base;
  int faceLength = static_cast<int>(std::strlen(ProfileSettings.Font));
  // A profile font name that is empty or longer than 63 characters falls back to the default face.
  std::snprintf(d.face, sizeof d.face, "%s", faceLength >= 1 && faceLength <= 63 ? ProfileSettings.Font : kDefaultFace);
  d.weight = 200;
  d.fixedPitch = 1;

  vplat::Font* before = nullptr;
  d.height = rowHeight;
  d.width = columnWidth - columnWidth / 4;
  ScreenFonts.Large = vplat::FontCreate(d);
  before = vplat::SelectFont(dc, ScreenFonts.Large);
  int height = 0, width = 0;
  vplat::TextMetrics(dc, &height, &width);
  LogFormat("Font Created (%s) hgt %d wid %d", d.face, height, width);

  d.height = rowHeight - 3;
  d.width = columnWidth - 3;
  ScreenFonts.Small = vplat::FontCreate(d);
  vplat::SelectFont(dc, ScreenFonts.Small);
  height = width = 0;
  vplat::TextMetrics(dc, &height, &width);
  LogFormat("Font Created (%s) hgt %d wid %d", d.face, height, width);
  // Puts the caller's font back, so that the small font is not still selected when
  // DeleteScreenFonts deletes it.
  vplat::SelectFont(dc, before);

  ScreenFonts.CellWidth = columnWidth;
  ScreenFonts.CellHeight = rowHeight;
}

void GetZuluClock(int* year, int* day, int* hour, int* minute, int* spare) {
  int y = 0, d = 0, h = 0, m = 0;
  GetZuluTime(&y, &d, &h, &m);
  if (year) *year = y;
  if (day) *day = d;
  if (hour) *hour = h;
  if (minute) *minute = m;
  if (spare) *spare = 0;
}

int GetLocalDayOfWeek() {
  int32_t v = 0;
  GetEvar("(E:LOCAL DAY OF WEEK,enum)", nullptr, &v, nullptr);
  // On FS9 only 0 is changed, to 7. On the other simulators each value moves up by one, so 0 gives
  // 1.
  if (SimulatorKind.Generation == 9) return v == 0 ? 7 : v;
  return v + 1;
}

int MinutesToDeparture(const logrec& record, int windowOpens, int windowCloses) {
  // A negative OutYear marks a departure time in Zulu; the clock and the day are then both read in
  // Zulu, so they match.
  int zulu = record.OutYear < 0;
  double seconds = 0.0;
  int now;
  int today;
  if (zulu) {
    GetEvar("(E:ZULU TIME,seconds)", &seconds, nullptr, nullptr);
    int32_t d = 0;
    GetEvar("(E:ZULU DAY OF YEAR,number)", nullptr, &d, nullptr);
    today = d;
  } else {
    GetEvar("(E:LOCAL TIME,seconds)", &seconds, nullptr, nullptr);
    int32_t d = 0;
    GetEvar("(E:LOCAL DAY OF YEAR,number)", nullptr, &d, nullptr);
    today = d;
  }
  now = static_cast<int>(seconds) / 60;
  // For a departure on a later day, the present time is counted back from midnight. At 23:50 it
  // becomes 1430 - 1440 = -10, ten minutes before the new day.
  if (record.OutDay > today) now -= 1440;
  int departure = record.OutHour * 60 + record.LogOutMin;
  // Before the window the result is negative and counts to its opening; inside it is 0; after it,
  // it is positive and counts from the departure itself. With departure at 600, opening 30 before
  // and closing 15 after, 540 gives -30, 610 gives 0 and 620 gives 20.
  if (now < departure - windowOpens) return now - (departure - windowOpens);
  if (now <= departure + windowCloses) return 0;
  return now - departure;
}

void ResetKeyboardCaptureState() {
  // The device and the fonts are released before their records are cleared, as those records hold
  // the handles. Clearing DirectInputTried lets InitDirectInput run again.
  if (KeyboardCapture.Device) vplat::KeyboardRelease(KeyboardCapture.Device);
  KeyboardCapture = KeyboardCaptureRec{};
  DirectInputTried = 0;
  DeleteScreenFonts();
  ScreenFonts = ScreenFontsRec{};
}

}  // namespace vt
