// Icing end to end: the stand-in simulator flies a scratch copy of the demo world on a snowy morning
// at Denver (-3 C, snow falling, a snowy METAR), with Denver's de-icing fluids and facility level in
// DeIce.cfg and one designated de-icing pad in the product's facility list
// (tests/fixtures/simhost/icing, whose flight.txt flies the demo's day low, at 9000 ft). The
// aircraft's ignition is the simulator's own switch (ENABLE_DEFAULT_IGNITION), left off, and the
// profile's failure percentage is raised to 25 %: once the monitor's icing check strikes between 500
// and 5000 ft above the ground (5 in 1000 a slow pass), the flameout draw (4 x 250 in 1000) always
// fails an engine unless the ignition or the engine anti-ice is on. The world's clock is the demo's,
// which seeds the modules' draws: the gate's ground icing and the moment of the check are the same on
// every run.
// - engine anti-ice off: the gate's icing advisory is logged, the release carries Denver's de-icing
//   remarks, the engines' precipitation intake shows in the page header ("ENGINE PRECIP", cyan,
//   then yellow at its first limit), and an engine flames out in the snow, is restarted and the
//   flight ends at the gate;
// - engine anti-ice on from the gate: the same flight without intake and without a flameout;
// - strict de-icing procedures: the icing hold at the gate, lifted for the flight by the release the
//   captain asks for.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "SimHost/AdminHost.h"
#include "SimHost/FlightScript.h"
#include "SimHost/Picture.h"
#include "SimHost/SimConnectServer.h"
#include "tests/e2e/E2eSupport.h"

namespace {

using e2e::CountLines;
using e2e::FindLine;

class IcingRun : public e2e::WorldRun {
 protected:
  void SetUp() override {
    e2e::WorldRun::SetUp();
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ +
                            "' && rm -rf '" + world_ + "/out' && cp -r '" VALTORINE_FIXTURES "/simhost/icing/.' '" +
                            world_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // The snowy morning: the simulator's weather at the aircraft and Denver's report.
    WorldLine("A:AMBIENT TEMPERATURE,celsius=-3");
    WorldLine("A:AMBIENT PRECIP STATE,enum=8");
    WorldLine("METAR=39.8494,-104.6735,KDEN 031530Z 03012KT 1600 -SN BR OVC008 M03/M04 A2990");
    Setting("c/Sim/Valtorine/Config/options.cfg", "ENABLE_DEFAULT_IGNITION", "1");
    Setting("c/Sim/Valtorine/Config/base.cfg", "FAILUREPCT", "250");
  }
  void WorldLine(const std::string& line) { std::ofstream(world_ + "/world.cfg", std::ios::app) << line << "\n"; }
  // Sets a key of one of the world's configuration files (its line replaced, comment and all).
  void Setting(const std::string& file, const std::string& key, const std::string& value) {
    const std::string path = world_ + "/" + file;
    std::vector<std::string> lines = e2e::SplitLines(e2e::ReadHostFile(path));
    bool found = false;
    for (std::string& l : lines) {
      if (l.rfind(key + "=", 0) != 0) continue;
      l = key + "=" + value;
      found = true;
    }
    ASSERT_TRUE(found) << key;
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
  }
  // Flies the world's flight script, with the extra lines given, through a session of the VCDUB
  // gauge library and the administrator until the script ends. The colours the page header's
  // "ENGINE PRECIP" alert was seen in (read every ten seconds), in order, without repeats.
  std::vector<std::string> Fly(const std::string& extra) {
    simhost::ResetSimConnectServer();
    Start("VCDUB.gau", simhost::DefaultAdministrator());
    std::string error;
    EXPECT_EQ(simhost::ParseFlightScript(e2e::ReadHostFile(world_ + "/flight.txt") + extra, &error), 1) << error;
    std::vector<std::string> colours;
    for (long n = 0; n < 18L * 60 * 90 && simhost::FlightScriptState() == simhost::kScriptRunning; ++n) {
      simhost::RunUpdate();
      if (n % 180 != 0) continue;
      const std::string screen = simhost::ScreenWithColours(simhost::ScreenContext("ACARS"), 24, 14);
      const size_t at = screen.find("\"ENGINE PRECIP\" ");
      if (at == std::string::npos) continue;
      const size_t from = at + 16;
      const std::string colour = screen.substr(from, screen.find_first_of(" \n", from) - from);
      if (colours.empty() || colours.back() != colour) colours.push_back(colour);
    }
    EXPECT_EQ(simhost::FlightScriptState(), simhost::kScriptDone);
    return colours;
  }
  // A document of the run's manifests folder, its line ends made '\n'.
  std::string Manifest(const char* name) const {
    std::string text = e2e::ReadHostFile(world_ + "/c/Sim/Valtorine/Data/Manifests/" + name);
    for (size_t r = text.find('\r'); r != std::string::npos; r = text.find('\r', r)) text.erase(r, 1);
    return text;
  }
  // The gate's assessment: its line, checked for the morning's conditions.
  static void GateAdvisory(const std::vector<std::string>& log) {
    const int at = FindLine(log, "Initial Icing: Ground: ");
    ASSERT_GE(at, 0);
    const std::string& line = log[static_cast<size_t>(at)];
    EXPECT_NE(line.find(" OAT: -3 Precip: S Ambient Condition: Snow/Grains/Pellets"), std::string::npos) << line;
    EXPECT_NE(line.find(" HOT: -1 "), std::string::npos) << line;  // no de-icing: no holdover running
    // Snow at -3 C in light wind: one of Ice.cfg's snow ranges, 16000..30000 and up to 5 % more.
    const int ground = std::atoi(line.c_str() + line.find("Ground: ") + 8);
    EXPECT_GE(ground, 16000) << line;
    EXPECT_LE(ground, 31500) << line;
    EXPECT_EQ(CountLines(log, "Initial Icing: "), 1);
    EXPECT_LT(at, FindLine(log, "Stage: 4"));  // assessed at the gate, before the take-off
  }
};

const char* const kDeicingRemarks =
    "- KDEN: ONE DESIGNATED DEICING FACILITY IS AVAILABLE.\n"
    "- KDEN: ON-STAND DEICING RESTRICTIONS APPLY FOR ALL A/C.\n"
    "  USE OF A DESIGNATED DEICING FACILITY IS REQUIRED FOR NON-ACTIVE FROST CONDITIONS.\n"
    "  IF DEICING OFF-STAND, PLAN BLOCK TIME AND FUEL ACCORDINGLY.\n";

TEST_F(IcingRun, WithTheEngineAntiIceOffAnEngineFlamesOutInTheSnow) {
  const std::vector<std::string> colours = Fly("");
  const std::vector<std::string> log = LogLines();
  GateAdvisory(log);

  // The release: Denver's pad and its on-stand rule (DeIce.cfg's D) among the remarks, in the text
  // and in the page the device shows.
  const std::string release = Manifest("Ridgeline_release_181_KCOS.txt");
  const size_t remarks = release.find("\nREMARKS:\n");
  ASSERT_NE(remarks, std::string::npos) << release;
  const std::string section = release.substr(remarks, release.find("\n\n", remarks + 1) - remarks);
  EXPECT_NE(section.find(kDeicingRemarks), std::string::npos) << section;
  EXPECT_NE(Manifest("Latest_DispatchRelease.htm").find(kDeicingRemarks), std::string::npos);
  EXPECT_GE(FindLine(log, "DDF pathname (C:\\Sim\\Valtorine\\Config\\DDF_vlr.txt) found"), 0);
  EXPECT_GE(FindLine(log, "Loaded 1 designated deicing facilities."), 0);

  // Dispatch's advice on the ice the aircraft takes to the runway, once.
  EXPECT_EQ(CountLines(log, "Message from Dispatch:      BEWARE POSSIBLE AIRFRAME ICING EXPEDITE DEPARTURE IF POSSIBLE"), 1);

  // The snow the engines take in: the alert from the take-off, yellow from the first limit (6 units
  // of 2160 updates, twelve minutes), short of the second (13) in this short flight.
  EXPECT_EQ(colours, (std::vector<std::string>{"cyan", "yellow"}));

  // The flameout: in the air, one engine of the two failed, the ignition off; restarted later.
  const int off = FindLine(log, "Stage: 4");
  const int flameout = FindLine(log, "FLAMEOUT fault ");
  ASSERT_GT(flameout, off);
  const std::string& line = log[static_cast<size_t>(flameout)];
  const int fault = std::atoi(line.c_str() + line.find("fault ") + 6);
  EXPECT_TRUE(fault == 701 || fault == 702) << line;
  EXPECT_NE(line.find("trigger due to no ignition active."), std::string::npos) << line;
  ASSERT_LT(static_cast<size_t>(flameout + 1), log.size());
  const std::string& weights = log[static_cast<size_t>(flameout + 1)];
  EXPECT_NE(weights.find("Precip: 8 - "), std::string::npos) << weights;
  EXPECT_NE(weights.find(" S:2 I:0"), std::string::npos) << weights;
  const int engine = fault - 700;
  EXPECT_NE(weights.find(" " + std::to_string(engine) + ":1 "), std::string::npos) << weights;
  EXPECT_EQ(CountLines(log, "FLAMEOUT fault "), 1);  // the check is spent once it struck
  EXPECT_GE(FindLine(log, "Unfailing Engine " + std::to_string(engine) + " following in-flight failure", flameout), 0);
  EXPECT_LT(flameout, FindLine(log, "##! Flight Event: ON."));
  EXPECT_GE(FindLine(log, "##! Flight Event: IN at "), 0);
}

TEST_F(IcingRun, WithTheEngineAntiIceOnNoEngineFlamesOut) {
  // The pilot switches the engine anti-ice on at the gate: the switch the failure model reads and
  // each engine's anti-ice, which the stand-in keeps apart.
  const std::vector<std::string> colours = Fly(
      "at 1 set A:GENERAL ENG ANTI ICE POSITION:1,bool=1\n"
      "at 1 set A:ENG ANTI ICE:1,bool=1\n"
      "at 1 set A:ENG ANTI ICE:2,bool=1\n");
  const std::vector<std::string> log = LogLines();
  GateAdvisory(log);
  EXPECT_TRUE(colours.empty()) << colours.front();
  EXPECT_GE(FindLine(log, "##! Flight Event: IN at "), 0);
  EXPECT_EQ(FindLine(log, "FLAMEOUT fault "), -1);
  EXPECT_EQ(FindLine(log, "Flameout should have occurred"), -1);
  EXPECT_EQ(FindLine(log, "Unfailing Engine"), -1);
}

// Strict de-icing: the ice on the aircraft holds the flight at the gate until the captain asks
// dispatch for a release; the release stands (a minute later the flight is still cleared) and the
// flight leaves without a second hold.
TEST_F(IcingRun, UnderStrictDeicingTheCaptainsReleaseLiftsTheIcingHoldForTheFlight) {
  Setting("c/Sim/Valtorine/Config/options.cfg", "STRICT_DEICE_PROCS", "1");
  // The demo's sign-on, flight and load, then the release and, a minute later, the commit.
  std::string script;
  for (const std::string& line : e2e::SplitLines(e2e::ReadHostFile(world_ + "/flight.txt"))) {
    if (line.find("parked until \"Flight Menu\"") != std::string::npos) break;
    if (line.find("when \"COMMIT>\"") == std::string::npos) script += line + "\n";
  }
  std::ofstream(world_ + "/flight.txt", std::ios::binary)
      << script
      << "when \"REQUEST RELEASE>\" press REQUEST RELEASE>\n"
         "parked until \"(Release Requested)\" 3600\n"
         "parked until \"CLEARED FOR DEPARTURE\" 3600\n"
         "parked 90\n"
         "after 1080 press COMMIT>\n"
         "parked until \"Flight Menu\" 600\n"
         "pushback 60\n";
  Fly("");
  const std::vector<std::string> log = LogLines();
  const int held = FindLine(log, "Ground hold declared due to icing - Ice: 0 / ");
  ASSERT_GE(held, 0);
  const int requested = FindLine(log, "Weather release requested - Hold: 0, Icing: 3", held);
  const int released = FindLine(log, "All holds released on Captain's request", requested);
  ASSERT_GT(requested, held);
  ASSERT_GT(released, requested);
  EXPECT_EQ(CountLines(log, "Ground hold declared due to "), 1);
  EXPECT_GT(FindLine(log, "##! Flight Event: OUT.", released), released);
}

}  // namespace
