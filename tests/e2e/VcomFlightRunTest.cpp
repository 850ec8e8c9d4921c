// The main job with the compact device: `simhost fly --vcom` loads VCOM.gau on a scratch copy of the
// demo world, presses its keys by name and by the prompts of its 40 x 12 screen, prints each new
// screen with its colours and keeps a picture of the labelled device per page; the interactive
// device takes the same names.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Record/FlightScore.h"
#include "Record/PilotTotals.h"
#include "Platform/Api/Environment.h"
#include "WorldData/Airline.h"
#include "Selection/OpenFlights.h"
#include "tests/e2e/DemoWorldRun.h"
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
  void TearDown() override {
    // What the test read back stays out of the tests that follow in this program.
    vt::ResetLogbookState();
    vt::ResetLogbookOpsState();
    vt::ResetOpenFlightsState();
    vt::ResetAirlineState();
    vt::ResetConfigState();
    vt::ResetPilotTotalsState();
    e2e::WorldRun::TearDown();
  }
  std::string Pages() const { return world_ + "/out/pages/"; }
  std::string Run() const { return world_ + "/out/run"; }
  // Reads the run's logbook back as the gauges do; the index of its last closed record, or -1.
  int ReadLogbookBack() const { return e2e::ReadRunLogbook(Run()); }
  // The zulu minute of the day of a flight event in the log ("Std Time: 16:39Z").
  static int EventMinute(const std::vector<std::string>& log, const std::string& event) {
    int at = FindLine(log, "##! Flight Event: " + event + ". ");
    if (at < 0) return -1;
    const std::string& l = log[static_cast<size_t>(at)];
    size_t t = l.find("Std Time: ");
    if (t == std::string::npos) return -1;
    return std::atoi(l.substr(t + 10, 2).c_str()) * 60 + std::atoi(l.substr(t + 13, 2).c_str());
  }
  // The pages of "Pages seen:" in order.
  static std::vector<std::string> PagesSeen(const std::vector<std::string>& lines) {
    std::vector<std::string> order;
    const int seen = FindLine(lines, "Pages seen:");
    if (seen < 0) return order;
    std::istringstream pages(lines[static_cast<size_t>(seen)].substr(11));
    for (std::string p; pages >> p;) order.push_back(p);
    return order;
  }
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

// The demo day gate to gate with the VCOM (worlds/demo/vcom-flight.txt): signed on, the offered
// flight loaded and committed, flown to pages 29 and 30; the one closed record carries the stages,
// times and score the VCDU's day has (DemoFlightRunTest), each page a 40 x 12 screen and a picture.
TEST_F(VcomFlightRun, TheDayFliesGateToGateWithTheVcomAsWithTheVcdu) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  int status = -1;
  const std::string out = Fly("", "", &status);
  ASSERT_EQ(status, 0) << out;
  const std::vector<std::string> lines = e2e::SplitLines(out);

  // The pages in order, each printed on 40 columns with its picture.
  const std::vector<std::string> order = PagesSeen(lines);
  size_t next = 0;
  for (const char* p : {"-1", "10", "11", "13", "20", "21", "22", "23", "29", "30", "49"}) {
    auto it = std::find(order.begin() + static_cast<long>(next), order.end(), p);
    ASSERT_NE(it, order.end()) << p << " in " << out;
    next = static_cast<size_t>(it - order.begin()) + 1;
    char name[32];
    std::snprintf(name, sizeof name, "%02zu_page_%s.png", next, p);
    EXPECT_TRUE(std::filesystem::exists(Pages() + name)) << name;
    const int shown = FindLine(lines, std::string("Page ") + p + " at update");
    ASSERT_GE(shown, 0) << p;
    EXPECT_EQ(lines[static_cast<size_t>(shown) + 1], "+" + std::string(40, '-') + "+") << p;
  }
  const int status23 = FindLine(lines, "Page 23 at update");
  EXPECT_GE(FindLine(lines, "|      Ridgeline Flight 181 to KCOS      |", status23), status23 + 2) << out;
  const int arrival = FindLine(lines, "Page 29 at update");
  EXPECT_GE(FindLine(lines, " 2: @5 \"Flight 181 has arrived at KCOS\" green", arrival), arrival) << out;

  // The stages in their order, as on the VCDU's day.
  const std::vector<std::string> log = VcomLog();
  int at = 0;
  for (const char* line : {"Stage: 0 IA()", "Stage: 2 SL()", "Stage: 3 SOT()", "Stage: 4", "Stage+: A=5", "Stage+: A=6",
                           "Stage: 7 A=7"}) {
    const int found = FindLine(log, line, at);
    ASSERT_GE(found, at) << line;
    at = found + 1;
  }

  // One closed record: the flight, its route, payload and fuel, OUT < OFF < ON < IN, the
  // script's touchdown rate.
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0);
  int closed = 0;
  for (int i = 0; i < vt::LogCount; ++i) closed += vt::Logbook[i].Status == 1 ? 1 : 0;
  EXPECT_EQ(closed, 1);
  const vt::logrec& r = vt::Logbook[index];
  EXPECT_EQ(r.Logno, 181);
  EXPECT_STREQ(r.SRC, "KDEN");
  EXPECT_STREQ(r.DST, "KCOS");
  EXPECT_STREQ(r.Code, "--");
  EXPECT_GT(r.Payload, 0);
  EXPECT_GT(r.PAX, 0);
  EXPECT_GT(r.FuelBurn, 0);
  EXPECT_EQ(r.LandSpeed, -180);
  const int outMinute = r.OutHour * 60 + r.LogOutMin;
  const int inMinute = r.InHour * 60 + r.Min;
  const int off = EventMinute(log, "OFF"), on = EventMinute(log, "ON");
  EXPECT_LT(outMinute, off);
  EXPECT_LT(off, on);
  EXPECT_LE(on, inMinute);
  EXPECT_EQ(r.Minutes, inMinute - outMinute);

  // The score page 30 showed is the record's, and the summary's.
  const size_t shownScore = out.find("Flight Score: ");
  ASSERT_NE(shownScore, std::string::npos) << out;
  const int printed = std::atoi(out.c_str() + shownScore + 14);
  EXPECT_EQ(printed, vt::ScoreFlight(index));
  EXPECT_NE(out.find("  Score     " + std::to_string(printed)), std::string::npos) << out;
  // OFF and ON read from the VCOM's log by the summary.
  EXPECT_NE(out.find("  OUT "), std::string::npos);
  EXPECT_EQ(out.find("OFF --:--Z"), std::string::npos) << out;
}

// The Flight Status page's keys in cruise (worlds/demo/vcom-open-pages.txt, the script of the
// pictures docs/screens/vcom-page-*.png): each page opens by its prompt and F9 returns to page 23;
// the day still completes.
TEST_F(VcomFlightRun, TheFlightStatusPagesKeysOpenTheirPagesAndReturn) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  int status = -1;
  const std::string out = Fly(e2e::ReadHostFile(world_ + "/vcom-open-pages.txt"), "", &status);
  ASSERT_EQ(status, 0) << out;
  const std::vector<std::string> order = PagesSeen(e2e::SplitLines(out));
  auto first = std::find(order.begin(), order.end(), "26");
  ASSERT_NE(first, order.end()) << out;
  const std::vector<std::string> opened(first, first + std::min<long>(12, order.end() - first));
  EXPECT_EQ(opened, (std::vector<std::string>{"26", "23", "35", "23", "24", "23", "25", "23", "28", "23", "36", "23"}))
      << out;
}

// The gear-up day (worlds/demo/vcom-gear-up.txt, crash detection on): the touchdown on the belly
// ends the flight as a crash from the Flight Status page, the record "XX" written, and the sign-on
// page shown again.
TEST_F(VcomFlightRun, AGearUpLandingEndsOnTheSignOnPageWithACrashRecord) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  int status = -1;
  const std::string out = Fly(e2e::ReadHostFile(world_ + "/vcom-gear-up.txt"), "", &status);
  EXPECT_EQ(out.find("waited in vain"), std::string::npos) << out;
  const std::vector<std::string> lines = e2e::SplitLines(out);
  const std::vector<std::string> order = PagesSeen(lines);
  ASSERT_GE(order.size(), 2u) << out;
  EXPECT_EQ(order[order.size() - 2], "23") << out;
  EXPECT_EQ(order.back(), "-1") << out;
  const std::vector<std::string> log = VcomLog();
  const int written = FindLine(log, "Writelog(0) Location 17");
  ASSERT_GE(written, 0) << out;
  EXPECT_GT(FindLine(log, "ACARS reset - 4", written), written);
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0);
  EXPECT_STREQ(vt::Logbook[index].Code, "XX");
  EXPECT_EQ(vt::Logbook[index].LogDamage, 999);
  EXPECT_EQ(vt::Logbook[index].Logno, 181);
  EXPECT_EQ(vt::ScoreFlight(index), 0);
}

}  // namespace
