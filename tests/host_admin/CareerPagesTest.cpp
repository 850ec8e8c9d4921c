// The Achievements and Areas of Concern pages driven through the headless sheet over a logbook
// file: the career texts, the top level, the welcome letter from the airline's file or built in,
// the new user's dialogs and the installer they start, the comments of the concerns page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Administrator/Operations/Career.h"
#include "Administrator/Operations/CareerPages.h"
#include "Administrator/Operations/PilotRoster.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AdminWindow.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Record/FlightScore.h"
#include "Record/PilotTotals.h"
#include "Platform/Host/DialogDriver.h"
#include "Platform/Host/ProcessDriver.h"
#include "WorldData/Airline.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/host_admin/PageSheet.h"

namespace {

using vplat::WindowHandle;

// Drives both career pages for one pilot, Ann Lee, at one airline, RDG. SetUp rebuilds the
// profile, the folders and the airline file. A test then writes a logbook if it needs one, queues
// handlers for the dialogs it expects, and reads the controls by id inside the body it gives to
// OnAchievements or OnConcerns.
class CareerPages : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    vdrive::ResetPrograms();
    vt::ResetLogbookState();
    vt::ResetAirlineState();
    vt::ResetPilotTotalsState();
    vt::ResetFlightScoreState();
    // The profile is a global, so it is replaced whole; otherwise values set by one test, such as
    // a pilot count of 0, would reach the next.
    vt::ProfileSettings = vt::ProfileSettingsRec{};
    vt::ProfileSettingsRec& p = vt::ProfileSettings;
    p.PilotCount = 1;
    // The same id goes into CurrentPilot below and into PilotNo in WriteLogbook. If one of them
    // changes alone, the flights no longer belong to the pilot on the page.
    p.Pilots[0].Id = 455;
    vt::scpy(p.Pilots[0].Name, vt::kPilotNameSize, "Ann Lee");
    p.CurrentPilot = 455;
    vt::scpy(p.CurrentAirline, sizeof p.CurrentAirline, "RDG");
    p.AirlineCount = 1;
    vt::scpy(p.Airlines[0], vt::kProfileNameSize, "RDG");
    for (const char* folder : {"Valtorine\\Airlines", "Valtorine\\Config", "Valtorine\\Data"})
      vplat::FolderCreateAll((root_ + folder).c_str());
    // NAME supplies the "Ridgeline Air" that the expected page texts contain. The file is named
    // after the code RDG, which is also the profile's current airline.
    ts::WriteFile(root_ + "Valtorine\\Airlines\\RDG.cfg", "NAME=Ridgeline Air\nSHORTNAME=Ridgeline\nCODE=RDG\n");
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "RDG");
  }
  void TearDown() override {
    // Fails a test whose page opened a dialog or box that nobody had queued. The streamed front()
    // is evaluated only when the check fails, so it is not called on an empty list.
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetLogbookState();
    vt::ResetAirlineState();
    AdminFixture::TearDown();
  }
  // Writes a logbook of n passenger flights of the pilot, each of the minutes, scoring 97: 85, on time
  // with no block revision 5, correct position reports 2, a very nice landing 5.
  void WriteLogbook(int n, int minutes) {
    // Starting from zero makes a second call replace the first logbook instead of adding to it,
    // which the concerns test relies on.
    vt::LogCount = 0;
    for (int i = 0; i < n; ++i) {
      vt::logrec r{};
      r.Status = 1;
      r.PilotNo = 455;
      // Numbers run up from 100, so the first flight is the "Flight 100" of the achievements list.
      r.Logno = 100 + i;
      r.Type = 2;
      r.PAX = 100;
      std::strcpy(r.SRC, "KAAA");
      std::strcpy(r.DST, "KBBB");
      std::strcpy(r.Code, "--");
      // Planned and flown minutes are set equal, which is what makes the flight on time.
      r.ETE = r.Minutes = minutes;
      r.MinG = 9000;
      r.MaxG = 11000;
      r.Comment = 0x40;
      r.Complainer = 10;
      r.Arrival = -1;
      r.OutYear = 2024;
      // Day 100 of the leap year 2024: 31 + 29 + 31 days end March at day 91, so this is 9 April,
      // shown as 09-APR-24.
      r.OutDay = 100;
      vt::Logbook[vt::LogCount++] = r;
    }
    // Must come before the reset below, because the records are still in the in-memory array. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(vt::WriteLogBin(0), 0);
    vt::ResetLogbookState();
  }
  void OnAchievements(hostadmin::PageBody body) { hostadmin::RunPage(vt::kPageAchievements, vt::AchievementsPageProc, body); }
  void OnConcerns(hostadmin::PageBody body) { hostadmin::RunPage(vt::kPageConcerns, vt::ConcernsPageProc, body); }
};

TEST_F(CareerPages, TheTopLevelShowsItsSentenceAndTheLevelNinePay) {
  // 3 flights of 30000 minutes are 90000 minutes, and divided by 60 that gives the 1500 hours in
  // the sentence.
  WriteLogbook(3, 30000);  // 1500 hours at 97: level 10
  OnAchievements([&](WindowHandle, WindowHandle page) {
    const std::string text = vdrive::Text(page, 1203);
    // rfind with position 0 can match at the very start only, so this is a "begins with" check. It
    // stops before the number of appeal points, which is left open.
    EXPECT_EQ(text.rfind("You are pay level 10 (Ace - 200/hour) with 1500 hours and a level score of 97 (A+).\r\n"
                         "  You have ",
                         0),
              0u)
        << text;
    // Joins on after the points figure and stops at the dollar sign, so neither the points nor the
    // gross total is fixed by this test.
    EXPECT_NE(text.find(" points for appeals.\r\nYou've reached the top level in our airline, congratulations on your "
                        "career!\r\nThe total gross pay received so far in your career is $"),
              std::string::npos)
        << text;
    EXPECT_EQ(vdrive::Text(page, 1105), "Ann Lee flying for Ridgeline Air");
    EXPECT_EQ(vdrive::Text(page, 1087), "Change Airline and/or Pilot");
    const std::vector<std::string> list = vdrive::Entries(page, 1204);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], "09-APR-24 Flight 100 - First Flight with Ridgeline Air. (+10)");
    // No routes: the company texts stay empty.
    EXPECT_EQ(vdrive::Text(page, 1822), "");
  });
}

TEST_F(CareerPages, BelowTheTopTheNextGradeIsNamed) {
  WriteLogbook(1, 120);  // 2 hours at 97: level 0 of row 0 (10 hours, 75)
  OnAchievements([&](WindowHandle, WindowHandle page) {
    const std::string text = vdrive::Text(page, 1203);
    EXPECT_EQ(text.rfind("You are pay level 1 (Qualifier - 20/hour) with 2 hours and a level score of 97 (A+).\r\n", 0), 0u)
        << text;
    // The 8 hours are the 10 that the row asks for less the 2 flown. The score of 75 is still
    // named although the pilot's 97 already exceeds it.
    EXPECT_NE(text.find("You need 8 more hours and a level score of 75 to reach the next pay grade (Probationary - "
                        "40/hour).\r\n"),
              std::string::npos)
        << text;
  });
}

// No logbook is written here, so the pilot has no flights and the list holds a letter instead of
// career events. The first run has no welcome file and gets the built-in letter; the second finds
// one.
TEST_F(CareerPages, ANewPilotReadsTheAirlinesWelcomeOrTheBuiltInLetter) {
  OnAchievements([&](WindowHandle, WindowHandle page) {
    const std::vector<std::string> list = vdrive::Entries(page, 1204);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], "Welcome, Ann Lee, to your new career with Ridgeline Air!");
    // Looks for the signature anywhere in the list, so the letter's body may change length without
    // breaking the test.
    EXPECT_NE(std::find(list.begin(), list.end(), "Ridgeline Air Chief Pilot's Office."), list.end());
    EXPECT_EQ(list.back(), "For new pilots we strongly recommend the 'Tutorial for New Pilots' available on the "
                           "Valtorine Start menu.");
    EXPECT_EQ(vdrive::Text(page, 1203).rfind("You are pay level 1 (Qualifier - 20/hour) with no logged hours and no "
                                             "score.\r\n",
                                             0),
              0u);
  });
  // The name is the airline code followed by _Welcome.txt. The %s line must reach the list
  // unchanged, which would fail if the text were used as a format string.
  ts::WriteFile(root_ + "Valtorine\\Airlines\\RDG_Welcome.txt", "Dear new pilot,\n%s is not a format here.\n");
  OnAchievements([&](WindowHandle, WindowHandle page) {
    // Compares the whole list: two lines give two entries, the final newline adds no empty third
    // one, and nothing of the built-in letter is mixed in.
    EXPECT_EQ(vdrive::Entries(page, 1204),
              (std::vector<std::string>{"Dear new pilot,", "%s is not a format here."}));
  });
}

TEST_F(CareerPages, NoPilotYetMeetsTheApplicationOrGettingStarted) {
  // Both values are cleared so that there is neither a pilot in the list nor a current one.
  vt::ProfileSettings.PilotCount = 0;
  vt::ProfileSettings.CurrentPilot = 0;
  // An airline to apply to: the Employment Application.
  vdrive::OnDialog(vt::kDialogEmployment, [](WindowHandle d) { vdrive::Click(d, 2); });
  OnAchievements([&](WindowHandle, WindowHandle page) {
    EXPECT_EQ(vdrive::Text(page, 1105), "You are not yet employed by an airline.");
  });
  // Checked before the second half, because the list of opened dialogs keeps growing through the
  // test.
  EXPECT_EQ(vdrive::OpenedDialogs(), (std::vector<int>{vt::kDialogEmployment}));

  // None: Getting Started, whose installer button starts the installer with "two".
  vt::ProfileSettings.AirlineCount = 0;
  // The airline list is held apart from the profile's count, so its count and its Rebuilt mark are
  // cleared as well before the page is shown again.
  vt::AirlineList.Count = 0;
  vt::AirlineList.Rebuilt = 0;
  const std::string installer = root_ + "Valtorine\\bin\\Installer.exe";
  vplat::FolderCreateAll((root_ + "Valtorine\\bin").c_str());
  ASSERT_TRUE(ts::WriteFile(installer, "MZ"));
  // Registers a function under the installer's path; it stands for the program and returns 0, so
  // the two bytes written above are not run.
  vdrive::RegisterProgram(installer.c_str(), [](const std::vector<std::string>&, const std::string&) { return 0; }, 1);
  vdrive::OnDialog(vt::kDialogGettingStarted, [](WindowHandle d) {
    // The installer button comes first, since control 2 closes the dialog and nothing could be
    // clicked after it.
    vdrive::Click(d, 1087);
    vdrive::Click(d, 2);
  });
  OnAchievements([&](WindowHandle, WindowHandle) {});
  // Programs are counted from SetUp on, so a size of 1 also shows that the employment half started
  // none.
  ASSERT_EQ(vdrive::StartedPrograms().size(), 1u);
  EXPECT_EQ(vdrive::StartedPrograms()[0].Path, installer);
  EXPECT_EQ(vdrive::StartedPrograms()[0].Args, (std::vector<std::string>{"two"}));
}

TEST_F(CareerPages, TheChangeButtonOpensTheChangeDialogAndRefreshes) {
  WriteLogbook(1, 120);
  OnAchievements([&](WindowHandle, WindowHandle page) {
    // Has to be queued before the click, because the dialog runs while the click is being handled.
    // Without a handler it would be recorded as unexpected and fail TearDown.
    vdrive::OnDialog(vt::kDialogChangePilot, [](WindowHandle d) { vdrive::Click(d, 1); });
    vdrive::Click(page, 1087);
    EXPECT_EQ(vdrive::OpenedDialogs().back(), vt::kDialogChangePilot);
    // Pressing control 1 in the dialog leaves the refresh armed. The heading below is unchanged
    // because the handler picked no other pilot or airline.
    EXPECT_EQ(vt::DispatchRefreshArmed, 1);
    EXPECT_EQ(vdrive::Text(page, 1105), "Ann Lee flying for Ridgeline Air");
  });
}

TEST_F(CareerPages, TheConcernsPageSpeaksOfTheBalanceAndWhatIsWrong) {
  WriteLogbook(2, 120);
  OnConcerns([&](WindowHandle, WindowHandle page) {
    EXPECT_EQ(vdrive::Text(page, 1215), "Ann Lee flying for Ridgeline Air");
    const std::string text = vdrive::Text(page, 1213);
    // The whole text is compared, so the order of the sentences counts, as does the missing line
    // break at the end. The 4 hours are 2 flights of 120 minutes.
    EXPECT_EQ(text,
              "You are pay level 1 (Qualifier - 20/hour) with 4 total hours and a level score of 97 (A+).\r\n"
              "These are areas of your piloting skills that Ridgeline Air believes need improvement.\r\n"
              "Your current Quality Point balance is 10. This is average.");
    EXPECT_EQ(vdrive::Entries(page, 1214),
              (std::vector<std::string>{"Congratulations!  Ridgeline Air hasn't found anything to complain about.  Yet."}));
  });
  // 2 flights of 6000 minutes are 12000 minutes, or 200 hours. With the same clean flights the
  // message loses its "Yet.", so the wording depends on the hours flown; the exact limit between 4
  // and 200 is not tested.
  WriteLogbook(2, 6000);  // 200 hours
  OnConcerns([&](WindowHandle, WindowHandle page) {
    EXPECT_EQ(vdrive::Entries(page, 1214),
              (std::vector<std::string>{"Congratulations!  Ridgeline Air has nothing to complain about."}));
  });
}

}  // namespace
