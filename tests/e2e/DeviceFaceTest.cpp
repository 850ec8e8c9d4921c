// The device through the stand-in simulator as a pilot works it: keys found by the legends painted
// on each face (VCDUB, VCDU2, VCOM), read back from the composed picture with the stand-in's font;
// simhost scripts of named keys with the screen printed with its colours; the power key with and
// without the administrator's channel lock.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "SimHost/SimConnectServer.h"
#include "tests/e2e/E2eSupport.h"

namespace {

using e2e::FindLine;

constexpr uint32_t kLegendInk = vplat::Rgb(225, 225, 215);

class DeviceFace : public e2e::WorldRun {
 protected:
  static void PressKey(const char* name) { ASSERT_EQ(simhost::PressKeyByName("ACARS", name), 1) << name; }
  static std::string Simhost() { return std::string(VALTORINE_BINARY_DIR) + "/SimHost/simhost"; }
  // Runs simhost with arguments; its output, and the exit status in *status.
  std::string RunSimhost(const std::string& args, int* status) {
    std::string out = world_ + "/simhost-out.txt";
    int rc = std::system(("'" + Simhost() + "' run '" + world_ + "' " + args + " > '" + out + "' 2>&1").c_str());
    *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return e2e::ReadHostFile(out);
  }
};

// Every mouse area of the face has exactly one legend on its box, and every legend's lines read
// back from the composed picture, character by character, in the legend's colour.
TEST_F(DeviceFace, EveryLegendIsPaintedAtItsKeyOnEachFace) {
  struct {
    const char* library;
    const char* power;
    int legends;
  } faces[] = {{"VCDUB.gau", "ON", 71 + 1}, {"VCDU2.gau", "ON", 71 + 1}, {"VCOM.gau", "PWR", 14}};
  std::string pictures = std::string(VALTORINE_BINARY_DIR) + "/pictures";
  ::mkdir(pictures.c_str(), 0755);
  for (const auto& f : faces) {
    Start(f.library);
    simhost::RunUpdates(2);
    PressKey(f.power);
    if (std::strcmp(f.power, "ON") == 0) PressKey("MENU");  // a page on the screen
    simhost::RunUpdates(2);
    ASSERT_EQ(simhost::LegendCount("ACARS"), f.legends) << f.library;

    vplat::GaugeHeader* g = simhost::FindGauge("ACARS");
    int areas = 0;
    for (vplat::MouseRect* m = g->mouseRects; m->type != vplat::kMouseEnd; ++m) {
      if (m->type != vplat::kMouseChild) continue;
      ++areas;
      int matching = 0;
      simhost::LegendInfo l;
      for (int i = 0; simhost::LegendAt("ACARS", i, &l); ++i)
        matching += l.x == m->x && l.y == m->y && l.width == m->width && l.height == m->height;
      EXPECT_EQ(matching, 1) << f.library << " area at " << m->x << "," << m->y;
    }
    EXPECT_EQ(areas, simhost::MouseAreaCount("ACARS"));

    vplat::DrawContext* picture = simhost::ComposeGauge("ACARS");
    ASSERT_NE(picture, nullptr);
    simhost::LegendInfo l;
    for (int i = 0; simhost::LegendAt("ACARS", i, &l); ++i) {
      for (int n = 0; n < l.lines; ++n) {
        std::string read;
        for (size_t c = 0; c < l.text[n].size(); ++c) {
          uint32_t ink = 0;
          char ch = vplat::RasterReadCell(picture, l.textX[n] + static_cast<int>(c) * simhost::kLegendCellWidth,
                                          l.textY[n], simhost::kLegendCellWidth, simhost::kLegendCellHeight, &ink);
          read += ch ? ch : '?';
          EXPECT_EQ(ink, kLegendInk) << f.library << " " << l.name;
        }
        EXPECT_EQ(read, l.text[n]) << f.library << " " << l.name;
      }
    }
    std::string png = pictures + "/" + std::string(f.library, std::strlen(f.library) - 4) + "-face.png";
    EXPECT_EQ(simhost::SaveRasterPng(picture, png.c_str()), 1);
    vplat::RasterDestroy(picture);
    simhost::StopSession();
  }
}

// The legends cover what the face shows: every character key, the page keys, the line-select
// keys by side and row, the areas and the message lamp.
TEST_F(DeviceFace, TheVcduFaceNamesEveryKey) {
  Start();
  std::vector<std::string> names;
  simhost::LegendInfo l;
  for (int i = 0; simhost::LegendAt("ACARS", i, &l); ++i) names.push_back(l.name);
  std::vector<std::string> expected;
  for (char c = 'A'; c <= 'Z'; ++c) expected.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) expected.emplace_back(1, c);
  for (const char* n : {".", "+/-", "SP", "/", "DEL", "CLR", "ON", "NEXT", "PREV", "EXEC", "MENU", "INIT RST", "PLN",
                        "EMER", "STAT", "WX", "DISP", "PRGS", "MSGS", "COMM", "KEYBOARD", "WINDOW", "MUSIC", "MSG",
                        "L1", "L2", "L3", "L4", "L5", "L6", "R1", "R2", "R3", "R4", "R5", "R6"})
    expected.emplace_back(n);
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  // "INIT RST" is painted on two lines.
  for (int i = 0; simhost::LegendAt("ACARS", i, &l); ++i) {
    if (std::string(l.name) == "INIT RST") {
      EXPECT_EQ(l.lines, 2);
      EXPECT_EQ(l.text[0], "INIT");
      EXPECT_EQ(l.text[1], "RST");
    }
  }
  EXPECT_EQ(simhost::PressKeyByName("ACARS", "ENTER"), -1);
}

TEST_F(DeviceFace, NamedKeysTypeAndWorkTheMenuOverlay) {
  Start();
  simhost::RunUpdates(2);
  for (const char* key : {"ON", "A", "SP", "+/-", "7", ".", "/"}) PressKey(key);
  simhost::RunUpdate();
  EXPECT_EQ(ScreenRow(13), "A -7./");
  PressKey("clr");  // names are found whatever their case
  PressKey("MENU");
  simhost::RunUpdate();
  EXPECT_EQ(ScreenRow(0), "          MENU");
  EXPECT_EQ(ScreenRow(13), "A -7.");
  PressKey("L2");  // <ACARS: the overlay closes, its CLR silent
  simhost::RunUpdate();
  EXPECT_EQ(ScreenRow(13), "A -7");
  PressKey("DEL");
  simhost::RunUpdate();
  EXPECT_EQ(ScreenRow(13), "DELETE");
}

// A script of named keys through the simhost program, the screen shown with its colours.
TEST_F(DeviceFace, SimhostScriptsPressKeysByNameAndPrintColours) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  std::string script = world_ + "/keys.txt";
  {
    std::ofstream s(script);
    s << "# power, the MENU overlay, <ACARS, two letters on the bezel and one on the keyboard\n"
         "2 press ON\n"
         "4 press MENU\n"
         "5 show\n"
         "6 press L2   # <ACARS\n"
         "8 press A\n"
         "9 press INIT RST\n"
         "10 press B\n"
         "12 press KEYBOARD   # the captured keyboard, by scan code\n"
         "14 key 0x10,2       # Q\n";
  }
  int status = -1;
  std::string out = RunSimhost("--updates 24 --colours --script '" + script + "' --press 11:R6", &status);
  ASSERT_EQ(status, 0) << out;
  std::vector<std::string> lines = e2e::SplitLines(out);
  int shown = FindLine(lines, "Screen before update 5:");
  ASSERT_GE(shown, 0) << out;
  EXPECT_EQ(lines[static_cast<size_t>(shown + 2)], "|          MENU          |");
  int colours = FindLine(lines, "Colours:", shown);
  ASSERT_GE(colours, 0) << out;
  const char* expected[] = {
      " 0: @10 \"MENU\" green",
      " 2: @0 \"<FMC\" grey @19 \"SAVE>\" grey",
      " 4: @0 \"<ACARS\" green @16 \"RESTORE>\" grey",
      " 6: @0 \"<CPDLC\" grey",
      "10: @0 \"<COCKPIT\" green @17 \"FLTSIM>\" green",
      "12: @0 \"<RESET FAILURES\" grey @17 \"CONFIG>\" grey",
  };
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(lines[static_cast<size_t>(colours) + 1 + i], expected[i]);
  int last = FindLine(lines, "Screen:", colours);
  ASSERT_GE(last, 0);
  EXPECT_GE(FindLine(lines, "|ABQ                     |", last), 0) << out;
  EXPECT_GE(FindLine(lines, "13: @0 \"ABQ\" green", last), 0) << out;

  // A picture named relative to where simhost runs is saved there (not in the simulator folder).
  std::string cmd = "cd '" + world_ + "' && '" + Simhost() + "' run . --updates 4 --quiet --png face.png";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(e2e::ReadHostFile(world_ + "/face.png").substr(0, 4), "\x89PNG");

  // A key the face does not have, and a script line that is not understood, stop the run.
  out = RunSimhost("--updates 4 --press 2:ENTER", &status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(out.find("no key \"ENTER\" on the device's face"), std::string::npos) << out;
  {
    std::ofstream s(script);
    s << "3 push A\n";
  }
  out = RunSimhost("--script '" + script + "'", &status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(out.find("script line not understood: 3 push A"), std::string::npos) << out;
}

TEST_F(DeviceFace, ThePowerKeyTakesTheFreeLockAndReleasesIt) {
  Start();
  simhost::RunUpdates(2);
  std::string before = e2e::AdminCalls();
  PressKey("ON");
  EXPECT_EQ(e2e::AdminCalls().substr(before.size()), "CL");
  PressKey("ON");
  EXPECT_EQ(e2e::AdminCalls().substr(before.size()), "CLR");
  simhost::RunUpdate();
  EXPECT_EQ(ScreenRow(13), "");
}

TEST_F(DeviceFace, WithoutTheAdministratorTheDeviceWorksAndLogsWhatIsMissing) {
  Start("VCDUB.gau", "none");
  simhost::RunUpdates(2);
  PressKey("ON");
  PressKey("Q");
  simhost::RunUpdate();
  EXPECT_EQ(ScreenRow(13), "Q");
  PressKey("ON");
  simhost::RunUpdate();
  EXPECT_EQ(ScreenRow(13), "");
  std::vector<std::string> lines = LogLines();
  for (const char* line : {"CheckLock() in Valtorine.dll was not found", "LockLock() in Valtorine.dll was not found",
                           "ClearLock() in Valtorine.dll was not found"})
    EXPECT_GE(FindLine(lines, line), 0) << line;
}

}  // namespace

namespace {

// A dispatch message raised by the simulator (a flight plan activated in it) reaches the screen
// through the monitor's update in the built gauge library.
TEST_F(DeviceFace, ASimulatorPlanNoticeIsShownOnTheDevice) {
  Start();
  simhost::RunUpdates(2);
  PressKey("ON");
  simhost::RunUpdates(40);
  simhost::RaiseSystemEvent("FlightPlanActivated", "C:\\Users\\Pilot\\Documents\\KSEAKPDX.PLN");
  // Shown for a moment (its display time is 0), in the small font: the 24-column text grid holds
  // the first 24 characters of each line.
  int shownAt = -1;
  for (int i = 0; i < 60 && shownAt < 0; ++i) {
    simhost::RunUpdate();
    if (ScreenRow(4) == "A NEW PLN IS IN EFFECT B" && ScreenRow(5) == "NOT LOADED INTO YOUR VCD" &&
        ScreenRow(6) == "AS PER CAPTAIN'S OPTIONS")
      shownAt = i;
  }
  EXPECT_GE(shownAt, 0);
  EXPECT_LE(shownAt, 4);
  std::vector<std::string> lines = LogLines();
  EXPECT_GE(FindLine(lines, "Message from Dispatch: A NEW PLN IS IN EFFECT BUT NOT LOADED INTO YOUR VCDU AS PER "
                            "CAPTAIN'S OPTIONS. - T:0 A:1 PD1:0 PD2:0"),
            0);
}

// Powered through its ON key the device shows the sign-on page; its LOGIN> key runs the start-up
// sequence, whose lines the gauge library's log then holds.
TEST_F(DeviceFace, ThePoweredDeviceShowsTheSignOnPageAndLoginRunsTheStartUp) {
  Start();
  simhost::RunUpdates(2);
  EXPECT_EQ(ScreenRow(3), "");  // the device off: a black screen
  PressKey("ON");
  simhost::RunUpdates(2);
  EXPECT_NE(ScreenRow(0).find("SIGN ON"), std::string::npos) << ScreenRow(0);
  EXPECT_NE(ScreenRow(3).find("S/W Rev. 01.08.03"), std::string::npos) << ScreenRow(3);
  const std::string keys = ScreenRow(12);
  EXPECT_EQ(keys.rfind("<OFFLINE", 0), 0u) << keys;
  EXPECT_GE(keys.size(), 6u);
  EXPECT_EQ(keys.substr(keys.size() - 6), "LOGIN>") << keys;
  std::vector<std::string> before = LogLines();
  EXPECT_LT(FindLine(before, "LoadOptions-2"), 0);
  PressKey("R6");
  simhost::RunUpdates(2);
  std::vector<std::string> after = LogLines();
  EXPECT_GE(FindLine(after, "ACARS -1: F1"), 0);
  EXPECT_GE(FindLine(after, "LoadOptions-2", FindLine(after, "ACARS -1: F1")), 0);
}

}  // namespace
