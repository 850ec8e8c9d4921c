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

// Page 48 after an emergency declared in cruise, 44 NM north of Colorado Springs and 20 NM south of
// Denver, the nearest airport; the range is the fuel aboard at the two engines' 5200 lb an hour and
// 280 kt, the gross against the 737's landing weight of 146300 lb. Then the tanks are drained to 80
// gallons (536 lb, 28 NM: short of the destination, beyond Denver) with 30000 lb more aboard (yellow
// above the landing weight), and to 20 gallons (6 NM: short of Denver too) with 50000 lb more (red
// above it and a tenth).
TEST_F(DivertEmergencyRun, PageFortyEightInTheAirColoursTheRangeAndTheGrossWeight) {
  if (!SimhostBuilt()) GTEST_SKIP() << "simhost is not built";
  Replace("cruise 280 22",
          "cruise 280 44.5\nhold 600\n"
          "after 100 press EMERGENCY>\nafter 200 press PROCEED>\n"
          "after 400 set A:EMPTY WEIGHT,pounds=121300\n"
          "after 400 set A:FUEL TANK CENTER QUANTITY,gallons=0\n"
          "after 400 set A:FUEL TANK LEFT MAIN QUANTITY,gallons=40\n"
          "after 400 set A:FUEL TANK RIGHT MAIN QUANTITY,gallons=40\n"
          "after 600 set A:EMPTY WEIGHT,pounds=141300\n"
          "after 600 set A:FUEL TANK LEFT MAIN QUANTITY,gallons=10\n"
          "after 600 set A:FUEL TANK RIGHT MAIN QUANTITY,gallons=10\n");
  // The hold begins at update 17598: the screens 300 and 550 updates into it, and at the end.
  const std::string out = RunFor(18400, "--show 17898 --show 18148");
  const std::vector<std::string> log = RunLog();
  EXPECT_GE(FindLine(log, " CP - Emergency Declared"), 0) << out;
  const std::vector<std::string> lines = e2e::SplitLines(out);
  // The colours of the screen printed at or after line `from`, row by row ("12: @0 ...").
  auto colours = [&lines](int from, int row) {
    const int at = FindLine(lines, "Colours:", from);
    if (at < 0) return std::string();
    const std::string head = (row < 10 ? " " : "") + std::to_string(row) + ": ";
    for (int i = at + 1; i < static_cast<int>(lines.size()) && lines[static_cast<size_t>(i)].find(": @") != std::string::npos; ++i)
      if (lines[static_cast<size_t>(i)].rfind(head, 0) == 0) return lines[static_cast<size_t>(i)];
    return std::string();
  };
  struct Shown {
    const char* title;
    const char* nearest;  // row 8: the destination and the nearest airport
    const char* row12;    // the gross weight and the range with their colours
  };
  const Shown shown[] = {
      {"Screen before update 17898:", "@0 \"Dest  :     KCOS\" green @16 \":   KDEN\" green",
       "@0 \"Gross : 135558LB\" green @16 \":  633NM\" green"},
      {"Screen before update 18148:", "@0 \"Dest  :     KCOS\" green @16 \":   KDEN\" green",
       "@0 \"Gross : 154325LB\" yellow @16 \":   28NM\" yellow"},
      {"Screen:", "@0 \"Dest  :     KCOS\" green @16 \":   KDEN\" green",
       "@0 \"Gross : 173917LB\" red @16 \":    6NM\" red"},
  };
  int from = 0;
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.title);
    from = FindLine(lines, s.title, from);
    ASSERT_GE(from, 0) << out;
    // Rows 6, 8 and 12 of the screen (its frame's top line follows the title), whole beside the cells.
    EXPECT_NE(lines[static_cast<size_t>(from) + 8].find("Emergency Landing Pending"), std::string::npos) << out;
    EXPECT_NE(lines[static_cast<size_t>(from) + 10].find("Nearest :   KDEN"), std::string::npos) << out;
    EXPECT_NE(lines[static_cast<size_t>(from) + 14].find("Range   :"), std::string::npos) << out;
    EXPECT_EQ(colours(from, 8), std::string(" 8: ") + s.nearest) << out;
    EXPECT_EQ(colours(from, 12), std::string("12: ") + s.row12) << out;
    ++from;
  }
}

}  // namespace
