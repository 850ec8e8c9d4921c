// The career evaluation over small logbooks of clean flights: the dated milestones, hours steps and
// promotions, the bands of the areas of concern at their edges, punctuality, the insult allowance,
// the recent-mark counts with their appeal exceptions, the grades and the balance comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Operations/Career.h"
#include "Administrator/Operations/CareerPages.h"
#include "Foundation/Tokenizer.h"
#include "tests/FlightRecord/ScoreFixture.h"

namespace {

using sct::CleanRecord;

// Each test writes flights into the global logbook, lets UpdateCareerMilestones judge them and
// reads the outcome from MilestoneTable and PilotTotals. Fly and Add supply the records, Texts and
// Has search the resulting milestones. Loops over cases set LogCount back to 0 to start a new
// logbook, and the evaluation must then give results for that logbook alone. The grade, comment
// and appeal functions are called directly with values at their limits.
class Career : public sct::ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    vt::ResetCareerState();
    vt::scpy(vt::AirlineConfig.NAME, sizeof vt::AirlineConfig.NAME, "Test Air");
  }
  // Adds n clean flights of the current pilot, dated day 100 of 2024 and numbered from 1.
  void Fly(int n, int minutes = 100, uint16_t violations = 0, uint16_t comment = 0) {
    for (int i = 0; i < n; ++i) {
      vt::logrec r = CleanRecord();
      // LogCount is read afresh for every record, so numbering continues across several calls of
      // Fly and restarts at 1 after LogCount is set to 0.
      r.Logno = vt::LogCount + 1;
      // 2024 is a leap year: 31 + 29 + 31 days end March at day 91, so day 100 is 9 April, the
      // date the milestone texts show.
      r.OutDay = 100;
      // Flown time equals planned time, so these flights are on time.
      r.Minutes = r.ETE = minutes;
      r.Violations = violations;
      r.Comment = comment;
      Add(r);
    }
  }
  // Picks milestones by their points, for tests that know the value but not where in the table the
  // entry stands.
  static std::vector<std::string> Texts(int points) {
    std::vector<std::string> out;
    for (int i = 0; i < vt::MilestoneTable.Count; ++i)
      if (vt::MilestoneTable.Entry[i].Points == points) out.push_back(vt::MilestoneTable.Entry[i].Text);
    return out;
  }
  // The whole text must match, including the points in brackets at its end.
  static bool Has(const std::string& text) {
    for (int i = 0; i < vt::MilestoneTable.Count; ++i)
      if (text == vt::MilestoneTable.Entry[i].Text) return true;
    return false;
  }
};

TEST_F(Career, MilestonesAreDatedAndTheHoursStepsComeOnce) {
  Fly(4, 1500);  // 25 hours each
  vt::logrec other = CleanRecord();
  other.PilotNo = 2;  // another pilot's flight counts for nothing
  // 1000 hours, enough to upset the totals and the hours steps at once if this flight were
  // counted.
  other.Minutes = 60000;
  Add(other);
  const int balance = vt::UpdateCareerMilestones();
  // At 25 hours a flight, 50 hours are reached with flight 2 and 100 with flight 4. Where a
  // promotion and an hours step fall on the same flight, the promotion comes first.
  const std::vector<std::string> expected = {
      "09-APR-24 Flight 1 - First Flight with Test Air. (+10)",
      "09-APR-24 Flight 1 - Promotion to level 2, Probationary with a score of 90 (A-). (+50)",
      "09-APR-24 Flight 2 - Promotion to level 3, Novice with a score of 90 (A-). (+50)",
      "09-APR-24 Flight 2 - Flown 50 hours. (+5)",
      "09-APR-24 Flight 4 - Promotion to level 4, Pilot I with a score of 90 (A-). (+50)",
      "09-APR-24 Flight 4 - Flown 100 hours. (+10)",
  };
  // Further entries may follow the dated ones, so the count is only a minimum; the balance below
  // is summed over all of them.
  ASSERT_GE(vt::MilestoneTable.Count, 6);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(vt::MilestoneTable.Entry[i].Text, expected[i]);
  EXPECT_EQ(vt::MilestoneTable.ClosedFlights, 4);
  int sum = 0;
  for (int i = 0; i < vt::MilestoneTable.Count; ++i) sum += vt::MilestoneTable.Entry[i].Points;
  EXPECT_EQ(balance, sum);
  EXPECT_EQ(vt::PilotTotals.Hours, 100);
}

TEST_F(Career, TheLightsAndMinimumSafeDistanceBandsAtTheirEdges) {
  const char* mild = "You need to work on setting your aircraft lights properly. (-20)";
  const char* severe = "You appear to have a serious problem setting your lights according to company policy. (-40)";
  struct Case {
    int marks;      // of 100 flights
    int cleanAfter; // clean flights after the marked ones
    const char* text;
  } const cases[] = {
      {9, 0, nullptr}, {10, 0, mild}, {14, 0, mild}, {15, 0, severe},
      {10, 11, nullptr},  // none among the last 11 flights
      {15, 15, severe}, {15, 16, nullptr},
  };
  for (const Case& c : cases) {
    vt::LogCount = 0;
    // The clean flights before the marked ones fill the logbook up to 100, so the number of marks
    // is also the percentage. The flights after them are the newest and decide whether the concern
    // has lapsed: at 15 percent, 15 clean flights are not enough and 16 are.
    Fly(100 - c.marks - c.cleanAfter);
    Fly(c.marks, 100, 0x2);
    Fly(c.cleanAfter);
    vt::UpdateCareerMilestones();
    // Compares pointers, which works because the cases hold mild and severe themselves. Checking
    // both texts each time also shows that the two bands never appear together.
    EXPECT_EQ(Has(mild), c.text == mild) << c.marks << " marks, " << c.cleanAfter << " after";
    EXPECT_EQ(Has(severe), c.text == severe) << c.marks << " marks, " << c.cleanAfter << " after";
  }
  // The distance concern is judged with this option on, and by the number of violations: one gives
  // neither text, two the first and three the second.
  vt::OptionSettings.ENABLE_MSD = 1;
  const char* two =
      "You have more than one violation of local regulations of Minimum Safe Distances in-flight.  You must stop "
      "this. (-100)";
  const char* more =
      "You have repeatedly violated regulations about Minimum Safe Distances in-flight and risk dismissal if you "
      "continue! (-150)";
  for (int marks : {1, 2, 3}) {
    vt::LogCount = 0;
    Fly(20);
    Fly(marks, 100, 0x100);
    vt::UpdateCareerMilestones();
    EXPECT_EQ(Has(two), marks == 2) << marks;
    EXPECT_EQ(Has(more), marks == 3) << marks;
  }
}

TEST_F(Career, PunctualityBandsAboveLevelZero) {
  struct Case {
    int late;  // of 10 flights of 10 hours
    const char* text;
    int points;
  } const cases[] = {
      {0, "Special Award: Punctuality - On time every time!  Congratulations! (+150)", 150},
      {1, "Special Award: Punctuality - 90 percent Ontime! (+75)", 75},  // 10 - 10 + 75: above 5 percent late
      {2, nullptr, 0},
      {3, "Your On-time percentage is somewhat low at 70 percent. (-20)", -20},
      {4, "Your On-time percentage is low at 60 percent and needs to be improved. (-40)", -40},
      {5, "Your On-time percentage is very low at 50 percent and must be improved. (-60)", -60},
      {6, "Your On-time percentage is unacceptably low at 40 percent and places you at risk. (-100)", -100},
  };
  for (const Case& c : cases) {
    vt::LogCount = 0;
    // The total stays at ten, so each late flight is worth 10 percent. Ten flights of ten hours
    // also lift the pilot above level 0, where punctuality is judged.
    Fly(10 - c.late, 600);
    for (int i = 0; i < c.late; ++i) {
      vt::logrec r = CleanRecord();
      r.ETE = 600;
      r.Minutes = 660;  // an hour late: beyond the 31 minutes allowed
      Add(r);
    }
    vt::UpdateCareerMilestones();
    bool found = false;
    for (int i = 0; i < vt::MilestoneTable.Count; ++i) {
      const std::string t = vt::MilestoneTable.Entry[i].Text;
      // The awards and the complaints use different words, so both are looked for.
      if (t.find("Punctuality") == std::string::npos && t.find("On-time percentage") == std::string::npos) continue;
      found = true;
      // When no text is expected, any entry found is compared with an empty string, and the
      // failure then prints it.
      EXPECT_EQ(t, c.text ? c.text : "") << c.late;
      EXPECT_EQ(vt::MilestoneTable.Entry[i].Points, c.points) << c.late;
    }
    // Catches the opposite case, an expected text that never appeared.
    EXPECT_EQ(found, c.text != nullptr) << c.late;
  }
  // At level 0 (under 10 hours) punctuality is not judged.
  vt::LogCount = 0;
  // Five hours in all, on time every time: at a higher level this would earn the award.
  Fly(5, 60);
  vt::UpdateCareerMilestones();
  EXPECT_EQ(vt::PilotTotals.Level, 0);
  for (int i = 0; i < vt::MilestoneTable.Count; ++i)
    EXPECT_EQ(std::string(vt::MilestoneTable.Entry[i].Text).find("Punctuality"), std::string::npos);
}

TEST_F(Career, SevereConcernsEarnAnInsultOnlyWhenAllowed) {
  vt::OptionSettings.ENABLE_MSD = 1;
  const auto build = [&] {
    vt::LogCount = 0;
    Fly(17);
    // 3 of 20 flights are 15 percent, the lower edge of the severe lights band, and three is also
    // the count that gives the stronger distance text.
    Fly(3, 100, 0x2 | 0x100);  // lights at 15 percent and three distance violations: both severe
    return vt::UpdateCareerMilestones();
  };
  const int plain = build();
  EXPECT_TRUE(Texts(-1).empty());
  vt::OptionSettings.ALLOW_INSULTS = 1;
  const int insulted = build();
  // Two severe concerns, yet just one insult is expected, and it costs a single point.
  EXPECT_EQ(Texts(-1), (std::vector<std::string>{
                           "Do you imagine it might help if you were to cut back on the pre-flight double martinis??"}));
  EXPECT_EQ(insulted, plain - 1);
  EXPECT_GT(vt::MilestoneTable.InsultAllowance, 5);
}

TEST_F(Career, RecentMarksCountTheNewestRecordsThatNoAppealWaived) {
  Fly(3, 100, 0x2);
  Fly(2);
  vt::logrec other = CleanRecord();
  other.PilotNo = 2;
  other.Violations = 0x2;
  Add(other);  // not the current pilot's
  // Records 0 to 2 carry the mark, 3 and 4 are clean and 5 is the other pilot's. The waiver goes
  // on a marked record, the comment bit on the current pilot's newest.
  vt::Logbook[1].PenaltyWaivers = 0x40000000;
  vt::Logbook[4].Comment = 0x800;
  // The limit takes in one record more than its value, counting only the current pilot's: 1 covers
  // records 4 and 3, 2 reaches back to record 2, and 0 still sees record 4.
  EXPECT_EQ(vt::CountRecentMarks(0x2, 1, 0, 0), 0);  // the two newest are clean
  EXPECT_EQ(vt::CountRecentMarks(0x2, 2, 0, 0), 1);
  EXPECT_EQ(vt::CountRecentMarks(0x2, 10, 0, 0), 3);
  EXPECT_EQ(vt::CountRecentMarks(0x2, 10, 0x40000000, 0), 2);  // record 1's mark was appealed
  EXPECT_EQ(vt::CountRecentMarks(0x2, 10, 0, 0x40000000), 3);  // the other word's bit
  EXPECT_EQ(vt::CountRecentComments(0x800, 0, 0, 0), 1);
  // The bit is set in Violations but not in Comment, and the two words are counted separately.
  EXPECT_EQ(vt::CountRecentComments(0x2, 10, 0, 0), 0);
}

TEST_F(Career, GradesAndBalanceCommentsAtTheirEdges) {
  struct Grade {
    int score;
    const char* grade;
  } const grades[] = {{100, "A+"}, {96, "A+"}, {95, "A"}, {93, "A"}, {92, "A-"}, {90, "A-"}, {89, "B+"},
                      {84, "B"},   {81, "B-"}, {78, "C+"}, {75, "C"}, {72, "C-"}, {69, "D+"}, {65, "D"},
                      {64, "D-"},  {60, "D-"}, {59, "F"},  {0, "F"}};
  // Neighbouring scores such as 96 and 95, 93 and 92 or 90 and 89 lie on either side of a limit,
  // so a limit moved by one fails here.
  for (const Grade& g : grades) {
    char text[8];
    vt::ScoreToGrade(g.score, text, sizeof text);
    EXPECT_STREQ(text, g.grade) << g.score;
  }
  struct Comment {
    int balance;
    const char* text;
  } const comments[] = {
      {-250, "You need to improve your performance quickly."},
      {-249, "Your flight skills need work."},
      {-150, "Your flight skills need work."},
      {-149, "This is below average."},
      {-1, "This is below average."},
      {0, "This is average."},
      {199, "This is average."},
      {200, "This is above average."},
      {400, "This is excellent."},
      {599, "This is excellent."},
      {600, "This is outstanding!"},
  };
  // Limits below zero belong to the lower band, so -150 still needs work and -149 is below
  // average; limits from zero upwards open the higher band, as 199 and 200 show.
  for (const Comment& c : comments) EXPECT_STREQ(vt::BalanceComment(c.balance), c.text) << c.balance;
}

TEST_F(Career, AppealPointsLeftAfterTheMinimumAndWhatWasSpent) {
  Fly(3);
  // The points spent are summed from the records: 30 and 20 make 50. Of a balance of 400, the
  // minimum of 100 and those 50 are taken off, which leaves 250.
  vt::Logbook[0].LegCarry = 30;
  vt::Logbook[2].LegCarry = 20;
  vt::OptionSettings.QP_MINIMUM_TO_APPEAL = 100;
  EXPECT_EQ(vt::AppealPointsSpent(), 50);
  EXPECT_EQ(vt::AppealPointsAvailable(400), 250);
}

}  // namespace
