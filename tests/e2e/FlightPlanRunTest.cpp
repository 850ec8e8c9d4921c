// Simulator flight plans through `simhost fly` on a scratch copy of the demo world (Pueblo added as
// Colorado Springs' alternate, AUTOLOAD_PLN_FROM_SIM 1): the plan activated at the gate is loaded
// into the flight; in cruise the pilot makes Pueblo the alternate, the simulator activates a plan to
// it, which waits as the pending plan until the pilot loads it on page 16; the diversion then makes
// Pueblo the destination, and the progress page follows the new plan.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/E2eSupport.h"

namespace {

using e2e::FindLine;

constexpr const char* kPlans = "C:\\Users\\Pilot\\Documents\\Flight Simulator X Files\\";

class FlightPlanRun : public e2e::WorldRun {
 protected:
  void SetUp() override {
    e2e::WorldRun::SetUp();
    const std::string sim = world_ + "/c/Sim/Valtorine/Config/";
    const std::string plans = world_ + "/c/Users/Pilot/Documents/Flight Simulator X Files/";
    const std::string fixtures = std::string(VALTORINE_FIXTURES) + "/planning/";
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ +
                            "' && rm -rf '" + world_ + "/out' && mkdir -p '" + plans + "' && cp '" + fixtures +
                            "KDEN_KCOS_fs9.pln' '" + plans + "KDEN-KCOS.PLN' && cp '" + fixtures + "KDEN_KPUB_fsx.pln' '" +
                            plans + "KDEN-KPUB.PLN'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // Pueblo Memorial (public facts) as Colorado Springs' alternate, unless the world has it already.
    const std::string airports = e2e::ReadHostFile(sim + "airports.cfg");
    if (airports.find("\nKPUB,") == std::string::npos)
      std::ofstream(sim + "airports.cfg", std::ios::app)
          << "KPUB,38.289083,-104.496556,4729,10498,1,1,2,Pueblo Memorial,0,10498,0,0,0,PUB,18000,18000,1,0,KPUB,0,"
             "United States,SCENERY\\WORLD,APX38100.BGL,-7,08L 26R\n";
    if (!std::filesystem::exists(sim + "Preferred_Alternates.txt"))
      std::ofstream(sim + "Preferred_Alternates.txt") << "KCOS,KPUB\n";
    for (const char* name : {"KASE_KCOS_fsx.pln", "unreadable.pln"})
      ASSERT_EQ(std::system(("cp '" + fixtures + name + "' '" + plans + name + "'").c_str()), 0);
    Autoload('1');
  }
  // The option AUTOLOAD_PLN_FROM_SIM of the world.
  void Autoload(char value) {
    const std::string cfg = world_ + "/c/Sim/Valtorine/Config/options.cfg";
    std::string options = e2e::ReadHostFile(cfg);
    const size_t at = options.find("AUTOLOAD_PLN_FROM_SIM=");
    ASSERT_NE(at, std::string::npos);
    options[at + 22] = value;
    std::ofstream(cfg, std::ios::binary) << options;
  }
  static std::string Simhost() { return std::string(VALTORINE_BINARY_DIR) + "/SimHost/simhost"; }
  std::string Fly(const std::string& script) {
    std::ofstream(world_ + "/variant.txt") << script;
    const std::string out = world_ + "/fly-out.txt";
    std::system(("'" + Simhost() + "' fly '" + world_ + "' --flight '" + world_ + "/variant.txt' > '" + out + "' 2>&1")
                    .c_str());
    return e2e::ReadHostFile(out);
  }
  std::string Run() const { return world_ + "/out/run"; }
  std::vector<std::string> RunLog() const {
    std::string text;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Run() + "/c/Sim/Valtorine/Data/Logs", ec))
      if (e.path().filename().string().rfind("VCDU_", 0) == 0) text += e2e::ReadHostFile(e.path().string());
    return e2e::SplitLines(text);
  }
  // The screen the fly printed when the page was first shown after `from`.
  static std::string Screen(const std::string& out, const std::string& page, size_t from = 0) {
    const size_t at = out.find("Page " + page + " at update", from);
    if (at == std::string::npos) return "";
    const size_t end = out.find("\n\n", at);
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
};

TEST_F(FlightPlanRun, ThePlansOfTheSimulatorAreLoadedChangedAndFollowedToTheAlternate) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  std::string script = e2e::ReadHostFile(world_ + "/flight.txt");
  const std::string kcos = std::string(kPlans) + "KDEN-KCOS.PLN", kpub = std::string(kPlans) + "KDEN-KPUB.PLN";
  auto insertAfter = [&](const std::string& line, const std::string& text) {
    const size_t at = script.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    script.insert(at + line.size(), text);
  };
  // At the gate, once the flight is accepted: the plan activated in the simulator. The fuel it plans
  // is the pilot's to reconcile with what is aboard.
  insertAfter("when \"ACCEPT>\" press ACCEPT>\n", "when \"NORMAL LOAD>\" plan \"" + kcos + "\"\n");
  insertAfter("answer \"ACKNOWLEDGE>\" ACKNOWLEDGE>\n",
              "answer \"Which is correct?\" <AIRCRAFT\nanswer \"Agree\" PROCEED>\n");
  // In cruise: Pueblo made the alternate on page 25, the plan to it activated, loaded from page 16,
  // the diversion, the progress page; the day ends there.
  insertAfter("cruise 280 22\n", "after 300 press <DIVERT\nafter 400 type \"KPUB\"\nafter 500 press R6\n"
                                 "after 600 press EXEC\nafter 700 press <CANCEL\n"
                                 "after 3600 plan \"" + kpub + "\"\nafter 3800 press PLN\n"
                                 "after 3900 press <LOAD PENDING PLN\nafter 4000 press <RETURN\n"
                                 "after 4100 press <DIVERT\nafter 4200 press DIVERT>\nafter 5200 press PROGRESS>\n"
                                 "hold until \"NO SUCH TEXT\" 30\n");
  const std::string out = Fly(script);
  const std::vector<std::string> log = RunLog();

  // The first plan: read, the release rewritten and copied to the kneeboard, dispatch's message.
  const int first = FindLine(log, "Opening FlightPlan: " + kcos);
  ASSERT_GE(first, 0) << out;
  EXPECT_GT(FindLine(log, "Flight Plan read: KDEN PLAIN MESAS BLUFF KCOS", first), first);
  const int loaded = FindLine(log, "called from (PLN Loaded)", first);
  EXPECT_GT(loaded, first);
  EXPECT_GT(FindLine(log, "CopyReleaseToKneeboard C:\\Sim\\Valtorine\\Data\\Manifests\\Ridgeline_release_181_KCOS.txt "
                          "(PLN Loaded)", loaded),
            loaded);
  const int message = FindLine(log, "Message from Dispatch: PLN DATA HAS BEEN LOADED", loaded);
  EXPECT_GT(message, loaded);
  // At OUT no plan file is read after the simulator's.
  const int outLine = FindLine(log, "After loading a PLN from the simulation, PLN files can no longer be loaded. (2)",
                               message);
  EXPECT_GT(outLine, message);
  EXPECT_GT(FindLine(log, "##! Flight Event: OUT.", message), message);

  // In cruise the fixes are flown; the alternate becomes Pueblo; the changed plan waits.
  const int mesas = FindLine(log, "##! Flight Event: Waypoint MESAS", outLine);
  ASSERT_GT(mesas, outLine) << out;
  const int notified = FindLine(log, "Message from Dispatch: A NEW PLN IS IN EFFECT BUT NOT LOADED INTO YOUR VCDU AS PER "
                                     "CAPTAIN'S OPTIONS.", outLine);
  ASSERT_GT(notified, outLine);
  EXPECT_GT(notified, FindLine(log, "Alternate changed to KPUB.", outLine));
  const std::string page16 = Screen(out, "16");
  EXPECT_NE(page16.find("FLIGHT PLAN LOADED"), std::string::npos) << page16;
  EXPECT_NE(page16.find("<LOAD PENDING PLN"), std::string::npos) << page16;
  // Loaded from page 16: adopted from the last fix flown, the release rewritten.
  const int changed = FindLine(log, "Opening Changed FlightPlan: " + kpub, notified);
  ASSERT_GT(changed, notified);
  EXPECT_GT(changed, mesas);
  EXPECT_GT(FindLine(log, "New Flight Plan read: KDEN PLAIN MESAS BLUFF KPUB", changed), changed);
  const int reloaded = FindLine(log, "called from (PLN Reloaded)", changed);
  EXPECT_GT(reloaded, changed);
  EXPECT_GT(FindLine(log, "Message from Dispatch: PLN DATA HAS BEEN UPDATED", reloaded), reloaded);
  EXPECT_LT(FindLine(log, "### There was a mismatch"), 0);
  const std::string release =
      e2e::ReadHostFile(Run() + "/c/Sim/Valtorine/Data/Manifests/Ridgeline_release_181_KCOS.txt");
  EXPECT_NE(release.find("BLUFF"), std::string::npos);
  EXPECT_NE(release.find("KPUB"), std::string::npos);

  // The diversion: Pueblo the destination; the progress page along the new plan.
  const int diverted = FindLine(log, "##! Flight Event: Diverting to alternate.", reloaded);
  ASSERT_GT(diverted, reloaded) << out;
  EXPECT_GT(FindLine(log, "Replan after diversion to KPUB:", diverted), diverted);
  const std::string page26 = Screen(out, "26");
  EXPECT_NE(page26.find("KDEN->KPUB"), std::string::npos) << page26;
  EXPECT_NE(page26.find(" P|"), std::string::npos) << page26;
  EXPECT_NE(page26.find("DIRECT>"), std::string::npos) << page26;
  EXPECT_EQ(page26.find("Range : N/A"), std::string::npos) << page26;
}

// AUTOLOAD_PLN_FROM_SIM 3: the gate's plan is loaded at once; in cruise a plan from another departure
// and an unreadable one are refused with their one line each, and neither the plan nor the release
// is touched.
TEST_F(FlightPlanRun, RefusedChangesInCruiseLeaveThePlanAndTheRelease) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  Autoload('3');
  std::string script = e2e::ReadHostFile(world_ + "/flight.txt");
  auto insertAfter = [&](const std::string& line, const std::string& text) {
    const size_t at = script.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    script.insert(at + line.size(), text);
  };
  const std::string plans = kPlans;
  insertAfter("when \"ACCEPT>\" press ACCEPT>\n", "when \"NORMAL LOAD>\" plan \"" + plans + "KDEN-KCOS.PLN\"\n");
  insertAfter("answer \"ACKNOWLEDGE>\" ACKNOWLEDGE>\n",
              "answer \"Which is correct?\" <AIRCRAFT\nanswer \"Agree\" PROCEED>\n");
  insertAfter("cruise 280 22\n", "after 1000 plan \"" + plans + "KASE_KCOS_fsx.pln\"\nafter 1500 plan \"" + plans +
                                     "unreadable.pln\"\nafter 2500 press PLN\nhold until \"NO SUCH TEXT\" 30\n");
  const std::string out = Fly(script);
  const std::vector<std::string> log = RunLog();
  const int first = FindLine(log, "called from (PLN Loaded)");
  ASSERT_GE(first, 0) << out;
  const int other = FindLine(log, "Opening Changed FlightPlan: " + plans + "KASE_KCOS_fsx.pln", first);
  ASSERT_GT(other, first) << out;
  const int mismatch = FindLine(log, "### There was a mismatch in either the Departure, or the Destination/Alternate "
                                     "IDs.  The VCDU PLN will not be changed.", other);
  EXPECT_GT(mismatch, other);
  const int unreadable = FindLine(log, "Opening Changed FlightPlan: " + plans + "unreadable.pln", other);
  ASSERT_GT(unreadable, other);
  EXPECT_GT(FindLine(log, "### A previous waypoint ID could not be found in the new PLN file.  The VCDU PLN will not "
                          "be changed.", unreadable),
            unreadable);
  // Nothing else came of them: no release written, no message, the plan as loaded.
  for (int i = other; i < static_cast<int>(log.size()); ++i) {
    EXPECT_EQ(log[static_cast<size_t>(i)].find("WriteRelease"), std::string::npos) << log[static_cast<size_t>(i)];
    EXPECT_EQ(log[static_cast<size_t>(i)].find("PLN DATA HAS BEEN"), std::string::npos) << log[static_cast<size_t>(i)];
  }
  EXPECT_EQ(e2e::CountLines(log, "###"), 2 + e2e::CountLines(log, "### SIMCONNECT_RECV_ID_EVENT_FILENAME"));
  const std::string page16 = Screen(out, "16");
  EXPECT_NE(page16.find("FLIGHT PLAN LOADED"), std::string::npos) << page16;
  EXPECT_EQ(page16.find("<LOAD PENDING PLN"), std::string::npos) << page16;
}

}  // namespace
