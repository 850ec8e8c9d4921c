// The request page and the cruise altitude page flown through `simhost fly` on a scratch copy of the
// demo world, keys pressed by their legends from the Flight Menu: the 250 kt limit's suspension asked
// for in cruise, granted on a day ATC never declines it and refused on one it always does, each
// followed by a descent at 280 kt below 10000 ft that the refusal makes a penalty; the braking report
// of Colorado Springs, dry and under a runway report of poor braking; a new cruise altitude refused
// outside the plan's limits and set by EXEC within them.
//
// The limits of page 77: the plan's 10000 ft is at most 20000 ft, so the minimum is Colorado Springs'
// 6187 ft + 3000 ft, raised to the 737's cabin service height of 12000 ft above it (18187); the
// maximum is its cruise altitude 35000 + 35000 / 2, capped at 46000 ft for a pressurised aircraft.
#include <string>
#include <vector>

#include "tests/e2e/DemoWorldRun.h"

namespace {

using e2e::FindLine;

constexpr const char* kOptions = "c/Sim/Valtorine/Config/options.cfg";

class RequestPagesRun : public e2e::DemoWorldRun {};

// The top of climb reported, then the 250 kt request and the braking report, each sent once the
// page is back from the answer before (a reply pending shows "(Reply Pending)" alone).
constexpr const char* kRequests =
    "after 10 press COMMS>\n"
    "when \"<TOP OF CLIMB\" press <TOP OF CLIMB\n"
    "when \"<DISPATCH\" press <DISPATCH\n"
    "when \"<REQ SUSPEND\" press <REQ SUSPEND\n"
    "when \"<REQ STATUS\" press L3\n";

// After both answers, a fast descent below 10000 ft: 280 kt for more than a minute.
constexpr const char* kFastDescent = "descent 7500 1500 280\nhold 30\n";

TEST_F(RequestPagesRun, TheSpeedLimitGrantedTheBrakingReportedAndANewCruiseAltitudeSetByExec) {
  if (!SimhostBuilt()) GTEST_SKIP() << "simhost is not built";
  Replace("cruise 280 22",
          std::string("cruise 280 44.5\nhold until \"Current: 20000\" 600\n") + kRequests +
              // Page 77 once the braking report is in: 50000 above the maximum, 11000 below the
              // minimum, 20000 taken and executed; the page opened again shows it.
              "when \"ALTITUDE>\" press ALTITUDE>\n"
              "when \"Minimum: 18187\" type \"50000\"\n"
              "when \"Maximum: 46000\" press ACCEPT SCRATCHPAD>\n"
              "when \"Maximum: 46000\" press CLR\n"
              "when \"Maximum: 46000\" press CLR\nwhen \"Maximum: 46000\" press CLR\n"
              "when \"Maximum: 46000\" press CLR\nwhen \"Maximum: 46000\" press CLR\n"
              "when \"Maximum: 46000\" press CLR\n"
              "when \"Maximum: 46000\" type \"11000\"\n"
              "when \"Maximum: 46000\" press ACCEPT SCRATCHPAD>\n"
              "when \"Maximum: 46000\" press CLR\n"
              "when \"Maximum: 46000\" press CLR\nwhen \"Maximum: 46000\" press CLR\n"
              "when \"Maximum: 46000\" press CLR\nwhen \"Maximum: 46000\" press CLR\n"
              "when \"Maximum: 46000\" press CLR\n"
              "when \"Maximum: 46000\" type \"20000\"\n"
              "when \"Maximum: 46000\" press ACCEPT SCRATCHPAD>\n"
              "when \"New: 20000\" press EXEC\n"
              "when \"ALTITUDE>\" press ALTITUDE>\n"
              "when \"Current: 20000\" press L6\n" +  // <CANCEL
              kFastDescent);
  CutFrom("touchdown");
  const std::string out = Fly();
  const std::vector<std::string> log = RunLog();

  const int asked = FindLine(log, "ACARS 63: F1");
  ASSERT_GE(asked, 0) << out;
  const int granted = FindLine(log, "ATC AUTHORIZES 250KT LIMIT SUSPENDED THIS FLT ONLY", asked);
  EXPECT_GT(granted, asked) << out;
  const int braking = FindLine(log, "ACARS 63: F2", asked);
  ASSERT_GT(braking, granted);
  EXPECT_GT(FindLine(log, "Message from Dispatch:      KCOS RWYS DRY NO BRKNG ISSUES RPTD", braking), braking);
  // A dry report arms no hazard line of the first officer.
  EXPECT_LT(FindLine(log, "PlayFO(0) HAZ", braking), 0);

  const int opened = FindLine(log, "ACARS 63: F5", braking);
  ASSERT_GT(opened, braking) << out;
  const int above = FindLine(log, "ACARS 77(21): INVALID ALTITUDE VALUE 50000", opened);
  EXPECT_GT(above, opened) << out;
  const int below = FindLine(log, "ACARS 77(21): INVALID ALTITUDE VALUE 11000", above);
  EXPECT_GT(below, above) << out;
  const int changed = FindLine(log, "Cruise altitude changed from 10000 to 20000.", below);
  EXPECT_GT(changed, below) << out;
  EXPECT_EQ(e2e::CountLines(log, "Cruise altitude changed"), 1);

  // Authorised: the fast descent is no violation.
  EXPECT_NE(out.find("phase descent"), std::string::npos) << out;
  EXPECT_LT(FindLine(log, "PENALTY - Violated 250kt speed limit"), 0) << out;
}

TEST_F(RequestPagesRun, TheSpeedLimitRefusedMakesTheFastDescentAViolationAndPoorBrakingIsReported) {
  if (!SimhostBuilt()) GTEST_SKIP() << "simhost is not built";
  SetKey(kOptions, "ODDS_TO_DECLINE_250", "100");
  // Colorado Springs' report with a runway state group of poor braking (coefficient code 92),
  // read on its weather page before the requests.
  Replace("cruise 280 22",
          std::string("cruise 280 44.5\nhold 20\n"
                      "after 1 set METAR=38.8058,-104.7008,KCOS 031530Z 17010KT 3SM -SN BKN010 M02/M04 A2992 "
                      "R17L/450292\n"
                      "after 5 press WX\nafter 20 press <DEST KCOS\nafter 200 press <RETURN\nafter 210 press <RETURN\n"
                      "after 220 press COMMS>\n"
                      // Back on the Flight Menu once both answers are in.
                      "hold until \"<REVISE BLOCK\" 600\n"
                      "when \"<TOP OF CLIMB\" press <TOP OF CLIMB\n"
                      "when \"<DISPATCH\" press <DISPATCH\n"
                      "when \"<REQ SUSPEND\" press <REQ SUSPEND\n"
                      "when \"<REQ STATUS\" press L3\n"
                      "when \"<REQ STATUS\" press <RETURN\n"
                      "when \"<DISPATCH\" press <RETURN\n") +
              kFastDescent);
  CutFrom("touchdown");
  const std::string out = Fly();
  const std::vector<std::string> log = RunLog();

  const int asked = FindLine(log, "ACARS 63: F1");
  ASSERT_GE(asked, 0) << out;
  const int refused = FindLine(log, "ATC CANNOT SUSPEND THE 250KT SPEED LIMIT AT THIS TIME", asked);
  EXPECT_GT(refused, asked) << out;
  EXPECT_LT(FindLine(log, "ATC AUTHORIZES 250KT"), 0);
  const int braking = FindLine(log, "ACARS 63: F2", asked);
  ASSERT_GT(braking, refused) << out;
  EXPECT_GT(FindLine(log, "PlayFO(0) HAZPOR", braking), braking);
  EXPECT_GT(FindLine(log, "Message from Dispatch:      WARNING KCOS BRAKING POOR ALL RWYS", braking), braking) << out;

  const int violated = FindLine(log, "PENALTY - Violated 250kt speed limit without authorization", braking);
  EXPECT_GT(violated, braking) << out;
}

}  // namespace
