// Ground services end to end on a scratch copy of the demo world: the stand-in session runs the
// VCDUB gauge library with the real administrator and a flight script that signs on, takes the
// offered flight and loads it, then on the departure page (22):
// - PUSHBACK> opens the pushback page (56), START> starts the product's own tug, which pushes the
//   aircraft through the stand-in's tug to its distance and leaves the stand (stage 3, page 23);
// - with the ground-service add-on in the world, its departure states push the aircraft instead;
// - DEICING> opens the de-icing page (70) and the manual procedure runs on the stand to its end,
//   with the de-icing trucks made and taken away again in the stand-in's record (or, without
//   ENABLE_DEICERS_ON_STAND, the line that says why there are none) and the holdover running;
// - in fog the weather hold keeps the flight on the stand until the release requested is given;
// - under way the monitor asks for the approach once fifteen minutes to the stand are left.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "SimHost/AdminHost.h"
#include "SimHost/AircraftSystems.h"
#include "SimHost/FlightScript.h"
#include "SimHost/GroundServiceAddon.h"
#include "SimHost/Picture.h"
#include "SimHost/SimConnectServer.h"
#include "tests/e2e/E2eSupport.h"

namespace {

using e2e::FindLine;

// The demo's stand and runways, its sign-on, flight and load up to the departure page.
const char* const kToDeparture =
    "SEED 181\n"
    "STAND DEN12 39.84940 -104.67350 5434 180\n"
    "RUNWAY DEN34R 39.83710 -104.69700 39.87000 -104.69700 5434\n"
    "answer \"ACKNOWLEDGE>\" ACKNOWLEDGE>\n"
    "at 2 press ON\n"
    "at 90 press LOGIN>\n"
    "when \"<FLIGHT\" press <FLIGHT\n"
    "when \"ACCEPT>\" press ACCEPT>\n"
    "when \"NORMAL LOAD>\" press NORMAL LOAD>\n"
    "answer \"Load Confirm\" COMMIT>\n"  // with the add-on in use the load is confirmed first
    "answer \"CLEARED FOR LOAD\" PROCEED>\n"
    "answer \"Ready To Proceed\" PROCEED>\n";

class GroundServicesRun : public e2e::WorldRun {
 protected:
  void SetUp() override {
    e2e::WorldRun::SetUp();
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  // Sets an option of the world's Options.cfg (its line replaced, comment and all).
  void Option(const std::string& key, const std::string& value) {
    const std::string path = world_ + "/c/Sim/Valtorine/Config/options.cfg";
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
  void WorldLine(const std::string& line) { std::ofstream(world_ + "/world.cfg", std::ios::app) << line << "\n"; }
  // Flies the script from the start of the session until it ends (at most `minutes` simulated
  // minutes); `watch` runs after each update. The pages seen, in order.
  template <class Watch>
  std::vector<std::string> Fly(const std::string& script, int minutes, Watch watch) {
    simhost::ResetSimConnectServer();  // no objects of an earlier session in the record
    Start("VCDUB.gau", simhost::DefaultAdministrator());
    std::string error;
    EXPECT_EQ(simhost::ParseFlightScript(script, &error), 1) << error;
    std::vector<std::string> pages;
    for (long n = 0; n < 18L * 60 * minutes && simhost::FlightScriptState() == simhost::kScriptRunning; ++n) {
      simhost::RunUpdate();
      watch();
      std::string page = ScreenRow(0);
      page = page.substr(0, page.find(' '));
      while (!page.empty() && page.back() == '!') page.pop_back();
      if (!page.empty() && std::all_of(page.begin(), page.end(), ::isdigit) && (pages.empty() || pages.back() != page))
        pages.push_back(page);
    }
    EXPECT_EQ(simhost::FlightScriptState(), simhost::kScriptDone) << Script();
    return pages;
  }
  std::vector<std::string> Fly(const std::string& script, int minutes) {
    return Fly(script, minutes, [] {});
  }
  static std::string Script() {
    std::string s;
    for (int i = 0; i < simhost::FlightScriptLogCount(); ++i) s += std::string(simhost::FlightScriptLogAt(i)) + "\n";
    return s;
  }
  static std::string Joined(const std::vector<std::string>& pages) {
    std::string s;
    for (const std::string& p : pages) s += p + " ";
    return s;
  }
  // The lines appear in the log in this order.
  static void InOrder(const std::vector<std::string>& log, std::initializer_list<const char*> lines) {
    int at = 0;
    for (const char* line : lines) {
      const int found = FindLine(log, line, at);
      ASSERT_GE(found, at) << line;
      at = found + 1;
    }
  }
  // Pages in order (others between them).
  static bool PagesInOrder(const std::vector<std::string>& pages, std::initializer_list<const char*> wanted) {
    auto it = pages.begin();
    for (const char* p : wanted) {
      it = std::find(it, pages.end(), p);
      if (it == pages.end()) return false;
      ++it;
    }
    return true;
  }
  static double Metres(double lat0, double lon0) {
    const double dn = (simhost::Var('A', "PLANE LATITUDE", "degrees") - lat0) * 60.0 * 1852.0;
    const double de = (simhost::Var('A', "PLANE LONGITUDE", "degrees") - lon0) * 60.0 * 1852.0 * std::cos(lat0 * 3.14159265358979 / 180.0);
    return std::sqrt(dn * dn + de * de);
  }
};

TEST_F(GroundServicesRun, TheOwnTugPushesFromThePushbackPageAndTheFlightLeavesTheStand) {
  const std::string script = std::string(kToDeparture) +
                             "when \"CLEARED FOR DEPARTURE\" press PUSHBACK>\n"
                             "when \"START>\" press START>\n"
                             "parked until \"START>\" 3600\n"
                             "pushback tug 600\n"
                             "parked until \"Flight Menu\" 120\n";
  const std::vector<std::string> pages = Fly(script, 90);
  EXPECT_TRUE(PagesInOrder(pages, {"22", "56", "23"})) << Joined(pages);
  const std::vector<std::string> log = LogLines();
  InOrder(log, {"Pushback: Starting 1 - Distance (m): 9.144", "Pushback: State to 2", "KEY_PUSHBACK_SET (start)",
                "KEY_PUSHBACK_SET (stop straight)", "Pushback: State to 6", "Pushback: State to 7", "Pushback: resetting to 0",
                "Transit(4) begins.", "Stage: 3 T(4)"});
  EXPECT_EQ(FindLine(log, "KEY_SELECT_"), -1);
  // The stand-in's tug was started and stopped once each, and pushed the aircraft 30 ft.
  EXPECT_EQ(simhost::CountEvents(66483, nullptr), 2);
  EXPECT_EQ(simhost::TugPushing(), 0);
  EXPECT_NEAR(Metres(39.84940, -104.67350), 9.144, 0.5);
  EXPECT_NE(ScreenRow(0).find("Flight Menu"), std::string::npos) << ScreenRow(0);
}

TEST_F(GroundServicesRun, TheAddonsDepartureStatesPushTheAircraft) {
  WorldLine("GROUNDSERVICE=1");
  const std::string script = std::string(kToDeparture) +
                             "when \"CLEARED FOR DEPARTURE\" press PUSHBACK>\n"
                             "when \"ORVO START>\" addon departure 4\n"
                             "parked until \"PUSHBACK BY GSX\" 3600\n"
                             "pushback addon 30\n"
                             "parked until \"Flight Menu\" 120\n";
  const std::vector<std::string> pages = Fly(script, 90);
  EXPECT_TRUE(PagesInOrder(pages, {"22", "56", "23"})) << Joined(pages);
  const std::vector<std::string> log = LogLines();
  InOrder(log, {"FSDT/GSX detected as in use.", "GSX Pushback Start", "GSX Pushback: 2", "GSX Pushback: 6",
                "GSX Pushback: 8", "Transit(3) begins.", "Stage: 3 T(3)"});
  EXPECT_EQ(FindLine(log, "KEY_PUSHBACK_SET"), -1);  // the own tug stayed away
  EXPECT_EQ(simhost::AddonState("departure"), simhost::kAddonCompleted);
  EXPECT_NEAR(Metres(39.84940, -104.67350), 30 * simhost::kTugKnots * 1852.0 / 3600.0, 3.0);
}

TEST_F(GroundServicesRun, AManualDeicingOnTheStandRunsToItsEndWithItsTrucks) {
  struct Case {
    int trucks;
  } cases[] = {{1}, {0}};
  for (const Case& c : cases) {
    if (c.trucks == 0) {
      TearDown();
      SetUp();
    }
    Option("ENABLE_DEICERS_ON_STAND", std::to_string(c.trucks));
    // A cold, wet morning: anti-icing is recommended and the de-icing is offered.
    WorldLine("A:AMBIENT TEMPERATURE,celsius=-2");
    WorldLine("A:AMBIENT PRECIP STATE,enum=2");
    const std::string script = std::string(kToDeparture) +
                               "when \"CLEARED FOR DEPARTURE\" press DEICING>\n"
                               "when \"PROCEED>\" press PROCEED>\n"
                               "when \"Deicing Options\" press PROCEED>\n"
                               "parked until \"Deicing Options\" 3600\n"
                               "parked until \"CLEARED FOR DEPARTURE\" 3600\n";
    int most = 0;
    const std::vector<std::string> pages =
        Fly(script, 120, [&] { most = std::max(most, simhost::CreatedObjectsPresent("VEH_ORVO_deicer")); });
    EXPECT_TRUE(PagesInOrder(pages, {"22", "70", "22"})) << Joined(pages);
    const std::vector<std::string> log = LogLines();
    InOrder(log, {"DID", "Ground ice hold released due to successful deicing procedure.  HOT: "});
    const int at = FindLine(log, "Ground ice hold released due to successful deicing procedure.  HOT: ");
    ASSERT_GE(at, 0);
    const std::string line = log[static_cast<size_t>(at)];
    const int hot = std::atoi(line.c_str() + line.rfind(' ') + 1);
    EXPECT_GT(hot, 0) << line;
    int made = 0;
    for (int i = 0; i < simhost::CreatedObjectCount(); ++i) {
      const simhost::CreatedObjectRecord* r = simhost::CreatedObjectAt(i);
      if (std::string(r->Title) != "VEH_ORVO_deicer") continue;
      ++made;
      EXPECT_GE(r->RemovedUpdate, r->CreatedUpdate) << c.trucks;
    }
    if (c.trucks) {
      EXPECT_EQ(made, 2);
      EXPECT_EQ(most, 2);
      EXPECT_EQ(simhost::CreatedObjectsPresent(nullptr), 0);
      EXPECT_EQ(FindLine(log, "No Deicer Spawning"), -1);
    } else {
      EXPECT_EQ(made, 0);
      EXPECT_GE(FindLine(log, "No Deicer Spawning - DDC-0 EDOS-0 MIU-0."), 0);
    }
  }
}

TEST_F(GroundServicesRun, AWeatherHoldIsReleasedByTheReplyToItsRequest) {
  // Fog at Denver: visibility and ceiling below half the airline's landing limits.
  WorldLine("METAR=39.8494,-104.6735,KDEN 031530Z 00000KT 0800 FG VV001 15/15 Q1013");
  const std::string script = std::string(kToDeparture) +
                             "when \"REQUEST RELEASE>\" press REQUEST RELEASE>\n"
                             "when \"CLEARED FOR DEPARTURE\" press COMMIT>\n"
                             "parked until \"(Release Requested)\" 3600\n"
                             "parked until \"Flight Menu\" 600\n";
  const std::vector<std::string> pages = Fly(script, 90);
  EXPECT_TRUE(PagesInOrder(pages, {"22", "23"})) << Joined(pages);
  const std::vector<std::string> log = LogLines();
  InOrder(log, {"Ground hold declared due to local weather", "All holds released on Captain's request", "Stage: 3 SOT()"});
}

// With fluids at the airport (DeIce.cfg) and the flaps out: the trucks spray de-icing fluid, then
// anti-icing fluid, each spray taken away before the next step, the trucks at the end.
TEST_F(GroundServicesRun, AFluidDeicingSpraysFromItsTrucks) {
  Option("ENABLE_DEICERS_ON_STAND", "1");
  std::ofstream(world_ + "/c/Sim/Valtorine/Config/DeIce.cfg") << "; airport, fluid types, mixing\r\nKDEN,1,4,M\r\n";
  WorldLine("A:AMBIENT TEMPERATURE,celsius=-2");
  WorldLine("A:AMBIENT PRECIP STATE,enum=2");
  WorldLine("A:FLAPS HANDLE PERCENT,percent=50");
  const std::string script = std::string(kToDeparture) +
                             "when \"CLEARED FOR DEPARTURE\" press DEICING>\n"
                             "when \"PROCEED>\" press PROCEED>\n"
                             "when \"Deicing Options\" press L3\n"
                             "when \"Type IV\" press PROCEED>\n"
                             "parked until \"Type IV\" 3600\n"
                             "parked until \"CLEARED FOR DEPARTURE\" 3600\n";
  int trucks = 0, sprays = 0, antiIce = 0;
  const std::vector<std::string> pages = Fly(script, 120, [&] {
    trucks = std::max(trucks, simhost::CreatedObjectsPresent("VEH_ORVO_deicer"));
    sprays = std::max(sprays, simhost::CreatedObjectsPresent("ORVO_deice_spray"));
    antiIce = std::max(antiIce, simhost::CreatedObjectsPresent("ORVO_antiice_spray"));
    // Never both sprays at once.
    EXPECT_FALSE(simhost::CreatedObjectsPresent("ORVO_deice_spray") && simhost::CreatedObjectsPresent("ORVO_antiice_spray"));
  });
  EXPECT_TRUE(PagesInOrder(pages, {"22", "70", "22"})) << Joined(pages);
  EXPECT_EQ(trucks, 2);
  EXPECT_EQ(sprays, 2);
  EXPECT_EQ(antiIce, 2);
  EXPECT_EQ(simhost::CreatedObjectsPresent(nullptr), 0);
  // Each spray stood at its truck.
  for (int i = 0; i < simhost::CreatedObjectCount(); ++i) {
    const simhost::CreatedObjectRecord* r = simhost::CreatedObjectAt(i);
    if (std::string(r->Title) == "VEH_ORVO_deicer") continue;
    bool atTruck = false;
    for (int j = 0; j < simhost::CreatedObjectCount(); ++j) {
      const simhost::CreatedObjectRecord* t = simhost::CreatedObjectAt(j);
      atTruck = atTruck || (std::string(t->Title) == "VEH_ORVO_deicer" && std::fabs(t->Latitude - r->Latitude) < 1e-7 &&
                            std::fabs(t->Longitude - r->Longitude) < 1e-7);
    }
    EXPECT_TRUE(atTruck) << r->Title;
  }
  const std::vector<std::string> log = LogLines();
  InOrder(log, {"Spawned Deice Sprayer1 at", "Removed Deice Sprayer 1 -  DTID:", "Removed Sprayer - DTID:", "DID",
                "Ground ice hold released due to successful deicing procedure.  HOT: "});
}

// The demo day: the monitor asks for the approach once the minutes to the planned IN, less the
// destination's taxi-in and 2, fall below 15, and dispatch's clearance follows: with Colorado
// Springs' 8 minutes of taxi-in that is in cruise (15 minutes after OUT of a 39-minute block),
// before the descent.
TEST_F(GroundServicesRun, TheApproachIsRequestedFifteenMinutesFromTheStand) {
  const std::string script = e2e::ReadHostFile(world_ + "/flight.txt");
  // The log's lines of the cruise (air phase 2), the descent (3), the landing and the clearance.
  struct Lines {
    int cruise, descent, on, cleared;
  };
  Fly(script, 90);
  const std::vector<std::string> log = LogLines();
  EXPECT_EQ(FindLine(log, "Request Transmitted"), -1);  // the pilot asked nothing
  const int cruise = FindLine(log, "Stage: AirPhase=2");
  const Lines first{cruise, FindLine(log, "Stage: AirPhase=3", cruise), FindLine(log, "##! Flight Event: ON."),
                    FindLine(log, "CLRD APCH KCOS NO ASSGNED GATE")};
  ASSERT_TRUE(first.cruise >= 0 && first.descent > first.cruise && first.on > first.descent);
  EXPECT_GT(first.cleared, first.cruise);
  EXPECT_LT(first.cleared, first.descent);
}

}  // namespace
