// A mission flight end to end: `simhost fly` on a copy of the demo world with a contract offered at
// Denver. The pilot signs on, takes the mission from page 10's MISSION>, accepts and starts it;
// the stage machine asks for the doors and the load, goes OUTBOUND, ENGAGED over Colorado Springs,
// asks for the unload after the landing, goes INBOUND and COMPLETE, and END MISSION> closes the
// flight through the monitor's IN and writes its record. The run's mission log, diagnostic log
// and logbook are read back. A crash in flight ends the mission without a record.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Environment.h"
#include "SimHost/AdminHost.h"
#include "SimHost/AircraftSystems.h"
#include "SimHost/FlightScript.h"
#include "WorldData/Airline.h"
#include "tests/e2e/E2eSupport.h"

namespace {

using e2e::FindLine;

constexpr char kContract[] =
    "; the demo hub's contracts\n"
    "MISSION=7,OFFERED=KDEN,PRIORITY=100,TIMES=5,VOLMIN=0,VOLMAX=4,NAME=CRATES TO THE SPRINGS,SCORE=8\n"
    "TEXT=Fly 800 lb of crates to Colorado Springs.\n"
    "STAGE=1,START=$KDEN,DEST=$KCOS,END=$KCOS,TYPE=1,PAX=0,CARGO=800,TIME=0,SPECIAL=0\n";

constexpr char kScript[] =
    "SEED 7\n"
    "STAND DEN12 39.84940 -104.67350 5434 180\n"
    "answer \"ACKNOWLEDGE>\" ACKNOWLEDGE>\n"
    "at 2 press ON\n"
    "at 90 press LOGIN>\n"
    "when \"MISSION>\" press MISSION>\n"
    "when \"CRATES TO THE SPRINGS\" press R2\n"
    "when \"ACCEPT>\" press ACCEPT>\n"
    "when \"START>\" press START>\n"
    "when \"Open the Door(s)\" exits open\n"
    "when \"<AUTHORIZE\" press <AUTHORIZE\n"
    "when \"OUTBOUND\" exits closed\n"
    "when \"Open the Door(s)\" exits open\n"
    "when \"<AUTHORIZE\" press <AUTHORIZE\n"
    "when \"COMPLETE\" press END MISSION>\n"
    "parked until \"OUTBOUND\" 3600\n"
    "fly 38.8300 -104.7008 500 120\n"
    "land 6187\n"
    "parked until \"Select Mission\" 1800\n";

class MissionFlightRun : public e2e::WorldRun {
 protected:
  void SetUp() override {
    e2e::WorldRun::SetUp();
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ +
                            "' && rm -rf '" + world_ + "/out'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::filesystem::create_directories(world_ + "/c/Sim/Valtorine/Contracts/KDEN");
    std::ofstream(world_ + "/c/Sim/Valtorine/Contracts/KDEN/KDEN.asl") << kContract;
  }
  static std::string Simhost() { return std::string(VALTORINE_BINARY_DIR) + "/SimHost/simhost"; }
  std::string Fly(const std::string& script, int* status) {
    std::ofstream(world_ + "/mission.txt") << script;
    const std::string out = world_ + "/fly-out.txt";
    int rc = std::system(("'" + Simhost() + "' fly '" + world_ + "' --flight '" + world_ + "/mission.txt' > '" + out +
                          "' 2>&1")
                             .c_str());
    *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return e2e::ReadHostFile(out);
  }
  void TearDown() override {
    // What the test read back stays out of the tests that follow in this program.
    vt::ResetLogbookOpsState();
    vt::ResetConfigState();
    e2e::WorldRun::TearDown();
  }
  std::string Run() const { return world_ + "/out/run"; }
  static std::vector<std::string> MissionLogOf(const std::string& root) {
    return e2e::SplitLines(e2e::ReadHostFile(root + "/c/Sim/Valtorine/Contracts/Messages.txt"));
  }
  static std::vector<std::string> RunLogOf(const std::string& root) {
    std::string text;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(root + "/c/Sim/Valtorine/Data/Logs", ec))
      if (e.path().filename().string().rfind("VCDU_", 0) == 0) text += e2e::ReadHostFile(e.path().string());
    return e2e::SplitLines(text);
  }
  std::vector<std::string> MissionLog() const { return MissionLogOf(Run()); }
  std::vector<std::string> RunLog() const { return RunLogOf(Run()); }
  // Reads a run's logbook back as the gauges do; the index of its last closed record, or -1.
  static int ReadLogbookBack(const std::string& root) {
    vt::ResetConfigState();
    vt::ResetLogbookOpsState();
    vplat::SetHostRoot(root.c_str());
    vt::scpy(vt::SimRoot, sizeof vt::SimRoot, "C:\\Sim\\");
    if (vt::LoadCfg() != 1) return -2;
    vt::scpy_s(vt::AirlineCode, vt::kAirlineCodeSize, vt::ProfileSettings.CurrentAirline, 0);
    vt::LoadAirline();
    if (vt::LoadLog() < 0) return -3;
    int index = -1;
    for (int i = 0; i < vt::LogCount; ++i)
      if (vt::Logbook[i].Status == 1) index = i;
    return index;
  }
};

TEST_F(MissionFlightRun, AnUnloadMissionIsFlownToItsEndAndLogged) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  int status = -1;
  const std::string out = Fly(kScript, &status);
  (void)status;
  // The run ends with the script (a mission flight never reaches the airline's page 30).
  const std::vector<std::string> lines = e2e::SplitLines(out);
  ASSERT_GE(FindLine(lines, ": script done"), 0) << out;
  int pages = FindLine(lines, "Pages seen:");
  ASSERT_GE(pages, 0) << out;
  EXPECT_NE(lines[static_cast<size_t>(pages)].find(" 50 51"), std::string::npos) << lines[static_cast<size_t>(pages)];
  const std::vector<std::string> mission = MissionLog();
  int at = 0;
  for (const char* line : {"MISSION: Number 7 Flight", "MISSION: Transition to OUTBOUND", "MISSION: Transition to ENGAGED",
                           "MISSION: Transition to INBOUND", "MISSION: Transition to COMPLETE (ICAO=KCOS)",
                           "MISSION: Number 7 Class '", "MISSION: Points for Objectives Met: 8",
                           "MISSION: Final Computed Bonus: 8"}) {
    int found = FindLine(mission, line, at);
    ASSERT_GE(found, at) << line << "\n" << out;
    at = found + 1;
  }
  // A contract without targets that carries cargo is a delivery.
  EXPECT_GE(FindLine(mission, "MISSION: Number 7 Flight "), 0);
  EXPECT_NE(mission[static_cast<size_t>(FindLine(mission, "MISSION: Number 7 Flight "))].find("Class 'Deliver' STARTED"),
            std::string::npos);
  EXPECT_GE(FindLine(mission, "MISSION: Number 7 Class 'Deliver' ENDED."), 0);
  const std::vector<std::string> log = RunLog();
  EXPECT_GE(FindLine(log, "MISSION: [Type U] Loaded, finals:"), 0);
  const int unloaded = FindLine(log, "MISSION: Unloaded, finals:");
  EXPECT_GE(unloaded, 0);
  // The end closes the flight through the monitor's IN (no ON at the practice stage) and its
  // summary, and then writes the record.
  const int in = FindLine(log, "##! Flight Event: IN at ", unloaded);
  const int violations = FindLine(log, "Violations:", in);
  const int comments = FindLine(log, "Comments:", violations);
  const int written = FindLine(log, "Writelog(0) [Mission_VCDU_End]", comments);
  EXPECT_TRUE(in > unloaded && violations > in && comments > violations && written > comments)
      << in << " " << violations << " " << comments << " " << written;
  EXPECT_LT(FindLine(log, "SIT(On)"), 0);
  EXPECT_GE(FindLine(log, "Violations: None."), 0);  // the fuel it started with was its fuel loaded
  // The record, as a normal flight's IN writes it: the flight from Denver, in at Colorado Springs,
  // its IN time after its OUT, its minutes between them, the fuel and weight at IN.
  const int index = ReadLogbookBack(Run());
  ASSERT_GE(index, 0) << out;
  const vt::logrec& r = vt::Logbook[index];
  EXPECT_GT(r.Logno, 0);
  EXPECT_STREQ(r.SRC, "KDEN");
  EXPECT_STREQ(r.DST, "KCOS");
  EXPECT_STREQ(r.InAirport, "KCOS");
  EXPECT_EQ(r.ContractNo, 7);
  EXPECT_EQ(r.Payload, 800);
  const int outMinute = r.OutHour * 60 + r.LogOutMin, inMinute = r.InHour * 60 + r.Min;
  EXPECT_GT(inMinute, outMinute + 20);  // about half an hour to the Springs and the unload
  EXPECT_EQ(r.Minutes, inMinute - outMinute);
  EXPECT_GT(r.InFuel, 0);
  EXPECT_GT(r.InWeight, 40000.0f);
  // The flight summary of the closed record is printed after the run.
  EXPECT_GE(FindLine(lines, "Flight summary (logbook record"), 0) << out;
  EXPECT_GE(FindLine(lines, "KDEN -> KCOS"), 0) << out;
}

// A crash in flight, through a session of the stand-in as `simhost fly` runs it: the simulator's
// Crashed event ends the mission from the link; the run goes on after the script's crash.
TEST_F(MissionFlightRun, ACrashInFlightEndsTheMissionWithoutARecord) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  const std::string head = kScript;
  const std::string script = head.substr(0, head.find("when \"Open the Door(s)\" exits open\nwhen \"<AUTHORIZE\" press <AUTHORIZE\nwhen \"COMPLETE\""))
                             + "parked until \"OUTBOUND\" 3600\n"
                               "fly 38.8300 -104.7008 500 120\n"
                               "after 900 crash\n";
  // `simhost fly` runs on after the crash until page 10 is drawn.
  int status = -1;
  const std::vector<std::string> lines = e2e::SplitLines(Fly(script, &status));
  const int crash = FindLine(lines, ": crash");
  ASSERT_GE(crash, 0);
  const int pages = FindLine(lines, "Pages seen:", crash);
  ASSERT_GE(pages, 0);
  const std::string& seen = lines[static_cast<size_t>(pages)];
  EXPECT_EQ(seen.substr(seen.size() - 6), " 51 10") << seen;
  // The same flight in a session of this program, to read the simulator's variables on the way.
  std::ofstream(world_ + "/crash.txt") << script;
  Start("VCDUB.gau", simhost::DefaultAdministrator());
  std::string error;
  ASSERT_EQ(simhost::LoadFlightScript((world_ + "/crash.txt").c_str(), &error), 1) << error;
  int updates = 0;
  while (simhost::FlightScriptState() == simhost::kScriptRunning && updates < 18 * 600) {
    simhost::RunUpdate();
    updates++;
  }
  ASSERT_EQ(simhost::FlightScriptState(), simhost::kScriptCrashed);
  EXPECT_EQ(simhost::Var('L', "VALTORINE_MISSION", "number", -1), 7);  // flying the mission
  EXPECT_GT(simhost::Var('A', "PLANE ALT ABOVE GROUND", "feet"), 100);
  simhost::RunUpdates(18 * 10);
  const std::vector<std::string> mission = MissionLogOf(world_);
  const int crashed = FindLine(mission, "MISSION: Number 7 Type U FLT ");
  ASSERT_GE(crashed, 0);
  EXPECT_NE(mission[static_cast<size_t>(crashed)].find(" CRASHED"), std::string::npos) << mission[static_cast<size_t>(crashed)];
  EXPECT_LT(FindLine(mission, "ENDED."), 0);
  EXPECT_EQ(simhost::Var('L', "VALTORINE_MISSION", "number", -1), 0);
  // Page 10 drawn, the mission lists built again for where the aircraft is.
  const std::string screen = simhost::ScreenAsText(simhost::ScreenContext("ACARS"), 24, 14);
  EXPECT_EQ(screen.rfind("10", 0), 0u) << screen;
  const std::vector<std::string> log = RunLogOf(world_);
  const int closed = FindLine(log, "##! Flight Event: IN at ");
  ASSERT_GE(closed, 0);
  EXPECT_GE(FindLine(log, "MISSION: FindMission called for", closed), 0);
  EXPECT_GE(FindLine(log, "Building Mission Array from:", closed), 0);
  // No exit opened, no record written.
  EXPECT_LT(FindLine(log, "EC() Opening exit"), 0);
  for (int door = 0; door < 4; door++) EXPECT_EQ(simhost::DoorPercent(door), 0) << door;
  EXPECT_LT(FindLine(log, "Writelog(", closed), 0);
  simhost::StopSession();
  EXPECT_EQ(ReadLogbookBack(world_), -1);
}

}  // namespace
