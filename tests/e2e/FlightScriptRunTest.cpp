// A flight script through the simhost program: keys pressed on the device's face at updates and
// when its screen shows a text, the aircraft moved by the phases, and the run's result.
#include <sys/wait.h>

#include "tests/e2e/E2eSupport.h"

namespace {

using e2e::FindLine;

class FlightScriptRun : public e2e::WorldRun {
 protected:
  static std::string Simhost() { return std::string(VALTORINE_BINARY_DIR) + "/SimHost/simhost"; }
  // Writes the script into the test's world directory, runs simhost on it as a separate process
  // and returns everything it printed. args goes into the command unquoted, so it may hold several
  // options or be empty.
  std::string Fly(const std::string& script, const std::string& args, int* status) {
    std::string path = world_ + "/flight.txt";
    {
      // The inner block destroys the stream here, which flushes and closes the file before simhost
      // opens it.
      std::ofstream s(path);
      s << script;
    }
    std::string out = world_ + "/simhost-out.txt";
    // Standard error follows standard output into the file, so error messages can be matched in
    // the returned text too. If the command did not exit normally, the status becomes -1, which
    // matches no expected value.
    int rc = std::system(("'" + Simhost() + "' run '" + world_ + "' --flight '" + path + "' " + args + " > '" + out + "' 2>&1").c_str());
    *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return e2e::ReadHostFile(out);
  }
};

TEST_F(FlightScriptRun, PressesKeysOnScreenTextsAndFliesThePhases) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  int status = -1;
  // The stands lie 0.0030 degrees of latitude apart, and 0.0030 x 60 gives the 0.18 NM that is
  // taxied.
  std::string out = Fly(
      "STAND GATE 47.4490 -122.3093 433 180\n"
      "STAND HOLD 47.4460 -122.3093 433 180\n"
      "at 2 press ON\n"
      "at 4 press MENU\n"
      "when \"<COCKPIT\" press L2   # <ACARS once the menu is drawn\n"
      "parked until \"<COCKPIT\" 30\n"
      "pushback 3\n"
      "taxi HOLD 20\n"
      "park\n"
      "shutdown\n",
      "", &status);
  ASSERT_EQ(status, 0) << out;
  std::vector<std::string> lines = e2e::SplitLines(out);
  int press = FindLine(lines, ": press MENU");
  // Each search starts at the line found before it, so the chain proves the order of the steps and
  // not just their presence.
  int onText = FindLine(lines, ": press L2", press);
  int push = FindLine(lines, ": phase pushback", onText);
  int done = FindLine(lines, ": script done", push);
  EXPECT_TRUE(press >= 0 && onText > press && push > onText && done > push) << out;
  EXPECT_GE(FindLine(lines, "update 2: press ON"), 0) << out;
  // The run lasts until the script is done: 0.18 NM at 20 kt is about 32 s after the pushback.
  EXPECT_GE(FindLine(lines, "Screen:", done), 0) << out;
}

TEST_F(FlightScriptRun, AScriptThatStopsOrCannotBeReadFailsTheRun) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  struct Case {
    const char* script;
    int status;
    const char* output;
  };
  // Status 1 goes with a script that was read but stopped while running, status 2 with one
  // rejected for its text or an undeclared name.
  const Case cases[] = {
      {"parked until \"NEVER SHOWN\" 1\n", 1, "waited in vain for \"NEVER SHOWN\""},
      {"at 3 press NOSUCHKEY\nparked 2\n", 1, "no key \"NOSUCHKEY\" on the device's face"},
      {"parked 1\nfly away\n", 2, "flight script: line 2: not a statement: fly away"},
      {"taxi NOWHERE\n", 2, "no runway or stand \"NOWHERE\" declared"},
  };
  for (const Case& c : cases) {
    int status = -1;
    // Each call overwrites the script and output files, so no message from an earlier case can
    // satisfy a later one.
    std::string out = Fly(c.script, "--quiet", &status);
    EXPECT_EQ(status, c.status) << c.script << out;
    EXPECT_NE(out.find(c.output), std::string::npos) << c.script << out;
  }
}

}  // namespace
