// The record pages: the history summary from the pilot's totals, one logbook record at a time, and
// the score audit whose WAIVE> takes a penalty off the record.
#include <string>

#include "Device/RecordPages.h"
#include "Foundation/Identity.h"
#include "tests/Device/DeviceFixture.h"
#include "tests/FlightRecord/ScoreFixture.h"

namespace {

class RecordPagesTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    vt::ResetAirlineState();
    vt::ResetLogbookOpsState();
    vt::ResetFlightScoreState();
    vt::ResetPilotTotalsState();
    vt::ResetRecordPagesState();
    vt::ProfileSettings.CurrentPilot = 1;
    vt::AirlineConfig.POLICYPOS = 0;
    vt::LogCount = 0;
  }
  void TearDown() override {
    vt::LogCount = 0;
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    DeviceTest::TearDown();
  }
  static int Add(const vt::logrec& r) {
    vt::Logbook[vt::LogCount] = r;
    return vt::LogCount++;
  }
  // Three closed flights: on time, 30 minutes late, and a weather cancellation.
  static void ThreeFlights() {
    vt::logrec r = sct::CleanRecord();
    r.Logno = 181;
    std::strcpy(r.ACType, "B738");
    Add(r);
    r.Logno = 182;
    r.Minutes = 130;
    Add(r);
    r.Logno = 183;
    r.Minutes = 100;
    std::strcpy(r.Code, "CW");
    Add(r);
  }
  static void Open(int index) {
    OnPage(vt::kPageFlightRecord, 0);
    vt::OpenFlightRecord(index, vt::kPageHistorySummary);
  }
  static void Show(int page) {
    OnPage(page, 0);
    vt::DrawVcduPage();
  }
  static std::string Row(int row, int alignment = vt::kAlignLeft) {
    const vt::ScreenText* e = Entry(row, alignment);
    return e ? e->Text : "";
  }
  static std::string Title() { return Row(0, vt::kAlignCentre); }
};

// The summary's figures are the pilot totals over the whole logbook.
TEST_F(RecordPagesTest, TheHistoryShowsThePilotTotalsOfTheLogbook) {
  ThreeFlights();
  Show(vt::kPageHistorySummary);
  const vt::PilotTotalsRec shown = vt::PilotTotals;
  vt::ResetPilotTotalsState();
  vt::ComputePilotTotals(vt::LogCount - 1);
  const vt::PilotTotalsRec& t = vt::PilotTotals;
  EXPECT_EQ(shown.Flights, t.Flights);
  EXPECT_EQ(t.Flights, 3);
  EXPECT_EQ(t.Minutes, 330);
  EXPECT_EQ(Title(), "History Summary");
  EXPECT_EQ(Row(2), "Total Flights: 3");
  EXPECT_EQ(Row(3), "Total Time   : 5:30");
  EXPECT_EQ(Row(6), "Score: " + std::to_string(t.AverageScore) + " (3 flights)");
  EXPECT_EQ(Row(7), "Cash Earned: $" + std::to_string(t.TotalPay) + ".00");
  // Level 0: the next level asks for the first row's 10 hours and average score 75.
  ASSERT_EQ(t.Level, 0);
  EXPECT_EQ(Row(4), "Level: Qualifier");
  EXPECT_EQ(Row(8), "Time to Next : 4:30");
  EXPECT_EQ(Row(9), "Score to Next: 75");
  EXPECT_EQ(Row(10), "Next: $40/hr Qualifier");
  // DETAILS> opens the newest record; its RETURN comes back here.
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[11]);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightRecord);
  EXPECT_EQ(Title(), "Flight Record 3");
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageHistorySummary);
}

TEST_F(RecordPagesTest, AtTheTopLevelTheHistorySaysSo) {
  // Cargo flights of 500 hours each, on time: the base score rises with the hours flown.
  vt::logrec r = sct::CleanRecord();
  r.Type = 1;
  r.PAX = 0;
  r.Minutes = 30000;
  r.ETE = 30000;
  for (int i = 0; i < 8; ++i) Add(r);
  Show(vt::kPageHistorySummary);
  ASSERT_EQ(vt::PilotTotals.Level, vt::kPilotLevels);
  EXPECT_EQ(Row(8), "Next Level:");
  EXPECT_EQ(Row(9), "You're on Top!");
  EXPECT_EQ(Row(4), "Level: Ace");
}

// First, last, next and previous walk the logbook and stop at its ends; a cursor outside it shows
// the first record.
TEST_F(RecordPagesTest, TheFlightRecordWalksTheLogbookAndStopsAtItsEnds) {
  ThreeFlights();
  Open(0);
  EXPECT_EQ(Title(), "Flight Record 1");
  EXPECT_EQ(Row(2), "Flight 181 B738");
  EXPECT_EQ(Row(3), "KAAA-KBBB 100 PAX");
  EXPECT_EQ(Row(6), "Arrival  : ON-TIME");
  EXPECT_EQ(Row(7), "Condition: 10/10");
  EXPECT_EQ(Row(8), "Score    : 90");
  EXPECT_EQ(vt::PageKeyCodes.PageKeys[vt::kKeyPrev], 0);  // nothing before the first
  struct Step {
    int code;
    const char* title;
  };
  const Step steps[] = {{1, "Flight Record 2"}, {4, "Flight Record 3"}, {1, "Flight Record 3"},
                        {2, "Flight Record 2"}, {3, "Flight Record 1"}, {2, "Flight Record 1"}};
  for (const Step& s : steps) {
    // Codes go as the VCOM's function keys send them, whether the VCDU binds them now or not.
    vt::PageKeyCodes.FunctionEnabled[s.code - 1] = 1;
    vt::ProcessAcarsKey(s.code);
    EXPECT_EQ(Title(), s.title) << s.code;
  }
  Open(1);
  EXPECT_EQ(Row(6), "Arrival  : 24 LATE");  // 30 minutes late, 6 of tolerance
  EXPECT_EQ(Row(8), "Score    : " + std::to_string(vt::ScoreFlight(1)));
  Open(2);
  EXPECT_EQ(Row(6), "Arrival  : N/A");
  EXPECT_EQ(Row(9, vt::kAlignCentre), "(Canceled/Weather)");
  EXPECT_EQ(Row(11, vt::kAlignCentre), "(Reason Not Accepted)");
  EXPECT_EQ(vt::PageKeyCodes.PageKeys[vt::kKeyNext], 0);
  EXPECT_EQ(vt::PageKeyCodes.FunctionEnabled[0], 0);  // the VCOM's F1 likewise
  // A cursor left past the logbook (the logbook shrank) shows the first record.
  vt::RecordPages.Cursor = 7;
  vt::DrawVcduPage();
  EXPECT_EQ(Title(), "Flight Record 1");
  EXPECT_EQ(vt::RecordPages.Cursor, 0);
  // An empty logbook says so.
  vt::LogCount = 0;
  vt::DrawVcduPage();
  EXPECT_EQ(Title(), "Flight Record");
  EXPECT_NE(Find("You have not made any"), nullptr);
}

// The audit lists the record's score sheet seven lines a screen; WAIVE> on the selected late
// arrival sets its bit in the record, the line goes and the score rises.
TEST_F(RecordPagesTest, TheScoreAuditListsTheSheetAndAWaiverChangesTheRecord) {
  ThreeFlights();
  Open(1);
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[11]);  // AUDIT>
  ASSERT_EQ(vt::CurrentPage, vt::kPageScoreAudit);
  EXPECT_EQ(Title(), "Score Audit");
  const int before = vt::ScoreFlight(1);
  ASSERT_GE(vt::ScoreSheet.Count, 3);
  for (int k = 0; k < vt::ScoreSheet.Count && k < vt::kAuditLinesShown; ++k) {
    const vt::ScoreLine& l = vt::ScoreSheet.Line[k];
    EXPECT_EQ(Row(2 + k), std::string(l.Text).substr(0, 19)) << k;
    const std::string points = (l.Points > 0 ? "+" : "-") + std::string(std::abs(l.Points) < 10 ? " " : "") +
                               std::to_string(std::abs(l.Points));
    EXPECT_EQ(Row(2 + k, vt::kAlignRight), points) << k;
  }
  EXPECT_EQ(Row(3), "Late by 30 minutes");
  EXPECT_EQ(Find("WAIVE>"), nullptr);  // nothing selected yet
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[4]);  // <SELECT: the first line that may be waived
  EXPECT_EQ(vt::RecordPages.Selected, 1);
  EXPECT_EQ(Row(3), ">Late by 30 minutes");
  ASSERT_NE(Find("WAIVE>"), nullptr);
  vt::ProcessAcarsKey(vt::PageKeyCodes.Lsk[10]);  // WAIVE>
  EXPECT_EQ(vt::Logbook[1].PenaltyWaivers & 1u, 1u);
  const int after = vt::ScoreFlight(1);
  // 24 minutes past the tolerance of 6 cost 5 x 4; waived, the flight scores as on time.
  EXPECT_EQ(before, 65);
  EXPECT_EQ(after, 90);
  EXPECT_EQ(Row(3), "Ontime with no Bloc");  // the late line is gone
  EXPECT_EQ(Row(4), "Final Computed Scor");
  EXPECT_EQ(Row(4, vt::kAlignRight), "+90");
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightRecord);
  EXPECT_EQ(Row(8), "Score    : 90");
  EXPECT_EQ(Row(6), "Arrival  : 24 LATE");  // the arrival itself is what it was
}

// The VCOM's function keys on the same ids act as the VCDU's keys do.
TEST_F(RecordPagesTest, TheVcomFunctionKeysActOnTheSamePages) {
  ThreeFlights();
  vt::SetDeliverable(vt::Deliverable::Vcom);
  OnPage(vt::kPageHistorySummary, 0);
  vt::PageKeyCodes.FunctionEnabled[0] = 1;
  vt::ProcessAcarsKey(1);  // F1: review the details
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightRecord);
  EXPECT_EQ(vt::RecordPages.Cursor, 2);
  vt::PageKeyCodes.FunctionEnabled[2] = 1;
  vt::ProcessAcarsKey(3);  // F3: the first
  EXPECT_EQ(vt::RecordPages.Cursor, 0);
  vt::PageKeyCodes.FunctionEnabled[4] = 1;
  vt::ProcessAcarsKey(5);  // F5: justify, the audit
  EXPECT_EQ(vt::CurrentPage, vt::kPageScoreAudit);
  vt::PageKeyCodes.FunctionEnabled[8] = 1;
  vt::ProcessAcarsKey(9);
  EXPECT_EQ(vt::CurrentPage, vt::kPageFlightRecord);
}

}  // namespace
