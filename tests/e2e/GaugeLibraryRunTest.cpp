// The gauge library as the simulator runs it: the built module loaded by the stand-in, its gauges
// created and updated, clicks and key presses on the device, a resized screen, and the binding of
// the administrator module through its exports.
#include <cstring>

#include "Platform/Api/Fsuipc.h"
#include "SimHost/SimConnectServer.h"
#include "tests/e2e/E2eSupport.h"

namespace {

using e2e::CountLines;
using e2e::FindLine;

// Mouse areas of the VCDU (top-left corners).
constexpr int kPowerX = 302, kPowerY = 262;
constexpr int kKeyboardX = 60, kKeyboardY = 223;

class GaugeLibraryRun : public e2e::WorldRun {};

TEST_F(GaugeLibraryRun, LoadsCreatesTheGaugesAndLogsTheFirstUpdateInOrder) {
  Start();
  ASSERT_NE(simhost::FindGauge("ACARS"), nullptr);
  ASSERT_NE(simhost::FindGauge("FDR"), nullptr);
  EXPECT_EQ(simhost::FindGauge("ACARS")->headerVersion, 0x320u);
  EXPECT_EQ(simhost::FindGauge("ACARS")->sizeXmm, 318u);
  EXPECT_EQ(simhost::FindGauge("FDR")->sizeXmm, 100u);
  EXPECT_EQ(simhost::MouseAreaCount("ACARS"), 71);
  EXPECT_EQ(simhost::MouseAreaCount("FDR"), 0);
  EXPECT_NE(simhost::GaugeGetData(), nullptr);
  ASSERT_NE(simhost::ScreenContext("ACARS"), nullptr);
  EXPECT_EQ(vplat::RasterWidth(simhost::ScreenContext("ACARS")), 288);

  simhost::RunUpdate();
  std::vector<std::string> lines = LogLines();
  const char* order[] = {"LoadCfg() = 1",
                         "LoadVoices() = ",
                         "LoadCAR() = ",
                         "LoadGC() = ",
                         "LoadMusic() = ",
                         "LoadAirline(VTA) = ",
                         "FO",
                         "FA",
                         "Font Created (Lucida Console) hgt 14 wid 9",
                         "Font Created (Lucida Console) hgt 11 wid 9",
                         "ACARS reset - 1"};
  int at = 0;
  for (const char* text : order) {
    int found = FindLine(lines, text, at);
    ASSERT_GE(found, 0) << "missing after line " << at << ": " << text;
    at = found + 1;
  }
  // Later updates draw and poll only.
  simhost::RunUpdates(40);
  lines = LogLines();
  EXPECT_EQ(CountLines(lines, "LoadCfg() = "), 1);
  EXPECT_EQ(CountLines(lines, "ACARS reset - 1"), 1);
  EXPECT_GE(simhost::ScreenTakeCount("ACARS"), 1);
}

TEST_F(GaugeLibraryRun, ClicksOnTheBezelBecomeScratchpadCharacters) {
  Start();
  simhost::RunUpdates(2);
  Press(297, 450);  // a letter while the unit is off only clicks
  Press(kPowerX, kPowerY);
  simhost::RunUpdate();
  Press(297, 415);  // fifth column of the third letter row
  Press(154, 524);
  Press(189, 524);
  Press(261, 524);
  Press(46, 416);   // digit 1
  Press(117, 524);  // '-'
  simhost::RunUpdate();
  EXPECT_EQ(ScreenRow(13), "OZ /1-");

  // The same cells read back from the raster in the bezel's green, large font (9 x 14).
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  const uint32_t green = vplat::Rgb(40, 220, 40);
  // Row 13's box: from 13 x 14 + 196/100 = 183, 14 + 1 high; the 14-pixel font centred in it.
  int y = 183 + (15 - 14) / 2;
  const char* typed = "OZ /1-";
  for (int i = 0; typed[i]; ++i)
    EXPECT_TRUE(vplat::RasterCellShows(dc, i * 9, y, 9, 14, typed[i], green)) << i;

  int kb = -1, phase = 0, powered = -1, flight = 0, leg = 0;
  char airline[64], aircraft[64], airport[64], destination[64];
  simhost::GaugeGetData()(&kb, &phase, &powered, &flight, &leg, airline, aircraft, airport, destination);
  EXPECT_EQ(powered, 1);
  EXPECT_EQ(kb, 0);
  EXPECT_STREQ(aircraft, "B738");
}

TEST_F(GaugeLibraryRun, TheSecondKeyIsReadOnTheFourthUpdateAfterTheFirst) {
  Start();
  simhost::RunUpdates(2);
  Press(kPowerX, kPowerY);
  Press(kKeyboardX, kKeyboardY);
  EXPECT_EQ(simhost::KeyboardOpenCount(), 1);
  simhost::RunUpdate();

  // A key polled on an update is painted on the next one (the screen is drawn before the poll).
  simhost::SetKeyDown(vplat::scan::kA, 1);
  simhost::RunUpdate();  // update n: 'A' polled
  simhost::SetKeyDown(vplat::scan::kA, 0);
  simhost::SetKeyDown(vplat::scan::kB, 1);  // held from update n+1 on
  for (int k = 1; k <= 4; ++k) {
    simhost::RunUpdate();
    EXPECT_EQ(ScreenRow(13), "A") << "update n+" << k;
  }
  simhost::RunUpdate();  // update n+5 paints what n+4 read
  EXPECT_EQ(ScreenRow(13), "AB");
  simhost::SetKeyDown(vplat::scan::kB, 0);

  // While capture is on, a red line runs along the bottom of the screen.
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  EXPECT_EQ(vplat::RasterPixel(dc, 100, 195), vplat::Rgb(220, 40, 40));
  int kb = 0;
  simhost::GaugeGetData()(&kb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(kb, 1);

  // Backspace removes one character; Escape ends the capture and gives the keyboard back.
  simhost::RunUpdates(4);
  simhost::SetKeyDown(vplat::scan::kBackspace, 1);
  simhost::RunUpdate();
  simhost::SetKeyDown(vplat::scan::kBackspace, 0);
  simhost::RunUpdate();
  EXPECT_EQ(ScreenRow(13), "A");
  simhost::RunUpdates(4);
  simhost::SetKeyDown(vplat::scan::kEscape, 1);
  simhost::RunUpdate();
  simhost::SetKeyDown(vplat::scan::kEscape, 0);
  EXPECT_EQ(simhost::KeyboardOpenCount(), 0);
  simhost::GaugeGetData()(&kb, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(kb, 0);
  simhost::SetKeyDown(vplat::scan::kC, 1);
  simhost::RunUpdates(6);
  EXPECT_EQ(ScreenRow(13), "A");
}

TEST_F(GaugeLibraryRun, TheKeyboardTypesUpToFortyCharacters) {
  Start();
  simhost::RunUpdates(2);
  Press(kPowerX, kPowerY);
  Press(kKeyboardX, kKeyboardY);
  simhost::SetKeyDown(vplat::scan::kBackspace, 1);  // on an empty scratchpad: no effect
  simhost::RunUpdates(2);
  simhost::SetKeyDown(vplat::scan::kBackspace, 0);
  simhost::RunUpdates(4);
  EXPECT_EQ(ScreenRow(13), "");
  simhost::SetKeyDown(vplat::scan::kQ, 1);  // held: read again every fourth update
  simhost::RunUpdates(41 * 4 + 2);
  simhost::SetKeyDown(vplat::scan::kQ, 0);
  simhost::RunUpdate();
  // The screen shows 24 columns of it; the painted run holds all that was typed.
  vplat::DrawContext* dc = simhost::ScreenContext("ACARS");
  std::string typed;
  for (int i = 0; i < vplat::RasterTextRunCount(dc); ++i) {
    const vplat::TextRun* run = vplat::RasterTextRun(dc, i);
    if (run->y > 13 * 14) typed = run->text;
  }
  EXPECT_EQ(typed, std::string(40, 'Q'));
}

TEST_F(GaugeLibraryRun, TheKeyboardCaptureWaitsForTheAdministratorLink) {
  ::setenv("VT_STANDIN_ADMIN_LEVEL", "7", 1);
  Start();
  simhost::RunUpdate();
  Press(kKeyboardX, kKeyboardY);
  EXPECT_EQ(simhost::KeyboardOpenCount(), 0);
}

TEST_F(GaugeLibraryRun, AResizedScreenRebuildsTheFontsWithoutReloading) {
  Start();
  simhost::RunUpdates(3);
  int takes = simhost::ScreenTakeCount("ACARS");
  ASSERT_EQ(simhost::ResizeElement("ACARS", 1, 360, 252), 1);
  simhost::RunUpdate();
  std::vector<std::string> lines = LogLines();
  EXPECT_EQ(CountLines(lines, "LoadCfg() = "), 1);
  EXPECT_EQ(CountLines(lines, "ACARS reset - 1"), 1);
  int large = FindLine(lines, "Font Created (Lucida Console) hgt 18 wid 12");
  ASSERT_GE(large, 0);
  EXPECT_GE(FindLine(lines, "Font Created (Lucida Console) hgt 15 wid 12", large), 0);
  EXPECT_GT(simhost::ScreenTakeCount("ACARS"), takes);
}

using e2e::AdminCalls;

TEST_F(GaugeLibraryRun, TheAdministratorIsCalledOnlyOnceItsLinkIsEstablished) {
  struct {
    const char* level;
    const char* callsAfterStop;
  } cases[] = {{"8", "KSSR"}, {"7", "K"}, {"0", "K"}};  // the monitor asks for the switches once per update
  for (const auto& c : cases) {
    ::setenv("VT_STANDIN_ADMIN_LEVEL", c.level, 1);
    Start();
    simhost::RunUpdates(2);
    simhost::StopGauges();  // DISCONNECT, kill, module end
    EXPECT_EQ(AdminCalls(), c.callsAfterStop) << "level " << c.level;
    simhost::UnloadSimModules();
    // (The link line itself is written before logging starts on this simulator.)
    std::vector<std::string> lines = LogLines();
    EXPECT_GE(FindLine(lines, "Shutdown Complete"), 0);
    std::system(("rm -f '" + world_ + "'/c/Sim/Valtorine/Data/Logs/*.log").c_str());
  }
}

TEST_F(GaugeLibraryRun, WithoutTheAdministratorTheLinkStaysOff) {
  Start("VCDUB.gau", "none");
  simhost::RunUpdates(2);
  Press(kKeyboardX, kKeyboardY);
  EXPECT_EQ(simhost::KeyboardOpenCount(), 0);
}

TEST_F(GaugeLibraryRun, VcduTwoAndVcomLoadWithTheirOwnFaces) {
  Start("VCDU2.gau");
  EXPECT_EQ(simhost::GaugeElement("ACARS", 0)->bitmapId, 2622);
  EXPECT_EQ(simhost::GaugeElement("ACARS", 0)->imageFlags, 1u);
  EXPECT_EQ(simhost::MouseAreaCount("ACARS"), 71);
  simhost::RunUpdates(2);
  simhost::StopSession();

  Start("VCOM.gau");
  EXPECT_EQ(simhost::GaugeElement("ACARS", 0)->bitmapId, 2600);
  EXPECT_EQ(simhost::MouseAreaCount("ACARS"), 14);
  ASSERT_NE(simhost::FindGauge("FDR"), nullptr);
  simhost::RunUpdates(2);
  std::vector<std::string> lines = LogLines();
  EXPECT_GE(FindLine(lines, "LoadCfg() = 1"), 0);
  EXPECT_GE(FindLine(lines, "ACARS reset - 1"), 0);
}

TEST_F(GaugeLibraryRun, SimhostRunPrintsTheScreenAndSavesPictures) {
  std::string simhostPath = std::string(VALTORINE_BINARY_DIR) + "/SimHost/simhost";
  if (::access(simhostPath.c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  std::string png = world_ + "/gauge.png";
  std::string screenPng = world_ + "/screen.png";
  std::string out = world_ + "/out.txt";
  std::string cmd = "'" + simhostPath + "' run '" + world_ + "' --updates 12 --click 3:307,267 --click 5:302,420 --png '" + png +
                    "' --screen-png '" + screenPng + "' > '" + out + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << e2e::ReadHostFile(out);
  std::string text = e2e::ReadHostFile(out);
  EXPECT_NE(text.find("|O"), std::string::npos) << text;
  EXPECT_NE(text.find("powered=1"), std::string::npos) << text;
  EXPECT_EQ(e2e::ReadHostFile(png).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(e2e::ReadHostFile(screenPng).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

}  // namespace

namespace {

// "SIMULATOR=FS9" in world.cfg: the stand-in plays FS9, where FSUIPC is the only link.
TEST_F(GaugeLibraryRun, AnFs9WorldOffersNoSimConnectButFsuipc) {
  {
    std::FILE* f = std::fopen((world_ + "/world.cfg").c_str(), "ab");
    ASSERT_NE(f, nullptr);
    std::fputs("SIMULATOR=FS9\n", f);
    std::fclose(f);
  }
  Start();
  EXPECT_EQ(simhost::SimConnectAvailable(), 0);
  uint32_t result = 0;
  vplat::FSUIPC_Close();  // whatever an earlier run left open
  EXPECT_EQ(vplat::FSUIPC_Open(vplat::kFsuipcSimFs9, &result), 1) << result;
  vplat::FSUIPC_Close();
  simhost::StopSession();
  // Without the line the world is a SimConnect one again.
  e2e::WorldRun::TearDown();
  e2e::WorldRun::SetUp();
  Start();
  EXPECT_EQ(simhost::SimConnectAvailable(), 1);
}

}  // namespace
