// The block-time revision, delay and cancellation requests flown through `simhost fly` on a scratch
// copy of the demo world, keys pressed by their legends on the device's pages: a revision in cruise
// checked and accepted, one denied too close to the destination, a stop after the taxi that makes a
// revision free, a delay request above the maximum with its weather reason, and cancellations in the
// air and at the gate. Each flight's record is read back from its logbook.
//
// The revisions in cruise are asked for where the cruise ends 44.5 NM before the threshold of 17L:
// the aircraft then is 45 NM (whole miles, as the device counts them) from Colorado Springs' reference
// point, 1.1 NM south of the threshold on the line flown, at 280 kt. The block-time rules of the demo
// 737 (cruise 35000 ft at 2000 ft/min: climb and descent of 17 minutes each, 4 NM a minute at 290 kt,
// so 68 NM each; 450 kt in cruise; 80 kt of wind at most) with KCOS's 8 minutes in give, worked in
// whole steps as the estimate does:
//   headwind: climb 6800/250 = 27 -> 16 min; cruise (45 - 136) = -91 NM: -9100/370 = -24 -> -14 min;
//             descent 16; + 8 + 1 = 27 minutes; the maximum Ma = 27 x 11 / 10 = 29 (0029);
//   tailwind: climb 6800/330 = 20 -> 12 min; cruise -9100/530 = -17 -> -10 min; descent 12; + 8 + 1 =
//             23 minutes; the minimum Mb = 23 x 8 / 10 = 18 (0018), below 29 x 9 / 10.
// E1 = 45 NM x 60 / 280 kt = 9 minutes to go.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Environment.h"
#include "WorldData/Airline.h"
#include "tests/e2e/DemoWorldRun.h"
#include "tests/e2e/E2eSupport.h"

namespace {

using e2e::FindLine;

constexpr const char* kLowCos = "METAR=38.8058,-104.7008,KCOS 031530Z 17010KT 1/4SM FG VV001 10/10 A2992";

class DeviceRequestsRun : public e2e::DemoWorldRun {
 protected:
  // The demo airline with another value of a key ("ETEDENYMIN=5").
  void Airline(const std::string& key, const std::string& value) {
    SetKey("c/Sim/Valtorine/Airlines/RDG.cfg", key, value);
  }
  // The update of the script's action line "update N: <action>" at or after `from`; -1 when none.
  static long ActionUpdate(const std::string& out, const std::string& action, long from = 0) {
    for (size_t at = out.find(": " + action + "\n"); at != std::string::npos; at = out.find(": " + action + "\n", at + 1)) {
      const size_t line = out.rfind("update ", at);
      if (line == std::string::npos) continue;
      const long u = std::atol(out.c_str() + line + 7);
      if (u >= from) return u;
    }
    return -1;
  }
};

// The revision requested where the cruise ends, on an airline that lets one through up to 5 minutes
// before the destination (ETEDENYMIN 5).
const char* kCruiseRevision =
    "cruise 280 44.5\n"
    "hold 900\n"
    "after 1 press <REVISE BLOCK\n"
    "after 6 type \"12AB\"\n"
    "after 12 press L3\n"
    "after 16 press CLR\nafter 18 press CLR\nafter 20 press CLR\nafter 22 press CLR\nafter 24 press CLR\n"
    // Three minutes more from the captured keyboard's F2: above the maximum, EXEC asks for a reason.
    "after 30 press KEYBOARD\nafter 34 key F2\nafter 38 key F2\nafter 42 key F2\nafter 46 press KEYBOARD\n"
    "after 50 press EXEC\n"
    "after 56 press <CANCEL\n"
    // The maximum typed: sent.
    "after 62 press <REVISE BLOCK\n"
    "after 68 type \"0029\"\n"
    "after 80 press L3\n"
    "after 86 press EXEC\n"
    // The pilot looks at the communications page 14.5 s and 34.5 s after EXEC: the answer comes between.
    "after 347 press COMMS>\nafter 360 press <RETURN\n"
    "after 707 press COMMS>\nafter 720 press <RETURN\n";

TEST_F(DeviceRequestsRun, ARevisionInCruiseIsCheckedAndAcceptedWithItsMinutesInTheRecord) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  Airline("ETEDENYMIN", "5");
  Replace("cruise 280 22", kCruiseRevision);
  const std::string out = Fly();
  const std::vector<std::string> log = RunLog();

  // Page 24 as the pilot first sees it: the policy's two free revisions, the limits worked above.
  long opened = 0;
  const std::string page24 = Screen(out, "24", 0, &opened);
  ASSERT_NE(page24, "") << out;
  EXPECT_NE(page24.find("2 allowed w/o penalty"), std::string::npos) << page24;
  EXPECT_NE(page24.find("|0027                0029|"), std::string::npos) << page24;  // N = 39 - 12, Ma
  EXPECT_NE(page24.find("|                    0018|"), std::string::npos) << page24;  // Mb
  const int first = FindLine(log, "ACARS 24: F21 AM12 H-1 Ma29 Mb18 E39 N27 V0");
  ASSERT_GE(first, 0) << out;
  EXPECT_GT(FindLine(log, "ACARS 24(21): INVALID - FMT IS HHMM (entry \"12AB\")", first), first);

  // N 30 above the maximum: EXEC opens the delay page and sends nothing.
  const int above = FindLine(log, "ACARS 24: F3 AM12 H-1 Ma29 Mb18 E39 N30 V3", first);
  ASSERT_GT(above, first) << out;
  const long exec = ActionUpdate(out, "press EXEC", opened);
  const std::string page27 = Screen(out, "27", exec);
  EXPECT_NE(page27.find("Request Delay"), std::string::npos) << out;
  EXPECT_NE(page27.find("(WX Delay NOT Authorized"), std::string::npos) << page27;  // KCOS reports 10SM
  const int typed = FindLine(log, "ACARS 24(21): Block Time Revision of 0029 ready to transmit.", above);
  ASSERT_GT(typed, above);
  EXPECT_LT(FindLine(log, "Block Time Revision of 0030 transmitted."), 0);

  // The maximum sent: accepted (E1 9 against 5), answered 15 to 34 s after EXEC.
  const int sent = FindLine(log, "ACARS 24(3): Block Time Revision of 0029 transmitted.", typed);
  ASSERT_GT(sent, typed);
  EXPECT_GT(FindLine(log, "Revision will be accepted. E1:9, E2:5. A:0, O:0.", sent), sent);
  const int early = FindLine(log, "ACARS 23: F4", sent);
  const int accepted = FindLine(log, "Message from Dispatch:      BLOCK TIME REVISION ACCEPTED  - ", sent);
  const int late = FindLine(log, "ACARS 23: F4", early + 1);
  ASSERT_GT(early, sent) << out;
  EXPECT_GT(accepted, early) << out;
  EXPECT_GT(late, accepted) << out;

  // The record: planned block 39 + V (AM 12 + N 29 - 39 = 2), one revision charged.
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0) << out;
  EXPECT_EQ(vt::Logbook[index].ETE, 41);
  EXPECT_EQ(vt::Logbook[index].ETERev, 1);
}

// The demo airline answers nothing closer than 20 minutes: the revision is denied and nothing moves.
TEST_F(DeviceRequestsRun, TooCloseToTheDestinationTheRevisionIsDeniedAndNothingChanges) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  Replace("cruise 280 22",
          "cruise 280 44.5\nhold 900\nafter 1 press <REVISE BLOCK\nafter 10 type \"0029\"\nafter 20 press L3\n"
          "after 30 press EXEC\n");
  const std::string out = Fly();
  const std::vector<std::string> log = RunLog();
  const int sent = FindLine(log, "ACARS 24(3): Block Time Revision of 0029 transmitted.");
  ASSERT_GE(sent, 0) << out;
  EXPECT_GT(FindLine(log, "Revision will be denied. E1:9, E2:20. A:0, O:0.", sent), sent);
  const int answer = FindLine(log, "BLOCK TIME REVISION DENIED TOO CLOSE TO DESTINATION", sent);
  EXPECT_GT(answer, sent) << out;
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0) << out;
  EXPECT_EQ(vt::Logbook[index].ETE, 39);
  EXPECT_EQ(vt::Logbook[index].ETERev, 0);
  EXPECT_NE(out.find("Planned   block 39 minutes"), std::string::npos) << out;
}

// Stopped after the taxi for four minutes or more, the flight's next revision is free: dispatch says
// why and the record charges none. Stopped for less, the revision is a revision.
TEST_F(DeviceRequestsRun, AStopOfFourMinutesAfterTheTaxiMakesTheNextRevisionFree) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  struct Case {
    int seconds;
    bool free;
  };
  const std::string demo = script_;
  for (const Case c : {Case{300, true}, Case{200, false}}) {
    SCOPED_TRACE(c.seconds);
    script_ = demo;
    Replace("taxi DEN34R 15", "taxi DEN34R 15\nhold " + std::to_string(c.seconds) +
                                  "\nhold 60\nafter 1 press <REVISE BLOCK\nafter 10 type \"0030\"\nafter 20 press L3\n"
                                  "after 30 press EXEC\n");
    const std::string out = Fly();
    const std::vector<std::string> log = RunLog();
    const int sent = FindLine(log, "ACARS 24(3): Block Time Revision of 0030 transmitted.");
    ASSERT_GE(sent, 0) << out;
    const int ground = FindLine(log, "Revision will be accepted due to departure delay.", sent);
    const int because = FindLine(log, "BLOCK TIME REVISION ACCEPTED DUE TO GROUND DELAY", sent);
    if (c.free) {
      EXPECT_GT(ground, sent) << out;
      EXPECT_GT(because, sent);
    } else {
      EXPECT_LT(ground, 0);
      EXPECT_LT(because, 0);
      EXPECT_GT(FindLine(log, "Revision will be accepted. E1:9999, E2:20. A:0, O:0.", sent), sent);
    }
    const int index = ReadLogbookBack();
    ASSERT_GE(index, 0) << out;
    EXPECT_EQ(vt::Logbook[index].ETERev, c.free ? 0 : 1);
  }
}

// Above the maximum with the destination below the airline's limits: the weather reason is
// authorised, dispatch takes the delay and the record keeps "DW" as its comment code.
TEST_F(DeviceRequestsRun, ADelayForTheDestinationsWeatherBecomesTheRecordsCode) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  Replace("cruise 280 22",
          "cruise 280 44.5\nhold 900\n"
          "after 1 set " + std::string(kLowCos) + "\n"
          "after 5 press WX\nafter 20 press <DEST KCOS\nafter 200 press <RETURN\nafter 210 press <RETURN\n"
          "after 300 press <REVISE BLOCK\n"
          "after 310 press KEYBOARD\nafter 314 key F2\nafter 318 key F2\nafter 322 key F2\nafter 326 press KEYBOARD\n"
          "after 330 press EXEC\nafter 340 press <WEATHER\nafter 350 press EXEC\n");
  const std::string out = Fly();
  const std::vector<std::string> log = RunLog();
  const long exec = ActionUpdate(out, "press EXEC");
  const std::string page27 = Screen(out, "27", exec);
  EXPECT_NE(page27.find("(WX Delay Authorized)"), std::string::npos) << out;
  const int answer = FindLine(log, "DELAY NOTIFICATION RECEIVED FLIGHT RECORD UPDATED");
  EXPECT_GE(answer, 0) << out;
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0) << out;
  EXPECT_STREQ(vt::Logbook[index].Code, "DW");
  EXPECT_EQ(vt::Logbook[index].ETE, 39 + 3);  // the three minutes asked for
}

// Cancelled in cruise for the weather below the limits: the flight stops being flown at once, and
// dispatch's answer closes its record with the flight's number, airports and times before the
// completion page.
TEST_F(DeviceRequestsRun, ACancellationInTheAirClosesTheRecordWithItsFlight) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  Replace("cruise 280 22",
          "cruise 280 44.5\nhold 900\n"
          "after 1 set " + std::string(kLowCos) + "\n"
          "after 5 press WX\nafter 20 press <DEST KCOS\nafter 200 press <RETURN\nafter 210 press <RETURN\n"
          "after 300 press <CANCEL FLT\nafter 320 press <WEATHER\nafter 340 press EXEC\n");
  CutFrom("# At the stand");
  const std::string out = Fly();
  const std::vector<std::string> log = RunLog();
  const std::string page28 = Screen(out, "28");
  EXPECT_NE(page28.find("(Wx Cancel Authorized)"), std::string::npos) << out;
  const int closed = FindLine(log, "ACARS 28 - resetting timers and flags - FLIGHT 181 CLOSED");
  ASSERT_GE(closed, 0) << out;
  const int answer = FindLine(log, "FLIGHT CANCELLATION RECEIVED FLIGHT 181 CLOSED", closed);
  ASSERT_GT(answer, closed);
  const int written = FindLine(log, "Writelog(0) Location 18", answer);
  EXPECT_GT(written, answer);
  EXPECT_GT(FindLine(log, "WCLABAF(5)", written), written);
  EXPECT_NE(Screen(out, "30"), "") << out;
  // No longer an airline flight: no landing is taken on the way down.
  EXPECT_LT(FindLine(log, "##! Flight Event: ON", closed), 0);
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0) << out;
  const vt::logrec& r = vt::Logbook[index];
  EXPECT_EQ(r.Logno, 181);
  EXPECT_STREQ(r.SRC, "KDEN");
  EXPECT_STREQ(r.DST, "KCOS");
  EXPECT_STREQ(r.Code, "CW");
  EXPECT_NE(out.find("OUT 15:34Z  OFF 15:41Z  ON --:--Z"), std::string::npos) << out;
}

// Cancelled at the gate for a pilot's error: closed on the ground with its record.
TEST_F(DeviceRequestsRun, ACancellationAtTheGateClosesTheRecord) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  CutFrom("# The flight:");
  script_ += "parked 120\nafter 10 press <CANCEL FLT\nafter 20 press PILOT ERROR>\nafter 30 press EXEC\n";
  const std::string out = Fly();
  const std::vector<std::string> log = RunLog();
  const int closed = FindLine(log, "ACARS 28 - resetting timers and flags - FLIGHT 181 CLOSED");
  ASSERT_GE(closed, 0) << out;
  EXPECT_GT(FindLine(log, "Writelog(0) Location 18", closed), closed);
  const int index = ReadLogbookBack();
  ASSERT_GE(index, 0) << out;
  EXPECT_EQ(vt::Logbook[index].Logno, 181);
  EXPECT_STREQ(vt::Logbook[index].Code, "CP");
}

}  // namespace
