// The VCDU gauge run in-process on the stand-in's panel (its module record linked into this
// program), so that the device's state can be set directly: the lamps, and the painting of a known
// screen table read back from the raster cell by cell and saved as a PNG.
#include <zlib.h>

#include <cstring>
#include <string>

#include "Cabin/Music.h"
#include "Device/MessageQueue.h"
#include "Device/ModuleEntry.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Monitor/PendingHeaderValues.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "Monitor/MonitorState.h"
#include "Papers/PendingDocuments.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Profile.h"
#include "Platform/Api/Environment.h"
#include "SimLink/GaugeModule.h"
#include "Device/Gauges.h"
#include "Device/KeyboardCapture.h"
#include "SimLink/PendingGauge.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/e2e/InProcessRun.h"
#include "tests/support/SimRootFixture.h"

namespace {

vplat::ModuleLinkage g_linkage = {vplat::kGaugeModuleId, vt::GaugeModuleInit, vt::GaugeModuleDeinit, 0, 0,
                                  vplat::kGaugeModuleVersion, {&vt::AcarsGaugeVcdub, &vt::FdrGauge, nullptr}};

// Each copy of the release to the kneeboard starts with one of these lines.
int KneeboardLogLines() {
  int n = 0;
  for (const std::string& m : ts::LogMessages())
    n += m.rfind("Kneeboard: simulator root", 0) == 0 || m == "No Kneeboard available for dispatch release.";
  return n;
}

class InProcessGauge : public e2e::InProcessRun {
 protected:
  void SetUp() override {
    e2e::InProcessRun::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartInProcess(&g_linkage));
  }
  static bool Hidden(int index) { return (simhost::GaugeElement("ACARS", index)->state & vplat::kImageHidden) != 0; }
};

TEST_F(InProcessGauge, LampsFollowExecuteAndUnreadMessages) {
  for (int i = 2; i <= 16; ++i) EXPECT_TRUE(Hidden(i)) << i;
  vt::ExecPending = 1;
  simhost::RunUpdate();
  EXPECT_FALSE(Hidden(vt::kChainExecLamp));
  EXPECT_TRUE(Hidden(vt::kChainMessageLamp));
  vt::PostDispatchMessage(0, "DISPATCH", "GATE B12", "", 0, 5, 0);  // filed unread
  simhost::RunUpdate();
  EXPECT_FALSE(Hidden(vt::kChainMessageLamp));
  for (int i : {2, 5, 9, 13, 15}) EXPECT_TRUE(Hidden(i)) << i;

  // The composed gauge shows the lit lamps at their places.
  vplat::DrawContext* picture = simhost::ComposeGauge("ACARS");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(vplat::RasterPixel(picture, 286 + 5, 305 + 5), vplat::Rgb(255, 176, 0));
  EXPECT_EQ(vplat::RasterPixel(picture, 338 + 5, 393 + 5), vplat::Rgb(40, 220, 40));
  vplat::RasterDestroy(picture);

  vt::ExecPending = 0;
  vt::MessageQueue.Entries[0].Unread = 0;
  simhost::RunUpdate();
  EXPECT_TRUE(Hidden(vt::kChainExecLamp));
  EXPECT_TRUE(Hidden(vt::kChainMessageLamp));
}

TEST_F(InProcessGauge, MouseAreasSendTheirCodes) {
  vt::UnitPowered = 1;
  vt::CurrentPage = 1;  // a page without a case: the processor's log names each code
  vt::BindPageKeys(4, 5, 6, 1);
  vt::PageKeyCodes.Lsk[0] = 21;   // L1
  vt::PageKeyCodes.Lsk[11] = 32;  // R6
  Press(5, 65);
  Press(341, 210);
  Press(93, 377);
  Press(46, 377);
  Press(289, 302);
  const std::vector<std::string> log = LogLines();
  int at = 0;
  for (int code : {21, 32, 4, 5, 6}) {  // each reached the page's dispatch, in order
    at = e2e::FindLine(log, "ACARS 1: F" + std::to_string(code), at);
    ASSERT_GE(at, 0) << code;
  }
  Press(302, 262);  // ON switches the device off
  EXPECT_EQ(vt::UnitPowered, 0);
  vt::UnitPowered = 1;

  // The page keys, each pressed on page 40 of a flight under way: the page it leads to, or its mark.
  struct {
    int x, y;
    const char* key;
    int page;
  } pageKeys[] = {{298, 524, "CLR", 40},  {234, 307, "COMM", 35}, {225, 524, "DEL", 40},  {234, 272, "DISP", 40},
                  {93, 307, "EMER", 36},  {46, 306, "INIT RST", 23}, {46, 268, "MENU", 40}, {186, 307, "MSGS", 98},
                  {93, 268, "PLN", 16},   {141, 307, "PRGS", 26}, {141, 272, "STAT", 59}, {186, 272, "WX", 37}};
  vt::MonitorStage = 3;
  for (const auto& k : pageKeys) {
    vt::CurrentPage = 40;
    vt::MenuOverlay = 0;
    vt::ReturnPages = vt::ReturnPagesRec{};
    vt::PageKeyCodes.PageJump = 1;
    std::strcpy(vt::Scratchpad.Text, "AB");
    vt::Scratchpad.Length = 2;
    const int copies = KneeboardLogLines();
    Press(k.x, k.y);
    EXPECT_EQ(vt::CurrentPage, k.page) << k.key;
    if (std::strcmp(k.key, "CLR") == 0) {
      EXPECT_STREQ(vt::Scratchpad.Text, "A");
    }
    if (std::strcmp(k.key, "DEL") == 0) {
      EXPECT_STREQ(vt::Scratchpad.Text, "DELETE");
    }
    if (std::strcmp(k.key, "DISP") == 0) {
      EXPECT_EQ(KneeboardLogLines(), copies + 1);
    }
    if (std::strcmp(k.key, "MENU") == 0) {
      EXPECT_EQ(vt::MenuOverlay, 1);
    }
  }
  vt::MonitorStage = 0;
  vt::MusicState.Open = 1;
  Press(1, 1);
  EXPECT_EQ(vt::MusicState.Open, 0);  // the music key closes the music at once
  simhost::ClearEvents();
  Press(345, 1);
  ASSERT_EQ(simhost::EventCount(), 1);
  EXPECT_EQ(simhost::EventAt(0)->id, 66506u);
  EXPECT_EQ(simhost::EventAt(0)->value, 24477u);
  EXPECT_EQ(simhost::Click(140, 20), 0);  // the screen is no key
}

// Where the painting rules put an entry (independently of the gauge's code): returns x, y and the
// font's cell for a screen of 288 x 196 (cell 12 x 14, margin 1; large font 9 x 14, small 9 x 11).
struct Placed {
  int x, y, w, h;
};
Placed Place(int row, int alignment, int fontCode, int length) {
  const int width = 288, column = 12, rowHeight = 14, margin = 1;
  bool small = fontCode == 1 || (fontCode == 0 && (row == 1 || row == 3 || row == 5 || row == 7 || row == 9 || row == 11));
  int w = small ? 9 : 9, h = small ? 11 : 14;
  int top = row * rowHeight + margin;
  int bottom = top + rowHeight + margin;
  if ((row % 2 == 1 && row >= 2 && small) || (row % 2 == 0 && row >= 1 && small)) {
    top += margin;
    bottom += margin;
  }
  int y = top + (bottom - top - h) / 2;
  int x;
  if (alignment == 1) {
    x = 0;
  } else if (alignment == -2) {
    x = width - length * w;
  } else {
    x = (width - length * w) / 2;
  }
  (void)column;
  return {x, y, w, h};
}

TEST_F(InProcessGauge, AKnownTableIsPaintedCellByCell) {
  struct Entry {
    int row, alignment, font;
    const char* text;
    int colour;
    uint32_t rgb;
  } entries[] = {
      {0, -1, 0, "DISPATCH", 1, vplat::Rgb(220, 220, 220)},       // large on row 0, centred
      {1, -1, 0, "SUB CAPTION", 5, vplat::Rgb(0, 200, 200)},      // small on an odd row
      {2, 1, 0, "<RETURN", 0, vplat::Rgb(40, 220, 40)},           // left
      {2, -2, 0, "NEXT>", 6, vplat::Rgb(220, 220, 100)},          // right (the unit is powered)
      {4, 0, 0, "ALIGN 0", 2, vplat::Rgb(96, 96, 220)},           // alignment 0 is centred
      {6, 1, 1, "SMALL EVEN", 3, vplat::Rgb(220, 40, 40)},        // small font on an even row
      {9, 1, 2, "LARGE ODD", 4, vplat::Rgb(90, 90, 90)},          // large font on an odd row
      {11, 1, 0, "ODD 11", 9, vplat::Rgb(40, 220, 40)},           // other colour: green
  };
  vt::UnitPowered = 1;
  vt::BeginScreen(10);
  for (const Entry& e : entries) vt::AddScreenText(e.row, e.alignment, e.font, e.text, e.colour);
  vt::AddScreenText(8, 1, 0, "HIDDEN", -1);
  vt::ScreenDirty = 1;
  simhost::RunUpdate();

  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(vt::ScreenTable.Entries[4].Alignment, -1);  // rewritten as centred
  for (const Entry& e : entries) {
    int length = static_cast<int>(std::strlen(e.text));
    Placed p = Place(e.row, e.alignment, e.font, length);
    for (int i = 0; i < length; ++i) {
      EXPECT_TRUE(vplat::RasterCellShows(dc, p.x + i * p.w, p.y, p.w, p.h, e.text[i], e.rgb))
          << e.text << " character " << i;
      uint32_t colour = 0;
      EXPECT_EQ(vplat::RasterReadCell(dc, p.x + i * p.w, p.y, p.w, p.h, &colour), e.text[i]) << e.text << " " << i;
    }
  }
  // Row 8 holds only the hidden entry: nothing is painted there.
  for (int y = 8 * 14 + 1; y < 9 * 14; ++y)
    for (int x = 0; x < 288; ++x) ASSERT_EQ(vplat::RasterPixel(dc, x, y), 0u) << x << "," << y;

  // Unpowered, the right-aligned entry and the scratchpad row are not painted.
  vt::UnitPowered = 0;
  vt::ScreenDirty = 1;
  simhost::RunUpdate();
  Placed right = Place(2, -2, 0, 5);
  EXPECT_EQ(vplat::RasterReadCell(dc, right.x, right.y, right.w, right.h, nullptr), ' ');
  Placed left = Place(2, 1, 0, 7);
  EXPECT_EQ(vplat::RasterReadCell(dc, left.x, left.y, left.w, left.h, nullptr), '<');

  // The stand-in saves the raster as a PNG; its stored blocks give the same pixels back.
  std::string path = world_ + "/screen.png";
  ASSERT_EQ(simhost::SaveRasterPng(dc, path.c_str()), 1);
  std::string png = e2e::ReadHostFile(path);
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  auto be32 = [&](size_t at) {
    return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
           (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
  };
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(be32(16), 288u);
  EXPECT_EQ(be32(20), 196u);
  size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // The rows, inflated by zlib.
  std::string raw(196u * (1 + 288 * 3), '\0');
  uLongf rawSize = static_cast<uLongf>(raw.size());
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize, reinterpret_cast<const Bytef*>(png.data() + idat + 4),
                       static_cast<uLong>(be32(idat - 4))),
            Z_OK);
  ASSERT_EQ(rawSize, 196u * (1 + 288 * 3));
  Placed p = Place(0, -1, 0, 8);
  for (int y = p.y; y < p.y + p.h; ++y) {
    for (int x = p.x; x < p.x + 8 * p.w; ++x) {
      uint32_t c = vplat::RasterPixel(dc, x, y);
      size_t o = size_t(y) * (1 + 288 * 3) + 1 + size_t(x) * 3;
      ASSERT_EQ(uint8_t(raw[o]), vplat::RedOf(c));
      ASSERT_EQ(uint8_t(raw[o + 1]), vplat::GreenOf(c));
      ASSERT_EQ(uint8_t(raw[o + 2]), vplat::BlueOf(c));
    }
  }
}

// A page header with a brake alert, painted and read back: the text with its colours named, and
// the degree sign's own glyph in the alert's red.
TEST_F(InProcessGauge, TheHeaderIsPaintedWithItsColoursAndTheDegreeSign) {
  vt::UnitPowered = 1;
  vt::BrakeTemperatureLimit = 400;
  vt::BrakeTemperature = 445;
  vt::WritePageHeader(1, 3, "Progress", 26);
  vt::ScreenDirty = 1;
  simhost::RunUpdate();
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  std::vector<std::string> rows = e2e::SplitLines(simhost::ScreenWithColours(dc, 24, 14));
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], " 0: @0 \"26\" green @8 \"Progress\" white @21 \"1/3\" cyan");
  EXPECT_NE(rows[1].find("\"BRAKE TEMP 445 \xC2\xB0" "C\" red"), std::string::npos) << rows[1];
  const vplat::TextRun* alert = nullptr;
  for (int i = 0; i < vplat::RasterTextRunCount(dc); ++i) {
    if (std::strncmp(vplat::RasterTextRun(dc, i)->text, "BRAKE", 5) == 0) alert = vplat::RasterTextRun(dc, i);
  }
  ASSERT_NE(alert, nullptr);
  uint32_t ink = 0;
  EXPECT_EQ(vplat::RasterReadCell(dc, alert->x + 15 * alert->cellWidth, alert->y, alert->cellWidth, alert->cellHeight,
                                  &ink),
            static_cast<char>(176));
  EXPECT_EQ(ink, vplat::Rgb(220, 40, 40));
}

// A dispatch message as the pilot sees it: shown after the monitor's update on page 99, ended with
// L6, then paged on the message list through MSGS, each screen read back with its colours.
TEST_F(InProcessGauge, AMessageIsShownEndedAndListedOnTheScreen) {
  vt::UnitPowered = 1;
  vt::SetPage(26);
  vt::BindPageKeys(0, 0, 0, 1);
  vt::MonitorStage = 4;
  vt::PostDispatchMessage(0, "DISPATCH", "GATE CHANGE B12", "EXPECT STAND 4", 0, 5, 0);
  vt::DeliverMessages();  // the monitor's update
  simhost::RunUpdate();
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  std::vector<std::string> rows = e2e::SplitLines(simhost::ScreenWithColours(dc, 24, 14));
  EXPECT_EQ(rows, (std::vector<std::string>{" 4: @8 \"DISPATCH\" green", " 5: @4 \"GATE CHANGE B12\" green",
                                            " 6: @5 \"EXPECT STAND 4\" green"}));
  ASSERT_EQ(simhost::PressKeyByName("ACARS", "L6"), 1);  // code 9 ends the message
  EXPECT_EQ(vt::CurrentPage, 26);
  EXPECT_EQ(vt::AnyMessageUnread(), 1);
  simhost::RunUpdate();
  EXPECT_FALSE(Hidden(vt::kChainMessageLamp));

  ASSERT_EQ(simhost::PressKeyByName("ACARS", "MSGS"), 1);
  ASSERT_EQ(vt::CurrentPage, vt::kPageMessageList);
  simhost::RunUpdate();
  std::string screen = simhost::ScreenAsText(dc, 24, 14);
  rows = e2e::SplitLines(simhost::ScreenWithColours(dc, 24, 14));
  ASSERT_GE(rows.size(), 6u) << screen;
  EXPECT_NE(rows[0].find("\"Message\" white"), std::string::npos) << rows[0];
  EXPECT_NE(rows[0].find("\"1/1\" green"), std::string::npos) << rows[0];
  EXPECT_NE(rows[2].find("\"NEW\" white"), std::string::npos) << rows[2];
  EXPECT_NE(screen.find("DISPATCH GATE CHANGE B12"), std::string::npos) << screen;
  EXPECT_NE(screen.find("<RETURN"), std::string::npos) << screen;
  EXPECT_EQ(vt::AnyMessageUnread(), 0);
  simhost::RunUpdate();
  EXPECT_TRUE(Hidden(vt::kChainMessageLamp));
  ASSERT_EQ(simhost::PressKeyByName("ACARS", "L6"), 1);  // <RETURN
  EXPECT_EQ(vt::CurrentPage, 26);
}

TEST_F(InProcessGauge, TheSixtyFifthEntryIsNeverPainted) {
  vt::UnitPowered = 1;
  vt::BeginScreen(10);
  for (int i = 0; i < 64; ++i) vt::AddScreenText(0, 1, 0, "A", 0);
  vt::AddScreenText(4, 1, 0, "DROPPED", 1);
  vt::ScreenDirty = 1;
  simhost::RunUpdate();
  Placed p = Place(4, 1, 0, 7);
  EXPECT_EQ(vplat::RasterReadCell(simhost::ScreenContext("ACARS"), p.x, p.y, p.w, p.h, nullptr), ' ');
}

TEST_F(InProcessGauge, ALivePageIsRenderedAgainEveryNineteenUpdates) {
  vt::PageLive = 1;
  simhost::RunUpdates(18);
  EXPECT_EQ(vt::GaugeState.RefreshCount, 18);
  simhost::RunUpdate();
  EXPECT_EQ(vt::GaugeState.RefreshCount, 0);
  vt::PageLive = 0;
}

}  // namespace

namespace {

vplat::ModuleLinkage g_vcomLinkage = {vplat::kGaugeModuleId, vt::GaugeModuleInit, vt::GaugeModuleDeinit, 0, 0,
                                      vplat::kGaugeModuleVersion, {&vt::AcarsGaugeVcom, &vt::FdrGauge, nullptr}};

class InProcessVcom : public e2e::InProcessRun {
 protected:
  void SetUp() override {
    e2e::InProcessRun::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartInProcess(&g_vcomLinkage));
  }
};

TEST_F(InProcessVcom, PaintsByRowAndColumnWithThePageId) {
  EXPECT_EQ(vt::VcomDrawCount, 1);  // the first update renders the page
  vt::UnitPowered = 1;
  vt::CurrentPage = 10;
  vt::BindPageKeys(0, 0, 0, 1);
  vt::BeginScreen(10);
  vt::PutScreenText(0, -1, "DISPATCH ONLINE", vt::kColourWhite);  // (26 - 15) / 2 = 5
  vt::PutScreenText(3, 2, "F1=ACCEPT", vt::kColourCyan);
  vt::PutScreenText(11, 30, "YELLOW", vt::kColourYellow);
  vt::PutScreenText(5, 0, "HIDDEN", -3);
  vt::ScreenDirty = 1;
  simhost::RunUpdate();
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  ASSERT_NE(dc, nullptr);
  const int w = 480 / 40, h = 156 / 12;  // 12 x 13
  struct {
    int row, column;
    const char* text;
    uint32_t rgb;
  } painted[] = {{0, 5, "DISPATCH ONLINE", vplat::Rgb(220, 220, 220)},
                 {3, 2, "F1=ACCEPT", vplat::Rgb(0, 220, 220)},
                 {11, 30, "YELLOW", vplat::Rgb(220, 220, 96)},
                 {0, 38, "10", vplat::Rgb(40, 220, 40)}};
  for (const auto& p : painted) {
    for (int i = 0; p.text[i]; ++i)
      EXPECT_TRUE(vplat::RasterCellShows(dc, (p.column + i) * w + 1, p.row * h + 1, w, h, p.text[i], p.rgb))
          << p.text << " " << i;
  }
  EXPECT_EQ(vplat::RasterReadCell(dc, 0 * w + 1, 5 * h + 1, w, h, nullptr), ' ');
  EXPECT_EQ(simhost::MouseAreaCount("ACARS"), 14);
  // With the mission selection shown every code of page 10 goes to it and the page stays.
  vt::MissionSelectionShown = 1;
  for (int code = 1; code <= 10; ++code) {
    ASSERT_EQ(simhost::Click(30 + (code - 1) * 40 + 5, 190), 1);
    EXPECT_EQ(vt::CurrentPage, 10) << code;
  }
  EXPECT_EQ(vt::ScreenTable.Page, 10);
  ASSERT_EQ(simhost::Click(30 + 10 * 40 + 5, 190), 1);  // PWR
  EXPECT_EQ(vt::UnitPowered, 0);
}

}  // namespace

namespace {

// The monitor's stage reaches the aircraft add-ons after every device update, whatever set it.
TEST_F(InProcessGauge, TheMonitorStageIsPublishedAfterEveryDeviceUpdate) {
  for (int stage : {0, 1, 2, 4, 5, -2, 0}) {
    vt::FlightStage = vt::MonitorStage = stage;
    simhost::RunUpdate();
    EXPECT_EQ(simhost::Var('L', "ORVOSTAGE", "enum", -99), vt::MonitorStage) << stage;
    EXPECT_EQ(vt::AcarsState, vt::FlightStage < 0 ? 0 : vt::FlightStage);
  }
}

}  // namespace
