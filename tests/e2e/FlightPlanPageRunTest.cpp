// The flight plan page's XFER PLN TO A/C> flown through `simhost fly`: a flight committed in the
// administrator (its open record and its preflight file, written here by hand) names its simulator
// plan in the preflight file's FLIGHTPLAN= line; started on page 32 the plan is read, page 16 shows it
// loaded and offers the transfer; XFER hands the plan's file to the simulator, which loads it and
// reports it active, so the page no longer offers it; a session in this program reads the stand-in's
// record of that load. Each test works on its own scratch copy of the demo world, and the suite's
// working folder is left where it was.
#include <unistd.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Foundation/Logbook.h"
#include "SimHost/FlightScript.h"
#include "SimHost/SimConnectServer.h"
#include "tests/e2e/DemoWorldRun.h"

namespace {

using e2e::FindLine;

constexpr const char* kPlan = "C:\\Users\\Pilot\\Documents\\Flight Simulator X Files\\KDEN-KCOS.PLN";

std::string WorkingFolder() {
  char here[PATH_MAX];
  return ::getcwd(here, sizeof here) ? std::string(here) : std::string();
}

class FlightPlanPageRun : public e2e::DemoWorldRun {
 protected:
  void SetUp() override {
    here_ = WorkingFolder();
    e2e::DemoWorldRun::SetUp();
    const std::string plans = world_ + "/c/Users/Pilot/Documents/Flight Simulator X Files";
    const std::string manifests = world_ + "/c/Sim/Valtorine/Data/Manifests";
    ASSERT_EQ(std::system(("mkdir -p '" + plans + "' '" + manifests + "' && cp '" VALTORINE_FIXTURES
                           "/planning/KDEN_KCOS_fs9.pln' '" + plans + "/KDEN-KCOS.PLN'")
                              .c_str()),
              0);
    std::ofstream(manifests + "/RDG_preflight_181_KCOS.txt")
        << "FROM=KDEN\r\nTO=KCOS\r\nALT=KPUB\r\nLEG_SEQ=0\r\nFLIGHT_SEQ=0\r\nFLIGHTPLAN=" << kPlan
        << "\r\nETE=39\r\nFUEL=12000\r\nPAX=120\r\nPAYLOAD=26000\r\nSPECIAL=0\r\nSERVICE_CODE=1\r\n";
    // The open record, written by the system's own logbook writer into the copy's data folder.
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
    // Signed on, the committed flight starts on page 32 instead of the offer of a scheduled one.
    Replace("when \"<FLIGHT\" press <FLIGHT", "when \"Starting Flt 181 to KCOS\" press PROCEED>\n");
    Replace("when \"ACCEPT>\" press ACCEPT>", "");
  }
  void TearDown() override {
    e2e::DemoWorldRun::TearDown();
    ASSERT_FALSE(here_.empty());
    EXPECT_EQ(WorkingFolder(), here_);
    EXPECT_EQ(::access(here_.c_str(), F_OK), 0);
  }
  std::string here_;
};

TEST_F(FlightPlanPageRun, XferHandsThePreflightsPlanToTheAircraft) {
  if (!SimhostBuilt()) GTEST_SKIP() << "simhost is not built";
  // At the gate after the commitment: PLN, the transfer, back to the Flight Menu and PLN again.
  CutFrom("# The flight:");
  script_ +=
      "parked 10\n"
      "after 20 press PLN\n"
      "parked until \"PLN loaded in Aircraft\" 60\n"
      "when \"XFER PLN TO A/C>\" press XFER PLN TO A/C>\n"
      "parked 10\n"
      "after 1 press <RETURN\n"
      "after 40 press PLN\n"
      "after 80 press <RETURN\n";
  const std::string out = Fly();
  EXPECT_EQ(out.find("waited in vain"), std::string::npos) << out;
  EXPECT_EQ(out.find("flight script stopped"), std::string::npos) << out;
  const std::vector<std::string> log = RunLog();
  // The preflight file's plan was read when the flight started.
  const int started = FindLine(log, "ACARS 32: F1-");
  ASSERT_GE(started, 0) << out;
  EXPECT_NE(log[static_cast<size_t>(started)].find("PNL-"), std::string::npos) << log[static_cast<size_t>(started)];

  // Page 16 first shown: the plan loaded at its cruise altitude, the transfer offered.
  long first = 0;
  const std::string offered = Screen(out, "16", 0, &first);
  ASSERT_NE(offered, "") << out;
  EXPECT_NE(offered.find("FLIGHT PLAN LOADED"), std::string::npos) << offered;
  EXPECT_NE(offered.find("CRUISE ALT: 12000"), std::string::npos) << offered;
  EXPECT_NE(offered.find("XFER PLN TO A/C>"), std::string::npos) << offered;
  // The simulator loaded the plan and reported it active: the page no longer offers the transfer,
  // and the report was taken as the answer to the transfer, not as a plan of the simulator's own.
  const std::string after = Screen(out, "16", first + 1);
  ASSERT_NE(after, "") << out;
  EXPECT_NE(after.find("FLIGHT PLAN LOADED"), std::string::npos) << after;
  EXPECT_EQ(after.find("XFER PLN TO A/C>"), std::string::npos) << after;
  EXPECT_LT(FindLine(log, "EVENT_PLN_ACTIVATED"), 0) << out;
}

// The same transfer in a session of this program, where the stand-in's record of the simulator's
// calls can be read: XFER asked the simulator to load the preflight's plan file, once, by its path.
TEST_F(FlightPlanPageRun, TheStandInRecordsThePlanLoadOfTheTransfer) {
  CutFrom("# The flight:");
  script_ +=
      "parked 10\n"
      "after 20 press PLN\n"
      "parked until \"PLN loaded in Aircraft\" 60\n"
      "when \"XFER PLN TO A/C>\" press XFER PLN TO A/C>\n"
      "parked 5\n";
  Start();
  std::string error;
  ASSERT_EQ(simhost::ParseFlightScript(script_, &error), 1) << error;
  simhost::ClearServerCalls();
  for (int n = 0; n < 18 * 3600 && simhost::FlightScriptState() == simhost::kScriptRunning; ++n) simhost::RunUpdate();
  ASSERT_EQ(simhost::FlightScriptState(), simhost::kScriptDone);
  EXPECT_NE(ScreenRow(5).find("PLN loaded in Aircraft"), std::string::npos) << ScreenRow(5);
  ASSERT_EQ(simhost::CountServerCalls("FlightPlanLoad"), 1);
  for (int i = 0; i < simhost::ServerCallCount(); ++i) {
    const simhost::ServerCall* c = simhost::ServerCallAt(i);
    if (std::strcmp(c->Call, "FlightPlanLoad") == 0) {
      EXPECT_STREQ(c->Text, kPlan);
    }
  }
}

}  // namespace
