// The Employment Application and Change Airline and/or Pilot dialogs driven by control id: the
// form's checks and their texts, the new employee number, the check-ride question, what a refused
// form leaves, the profile written, and the Dispatch page's refresh that an OK arms.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Administrator/Operations/PilotRoster.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AdminWindow.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Platform/Host/DialogDriver.h"
#include "WorldData/Airline.h"
#include "tests/Admin/AdminFixture.h"

namespace {

using vplat::WindowHandle;

// Runs the two dialogs through queued handlers and then looks at the profile globals, the airline
// in memory and the written profile.cfg. Each test starts from a zeroed profile and two airline
// files, of which CHK asks for a check ride and RDG does not. A handler and its box answers must
// be queued before the dialog is run, because the run blocks until the handler is done. Apply
// carries the application form through one such run and leaves the outcome in result_. TearDown
// fails the test if the dialog model met something nobody had queued.
class PilotRoster : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    vt::ResetAirlineState();
    vt::ProfileSettings = vt::ProfileSettingsRec{};
    ASSERT_GE(vplat::FolderCreateAll((root_ + "Valtorine\\Airlines").c_str()), 0);
    ASSERT_GE(vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str()), 0);
    ts::WriteFile(root_ + "Valtorine\\Airlines\\RDG.cfg", "NAME=Ridgeline Air\nSHORTNAME=Ridgeline\nCODE=RDG\n");
    ts::WriteFile(root_ + "Valtorine\\Airlines\\CHK.cfg",
                  "NAME=Checked Air\nSHORTNAME=Checked\nCODE=CHK\nCHECKRIDE=2\n");
    // The list is made only after both files are on disk. The count is asserted because
    // AirlineIndex and the combo choices rest on both airlines being present.
    vt::ListAirlines();
    ASSERT_EQ(vt::AirlineList.Count, 2);
  }
  void TearDown() override {
    // The streamed front() is evaluated only when the expectation fails, so it is never called on
    // an empty list.
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetAirlineState();
    AdminFixture::TearDown();
  }
  // Finds the combo index by code, so no test depends on the order in which the airlines were
  // listed. An unlisted code gives -1.
  int AirlineIndex(const char* name) {
    for (int i = 0; i < vt::AirlineList.Count; ++i)
      if (std::string(vt::AirlineList.Names[i]) == name) return i;
    return -1;
  }
  // Fills the form and presses Apply Now; the body may add answers and checks.
  void Apply(const std::string& name, const std::string& day, const std::string& year, const char* airline,
             std::function<void(WindowHandle)> after = nullptr) {
    // Captures by reference are sound here, since the handler runs inside RunEmploymentApplication
    // below, while the arguments still live.
    vdrive::OnDialog(vt::kDialogEmployment, [&, after](WindowHandle d) {
      vdrive::Type(d, 1018, name);
      vdrive::Type(d, 1019, day);
      vdrive::Type(d, 1010, year);
      vdrive::ChooseCombo(d, 1008, AirlineIndex(airline));
      // The month index counts from zero: index 4 is stored as month 05, as in 20090531.
      vdrive::ChooseCombo(d, 1009, 4);  // May
      // All four boxes start ticked, so this single click clears 1068. What remains is 1 + 4 + 8 =
      // 13, the number seen in the PILOT lines.
      vdrive::Click(d, 1068);           // multi-engine prop unchecked
      // Index 1 is stored as 2. Combo 1136 is left at its third entry, Either, which is stored as
      // 3.
      vdrive::ChooseCombo(d, 1135, 1);  // Cargo
      vdrive::Click(d, 1);
      // Runs after OK was pressed, so a check here sees whether the form closed or stayed open.
      if (after) after(d);
    });
    result_ = vt::RunEmploymentApplication(nullptr);
  }
  // Compares whole lines, so a PILOT line with one extra or different field does not count as
  // found.
  bool ProfileHas(const std::string& line) {
    for (const std::string& l : ts::Lines(ts::ReadFile(root_ + "Valtorine\\Config\\profile.cfg")))
      if (l == line) return true;
    return false;
  }
  static std::string LastBox() { return vdrive::Boxes().empty() ? "" : vdrive::Boxes().back().Text; }
  // Starts at -1, a value distinct from both the 0 of a refused form and the 1 of an accepted one.
  int result_ = -1;
};

TEST_F(PilotRoster, TheFormStartsFromTheProfile) {
  // Set before the dialog opens, because the form picks its airline from the profile as it starts.
  vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "RDG");
  vdrive::OnDialog(vt::kDialogEmployment, [&](WindowHandle d) {
    EXPECT_EQ(vdrive::Text(d, 1008), "RDG");
    EXPECT_EQ(vdrive::Text(d, 1019), "1");
    EXPECT_EQ(vdrive::Text(d, 1010), "1982");
    EXPECT_EQ(vdrive::Text(d, 1009), "January");
    EXPECT_EQ(vdrive::Entries(d, 1009).size(), 12u);
    for (int id : {1067, 1068, 1069, 1070}) EXPECT_EQ(vdrive::Checked(d, id), 1) << id;
    EXPECT_EQ(vdrive::Entries(d, 1135), (std::vector<std::string>{"Passenger", "Cargo", "Either"}));
    EXPECT_EQ(vdrive::Entries(d, 1136), (std::vector<std::string>{"Scheduled", "Charter", "Either"}));
    EXPECT_EQ(vdrive::Text(d, 1135), "Either");
    EXPECT_EQ(vdrive::Text(d, 1136), "Either");
  });
  // The handler presses neither button, and a form left that way ends with 0, the same as a
  // refusal.
  EXPECT_EQ(vt::RunEmploymentApplication(nullptr), 0);
}

TEST_F(PilotRoster, RefusedFieldsKeepTheFormAndStoreNothing) {
  // One row for each refusal. The day is tried just outside its range on both sides, 0 and 32. The
  // year is tried at 1899 and 2010, while 2009 is accepted in the next test.
  struct Case {
    const char* name;
    const char* day;
    const char* year;
    const char* message;
  } const cases[] = {
      {"", "12", "1980", "You didn't enter your name!"},
      {"Ann, Lee", "12", "1980", "'Ann, Lee' may not contain ':', '=' or ','."},
      {"Ann Lee", "0", "1980", "That can't actually be the day you were born!"},
      {"Ann Lee", "32", "1980", "That can't actually be the day you were born!"},
      {"Ann Lee", "12", "2010", "That can't actually be the year you were born!"},
      {"Ann Lee", "12", "1899", "That can't actually be the year you were born!"},
  };
  for (const Case& c : cases) {
    // Each refusal shows one message box, so each round queues one answer before the form is run.
    vdrive::AnswerBox(vplat::kIdOk);
    Apply(c.name, c.day, c.year, "RDG", [&](WindowHandle d) {
      EXPECT_TRUE(vdrive::IsOpen(d)) << c.message;  // the form stays open
    });
    EXPECT_EQ(result_, 0);
    EXPECT_EQ(LastBox(), c.message);
    EXPECT_EQ(vdrive::Boxes().back().Caption, "Input Error");
    // The profile is not reset between rows, so anything stored by an earlier refusal would still
    // show here.
    EXPECT_EQ(vt::ProfileSettings.PilotCount, 0);
    EXPECT_EQ(vt::ProfileSettings.CurrentPilot, 0);
  }
  // The folder exists from SetUp, so a missing file means that no refusal wrote the profile.
  EXPECT_FALSE(vplat::FileExists((root_ + "Valtorine\\Config\\profile.cfg").c_str()));
  EXPECT_EQ(vt::DispatchRefreshArmed, 0);
}

TEST_F(PilotRoster, TheFirstApplicantIs455AndTheNextCountsTheRoster) {
  // Two applicants with the first and last day of May and the latest accepted year, so the
  // accepted edges are covered along with the numbering.
  for (const char* day : {"31", "1"}) {
    vdrive::AnswerBox(vplat::kIdOk);
    Apply("Ann Lee", day, "2009", "RDG");
    EXPECT_EQ(result_, 1);
  }
  ASSERT_EQ(vt::ProfileSettings.PilotCount, 2);
  EXPECT_EQ(vt::ProfileSettings.Pilots[0].Id, 455);
  // The second number is 455 + 1 + 455 = 911, the id expected as current pilot and in the file
  // below.
  EXPECT_EQ(vt::ProfileSettings.Pilots[1].Id, 455 + 1 + 455);
  EXPECT_EQ(vdrive::Boxes()[0].Text, "You have been assigned employee number 455.");
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Welcome to the Family!");
  const vt::ProfilePilot& p = vt::ProfileSettings.Pilots[0];
  // The date is packed as year, month, day: 2009 x 10000 + 5 x 100 + 31.
  EXPECT_EQ(p.Date, 20090531);
  EXPECT_EQ(p.C, 1 | 4 | 8);
  EXPECT_EQ(p.T, 2);
  EXPECT_EQ(p.P, 3);
  // The newest applicant becomes the current pilot, and the airline applied to becomes the current
  // airline.
  EXPECT_EQ(vt::ProfileSettings.CurrentPilot, 911);
  EXPECT_EQ(std::string(vt::ProfileSettings.CurrentAirline), "RDG");
  EXPECT_EQ(std::string(vt::AirlineCode), "RDG");
  // The third field marks the current pilot: it has gone to 0 for 455 and is 1 for 911, so
  // accepting the second applicant also rewrote the first one's line.
  EXPECT_TRUE(ProfileHas("PILOT=455,Ann Lee,0,0,20090531,13,2,3"));
  EXPECT_TRUE(ProfileHas("PILOT=911,Ann Lee,1,0,20090501,13,2,3"));
  EXPECT_TRUE(ProfileHas("AIRLINE=RDG,1"));
  EXPECT_TRUE(admintest::Logged("Profile.cfg Updated"));
  // The value is a flag and not a count: two accepted forms still leave 1.
  EXPECT_EQ(vt::DispatchRefreshArmed, 1);
}

TEST_F(PilotRoster, ACheckRideRefusedReturnsToTheFormWithNothingStored) {
  vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "RDG");
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "RDG");
  // Ridgeline is loaded first so that there is a known airline in memory. Without it the check on
  // AirlineConfig.NAME below could not tell whether the refusal had left Checked Air behind.
  ASSERT_EQ(vt::LoadAirline(), 1);
  vdrive::AnswerBox(vplat::kIdNo);
  Apply("Ann Lee", "12", "1980", "CHK", [&](WindowHandle d) { EXPECT_TRUE(vdrive::IsOpen(d)); });
  EXPECT_EQ(result_, 0);
  // Exactly one box means the question was asked and no welcome followed it.
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Warning");
  // rfind with start position 0 is a prefix test: the text must begin with these words, and the
  // rest is left open.
  EXPECT_EQ(vdrive::Boxes()[0].Text.rfind("Your chosen airline requires that you complete a check ride", 0), 0u);
  EXPECT_EQ(vt::ProfileSettings.PilotCount, 0);
  EXPECT_EQ(std::string(vt::ProfileSettings.CurrentAirline), "RDG");
  EXPECT_EQ(std::string(vt::AirlineCode), "RDG");
  EXPECT_EQ(std::string(vt::AirlineConfig.NAME), "Ridgeline Air");  // the airline in memory as it was
  EXPECT_FALSE(vplat::FileExists((root_ + "Valtorine\\Config\\profile.cfg").c_str()));

  // Yes goes on to the welcome.
  vdrive::AnswerBox(vplat::kIdYes);
  // Answers are used in the order queued: Yes for the check ride, then OK for the welcome box.
  vdrive::AnswerBox(vplat::kIdOk);
  Apply("Ann Lee", "12", "1980", "CHK");
  EXPECT_EQ(result_, 1);
  EXPECT_EQ(std::string(vt::ProfileSettings.CurrentAirline), "CHK");
  EXPECT_EQ(std::string(vt::AirlineConfig.NAME), "Checked Air");
}

TEST_F(PilotRoster, ChangeAirlineAndPilotStoresTheChoiceAndArmsTheRefresh) {
  // A reference to the global and not a copy, so the checks after each run read what the dialog
  // stored.
  vt::ProfileSettingsRec& p = vt::ProfileSettings;
  p.PilotCount = 2;
  p.Pilots[0].Id = 455;
  vt::scpy(p.Pilots[0].Name, vt::kPilotNameSize, "Ann Lee");
  p.Pilots[1].Id = 911;
  vt::scpy(p.Pilots[1].Name, vt::kPilotNameSize, "Bo Park");
  // Stored values count from 1 and combo entries from 0, so 1 shows as Passenger and 2 as Charter
  // below.
  p.Pilots[1].T = 1;
  p.Pilots[1].P = 2;
  p.CurrentPilot = 911;
  vt::scpy(p.CurrentAirline, sizeof p.CurrentAirline, "CHK");
  // Cancel changes nothing.
  vdrive::OnDialog(vt::kDialogChangePilot, [&](WindowHandle d) {
    EXPECT_EQ(vdrive::Entries(d, 1009), (std::vector<std::string>{"455 Ann Lee", "911 Bo Park"}));
    EXPECT_EQ(vdrive::Text(d, 1009), "911 Bo Park");
    EXPECT_EQ(vdrive::Text(d, 1008), "CHK");
    EXPECT_EQ(vdrive::Text(d, 1264), "Passenger");
    EXPECT_EQ(vdrive::Text(d, 1265), "Charter");
    // A different pilot is chosen before Cancel, so the unchanged 911 afterwards proves that the
    // choice was dropped and not merely never made.
    vdrive::ChooseCombo(d, 1009, 0);
    vdrive::Click(d, 2);
  });
  EXPECT_EQ(vt::RunChangeAirlinePilot(nullptr), 0);
  EXPECT_EQ(p.CurrentPilot, 911);
  EXPECT_EQ(vt::DispatchRefreshArmed, 0);

  vdrive::OnDialog(vt::kDialogChangePilot, [&](WindowHandle d) {
    vdrive::ChooseCombo(d, 1009, 0);
    vdrive::ChooseCombo(d, 1008, AirlineIndex("RDG"));
    vdrive::ChooseCombo(d, 1264, 1);  // Cargo
    vdrive::ChooseCombo(d, 1265, 0);  // Scheduled
    vdrive::Click(d, 1);
  });
  EXPECT_EQ(vt::RunChangeAirlinePilot(nullptr), 1);
  EXPECT_EQ(p.CurrentPilot, 455);
  EXPECT_EQ(std::string(p.CurrentAirline), "RDG");
  // The new values land on pilot 455, the one chosen in the dialog, and not on 911, who was
  // current when it opened.
  EXPECT_EQ(p.Pilots[0].T, 2);
  EXPECT_EQ(p.Pilots[0].P, 1);
  EXPECT_EQ(std::string(vt::CurrentPilotName), "Ann Lee");
  // The test sets neither 19930121 nor 15, and the dialog run does not choose them. Only the
  // current mark and the last two fields reflect the choices made above.
  EXPECT_TRUE(ProfileHas("PILOT=455,Ann Lee,1,0,19930121,15,2,1"));
  EXPECT_TRUE(ProfileHas("AIRLINE=RDG,1"));
  EXPECT_EQ(vt::DispatchRefreshArmed, 1);
}

}  // namespace
