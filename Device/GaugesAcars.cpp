// The "ACARS" gauge of VCDUB and VCDU2: the VCDU device's elements, its 71 mouse areas, its
// callback and the painting of the screen table.
#include <cstring>

#include "Cabin/Music.h"
#include "Device/CommandProcessor.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Foundation/DiagnosticLog.h"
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

// Paints and drives the VCDU, a display of 24 columns by 14 rows with a full set of keys, for two
// gauges that differ only in their face element. The simulator calls AcarsGaugeCallback; before an
// update VcduPreUpdate prepares fonts and page when needed, sets the lamps and lets
// FinishDeviceUpdate call DrawVcduScreen if ScreenDirty is set. Clicks come in through the mouse
// routines, which pass a character or a key code on to the command processor. ScreenTable,
// Scratchpad, ScreenFonts and GaugeState are shared with the other device code, and the two gauges
// share one element chain from the screen onwards.
constexpr int kFaceWidth = 364;
constexpr int kFaceHeight = 552;

// ---- elements: face, screen, lamps --------------------------------------------------------------
constexpr uint32_t kLampFlags = vplat::kImageTransparency | vplat::kImageErase | vplat::kImageBright;  // 7

// A lamp holds the address of the next one, so the lamps are declared from the tail of the chain
// to its head.
#define VT_LAMP(name, bitmap, x, y, nextElement) \
  ElementHeader name = {vplat::kElementStaticImage, bitmap, x, y, kLampFlags, 0, nextElement, nullptr, 0, 0, nullptr}

// Counting the face as 0 and the screen as 1, g_lamp2602 is element 2, g_lamp2614 is 13,
// g_lamp2617 is 14, g_lamp2619 is 15 and this tail is 16. VcduPreUpdate finds lamps by such
// positions, so a lamp added or moved here changes the numbers needed there.
VT_LAMP(g_lamp2620, 2620, 338, 393, nullptr);
VT_LAMP(g_lamp2619, 2619, 47, 238, &g_lamp2620);
VT_LAMP(g_lamp2617, 2617, 286, 305, &g_lamp2619);
VT_LAMP(g_lamp2614, 2614, 251, 246, &g_lamp2617);
VT_LAMP(g_lamp2612, 2612, 163, 246, &g_lamp2614);
VT_LAMP(g_lamp2611, 2611, 163, 216, &g_lamp2612);
VT_LAMP(g_lamp2610, 2610, 133, 246, &g_lamp2611);
VT_LAMP(g_lamp2609, 2609, 133, 216, &g_lamp2610);
VT_LAMP(g_lamp2608, 2608, 103, 246, &g_lamp2609);
VT_LAMP(g_lamp2607, 2607, 103, 216, &g_lamp2608);
VT_LAMP(g_lamp2606, 2606, 73, 246, &g_lamp2607);
VT_LAMP(g_lamp2605, 2605, 73, 216, &g_lamp2606);
VT_LAMP(g_lamp2604, 2604, 43, 246, &g_lamp2605);
VT_LAMP(g_lamp2603, 2603, 43, 216, &g_lamp2604);
VT_LAMP(g_lamp2602, 2602, 252, 215, &g_lamp2603);
#undef VT_LAMP

// Both faces chain to this one element, so its context, size and state are common to the two
// gauges. The DIB section flag gives it the device context that DrawVcduScreen paints into.
ElementHeader g_screen = {vplat::kElementStaticImage, kBitmapVcduScreen, 51, 33,
                          vplat::kImageErase | vplat::kImageBright | vplat::kImageDibSection, 0, &g_lamp2602,
                          nullptr, 0, 0, nullptr};
ElementHeader g_faceVcdub = {vplat::kElementStaticImage, kBitmapVcdubFace, 0, 0,
                             vplat::kImageTransparency | vplat::kImageBright, 0, &g_screen, nullptr, 0, 0, nullptr};
ElementHeader g_faceVcdu2 = {vplat::kElementStaticImage, kBitmapVcdu2Face, 0, 0, vplat::kImageTransparency, 0,
                             &g_screen, nullptr, 0, 0, nullptr};
// The gauge headers take the address of this pointer, hence the double step *gauge->elements
// wherever the chain is walked.
ElementHeader* g_elementsVcdub = &g_faceVcdub;
ElementHeader* g_elementsVcdu2 = &g_faceVcdu2;

// ---- mouse routines -----------------------------------------------------------------------------
template <char C>
int32_t CharKey(PixelPoint*, uint32_t) {
  // A mouse routine receives only a point and flags, so the character is a template argument and
  // each key gets its own function.
  EnterKeyChar(C);
  return 0;
}
template <int I>
int32_t LineSelectKey(PixelPoint*, uint32_t) {
  // The code is read at the click, so one area does whatever the page drawn last bound to it.
  // Indexes 0 to 5 are the left keys, 6 to 11 the right ones.
  ProcessAcarsKey(PageKeyCodes.Lsk[I]);
  return 0;
}
template <int I>
int32_t PageKey(PixelPoint*, uint32_t) {
  ProcessAcarsKey(PageKeyCodes.PageKeys[I]);
  return 0;
}
template <int (*Fn)()>
int32_t BezelKey(PixelPoint*, uint32_t) {
  // The key function is a template argument and its result is dropped, since the routine itself
  // must return 0.
  Fn();
  return 0;
}
int32_t PowerKey(PixelPoint*, uint32_t) {
  ProcessAcarsKey(11);
  return 0;
}

constexpr int32_t kChild = vplat::kMouseChild;
constexpr int32_t kHand = vplat::kCursorHand;
constexpr uint32_t kLeft = vplat::kMouseLeftSingle;
#define VT_AREA(x, y, w, h, fn) {kChild, x, y, w, h, kHand, kLeft, fn}
#define VT_KEY(x, y, c) VT_AREA(x, y, 25, 25, CharKey<c>)

// One table serves both gauges. The parent entry spans the face and the child positions are
// relative to it; the kMouseEnd entry closes the list and must stay last.
MouseRect g_mouseVcdu[] = {
    {vplat::kMouseParent, 0, 0, kFaceWidth, kFaceHeight, vplat::kCursorNone, 0, nullptr},
    // digits 1-9, 0, '.', '-'
    VT_KEY(46, 416, '1'), VT_KEY(82, 416, '2'), VT_KEY(117, 416, '3'),
    VT_KEY(46, 452, '4'), VT_KEY(82, 452, '5'), VT_KEY(117, 452, '6'),
    VT_KEY(46, 488, '7'), VT_KEY(82, 488, '8'), VT_KEY(117, 488, '9'),
    VT_KEY(83, 522, '0'),
    VT_AREA(46, 524, 26, 25, CharKey<'.'>), VT_AREA(117, 524, 26, 25, CharKey<'-'>),
    // letters A-Y by rows, then Z
    VT_KEY(154, 345, 'A'), VT_KEY(189, 345, 'B'), VT_KEY(225, 345, 'C'), VT_KEY(261, 345, 'D'), VT_KEY(297, 345, 'E'),
    VT_KEY(154, 379, 'F'), VT_KEY(189, 379, 'G'), VT_KEY(225, 379, 'H'), VT_KEY(261, 379, 'I'), VT_KEY(297, 379, 'J'),
    VT_KEY(154, 415, 'K'), VT_KEY(189, 415, 'L'), VT_KEY(225, 415, 'M'), VT_KEY(261, 415, 'N'), VT_KEY(297, 415, 'O'),
    VT_KEY(154, 450, 'P'), VT_KEY(189, 450, 'Q'), VT_KEY(225, 450, 'R'), VT_KEY(261, 450, 'S'), VT_KEY(297, 450, 'T'),
    VT_KEY(154, 486, 'U'), VT_KEY(189, 486, 'V'), VT_KEY(225, 486, 'W'), VT_KEY(261, 486, 'X'), VT_KEY(297, 486, 'Y'),
    VT_KEY(154, 524, 'Z'),
    // blank, '/', DEL, CLR
    VT_KEY(189, 524, ' '), VT_KEY(261, 524, '/'),
    VT_AREA(225, 524, 25, 25, BezelKey<KeyDEL>), VT_AREA(298, 524, 25, 25, BezelKey<KeyCLR>),
    // power, keyboard, window, music
    VT_AREA(302, 262, 58, 25, PowerKey),
    VT_AREA(60, 223, 200, 28, KeyboardKey),
    VT_AREA(345, 1, 15, 15, WindowKey),
    VT_AREA(1, 1, 15, 15, MusicKey),
    // line-select keys L1-L6, R1-R6
    VT_AREA(5, 65, 21, 17, LineSelectKey<0>), VT_AREA(5, 94, 21, 17, LineSelectKey<1>),
    VT_AREA(5, 123, 21, 17, LineSelectKey<2>), VT_AREA(5, 152, 21, 17, LineSelectKey<3>),
    VT_AREA(5, 181, 21, 17, LineSelectKey<4>), VT_AREA(5, 210, 21, 17, LineSelectKey<5>),
    VT_AREA(341, 65, 21, 17, LineSelectKey<6>), VT_AREA(341, 94, 21, 17, LineSelectKey<7>),
    VT_AREA(341, 123, 21, 17, LineSelectKey<8>), VT_AREA(341, 152, 21, 17, LineSelectKey<9>),
    VT_AREA(341, 181, 21, 17, LineSelectKey<10>), VT_AREA(341, 210, 21, 17, LineSelectKey<11>),
    // NEXT, PREV, EXEC
    VT_AREA(93, 377, 33, 25, PageKey<0>), VT_AREA(46, 377, 33, 25, PageKey<1>), VT_AREA(289, 302, 33, 25, PageKey<3>),
    // MENU, INIT RST, PLN, EMER
    VT_AREA(46, 268, 33, 25, BezelKey<KeyMENU>), VT_AREA(46, 306, 33, 25, BezelKey<KeyINITRST>),
    VT_AREA(93, 268, 33, 25, BezelKey<KeyPLN>), VT_AREA(93, 307, 33, 25, BezelKey<KeyEMER>),
    // STAT, WX, DISP, PRGS, MSGS, COMM
    VT_AREA(141, 272, 33, 25, BezelKey<KeySTAT>), VT_AREA(186, 272, 33, 25, BezelKey<KeyWX>),
    VT_AREA(234, 272, 33, 25, BezelKey<KeyDISP>), VT_AREA(141, 307, 33, 25, BezelKey<KeyPRGS>),
    VT_AREA(186, 307, 33, 25, BezelKey<KeyMSGS>), VT_AREA(234, 307, 33, 25, BezelKey<KeyCOMM>),
    {vplat::kMouseEnd, 0, 0, 0, 0, 0, 0, nullptr},
};
// Fails the build when an area is added or lost without a matching change to kAcarsMouseAreas.
static_assert(sizeof g_mouseVcdu / sizeof g_mouseVcdu[0] == kAcarsMouseAreas + 2, "parent, 71 areas, end");
#undef VT_KEY
#undef VT_AREA

// ---- painting -----------------------------------------------------------------------------------
constexpr uint32_t kBlack = vplat::Rgb(0, 0, 0);
constexpr uint32_t kCaptureRed = vplat::Rgb(220, 40, 40);

void PaintRow(vplat::DrawContext* dc, int width, int row, int alignment, int fontCode, const char* text,
              uint32_t colour, int columnWidth, int rowHeight, int margin) {
  // An entry may leave its font open (kFontByRow), so the row takes part in the choice.
  int font = ScreenFontOf(fontCode, row);
  vplat::SelectFont(dc, font == kFontSmall ? ScreenFonts.Small : ScreenFonts.Large);
  vplat::SetTextColour(dc, colour);
  // With a height of 280 the row height is 20 and the margin 2, so row 3 starts at 62 and its box
  // ends at 84, one margin into the next row.
  int top = row * rowHeight + margin;
  int bottom = top + rowHeight + margin;
  bool odd = (row % 2) != 0;
  // Small text from row 2 downwards sits one margin lower; rows 0 and 1 are not moved. In the
  // example above a small row 3 goes from 62..84 to 64..86.
  if ((odd && row >= 2 && font != kFontLarge) || (!odd && row >= 1 && font == kFontSmall)) {
    top += margin;
    bottom += margin;
  }
  // Width is counted in cells rather than measured, which holds only for a fixed-pitch font.
  int textWidth = static_cast<int>(std::strlen(text)) * columnWidth;
  if (alignment == kAlignLeft) {
    vplat::DrawTextBox(dc, text, 0, top, textWidth, bottom, vplat::kTextLeft | vplat::kTextVCentre);
  } else if (alignment == kAlignRight) {
    // With a width of 240 a cell is 10 wide, so eight characters get the box from 160 to 240.
    vplat::DrawTextBox(dc, text, width - textWidth, top, width, bottom, vplat::kTextRight | vplat::kTextVCentre);
  } else {
    vplat::DrawTextBox(dc, text, 0, top, width, bottom, vplat::kTextCentre | vplat::kTextVCentre);
  }
}

// Step 1 of the update: the screen element's size, with a size change marking the screen dirty.
int NoteScreenSize(ElementHeader* screen) {
  if (!screen) return 0;
  // ScreenSizeChanged remembers the size it is given, so it may be asked only once per update; a
  // second call would report no change.
  int changed = ScreenSizeChanged(screen);
  ScreenFonts.ScreenWidth = screen->width;
  ScreenFonts.ScreenHeight = screen->height;
  return changed;
}

}  // namespace

vplat::GaugeHeader AcarsGaugeVcdub = {vplat::kGaugeHeaderVersion, "ACARS", &g_elementsVcdub, GaugeQuery,
                                      GaugeInstall, GaugeInitialize, GaugeUpdate, GaugeGenerate, GaugeKill,
                                      kAcarsSizeMm, g_mouseVcdu, AcarsGaugeCallback, nullptr, nullptr, 0, 0};
vplat::GaugeHeader AcarsGaugeVcdu2 = {vplat::kGaugeHeaderVersion, "ACARS", &g_elementsVcdu2, GaugeQuery,
                                      GaugeInstall, GaugeInitialize, GaugeUpdate, GaugeGenerate, GaugeKill,
                                      kAcarsSizeMm, g_mouseVcdu, AcarsGaugeCallback, nullptr, nullptr, 0, 0};

// Needs a screen with a context and otherwise does nothing. It repaints everything from the
// tables, so no earlier picture has to be kept.
void DrawVcduScreen(ElementHeader* screen) {
  if (!screen || !screen->dc) return;
  vplat::DrawContext* dc = screen->dc;
  int width = screen->width;
  int height = screen->height;
  vplat::FillBox(dc, 0, 0, width, height, kBlack);
  vplat::SetBackColour(dc, kBlack);
  if (KeyboardCapture.Active) vplat::DrawLine(dc, 0, height - 1, width, height - 1, kCaptureRed);

  int columnWidth = width / 24;
  int rowHeight = height / 14;
  int margin = height / 100;
  // Fonts are rebuilt only when the cell size differs from the stored one, not at each paint.
  if (columnWidth != ScreenFonts.CellWidth || rowHeight != ScreenFonts.CellHeight) {
    ScreenFonts.ScreenWidth = width;
    ScreenFonts.ScreenHeight = height;
    CreateScreenFont(dc);
  }
  // The previous font is kept here and selected again at the end, so none of ScreenFonts stays
  // selected between paints.
  vplat::Font* before = vplat::SelectFont(dc, ScreenFonts.Large);

  int count = ScreenTable.Count;
  // The count is limited to the array size before it is used as a loop bound.
  if (count > kScreenEntries) count = kScreenEntries;
  for (int i = 0; i < count; ++i) {
    ScreenText& e = ScreenTable.Entries[i];
    int hidden = 0;
    uint32_t colour = ScreenColour(e.Colour, 0, &hidden);
    if (hidden) continue;
    // An unknown alignment is corrected in the table itself, so later paints find it centred.
    if (e.Alignment != kAlignLeft && e.Alignment != kAlignCentre && e.Alignment != kAlignRight)
      e.Alignment = kAlignCentre;
    // Without power the right-aligned entries are left out, while left and centred ones still
    // show.
    if (e.Alignment == kAlignRight && !UnitPowered) continue;
    // The copy with a forced terminator keeps PaintRow's strlen within the buffer even if the
    // entry fills its whole field.
    char text[kScreenTextSize];
    std::memcpy(text, e.Text, sizeof text);
    text[kScreenTextSize - 1] = 0;
    PaintRow(dc, width, e.Row, e.Alignment, e.Font, text, colour, columnWidth, rowHeight, margin);
  }

  if (UnitPowered) {
    char line[kScratchpadSize];
    int messages = ScratchpadMessages.Count;
    if (messages > kScratchpadMessages) messages = kScratchpadMessages;
    // The newest message covers the typed text; with none waiting the scratchpad itself is shown.
    const char* source = messages > 0 ? ScratchpadMessages.Text[messages - 1] : Scratchpad.Text;
    // Copies the full size whatever the length of the text, so both sources must be at least
    // kScratchpadSize bytes.
    std::memcpy(line, source, sizeof line);
    line[kScratchpadSize - 1] = 0;  // at most 63 characters
    PaintRow(dc, width, kScratchpadRow, kAlignLeft, kFontByRow, line, ScreenColour(kColourGreen, 0, nullptr),
             columnWidth, rowHeight, margin);
  }
  vplat::SelectFont(dc, before);
}

namespace {

// The VCDU's PRE_UPDATE: fonts and page at the first update and on a new screen size, the lamps, then
// the shared end of the update.
void VcduPreUpdate(vplat::GaugeHeader* gauge) {
  ElementHeader* screen = ElementAt(gauge, kChainScreen);
  int sizeChanged = NoteScreenSize(screen);
  // FirstUpdateDone belongs to the GaugeState shared by the device gauges, so the loads below run
  // once and not once per gauge.
  int first = !GaugeState.FirstUpdateDone;
  if (first) ApplySimAction(32, 0, 0);
  if (first || sizeChanged) {
    // The old fonts go before Base gets its new cell size, from which the next ones are to be
    // made.
    DeleteScreenFonts();
    vplat::StockFixedFontDescription(&ScreenFonts.Base);
    ScreenFonts.Base.height = screen ? screen->height / 14 : 0;
    ScreenFonts.Base.width = screen ? screen->width / 24 : 0;
    vplat::DrawContext* dc = screen ? screen->dc : nullptr;
    if (first) {
      // The loads come before SetPage and the first drawing, so that the page is built on loaded
      // data.
      RunFirstUpdateLoads();
      CreateScreenFont(dc);
      SetPage(-1);
      LogMessage("ACARS reset - 1");
    } else {
      CreateScreenFont(dc);
    }
    DrawVcduPage();
    // Set last: until then ScreenSizeChanged returns 0, and the first size does not count as a
    // change.
    GaugeState.FirstUpdateDone = 1;
  }
  // Positions 2 to 13 and 15 are kept dark at each update; the two calls after this light their
  // lamps by state.
  for (int i = 2; i <= 13; ++i) ShowElement(ElementAt(gauge, i), 0);
  ShowElement(ElementAt(gauge, 15), 0);
  ShowElement(ElementAt(gauge, kChainExecLamp), ExecPending != 0);
  ShowElement(ElementAt(gauge, kChainMessageLamp), AnyMessageUnread() != 0);
  // The lambda gives DrawVcduPage the plain void() form that the parameter asks for.
  FinishDeviceUpdate(screen, DrawVcduScreen, [] { DrawVcduPage(); });
}

}  // namespace

void AcarsGaugeCallback(vplat::GaugeHeader* gauge, int32_t serviceId, uintptr_t) {
  DeviceGaugeService(gauge, serviceId, VcduPreUpdate);
}

}  // namespace vt
