// A mission flight end to end: `simhost fly` on a copy of the demo world with a contract offered at
// Denver. The pilot signs on, takes the mission from page 10's MISSION>, accepts and starts it;
// the stage machine asks for the doors and the load, goes OUTBOUND, ENGAGED over Colorado Springs,
// asks for the unload after the landing, goes INBOUND and COMPLETE, and END MISSION> writes the
// flight record. The run's mission log and diagnostic log are read back.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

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
  std::string Run() const { return world_ + "/out/run"; }
  std::vector<std::string> MissionLog() const {
    return e2e::SplitLines(e2e::ReadHostFile(Run() + "/c/Sim/Valtorine/Contracts/Messages.txt"));
  }
  std::vector<std::string> RunLog() const {
    std::string text;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Run() + "/c/Sim/Valtorine/Data/Logs", ec))
      if (e.path().filename().string().rfind("VCDU_", 0) == 0) text += e2e::ReadHostFile(e.path().string());
    return e2e::SplitLines(text);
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
  const std::vector<std::string> log = RunLog();
  EXPECT_GE(FindLine(log, "MISSION: [Type U] Loaded, finals:"), 0);
  EXPECT_GE(FindLine(log, "MISSION: Unloaded, finals:"), 0);
  EXPECT_GE(FindLine(log, "Writelog(0) [Mission_VCDU_End]"), 0);
}

}  // namespace
