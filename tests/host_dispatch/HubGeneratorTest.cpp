// The hub schedule generator (145) and Remove Hub (146) over the meridian airports, seeded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/host_dispatch/ScheduleFixture.h"

namespace dispatchtest {
namespace {

using vdrive::Click;
using vdrive::Type;

// Some tests press the dialog's button, others call vt::GenerateSchedule directly. That call takes
// no hub, so SetUp puts it in vt::HubDialogs along with the next flight number.
class HubGenerator : public ScheduleFixture {
 protected:
  void SetUp() override {
    ScheduleFixture::SetUp();
    std::snprintf(vt::HubDialogs.Hub, sizeof vt::HubDialogs.Hub, "KHUB");
    vt::HubDialogs.NextNumber = 1;
    vt::ScheduleCount = 0;
  }
  // The entry's route after its departure: To, then the further-leg slots.
  static std::vector<std::string> Route(const vt::ScheduledFlight& e) {
    // Unused leg slots are empty strings and are skipped, so the last element is where the flight
    // ends, with or without stops.
    std::vector<std::string> out{e.To};
    for (const auto& leg : e.Legs)
      if (leg[0]) out.push_back(leg);
    return out;
  }
};

TEST_F(HubGenerator, TheDefaultsMake82AttemptsOfEveryDayUnexpandedRoundTrips) {
  vdrive::OnDialog(vt::kDialogGenerateHub, [&](WindowHandle g) {
    EXPECT_EQ(vdrive::Text(g, vt::dlg::kFirstNumber), "1");  // an empty table starts at 1
    // Rows and columns count from 0. Columns 1 and 2 are the start and end time, 6 the percent
    // nonstop and 7 the speed, as the refusals below show.
    EXPECT_EQ(vdrive::Text(g, vt::dlg::kRows[1][1]), "0615");
    EXPECT_EQ(vdrive::Text(g, vt::dlg::kRows[4][7]), "450");
    Type(g, vt::dlg::kHub, "khub");
    Click(g, vt::dlg::kGenerate);
    EXPECT_TRUE(vdrive::Ended(g));
  });
  vplat::DialogRun(nullptr, vt::kDialogGenerateHub, nullptr, vt::DlgG, 0);
  // Numbering started at 1 and each pair uses two numbers, so 164 were given out.
  EXPECT_EQ(vt::HubDialogs.NextNumber - 1, 2 * 82);  // each of the 82 attempts made a pair
  EXPECT_EQ(vt::ScheduleCount, 2 * 82);
  for (int i = 0; i < vt::ScheduleCount; ++i) {
    const vt::ScheduledFlight& e = vt::ScheduleTable[i];
    EXPECT_STREQ(e.Days, "0");
    EXPECT_EQ(e.Expanded, 0);
    EXPECT_GE(e.Dep, 0);
    EXPECT_LE(e.Dep, 2359);
    // Departures are hours and minutes in one number, so the last two digits have to stay below
    // 60.
    EXPECT_LE(e.Dep % 100, 59);
    // Pairs are stored together: the outbound flight at an even index, its return right after it.
    // Destinations are drawn, so only the hub's end is checked.
    if (i % 2 == 0) EXPECT_STREQ(e.From, "KHUB");
    else EXPECT_EQ(Route(e).back(), "KHUB");
  }
  EXPECT_EQ(vt::ScheduleDialog.Changed, 1);
}

TEST_F(HubGenerator, AWindowOverMidnightSpreadsTheDepartures) {
  // 23:00 to 01:00 is 120 minutes; four departures are 30 minutes apart from the start, and the
  // last is at 00:30, not at the window's end.
  ASSERT_EQ(vt::GenerateSchedule(0, 4, 2300, 100, 50, 2000, 3000, 100, 450), 1);
  ASSERT_EQ(vt::ScheduleCount, 8);
  std::vector<int> outbound;
  for (int i = 0; i < 8; i += 2) outbound.push_back(vt::ScheduleTable[i].Dep);
  EXPECT_EQ(outbound, (std::vector<int>{2300, 2330, 0, 30}));
}

TEST_F(HubGenerator, NonstopOneHundredMakesNoStopsAndNonstopZeroStopsOnTheWayFar) {
  ASSERT_EQ(vt::GenerateSchedule(0, 12, 600, 1800, 50, 700, 3000, 100, 300), 1);
  for (int i = 0; i < vt::ScheduleCount; ++i) EXPECT_EQ(Route(vt::ScheduleTable[i]).size(), 1u);

  // Emptied so that outbound flights are again at even indexes for the loop below.
  vt::ScheduleCount = 0;
  ASSERT_EQ(vt::GenerateSchedule(0, 16, 600, 1800, 50, 700, 3000, 0, 300), 1);
  int far = 0;
  for (int i = 0; i < vt::ScheduleCount; i += 2) {
    const std::vector<std::string> out = Route(vt::ScheduleTable[i]);
    if (out.back() != "KFAR") continue;
    ++far;
    // 600 NM is beyond five sixths of 700: the half-way stop and the quarter-way one before it.
    EXPECT_EQ(out, (std::vector<std::string>{"KQTR", "KMID", "KFAR"}));
    // The return makes the same stops in reverse order before it ends at the hub.
    EXPECT_EQ(Route(vt::ScheduleTable[i + 1]), (std::vector<std::string>{"KMID", "KQTR", "KHUB"}));
    EXPECT_STREQ(vt::ScheduleTable[i + 1].From, "KFAR");
  }
  // Destinations are drawn, so without this the loop could pass without having met KFAR.
  EXPECT_GT(far, 0);
}

TEST_F(HubGenerator, ASlowLateReturnComesBackWithinTheDay) {
  // 1500 NM at 60 kt after 23:00: 1500 + 60 minutes later is 01:00 two days on, not "2500".
  ASSERT_EQ(vt::GenerateSchedule(0, 1, 2300, 2359, 1400, 1600, 3000, 100, 60), 1);
  ASSERT_EQ(vt::ScheduleCount, 2);
  EXPECT_STREQ(vt::ScheduleTable[1].From, "KXFR");
  // 23:00 is minute 1380; 1560 more make 2940, and taking off two days of 1440 leaves 60, which is
  // 01:00 or 100.
  EXPECT_EQ(vt::ScheduleTable[1].Dep, 100);
  // Whole days are taken off first: 75 minutes remain, 1:15. A negative count wraps back from
  // midnight, so -30 is 23:30.
  EXPECT_EQ(vt::MinutesToHhmm(3 * 1440 + 75), 115);
  EXPECT_EQ(vt::MinutesToHhmm(-30), 2330);
}

TEST_F(HubGenerator, ATableNearItsEndStopsAtItWithALogLine) {
  // Six free slots hold three pairs, so the fourth of ten attempts finds the table full. Unlike
  // the plan import, the generator then returns -1, and the pairs already made stay.
  for (int i = 0; i < vt::kScheduleSize - 6; ++i) Add(100000 + i, "KNBR", "KSTH", "0");
  ASSERT_EQ(vt::GenerateSchedule(0, 10, 600, 1800, 50, 700, 3000, 100, 300), -1);
  EXPECT_EQ(vt::ScheduleCount, vt::kScheduleSize);
  EXPECT_TRUE(admintest::Logged(vt::kScheduleFullLog));
}

TEST_F(HubGenerator, BadRowsAndAnExistingFirstNumberAreRefused) {
  // Gives the first-number case an existing flight 7 to collide with.
  Add(7, "KHUB", "KQTR", "0");
  struct Case {
    int id;
    const char* text;
    const char* message;
  } cases[] = {
      {vt::dlg::kHub, "K", "The Hub must be a valid Airport ICAO code"},
      {vt::dlg::kHub, "KZZZ", "The hub ICAO ( KZZZ ) was not found in the Airline's database. Gen-1"},
      {vt::dlg::kFirstNumber, "7", "The starting flight number already exists in the schedule"},
      {vt::dlg::kRows[2][1], "1275", "The Starting time in row 3 is invalid"},
      {vt::dlg::kRows[0][2], "2400", "The Ending time in row 1 is invalid"},
      {vt::dlg::kRows[3][6], "101", "The Percent Nonstop in row 4 is invalid"},
      {vt::dlg::kRows[4][7], "0", "The standard speed in row 5 is not zero or between 60 and 1800"},
  };
  for (const Case& c : cases) {
    // Clears the boxes of the previous case, so the count of one below holds for each.
    vdrive::ResetDialogs();
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::OnDialog(vt::kDialogGenerateHub, [&](WindowHandle g) {
      // A valid hub goes in first so that only the case's own field is wrong; for the two hub
      // cases the second text replaces it.
      Type(g, vt::dlg::kHub, "KHUB");
      Type(g, c.id, c.text);
      Click(g, vt::dlg::kGenerate);
      EXPECT_FALSE(vdrive::Ended(g)) << c.text;
      Click(g, vt::dlg::kRemoveHub);  // no action
      Click(g, vt::dlg::kCancel);
    });
    vplat::DialogRun(nullptr, vt::kDialogGenerateHub, nullptr, vt::DlgG, 0);
    ASSERT_EQ(vdrive::Boxes().size(), 1u) << c.text;
    EXPECT_EQ(vdrive::Boxes()[0].Text, c.message);
    // The row checks come before any generation, so a bad fifth row adds no flights for the first
    // four.
    EXPECT_EQ(vt::ScheduleCount, 1);
  }
}

TEST_F(HubGenerator, RemoveHubTakesDeparturesWithTheirReturnOrEveryFlightOfTheHub) {
  struct Case {
    const char* what;
    std::vector<std::vector<const char*>> table;  // number, from, to, further leg
    int matchingReturn;
    // In the first case flight 3 would be a return, but it does not directly follow flight 1, so
    // both stay. In the second, flight 2 counts as a return because its further leg ends at KHUB.
    // With the check cleared, flight 4 goes for that same leg, and only 2 and 6 have no hub in
    // them.
    std::vector<int> left;
  } cases[] = {
      {"an unrelated flight follows", {{"1", "KHUB", "KQTR", ""}, {"2", "KNBR", "KSTH", ""}, {"3", "KQTR", "KHUB", ""}}, 1, {1, 2, 3}},
      {"a return follows", {{"5", "KNBR", "KSTH", ""}, {"1", "KHUB", "KQTR", ""}, {"2", "KQTR", "KMID", "KHUB"}, {"3", "KHUB", "KMID", ""}, {"4", "KMID", "KHUB", ""}}, 1, {5}},
      {"check cleared", {{"1", "KHUB", "KQTR", ""}, {"2", "KNBR", "KSTH", ""}, {"3", "KQTR", "KHUB", ""}, {"4", "KMID", "KQTR", "KHUB"}, {"6", "KMID", "KFAR", ""}}, 0, {2, 6}},
  };
  for (const Case& c : cases) {
    vt::ScheduleCount = 0;
    vt::ScheduleDialog.Changed = 0;
    for (const auto& row : c.table) {
      Add(std::atoi(row[0]), row[1], row[2], "0");
      std::snprintf(vt::ScheduleTable[vt::ScheduleCount - 1].Legs[0], 8, "%s", row[3]);
    }
    vdrive::ResetDialogs();
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::OnDialog(vt::kDialogRemoveHub, [&](WindowHandle r) {
      // The box is checked when the dialog opens, so one click is enough to clear it.
      EXPECT_TRUE(vdrive::Checked(r, vt::dlr::kMatchingReturn));
      if (!c.matchingReturn) Click(r, vt::dlr::kMatchingReturn);
      Type(r, vt::dlr::kHub, "KHUB");
      Click(r, vt::dlr::kOk);
    });
    vplat::DialogRun(nullptr, vt::kDialogRemoveHub, nullptr, vt::DlgR, 0);
    EXPECT_EQ(Numbers(), c.left) << c.what;
    // The table counts as changed only when a flight was really removed; the first case leaves it
    // at 0.
    EXPECT_EQ(vt::ScheduleDialog.Changed, c.left.size() != c.table.size() ? 1 : 0) << c.what;
    // The question is asked once, even when nothing turns out to match.
    ASSERT_EQ(vdrive::Boxes().size(), 1u);
    EXPECT_EQ(vdrive::Boxes()[0].Text, "Are you sure you want to completely remove all flights from or to KHUB?");
    EXPECT_EQ(vdrive::Boxes()[0].Caption, "Remove Confirm");
  }
}

}  // namespace
}  // namespace dispatchtest
