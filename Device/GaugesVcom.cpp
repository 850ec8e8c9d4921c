// The "ACARS" gauge of VCOM: the compact device with eleven function keys and a screen of 40
// columns by 12 rows, over the same screen table and command processor as the VCDU.
#include <cstdio>
#include <cstring>

#include "Cabin/Music.h"
#include "Device/CommandProcessor.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Platform/Api/Drawing.h"
#include "SimLink/GaugeModule.h"
#include "Device/Gauges.h"
#include "Device/KeyboardCapture.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/SimAiObjects.h"
#include "SimLink/SimCheck.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"

namespace vt {
namespace {

using vplat::ElementHeader;
using vplat::MouseRect;
using vplat::PixelPoint;

// Paints and drives the VCOM, whose texts are placed by column and row on a character grid.
// VcomGaugeCallback hands the services to DeviceGaugeService with VcomPreUpdate, which prepares
// the font and page at the first update or on a new size and then lets FinishDeviceUpdate call
// DrawVcomScreen. The eleven function keys send their own number to ProcessAcarsKey. ScreenTable,
// ScreenFonts and GaugeState are the same objects the VCDU uses, so font and cell size always
// belong to the device that set them last.
constexpr int kVcomFaceWidth = 540;
constexpr int kVcomFaceHeight = 230;

// Second and last in the chain, at position 1 behind the face, where VcomPreUpdate looks it up as
// kChainScreen.
ElementHeader g_vcomScreen = {vplat::kElementStaticImage, kBitmapVcomScreen, 30, 16,
                              vplat::kImageErase | vplat::kImageBright | vplat::kImageDibSection, 0, nullptr,
                              nullptr, 0, 0, nullptr};
ElementHeader g_vcomFace = {vplat::kElementStaticImage, kBitmapVcomFace, 0, 0,
                            vplat::kImageTransparency | vplat::kImageBright, 0, &g_vcomScreen, nullptr, 0, 0, nullptr};
ElementHeader* g_vcomElements = &g_vcomFace;

template <int Code>
int32_t FunctionKey(PixelPoint*, uint32_t) {
  // Unlike the VCDU's line-select keys, the code is fixed by the key and does not depend on the
  // page. Key 11 sends the same code as the VCDU's power key.
  ProcessAcarsKey(Code);
  return 0;
}

#define VT_AREA(x, y, w, h, fn) {vplat::kMouseChild, x, y, w, h, vplat::kCursorHand, vplat::kMouseLeftSingle, fn}
// Keys are 40 apart and 34 wide, which leaves gaps of 6. Key 1 starts at 30 and key 11 at 430;
// that one ends at 464, clear of the keyboard area at 474.
#define VT_FKEY(i) VT_AREA(30 + (i - 1) * 40, 186, 34, 26, FunctionKey<i>)
MouseRect g_mouseVcom[] = {
    {vplat::kMouseParent, 0, 0, kVcomFaceWidth, kVcomFaceHeight, vplat::kCursorNone, 0, nullptr},
    VT_FKEY(1), VT_FKEY(2), VT_FKEY(3), VT_FKEY(4), VT_FKEY(5), VT_FKEY(6), VT_FKEY(7), VT_FKEY(8), VT_FKEY(9),
    VT_FKEY(10), VT_FKEY(11),
    VT_AREA(474, 186, 36, 26, KeyboardKey),
    VT_AREA(525, 1, 14, 14, WindowKey),
    VT_AREA(1, 1, 14, 14, MusicKey),
    {vplat::kMouseEnd, 0, 0, 0, 0, 0, 0, nullptr},
};
// Eleven function keys and three other areas make 14; the parent and the end entry are the extra
// 2.
static_assert(sizeof g_mouseVcom / sizeof g_mouseVcom[0] == kVcomMouseAreas + 2, "parent, 14 areas, end");
#undef VT_FKEY
#undef VT_AREA

constexpr uint32_t kBlack = vplat::Rgb(0, 0, 0);

void CreateVcomFont(vplat::DrawContext* dc, int width, int height) {
  // The old fonts are released first, since the assignment to Large below would otherwise lose the
  // handle. Base must have been filled before, as it is the starting point of the description.
  DeleteScreenFonts();
  vplat::FontDescription d = ScreenFonts.Base;
  int faceLength = static_cast<int>(std::strlen(ProfileSettings.Font));
  // The profile's face is used if its name has 1 to 63 characters; an empty or longer one falls
  // back to Lucida Console.
  std::snprintf(d.face, sizeof d.face, "%s", faceLength >= 1 && faceLength <= 63 ? ProfileSettings.Font : "Lucida Console");
  d.weight = 200;
  d.fixedPitch = 1;
  d.height = height / kVcomRows;
  d.width = width / kVcomColumns;
  ScreenFonts.Large = vplat::FontCreate(d);
  // The font is selected only to measure it for the log, and the earlier one is put back at once.
  vplat::Font* before = vplat::SelectFont(dc, ScreenFonts.Large);
  int h = 0, w = 0;
  vplat::TextMetrics(dc, &h, &w);
  LogFormat("Font Created (%s) hgt %d wid %d", d.face, h, w);
  vplat::SelectFont(dc, before);
  // Stored in the form DrawVcomScreen computes, so its comparison matches and the font is not
  // built again until the size changes.
  ScreenFonts.CellWidth = width / kVcomColumns;
  ScreenFonts.CellHeight = height / kVcomRows;
}

}  // namespace

vplat::GaugeHeader AcarsGaugeVcom = {vplat::kGaugeHeaderVersion, "ACARS", &g_vcomElements, GaugeQuery,
                                     GaugeInstall, GaugeInitialize, GaugeUpdate, GaugeGenerate, GaugeKill,
                                     kAcarsSizeMm, g_mouseVcom, VcomGaugeCallback, nullptr, nullptr, 0, 0};

void DrawVcomScreen(ElementHeader* screen) {
  if (!screen || !screen->dc) return;
  vplat::DrawContext* dc = screen->dc;
  int width = screen->width;
  int height = screen->height;
  int cellWidth = width / kVcomColumns;
  int cellHeight = height / kVcomRows;
  // Also catches fonts left by a device with another cell size. It comes before SelectFont below,
  // so that Large is the new font.
  if (cellWidth != ScreenFonts.CellWidth || cellHeight != ScreenFonts.CellHeight) CreateVcomFont(dc, width, height);
  vplat::FillBox(dc, 0, 0, width, height, kBlack);
  vplat::SetBackColour(dc, kBlack);
  if (KeyboardCapture.Active) vplat::DrawLine(dc, 0, height - 1, width, height - 1, vplat::Rgb(220, 40, 40));
  vplat::Font* before = vplat::SelectFont(dc, ScreenFonts.Large);
  int count = ScreenTable.Count;
  if (count > kScreenEntries) count = kScreenEntries;
  for (int i = 0; i < count; ++i) {
    // Alignment and font of the entry are not used here; column and row alone decide the place.
    const ScreenText& e = ScreenTable.Entries[i];
    int hidden = 0;
    // The second argument is 1 here and 0 on the VCDU. An entry reported as hidden is skipped
    // before its text is copied.
    uint32_t colour = ScreenColour(e.Colour, 1, &hidden);
    if (hidden) continue;
    char text[kScreenTextSize];
    std::memcpy(text, e.Text, sizeof text);
    text[kScreenTextSize - 1] = 0;
    // With a screen of 400 by 240 a cell is 10 by 20, so column 10 in row 3 starts at 101, 61 and
    // its box ends at 81. The box runs to the right edge, so long texts are not cut at a cell
    // count.
    int x = e.Column * cellWidth + 1;
    int y = e.Row * cellHeight + 1;
    vplat::SetTextColour(dc, colour);
    vplat::DrawTextBox(dc, text, x, y, width, y + cellHeight, vplat::kTextLeft);
  }
  // The limit of 77 keeps the number to two digits, which fit columns 38 and 39 of the top row:
  // page 7 shows as 07.
  if (UnitPowered && CurrentPage >= 0 && CurrentPage <= 77) {
    char id[8];
    std::snprintf(id, sizeof id, "%02d", CurrentPage);
    vplat::SetTextColour(dc, ScreenColour(kColourGreen, 1, nullptr));
    vplat::DrawTextBox(dc, id, 38 * cellWidth + 1, 1, width, 1 + cellHeight, vplat::kTextLeft);
  }
  vplat::SelectFont(dc, before);
}

namespace {

// The VCOM's PRE_UPDATE: fonts and page at the first update and on a new screen size, then the shared
// end of the update.
void VcomPreUpdate(vplat::GaugeHeader* gauge) {
  ElementHeader* screen = ElementAt(gauge, kChainScreen);
  int first = !GaugeState.FirstUpdateDone;
  // Called even at the first update, when it returns 0, because it also stores the size to compare
  // with later.
  int sizeChanged = ScreenSizeChanged(screen);
  if (first) ApplySimAction(32, 0, 0);
  if (first || sizeChanged) {
    vplat::StockFixedFontDescription(&ScreenFonts.Base);
    if (first) {
      RunFirstUpdateLoads();
      // Follows the loads because the face name comes from ProfileSettings, so anything they
      // change there takes effect.
      if (screen) CreateVcomFont(screen->dc, screen->width, screen->height);
      SetPage(-1);
      LogMessage("ACARS reset - 1");
    } else if (screen) {
      CreateVcomFont(screen->dc, screen->width, screen->height);
    }
    DrawVcomPage();
    // Set only after the loads, font and page are done, as it ends the first-update path for all
    // device gauges.
    GaugeState.FirstUpdateDone = 1;
  }
  // Runs at each update, also when nothing was rebuilt, since it does the repainting and the
  // keyboard polling.
  FinishDeviceUpdate(screen, DrawVcomScreen, DrawVcomPage);
}

}  // namespace

void VcomGaugeCallback(vplat::GaugeHeader* gauge, int32_t serviceId, uintptr_t) {
  DeviceGaugeService(gauge, serviceId, VcomPreUpdate);
}

}  // namespace vt
