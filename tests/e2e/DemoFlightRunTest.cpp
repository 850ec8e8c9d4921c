// The main job end to end: `simhost fly` flies the demo world's day gate to gate on a scratch copy
// of the world with the real administrator and the VCDUB gauge library. The run's own log, logbook,
// documents and pictures are read back: the sign-on sequence and the stages in order, one closed
// record of the flight, the pages in order with a picture each, and the score the device showed
// against the score recomputed from the record.
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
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

class DemoFlightRun : public e2e::WorldRun {
 protected:
  void SetUp() override {
    e2e::WorldRun::SetUp();
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ +
                            "' && rm -rf '" + world_ + "/out'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  void TearDown() override {
    // What the test read back stays out of the tests that follow in this program.
    vt::ResetLogbookState();
    vt::ResetLogbookOpsState();
    vt::ResetOpenFlightsState();  // the checkride state a crashed record read back leaves
    vt::ResetAirlineState();      // the airline read back, with its economics
    vt::ResetConfigState();
    vt::ResetPilotTotalsState();
    e2e::WorldRun::TearDown();
  }
  static std::string Simhost() { return std::string(VALTORINE_BINARY_DIR) + "/SimHost/simhost"; }
  // Flies the world (with another script when given); the program's output.
  std::string Fly(const std::string& script, int* status) {
    std::string args;
    if (!script.empty()) {
      std::ofstream(world_ + "/variant.txt") << script;
      args = " --flight '" + world_ + "/variant.txt'";
    }
    const std::string out = world_ + "/fly-out.txt";
    int rc = std::system(("'" + Simhost() + "' fly '" + world_ + "'" + args + " > '" + out + "' 2>&1").c_str());
    *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return e2e::ReadHostFile(out);
  }
  std::string Run() const { return world_ + "/out/run"; }
  std::vector<std::string> RunLog() const {
    std::string folder = Run() + "/c/Sim/Valtorine/Data/Logs";
    std::string text;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
      if (e.path().filename().string().rfind("VCDU_", 0) == 0) text += e2e::ReadHostFile(e.path().string());
    return e2e::SplitLines(text);
  }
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
  static int PrintedScore(const std::string& out) {
    size_t at = out.find("Flight Score: ");
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 14);
  }
};

TEST_F(DemoFlightRun, TheDayFliesGateToGateAndTheRecordReadBackScoresAsTheDeviceShowed) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  int status = -1;
  const std::string out = Fly("", &status);
  ASSERT_EQ(status, 0) << out;

  // The sign-on sequence's lines in their order.
  const std::vector<std::string> log = RunLog();
  int at = 0;
  for (const char* line : {"LoadOptions-2", "SCT=59", "IA(0)", "IA(0.5)", "Stage: 0 IA()", "IA(1)", "IA(2)", "IA(3)",
                           "IA(8)", "IA(9)", "IA(10)", "IA(11)", "IA(12)", "IA(13)", "Initialization Complete", "IA(99)"}) {
    int found = FindLine(log, line, at);
    ASSERT_GE(found, at) << line;
    at = found + 1;
  }
  // The stages in their order: loaded, OUT, OFF, ON, IN, complete (stage -1 is set at sign-on
  // without a line, stage 1 is taken only on the load confirmation page this airline skips).
  at = 0;
  for (const char* line : {"Stage: 0 IA()", "Stage: 2 SL()", "Stage: 3 SOT()", "Stage: 4", "Stage+: A=5", "Stage+: A=6",
                           "Stage: 7 A=7"}) {
    int found = FindLine(log, line, at);
    ASSERT_GE(found, at) << line;
    at = found + 1;
  }

  // The pages in order, each with its picture.
  std::vector<std::string> lines = e2e::SplitLines(out);
  int seen = FindLine(lines, "Pages seen:");
  ASSERT_GE(seen, 0) << out;
  std::istringstream pages(lines[static_cast<size_t>(seen)].substr(11));
  std::vector<std::string> order;
  for (std::string p; pages >> p;) order.push_back(p);
  size_t next = 0;
  for (const char* p : {"-1", "10", "11", "13", "21", "22", "23", "29", "30", "49"}) {
    auto it = std::find(order.begin() + static_cast<long>(next), order.end(), p);
    ASSERT_NE(it, order.end()) << p << " in " << lines[static_cast<size_t>(seen)];
    next = static_cast<size_t>(it - order.begin()) + 1;
    char name[32];
    std::snprintf(name, sizeof name, "%02zu_page_%s.png", next, p);
    EXPECT_TRUE(std::filesystem::exists(world_ + "/out/pages/" + name)) << name;
  }

  // Page 30's frame: the rows of the small font read whole beside the grid's 24 cells.
  const int complete = FindLine(lines, "Page 30 at update");
  ASSERT_GE(complete, 0) << out;
  EXPECT_GE(FindLine(lines, "|Flight 181 has been logg|  Flight 181 has been logged.", complete), complete + 2) << out;
  const int sched = FindLine(lines, "|SCHED ", complete);
  ASSERT_GT(sched, complete) << out;
  EXPECT_LT(sched, complete + 17) << out;
  const std::string& row = lines[static_cast<size_t>(sched)];
  EXPECT_EQ(row.find("|  SCHED "), 25u) << row;
  EXPECT_NE(row.find(" DIFF "), std::string::npos) << row;
  // The stand-in's sound libraries are marked among the files the run wrote.
  EXPECT_GE(FindLine(lines, "  c/Sim/Valtorine/bin/GaugeSound.dll  (simhost's stand-in sound library, not a module's)"), 0);

  // One closed record: the flight, its route, payload and fuel, OUT < OFF < ON < IN, the
  // script's touchdown rate.
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0);
  const vt::logrec& r = vt::Logbook[index];
  EXPECT_EQ(r.Logno, 181);
  EXPECT_STREQ(r.SRC, "KDEN");
  EXPECT_STREQ(r.DST, "KCOS");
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

  // The manifest and the dispatch release, as text and as a page.
  const std::string manifests = Run() + "/c/Sim/Valtorine/Data/Manifests/";
  EXPECT_TRUE(std::filesystem::exists(manifests + "RDG_manifest_181_KCOS.txt"));
  EXPECT_TRUE(std::filesystem::exists(manifests + "Ridgeline_release_181_KCOS.txt"));
  EXPECT_TRUE(std::filesystem::exists(manifests + "Latest_DispatchRelease.htm"));

  // The score the device showed is the one the record gives.
  const int printed = PrintedScore(out);
  ASSERT_GE(printed, 0) << out;
  EXPECT_EQ(printed, vt::ScoreFlight(index));
  EXPECT_NE(out.find("  Score     " + std::to_string(printed)), std::string::npos) << out;
}

// A pause in cruise: the monitor stands still for it (the block minutes are those of the flight
// without it) and the flight completes.
TEST_F(DemoFlightRun, APauseInCruiseHoldsTheFlightAndItCompletes) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  std::string script = e2e::ReadHostFile(world_ + "/flight.txt");
  const size_t cruise = script.find("cruise 280 22\n");
  ASSERT_NE(cruise, std::string::npos);
  script.insert(cruise + 14, "after 900 pause 5400\n");  // five simulated minutes, a minute into cruise
  int status = -1;
  const std::string out = Fly(script, &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find(": pause for 5400 updates"), std::string::npos) << out;
  EXPECT_NE(out.find(": pause ends"), std::string::npos) << out;
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0);
  const int paused = vt::Logbook[index].Minutes;
  // The same day without the pause.
  const std::string plain = Fly("", &status);
  ASSERT_EQ(status, 0) << plain;
  const int again = ReadLogbookBack();
  ASSERT_GE(again, 0);
  EXPECT_LE(std::abs(paused - vt::Logbook[again].Minutes), 1);
}

// The en-route reports as a pilot sends them from the Flight Menu's COMMS>: the top of climb early
// in cruise, a position report, the top of descent before the descent; each is a flight event in
// its order, the position report writes the flight's first confirmed position row, and the flight
// completes.
TEST_F(DemoFlightRun, TheEnRouteReportsAreSentFromTheCommunicationsPage) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  std::string script = e2e::ReadHostFile(world_ + "/flight.txt");
  const size_t cruise = script.find("cruise 280 22\n");
  ASSERT_NE(cruise, std::string::npos);
  script.insert(cruise + 14,
                "after 200 press COMMS>\n"
                "after 400 press <TOP OF CLIMB\n"
                "after 1500 press <POSITION\n"
                // "<TOP OF DESCENT" and the cabin service's "START SVC>" share row 4, so the key by name.
                "after 3000 press L2\n"
                "after 3200 press <RETURN\n");  // alone on its row
  int status = -1;
  const std::string out = Fly(script, &status);
  ASSERT_EQ(status, 0) << out;
  const std::vector<std::string> log = RunLog();
  const int toc = FindLine(log, "##! Flight Event: TOC. ");
  const int position = FindLine(log, "##! Flight Event: Position Report. ", toc);
  const int tod = FindLine(log, "##! Flight Event: TOD. ", position);
  EXPECT_GE(toc, 0);
  EXPECT_GT(position, toc);
  EXPECT_GT(tod, position);
  EXPECT_LT(FindLine(log, "PENALTY - Missed TOD Report"), 0);
  std::string rows;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(Run() + "/c/Sim/Valtorine/Data/Logs", ec))
    if (e.path().filename().string().rfind("DR_", 0) == 0) rows += e2e::ReadHostFile(e.path().string());
  EXPECT_NE(rows.find("CONFIRMED,"), std::string::npos) << rows;
  EXPECT_GE(ReadLogbookBack(), 0);
}

// An emergency declared in cruise from the Flight Menu's EMERGENCY>: page 48 follows the emergency
// landing; the aircraft stops on the runway at Colorado Springs, the pilot evacuates the cabin and
// secures it, which closes the flight with its record ("CP", the pilot's declaration) and opens the
// preflight menu instead of the completion page.
TEST_F(DemoFlightRun, AnEmergencyDeclaredInCruiseEndsInAnEvacuationAndAClosedRecord) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  std::string script = e2e::ReadHostFile(world_ + "/flight.txt");
  const size_t cruise = script.find("cruise 280 22\n");
  ASSERT_NE(cruise, std::string::npos);
  script.insert(cruise + 14, "after 300 press EMERGENCY>\nafter 400 press PROCEED>\n");
  const size_t taxiin = script.find("taxiin COS5");
  ASSERT_NE(taxiin, std::string::npos);
  script.replace(taxiin, std::string::npos,
                 "park\n"
                 "when \"EVACUATION>\" press EVACUATION>\n"
                 "when \"CABIN SECURE>\" press CABIN SECURE>\n"
                 "parked until \"Preflight Menu\" 3600\n");
  int status = -1;
  const std::string out = Fly(script, &status);
  // The day ends on the preflight menu, not on the completion page.
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("did not reach page 30"), std::string::npos) << out;
  EXPECT_EQ(out.find("flight script stopped"), std::string::npos) << out;
  const std::vector<std::string> log = RunLog();
  const int declared = FindLine(log, " CP - Emergency Declared");
  ASSERT_GE(declared, 0) << out;
  const int ended = FindLine(log, "WCLABAF(3)", declared);
  ASSERT_GT(ended, declared);
  const int landed = FindLine(log, "EL-SL", ended);
  ASSERT_GT(landed, ended) << out;
  EXPECT_GT(FindLine(log, "Writelog(0) Location 09", landed), landed);
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0);
  const vt::logrec& r = vt::Logbook[index];
  EXPECT_EQ(r.Logno, 181);
  EXPECT_STREQ(r.Code, "CP");
  EXPECT_STREQ(r.DST, "KCOS");
}

// The day's figures agree from the plan to the summary: page 13 shows the accepted leg's own plan
// (63 NM, 0:39) and the preflight file, the record and page 23 carry its 39 minutes; the release
// plans 26 taxi minutes (18 out, 8 in); the descent is a phase of its own; Pueblo is Colorado
// Springs' listed alternate; one fuel figure is page 13's, the preflight file's, the release's
// TOTAL and the one loaded, while page 11 keeps the search's estimate; the
// record keeps the scheduled arrival, the load minutes, the fuel density, the engine type, the
// second OUT date and the stand of IN; the summary's plan and score are those worked by hand.
TEST_F(DemoFlightRun, TheFiguresAgreeFromThePlanToTheSummary) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  int status = -1;
  const std::string out = Fly("", &status);
  ASSERT_EQ(status, 0) << out;
  auto page = [&out](const char* number) {
    const size_t at = out.find(std::string("\nPage ") + number + " at");
    return at == std::string::npos ? std::string() : out.substr(at, out.find("\n\n", at + 1) - at);
  };
  // The number before "LB|" at the end of a row of the page ("|32500LB          12478LB|").
  // The number before "LB" at the start of that row ("|12102LB          32500LB|").
  auto leftPounds = [](const std::string& text, const char* label) {
    const size_t row = text.find(label);
    if (row == std::string::npos) return -1;
    const size_t next = text.find('\n', row) + 1;
    return std::atoi(text.c_str() + next + 1);
  };
  auto rightPounds = [](const std::string& text, const char* label) {
    const size_t row = text.find(label);
    if (row == std::string::npos) return -1;
    const size_t next = text.find('\n', text.find('\n', row) + 1);
    const size_t end = text.rfind("LB|", next);
    size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1]))) --begin;
    return std::atoi(text.substr(begin, end - begin).c_str());
  };
  // The list's estimate, planned before an alternate is chosen: 5000 minimum + 520 taxi + 660 trip
  // + 282 alternate-less + 4230 reserve + 1410 hold.
  EXPECT_EQ(leftPounds(page("11"), "|Fuel             Payload|"), 12102) << page("11");
  const std::string p13 = page("13");
  ASSERT_FALSE(p13.empty()) << out;
  EXPECT_NE(p13.find("KDEN->KCOS ALTN KPUB"), std::string::npos) << p13;
  EXPECT_NE(p13.find("|63                  0:39|"), std::string::npos) << p13;
  EXPECT_NE(page("23").find("Block Time 0:39"), std::string::npos) << page("23");
  const int fuel13 = rightPounds(p13, "|Payload             Fuel|");
  // The release's plan of the direct route at 10000 ft: top of climb int(4566 ft / 2000 fpm x
  // 290 kt / 60) = 11 NM, of descent 63 - int(3813 / 2000 x 290 / 60) = 54 NM; trip fuel 150 lb/min
  // x 11 / (290 / 60) = 341, 90 x 43 / (450 / 60) = 516, 40 x 9 / (290 / 60) = 74: 931. TOTAL 5000
  // minimum + 520 taxi (26 x 20) + 931 + 658 alternate (KPUB 32 NM, 7 min x 94) + 4230 reserve
  // (45 x 94) + 1410 hold (15 x 94) = 12749.
  EXPECT_EQ(fuel13, 12749) << p13;

  const std::string manifests = Run() + "/c/Sim/Valtorine/Data/Manifests/";
  const std::vector<std::string> preflight = e2e::SplitLines(e2e::ReadHostFile(manifests + "RDG_preflight_181_KCOS.txt"));
  EXPECT_GE(FindLine(preflight, "ETE=39"), 0);
  EXPECT_GE(FindLine(preflight, "ALT=KPUB"), 0);
  EXPECT_GE(FindLine(preflight, "FUEL=" + std::to_string(fuel13)), 0) << fuel13;
  const std::string release = e2e::ReadHostFile(manifests + "Ridgeline_release_181_KCOS.txt");
  EXPECT_NE(release.find("TAXI      520LB     26MIN"), std::string::npos) << release;
  const size_t total = release.find("\nTOTAL ");
  ASSERT_NE(total, std::string::npos) << release;
  EXPECT_EQ(std::atoi(release.c_str() + total + 7), fuel13) << release.substr(total, 30);
  for (const char* weight : {"PLANNED TOW", "PLANNED LDW"}) {
    const size_t at = release.find(weight);
    ASSERT_NE(at, std::string::npos) << weight;
    EXPECT_EQ(release.substr(at, release.find('\n', at) - at).find("**"), std::string::npos)
        << "the payload exceeds a weight limit: " << weight;
  }

  const std::vector<std::string> log = RunLog();
  EXPECT_GE(FindLine(log, "Found Alternates for KCOS: KPUB"), 0);
  const int descent = FindLine(log, "Stage: AirPhase=3(1.1)");
  EXPECT_GT(descent, FindLine(log, "Stage: AirPhase=2"));
  EXPECT_GE(FindLine(log, "Nearest parking: GATE 5 ", descent), 0);

  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0);
  const vt::logrec& r = vt::Logbook[index];
  EXPECT_EQ(r.ETE, 39);
  EXPECT_STREQ(r.ALT, "KPUB");
  EXPECT_EQ(r.Arrival, 1040);
  EXPECT_EQ(r.LocalOutYear, 2024);
  EXPECT_EQ(r.LocalOutDay, 155);
  EXPECT_EQ(r.LocalOutYear, std::abs(r.OutYear));
  EXPECT_EQ(r.LoadTime, r.Payload / 2000 * vt::ProfileSettings.SecsPerTon / 60 + 1);
  EXPECT_EQ(r.FuelDensity, 67);
  EXPECT_EQ(r.EngineType, 1);
  EXPECT_EQ(r.ParkingNo, 5);

  // The loading fills the tanks to page 13's fuel ("12750/12749 Fuel Loaded": in the tanks, the
  // target), and the fuel at OUT is that figure against the release's TOTAL, the same again (the
  // tanks take it to within a few pounds).
  const std::string p21 = page("21");
  const size_t loaded = p21.find(" Fuel Loaded");
  ASSERT_NE(loaded, std::string::npos) << p21;
  const size_t slash = p21.rfind('/', loaded);
  EXPECT_EQ(std::atoi(p21.c_str() + slash + 1), fuel13) << p21;
  EXPECT_LE(std::abs(std::atoi(p21.c_str() + p21.rfind('|', slash) + 1) - fuel13), 5) << p21;
  const size_t fuelLine = out.find("  Fuel      ");
  ASSERT_NE(fuelLine, std::string::npos) << out;
  const int atOut = std::atoi(out.c_str() + fuelLine + 12);
  EXPECT_LE(std::abs(atOut - fuel13), 5) << out.substr(fuelLine, 120);
  const size_t against = out.find("against the release's TOTAL of ", fuelLine);
  ASSERT_NE(against, std::string::npos) << out.substr(fuelLine, 120);
  EXPECT_EQ(std::atoi(out.c_str() + against + 31), fuel13) << out.substr(fuelLine, 120);

  // The summary's plan and score lines, as worked by hand, in their order and without others
  // between the score's lines.
  const std::vector<std::string> lines = e2e::SplitLines(out);
  const std::vector<std::string> golden =
      e2e::SplitLines(e2e::ReadHostFile(VALTORINE_SOURCE_DIR "/tests/fixtures/simhost/demo_summary_plan_and_score.txt"));
  int at = FindLine(lines, "Flight summary (logbook record");
  ASSERT_GE(at, 0) << out;
  bool inScore = false;
  for (const std::string& g : golden) {
    if (g.empty() || g[0] == '#') continue;
    if (inScore) {
      ++at;
      ASSERT_LT(at, static_cast<int>(lines.size()));
      EXPECT_EQ(lines[static_cast<size_t>(at)], g);
      continue;
    }
    const int found = FindLine(lines, g, at);
    ASSERT_GE(found, at) << g << "\n" << out;
    EXPECT_EQ(lines[static_cast<size_t>(found)], g);
    at = found;
    inScore = g.rfind("  Score", 0) == 0;
  }
  EXPECT_EQ(PrintedScore(out), 81);
}

// A rotorcraft, by its rotor setting or by a helicopter turbine alone, flies the day by the
// rotorcraft's rules: page 23 asks to prepare for departure, not to taxi. (The fixed-wing day is
// the test above.)
TEST_F(DemoFlightRun, ARotorcraftFliesTheDayByItsOwnRules) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  // The type's file and the override the simulator aircraft's title names.
  const std::string folder = world_ + "/c/Sim/Valtorine/Aircraft/";
  const std::string files[] = {folder + "B738.cfg", folder + "Overrides/Valtorine Demo 737-800.cfg"};
  std::string originals[2];
  for (int f = 0; f < 2; ++f) originals[f] = e2e::ReadHostFile(files[f]);
  const struct {
    const char* what;
    const char* from;
    const char* to;
  } cases[] = {{"rotor", "Rotor=No", "Rotor=Yes"}, {"helicopter turbine", "EngineType=Jet", "EngineType=HeliTurbine"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int f = 0; f < 2; ++f) {
      std::string text = originals[f];
      const size_t at = text.find(c.from);
      ASSERT_NE(at, std::string::npos) << files[f];
      text.replace(at, std::strlen(c.from), c.to);
      std::ofstream(files[f], std::ios::binary) << text;
    }
    std::error_code ec;
    std::filesystem::remove_all(world_ + "/out", ec);
    int status = -1;
    const std::string out = Fly("", &status);
    EXPECT_EQ(status, 0) << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    EXPECT_NE(out.find("Prepare for Departure"), std::string::npos);
    EXPECT_EQ(out.find("Taxi for Departure"), std::string::npos);
  }
}

}  // namespace

// The demo flight with its crew at work (worlds/demo/crew-flight.txt, with a position log every 5
// minutes): the crew's lines in their order, the service started from the Communications page,
// the approach clearance, the regular position rows, and a record without a belt complaint that
// keeps its earned comfort bits.
namespace {

// The crew's lines of the run's log: "FO CODE" or "FA CODE" in their order.
std::vector<std::string> CrewLines(const std::vector<std::string>& log) {
  std::vector<std::string> lines;
  for (const std::string& l : log) {
    for (const char* role : {"PlayFO(", "PlayFA(", "PlayFAI("}) {
      const size_t at = l.find(role);
      if (at == std::string::npos) continue;
      const size_t code = l.find(") ", at);
      if (code == std::string::npos) continue;
      const std::string word = l.substr(code + 2, l.find(' ', code + 2) - code - 2);
      lines.push_back(std::string(role[5] == 'O' ? "FO " : "FA ") + word);
    }
  }
  return lines;
}

TEST_F(DemoFlightRun, TheCrewSpeaksInOrderAndTheServiceTheClearanceAndThePositionRowsFollow) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  std::ofstream(world_ + "/c/Sim/Valtorine/Aircraft/Overrides/Valtorine Demo 737-800.cfg", std::ios::app)
      << "Dead_Reckoning_Minutes=5\r\n";
  int status = -1;
  const std::string out = Fly(e2e::ReadHostFile(VALTORINE_SOURCE_DIR "/worlds/demo/crew-flight.txt"), &status);
  ASSERT_EQ(status, 0) << out;
  const std::vector<std::string> log = RunLog();
  const std::vector<std::string> crew = CrewLines(log);
  int at = 0;
  for (const char* line : {"FO GRTMRN", "FA AREADY", "FA WELCOM", "FA TAKEOF", "FA BLTOFF", "FO FASTRT", "FA YESYES",
                           "FA SERVST", "FA BLTSON", "FA DESBLT", "FA SERVEN", "FA ARRIVL"}) {
    auto it = std::find(crew.begin() + at, crew.end(), line);
    ASSERT_NE(it, crew.end()) << line;
    at = static_cast<int>(it - crew.begin()) + 1;
  }
  EXPECT_EQ(std::count(crew.begin(), crew.end(), "FA DESBLT"), 1);  // the alert and the descent: one line
  EXPECT_GE(FindLine(log, "Service (11) start request."), 0);
  EXPECT_GE(e2e::CountLines(log, "Service (11) completed. AS:4. "), 1);
  EXPECT_GE(e2e::CountLines(log, "Message from Dispatch:      CLRD APCH KCOS "), 1);

  // a regular row every 5 airborne minutes in both files
  const std::string logs = Run() + "/c/Sim/Valtorine/Data/Logs/";
  const std::vector<std::string> active = e2e::SplitLines(e2e::ReadHostFile(logs + "DR_active.log"));
  EXPECT_GE(e2e::CountLines(active, ","), 3);
  int regular = 0;
  for (const std::string& l : active) regular += l.find(",REGULAR,") != std::string::npos;
  EXPECT_GE(regular, 2);
  EXPECT_LE(regular, 4);

  // the record: the alerts given, no belt complaint, the smooth flight earned
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0);
  const vt::logrec& r = vt::Logbook[index];
  EXPECT_EQ(r.Comment & (0x1 | 0x2 | 0x10 | 0x20 | 0x100 | 0x200), 0) << r.Comment;
  EXPECT_NE(r.Comment & 0x400, 0) << r.Comment;
}

}  // namespace

namespace {

// The demo day's script with `insert` after the line `after` and everything from `cut` on
// replaced by `tail` (nothing cut when `cut` is empty).
std::string Variant(const std::string& script, const std::string& after, const std::string& insert,
                    const std::string& cut = "", const std::string& tail = "") {
  std::string s = script;
  if (!cut.empty()) {
    const size_t at = s.find(cut);
    if (at == std::string::npos) return "";
    s.replace(at, std::string::npos, tail);
  }
  const size_t at = s.find(after);
  if (at == std::string::npos) return "";
  s.insert(at + after.size(), insert);
  return s;
}

// The update of the flight script's first log line holding `text`, or -1.
long ScriptUpdate(const std::string& out, const std::string& text) {
  const std::vector<std::string> lines = e2e::SplitLines(out);
  const int at = FindLine(lines, text);
  if (at < 0) return -1;
  const std::string& l = lines[static_cast<size_t>(at)];
  const size_t u = l.find("update ");
  return u == std::string::npos ? -1 : std::atol(l.c_str() + u + 7);
}

}  // namespace

// The same approach flown with the gear raised and with it lowered: raised, the touchdown ends the
// flight as a crash on the Flight Menu ("XX", damage 999, the inspection asked for, the record
// written at location 17, page 74); lowered, the day completes as always.
TEST_F(DemoFlightRun, AGearUpLandingEndsTheFlightAsACrashAndTheGearDownLandsNormally) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  const std::string script = e2e::ReadHostFile(world_ + "/flight.txt");
  {
    const std::string up = Variant(script, "approach COS17L 140\n", "after 0 gear up\n", "taxiin COS5",
                                   "parked until \"Inspection Requ\" 600\n");
    ASSERT_FALSE(up.empty());
    int status = -1;
    const std::string out = Fly(up, &status);
    EXPECT_EQ(out.find("waited in vain"), std::string::npos) << out;
    const std::vector<std::string> log = RunLog();
    const int inspection = FindLine(log, "Inspection requested: level 5 phase 1");
    ASSERT_GE(inspection, 0) << out;
    const int written = FindLine(log, "Writelog(0) Location 17", inspection);
    ASSERT_GT(written, inspection);
    const int reset = FindLine(log, "ACARS reset - 3", written);
    EXPECT_GT(reset, written);
    // Page 74 is drawn next (the inspection page logs what it asks for).
    EXPECT_GT(FindLine(log, "Inspection required - GTOD:", reset), reset);
    EXPECT_LT(FindLine(log, "Writelog(0) Location 29"), 0);
    const int index = ReadLogbookBack();
    ASSERT_GE(index, 0);
    EXPECT_STREQ(vt::Logbook[index].Code, "XX");
    EXPECT_EQ(vt::Logbook[index].LogDamage, 999);
    EXPECT_EQ(vt::Logbook[index].Logno, 181);
  }
  {
    const std::string down = Variant(script, "approach COS17L 140\n", "after 0 gear down\n");
    ASSERT_FALSE(down.empty());
    int status = -1;
    const std::string out = Fly(down, &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_LT(FindLine(RunLog(), "Writelog(0) Location 17"), 0);
    const int index = ReadLogbookBack();
    ASSERT_GE(index, 0);
    EXPECT_STREQ(vt::Logbook[index].Code, "--");
    EXPECT_EQ(vt::Logbook[index].LogDamage, 0);
  }
}

// "CHECK LANDING GEAR" on the descent with the gear up: the demo aircraft's gear call height is
// 1400 ft above Colorado Springs (6187 ft). The aircraft descends slowly from 9000 ft (the monitor
// takes the descent below 8000 ft, past half the planned block), then sinks at 100 fpm from 150 ft
// above the height to 150 ft below it, so the alert first shows 90 s (1620 updates) into that
// phase, not before; the gear lowered on it, the flight lands normally.
TEST_F(DemoFlightRun, CheckLandingGearShowsJustBelowTheGearCallHeightWithTheGearUp) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  const std::string script = e2e::ReadHostFile(world_ + "/flight.txt");
  const std::string run = Variant(script, "descent 9000 1500 220\n",
                                  "after 0 gear up\n"
                                  "descent 7737 300 200\n"
                                  "descent 7437 100 180\n"
                                  "when \"CHECK LANDING GEAR\" gear down\n");
  ASSERT_FALSE(run.empty());
  int status = -1;
  const std::string out = Fly(run, &status);
  ASSERT_EQ(status, 0) << out;
  const std::vector<std::string> lines = e2e::SplitLines(out);
  const int slow = FindLine(lines, ": phase descent", FindLine(lines, ": gear up"));
  ASSERT_GE(slow, 0) << out;
  const long phaseStart = ScriptUpdate(lines[static_cast<size_t>(FindLine(lines, ": phase descent", slow + 1))], "update");
  const long shown = ScriptUpdate(out, ": gear down");
  ASSERT_GT(phaseStart, 0) << out;
  ASSERT_GT(shown, 0) << out;
  // The Flight Menu and its header are drawn once a second: shown within two draws of the crossing.
  EXPECT_GE(shown - phaseStart, 1620 - 2) << out;
  EXPECT_LE(shown - phaseStart, 1620 + 40) << out;
  EXPECT_LT(FindLine(RunLog(), "Writelog(0) Location 17"), 0);
}

// The flight cancelled in cruise for the weather (<CANCEL FLT, <WEATHER, EXEC) with its passengers
// aboard: dispatch's answer closes the record and page 30 names flight 181, opens no exit and
// offers PROCEED>, which resets the device in the air ("Reset in flight.", the sign-on page).
TEST_F(DemoFlightRun, ACancellationInCruiseIsLoggedAndResetsTheDeviceInTheAir) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  const std::string script = e2e::ReadHostFile(world_ + "/flight.txt");
  // The cruise is held (level, without a destination ahead) until the device is back at sign-on
  // (in the air it reads "Land to sign on").
  const std::string run = Variant(script, "hold until \"Land to sign on\" 1800\n",
                                  "after 300 press <CANCEL FLT\n"
                                  "after 340 press <WEATHER\n"
                                  "after 380 press EXEC\n"
                                  "when \"Flight Complete\" press PROCEED>\n",
                                  "cruise 280 22", "hold until \"Land to sign on\" 1800\n");
  ASSERT_FALSE(run.empty());
  int status = -1;
  const std::string out = Fly(run, &status);
  // The day ends on the sign-on page in the air: no summary of a completed day.
  EXPECT_EQ(out.find("flight script stopped"), std::string::npos) << out;
  const size_t page30 = out.find("Page 30 at update");
  ASSERT_NE(page30, std::string::npos) << out;
  const std::string shown = out.substr(page30, 600);
  EXPECT_NE(shown.find("|Flight 181 has been logg|"), std::string::npos) << shown;
  EXPECT_NE(shown.find("PROCEED>|"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Passengers Onboard"), std::string::npos) << shown;
  EXPECT_NE(out.find("Page -1 at update", page30), std::string::npos) << out;
  const std::vector<std::string> log = RunLog();
  const int closed = FindLine(log, "WCLABAF(5)");
  ASSERT_GE(closed, 0) << out;
  EXPECT_LT(FindLine(log, "Opening Passenger exits.", closed), 0);
  EXPECT_GT(FindLine(log, "Reset in flight.", closed), closed);
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0);
  EXPECT_EQ(vt::Logbook[index].Logno, 181);
  EXPECT_EQ(vt::Logbook[index].Code[0], 'C');
}

// A trip of two legs committed in the administrator: the open record of flight 181 Denver -
// Colorado Springs - Pueblo and the first leg's preflight file (both written here by hand), the
// second leg's preflight file beside it. The device starts the flight on page 32; after the first
// leg page 30 offers NEXT LEG>, which resumes the flight on page 32 towards Pueblo; its PROCEED>
// dispatches the second leg (page 13) with its release written.
TEST_F(DemoFlightRun, ATwoLegCommitmentGoesOnToItsSecondLeg) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  const std::string manifests = world_ + "/c/Sim/Valtorine/Data/Manifests";
  ASSERT_EQ(std::system(("mkdir -p '" + manifests + "'").c_str()), 0);
  std::ofstream(manifests + "/RDG_preflight_181_KCOS.txt")
      << "FROM=KDEN\r\nTO=KCOS\r\nALT=KPUB\r\nLEG_SEQ=0\r\nFLIGHT_SEQ=0\r\nETE=39\r\nFUEL=12000\r\nPAX=120\r\n"
         "PAYLOAD=26000\r\nSPECIAL=0\r\nSERVICE_CODE=1\r\n";
  std::ofstream(manifests + "/RDG_preflight_181_KPUB.txt")
      << "FROM=KCOS\r\nTO=KPUB\r\nALT=KDEN\r\nLEG_SEQ=1\r\nFLIGHT_SEQ=0\r\nETE=27\r\nFUEL=9000\r\nPAX=100\r\n"
         "PAYLOAD=22000\r\nSPECIAL=0\r\nSERVICE_CODE=0\r\n";
  {
    // The open record, written by the system's own logbook writer into the world's data folder.
    vt::ResetConfigState();
    vt::ResetLogbookState();
    vt::ResetLogbookOpsState();
    vplat::SetHostRoot(world_.c_str());
    vt::scpy(vt::SimRoot, sizeof vt::SimRoot, "C:\\Sim\\");
    ASSERT_EQ(vt::LoadCfg(), 1);
    vt::scpy_s(vt::AirlineCode, vt::kAirlineCodeSize, vt::ProfileSettings.CurrentAirline, 0);
    ASSERT_EQ(vt::LoadLog(), -1);  // none yet
    vt::logrec& r = vt::Logbook[0];
    r = vt::logrec{};
    r.RecVersion[0] = 1, r.RecVersion[1] = 8, r.RecVersion[2] = 3;
    r.Logno = 181;
    r.Status = 0;
    r.PilotNo = static_cast<uint16_t>(vt::ProfileSettings.CurrentPilot);
    std::snprintf(r.ACType, sizeof r.ACType, "B738");
    std::snprintf(r.SRC, sizeof r.SRC, "KDEN");
    std::snprintf(r.DST, sizeof r.DST, "KCOS");
    std::snprintf(r.ALT, sizeof r.ALT, "KPUB");
    std::memcpy(r.Remarks[0], "KPUB", 4);
    r.Type = 2;
    r.PAX = 120;
    r.Payload = 26000;
    r.ETE = 39;
    // Booked to leave at 15:45Z on the world's day (3 June 2024, day 155): not overdue.
    r.OutYear = r.LocalOutYear = 2024;
    r.OutDay = r.LocalOutDay = 155;
    r.OutHour = 15;
    r.LogOutMin = 45;
    std::snprintf(r.Code, sizeof r.Code, "--");
    vt::LogCount = 1;
    ASSERT_GE(vt::Writelog(0), 0);
    vt::ResetLogbookState();
    vt::ResetConfigState();
  }
  std::string script = e2e::ReadHostFile(world_ + "/flight.txt");
  // Signed on, the open flight starts on page 32 instead of the offer of a scheduled one.
  const size_t offer = script.find("when \"<FLIGHT\" press <FLIGHT\nwhen \"ACCEPT>\" press ACCEPT>\n");
  ASSERT_NE(offer, std::string::npos);
  script.replace(offer, std::strlen("when \"<FLIGHT\" press <FLIGHT\nwhen \"ACCEPT>\" press ACCEPT>\n"),
                 "when \"Starting Flt 181 to KCOS\" press PROCEED>\n");
  const size_t stand = script.find("when \"PROCEED>\" press PROCEED>\nparked until \"Congratulations!\" 3600\n");
  ASSERT_NE(stand, std::string::npos);
  script.replace(stand, std::string::npos,
                 "when \"NEXT LEG>\" press NEXT LEG>\n"
                 "when \"Resuming Flt 181 to KPUB\" press PROCEED>\n"
                 "parked until \"KCOS->KPUB\" 3600\n");
  int status = -1;
  const std::string out = Fly(script, &status);
  EXPECT_EQ(out.find("flight script stopped"), std::string::npos) << out;
  const size_t resumed = out.find("Page 32 at update", out.find("Page 30 at update"));
  ASSERT_NE(resumed, std::string::npos) << out;
  EXPECT_NE(out.find("Resuming Flt 181 to KPUB", resumed), std::string::npos) << out;
  EXPECT_NE(out.find("Page 13 at update", resumed), std::string::npos) << out;
  const std::vector<std::string> log = RunLog();
  const int next = FindLine(log, "LF is set with a DST of KPUB.");
  ASSERT_GE(next, 0) << out;
  EXPECT_GT(FindLine(log, "LF=1, WR=0, FS=7, R=1.", next), next);
  EXPECT_GT(FindLine(log, "(32 (1))", next), next);
  const int dispatched = FindLine(log, "ACARS 32: F1-NF-L-", next);
  ASSERT_GT(dispatched, next);
  EXPECT_NE(log[static_cast<size_t>(dispatched)].find("-13-Block Time=27"), std::string::npos)
      << log[static_cast<size_t>(dispatched)];
  EXPECT_EQ(::access((Run() + "/c/Sim/Valtorine/Data/Manifests/Ridgeline_release_181_KPUB.txt").c_str(), F_OK), 0);
  // The first leg's record is closed.
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0);
  EXPECT_STREQ(vt::Logbook[index].DST, "KCOS");
}
