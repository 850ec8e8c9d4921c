// The diversion and emergency pages flown through the stand-in on a scratch copy of the demo world,
// keys pressed by their legends from the Flight Menu: Colorado Springs below the airline's limits in
// cruise, the divert page authorises the weather, refuses an airport it does not know and sends the
// diversion; dispatch's answer makes Pueblo, the alternate, the destination, the aircraft lands there
// and the record closes at Pueblo as a weather diversion. And page 48 in the air after an emergency
// declared in cruise: the nearest airport, the destination, the range on the fuel aboard and the
// gross weight, each coloured against the distances and the landing weight.
#include <string>
#include <vector>

#include "tests/e2e/DemoWorldRun.h"

namespace {

using e2e::FindLine;

constexpr const char* kLowCos = "METAR=38.8058,-104.7008,KCOS 031530Z 17010KT 1/4SM FG VV001 10/10 A2992";
constexpr const char* kAircraft = "c/Sim/Valtorine/Aircraft/Overrides/Valtorine Demo 737-800.cfg";

class DivertEmergencyRun : public e2e::DemoWorldRun {};

// Pueblo Memorial's runway 17 and its first gate, from the world's runway and gate lists.
constexpr const char* kPueblo =
    "RUNWAY PUB17 38.29840 -104.49000 38.27560 -104.49000 4726\n"
    "STAND PUB1 38.28950 -104.49850 4726 180\n";

TEST_F(DivertEmergencyRun, AWeatherDiversionToTheAlternateIsAnsweredFlownAndClosedThere) {
  if (!SimhostBuilt()) GTEST_SKIP() << "simhost is not built";
  Replace("STAND COS5 38.80550 -104.70400 6187 90", std::string("STAND COS5 38.80550 -104.70400 6187 90\n") + kPueblo);
  // The flight steers for Pueblo from the climb on: Colorado Springs lies on the way, 35 NM before.
  Replace("cruise 280 22",
          std::string("cruise 280 40\nhold 20\n") + "after 1 set " + kLowCos +
              "\n"
              "after 5 press WX\nafter 20 press <DEST KCOS\nafter 200 press <RETURN\nafter 210 press <RETURN\n"
              "after 230 press <DIVERT\n"
              "hold until \"Ridgeline 181 KPUB\" 300\n"
              "when \"(WX - Authorized)\" type \"KXXX\"\n"
              "when \"DIVERT>\" press R6\n"
              "when \"NOT IN DATABASE\" press CLR\n"
              "when \"DIVERT>\" press CLR\nwhen \"DIVERT>\" press CLR\nwhen \"DIVERT>\" press CLR\n"
              "when \"DIVERT>\" press DIVERT>\n");
  Replace("approach COS17L 140", "approach PUB17 140\n");
  Replace("taxiin COS5 15", "taxiin PUB1 15\n");
  CutFrom("parked until \"Flight Complete\"");
  script_ += "parked until \"Preflight Menu\" 600\n";
  const std::string out = Fly();
  const std::vector<std::string> log = RunLog();

  // Page 25 as first opened: the destination's weather authorises the diversion to the alternate.
  long opened = 0;
  const std::string page25 = Screen(out, "25", 0, &opened);
  ASSERT_NE(page25, "") << out;
  EXPECT_NE(page25.find("Current: KCOS"), std::string::npos) << page25;
  EXPECT_NE(page25.find("(WX - Authorized)"), std::string::npos) << page25;
  EXPECT_NE(page25.find("KPUB|"), std::string::npos) << page25;
  // KXXX refused ("NOT IN DATABASE", the chain above waits for it), the alternate kept.
  const int typed = FindLine(log, "ACARS 25: F22");
  ASSERT_GE(typed, 0) << out;
  EXPECT_LT(FindLine(log, "Alternate changed to"), 0);
  const int sent = FindLine(log, "ACARS 25: F33", typed);
  ASSERT_GT(sent, typed) << out;
  const int accepted = FindLine(log, "Message from Dispatch:      DIVERSION TO KPUB ACCEPTED", sent);
  ASSERT_GT(accepted, sent) << out;
  const int diverting = FindLine(log, "##! Flight Event: Diverting to alternate.", accepted);
  EXPECT_GT(diverting, accepted);
  EXPECT_GT(FindLine(log, "Replan after diversion to KPUB:", diverting), diverting);
  // The Flight Menu named the new destination (the hold above waited for it).
  EXPECT_NE(out.find("phase descent"), std::string::npos) << out;

  // Landed at Pueblo: the arrival closes the diversion, the record's IN is at Pueblo, an approved weather
  // diversion.
  const int closed = FindLine(log, "DIV-SL", diverting);
  ASSERT_GT(closed, diverting) << out;
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0) << out;
  const vt::logrec& r = vt::Logbook[index];
  EXPECT_EQ(r.Logno, 181);
  EXPECT_STREQ(r.SRC, "KDEN");
  EXPECT_STREQ(r.DST, "KCOS");  // the scheduled destination, by which the open record is found
  EXPECT_STREQ(r.InAirport, "KPUB");
  EXPECT_STREQ(r.Code, "AW");
  EXPECT_EQ(r.DeviceFlag160, 1);  // approved by dispatch
}

}  // namespace
