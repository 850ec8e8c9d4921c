// The main job with the compact device: `simhost fly --vcom` loads VCOM.gau on a scratch copy of the
// demo world, presses its keys by name and by the prompts of its 40 x 12 screen, prints each new
// screen with its colours and keeps a picture of the labelled device per page; the interactive
// device takes the same names.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/e2e/E2eSupport.h"

namespace {

using e2e::FindLine;

// The demo day's places, as worlds/demo/flight.txt declares them.
const char* const kPlaces =
    "SEED 181\n"
    "BURN 2600\n"
    "STAND DEN12 39.84940 -104.67350 5434 180\n"
    "RUNWAY DEN34R 39.83710 -104.69700 39.87000 -104.69700 5434\n"
    "RUNWAY COS17L 38.82480 -104.69980 38.78780 -104.69980 6187\n"
    "STAND COS5 38.80550 -104.70400 6187 90\n";

class VcomFlightRun : public e2e::WorldRun {
 protected:
  void SetUp() override {
    e2e::WorldRun::SetUp();
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ +
                            "' && rm -rf '" + world_ + "/out'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  static std::string Simhost() { return std::string(VALTORINE_BINARY_DIR) + "/SimHost/simhost"; }
  // Flies the world with the VCOM (a script of its own when given, else the world's); the output.
  std::string Fly(const std::string& script, const std::string& more, int* status, const std::string& input = "") {
    std::string args = " --vcom" + more;
    if (!script.empty()) {
      std::ofstream(world_ + "/variant.txt") << script;
      args += " --flight '" + world_ + "/variant.txt'";
    }
    std::string redirect;
    if (!input.empty()) {
      std::ofstream(world_ + "/input.txt") << input;
      redirect = " < '" + world_ + "/input.txt'";
    }
    const std::string out = world_ + "/fly-out.txt";
    int rc = std::system(("'" + Simhost() + "' fly '" + world_ + "'" + args + redirect + " > '" + out + "' 2>&1").c_str());
    *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return e2e::ReadHostFile(out);
  }
  std::string Pages() const { return world_ + "/out/pages/"; }
  std::vector<std::string> VcomLog() const {
    std::string text;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(world_ + "/out/run/c/Sim/Valtorine/Data/Logs", ec))
      if (e.path().filename().string().rfind("VCOM_", 0) == 0) text += e2e::ReadHostFile(e.path().string());
    return e2e::SplitLines(text);
  }
};

TEST_F(VcomFlightRun, KeysByNameAndByPromptWithEachNewScreenInColourAndAPicture) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  int status = -1;
  const std::string out = Fly(std::string(kPlaces) +
                                  "at 2 press PWR\n"
                                  "at 90 press login\n"                    // "F1 to login or ..."
                                  "when \"Dispatch Online\" press F1=Select Flight\n"
                                  "when \"Flight Available\" press RST\n"  // Confirm Exit over page 11
                                  "when \"Confirm Exit\" press Return to Page\n"
                                  "parked 60\n",
                              "", &status);
  // A run that never reaches page 30 fails, and says so.
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("fly: the flight did not reach page 30 (Flight Complete)"), std::string::npos) << out;
  EXPECT_NE(out.find("simhost fly --vcom: variant.txt"), std::string::npos) << out;
  const std::vector<std::string> lines = e2e::SplitLines(out);

  // The sign-on, framed on 40 columns, with each text's colour named beneath.
  const int signOn = FindLine(lines, "Page -1 at update 2 (01_page_-1.png):");
  ASSERT_GE(signOn, 0) << out;
  EXPECT_EQ(lines[static_cast<size_t>(signOn) + 1], "+" + std::string(40, '-') + "+");
  EXPECT_GE(FindLine(lines, "|   F1 to login or F2 for Offline Mode   |", signOn), 0) << out;
  EXPECT_GE(FindLine(lines, "11: @3 \"F1 to login or F2 for Offline Mode\" blue", signOn), 0) << out;
  EXPECT_GE(FindLine(lines, " 6: @14 \"SELF-TEST OK\" white", signOn), 0) << out;

  // The pages in order, the page id at column 38 of the header, a picture each.
  const int seen = FindLine(lines, "Pages seen:");
  ASSERT_GE(seen, 0) << out;
  EXPECT_EQ(lines[static_cast<size_t>(seen)], "Pages seen: -1 10 11 68 11") << out;
  for (const char* name : {"01_page_-1.png", "02_page_10.png", "03_page_11.png", "04_page_68.png", "05_page_11.png"})
    EXPECT_TRUE(std::filesystem::exists(Pages() + name)) << name;
  const int confirm = FindLine(lines, "Page 68 at update");
  ASSERT_GE(confirm, 0) << out;
  EXPECT_GE(FindLine(lines, "|       Confirm Exit from Page 11        |", confirm), 0) << out;
  EXPECT_GE(FindLine(lines, " 0: @1 \"03-JUN-24\" green @15 \"Confirm Exit\" white", confirm), 0) << out;

  // The keys the device read: F1 on the sign-on and on page 10, RST on 11, F9 on Confirm Exit.
  const std::vector<std::string> log = VcomLog();
  int at = 0;
  for (const char* line : {"ACARS -1: F1", "ACARS 10: F1", "ACARS 11: F10", "ACARS 68: F9"}) {
    const int found = FindLine(log, line, at);
    ASSERT_GE(found, at) << line;
    at = found + 1;
  }
  // A name that is neither a key nor a prompt stops the script.
  const std::string bad = Fly(std::string(kPlaces) + "at 2 press PWR\nat 90 press Select Flight\nparked 10\n", "", &status);
  EXPECT_EQ(status, 1) << bad;
  EXPECT_NE(bad.find("Select Flight"), std::string::npos) << bad;
}

TEST_F(VcomFlightRun, TheInteractiveDeviceTakesTheKeysAndPromptsByName) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  int status = -1;
  const std::string out = Fly("", " --interactive", &status, "pwr\nrun 90\nhelp\nLogin\nF9\nquit\n");
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("simhost fly --interactive --vcom: vcom-flight.txt"), std::string::npos) << out;
  // Help names the VCOM's keys and the prompts on the screen.
  EXPECT_NE(out.find("The device's keys: F1 F2 F3 F4 F5 F6 F7 F8 F9 RST PWR KEYBOARD"), std::string::npos) << out;
  EXPECT_NE(out.find("The screen's labels now: F1=login F2=Offline Mode"), std::string::npos) << out;
  // "Login" pressed F1: the dispatch page shows, its prompts in the screen printed with its colours.
  EXPECT_NE(out.find("page 10 (02_page_10.png)"), std::string::npos) << out;
  EXPECT_NE(out.find("9: @1 \"F1=Select Flight    F4=Destination\" blue"), std::string::npos) << out;
  EXPECT_NE(out.find("Pages seen: -1 10"), std::string::npos) << out;
  EXPECT_TRUE(std::filesystem::exists(Pages() + "02_page_10.png"));
}

}  // namespace
