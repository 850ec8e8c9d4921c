// The Aircraft Characteristics page driven by control id over a hand-made override file
// (tests/fixtures/admin/aircraftpage): Apply's checks in their order with their texts and
// captions (a failed one keeps the page), the suggestion and the resets that let the save go on,
// New, Select and Delete, and the range estimate.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AircraftPage.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Platform/Host/DialogDriver.h"
#include "WorldData/AircraftConfig.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/host_admin/PageSheet.h"

namespace {

using vplat::WindowHandle;
// Shared by the failed checks and the reset messages; the suggestion and the missing-name message
// carry captions of their own.
constexpr const char* kError = "Aircraft Definition Error";

// The page keeps its work in the globals AircraftEdit and EditMarks, which outlive a window. They
// are therefore reset around each test, and by hand where one test opens several pages.
class AircraftPageTest : public admintest::AdminFixture {
 protected:
  // The tree is copied after the base set-up, which provides root_, and before any page opens on
  // the override file.
  void SetUp() override {
    AdminFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    vt::ResetAircraftState();
    vt::AircraftEdit = vt::AircraftEditRec{};
    vt::EditMarks = vt::EditMarksRec{};
    ASSERT_TRUE(ts::CopyFixtureTree("admin/aircraftpage", root_));
  }
  void TearDown() override {
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetAircraftState();
    AdminFixture::TearDown();
  }
  // Takes the file name with its extension. The result is also what the file chooser is answered
  // with.
  std::string Overrides(const std::string& name) { return root_ + "Valtorine\\Aircraft\\Overrides\\" + name; }
  // The page with TEST1 chosen through "Select Airplane".
  void WithTest1(hostadmin::PageBody body) {
    hostadmin::RunPage(vt::kPageAircraft, vt::AircraftPageProc, [&](WindowHandle sheet, WindowHandle page) {
      // The chooser opens inside the click, so its answer has to be waiting. When the body
      // returns, the sheet is cancelled; a body that leaves edits must queue an answer for the
      // save question.
      vdrive::AnswerChooser(Overrides("TEST1.cfg").c_str());
      vdrive::Click(page, 1073);
      body(sheet, page);
    });
  }
  // The last box shown.
  static const vdrive::ShownBox& LastBox() { return vdrive::Boxes().back(); }
};

TEST_F(AircraftPageTest, OpensEmptyThenSelectFillsTheControls) {
  hostadmin::RunPage(vt::kPageAircraft, vt::AircraftPageProc, [&](WindowHandle, WindowHandle page) {
    EXPECT_EQ(vdrive::Text(page, 1100), "(No Aircraft File Loaded)");
    EXPECT_EQ(vdrive::Enabled(page, 1083), 1);
    EXPECT_EQ(vdrive::Shown(page, 1838), 1);  // combat capable: hidden only under MSFS and FS9
    EXPECT_EQ(vdrive::TooltipText(page, 1018), "The 'atc_model' value from the aircraft.cfg [General] section.");
    vdrive::AnswerChooser(Overrides("TEST1.cfg").c_str());
    vdrive::Click(page, 1073);
    // Stops here if no chooser opened, as back() is read next.
    ASSERT_FALSE(vdrive::Choosers().empty());
    EXPECT_EQ(vdrive::Choosers().back().Title, "Select an Aircraft");
    EXPECT_EQ(vdrive::Choosers().back().InitialFolder, root_ + "Valtorine\\Aircraft\\Overrides\\");
    EXPECT_EQ(vdrive::Text(page, 1018), "TEST1");
    EXPECT_EQ(vdrive::Text(page, 1019), "Test Twin");
    EXPECT_EQ(vdrive::Checked(page, 1083), 1);
    EXPECT_EQ(vdrive::Checked(page, 1062), 1);  // medium
    EXPECT_EQ(vdrive::Checked(page, 1102), 1);
    EXPECT_EQ(vdrive::Checked(page, 1103), 0);
    EXPECT_EQ(vdrive::Text(page, 1013), "70");
    EXPECT_EQ(vdrive::Text(page, 1009), "Turboprop");
    EXPECT_EQ(vdrive::Text(page, 1346), "Video");
    EXPECT_EQ(vdrive::Text(page, 1027), "4800");  // kept per minute, shown per hour
    EXPECT_EQ(vdrive::Text(page, 1024), "9.5");
    // Shown in percent with one decimal; the file holds tenths, so 15.0 is saved as
    // Preload_Fuel_Pct=150.
    EXPECT_EQ(vdrive::Text(page, 1034), "15.0");
    EXPECT_EQ(vdrive::Checked(page, 1071), 1);
    EXPECT_EQ(vdrive::Checked(page, 1075), 1);
    // The estimate from the file's values (reserve 45 minutes).
    EXPECT_EQ(vdrive::Text(page, 1367), "5558 (5896 with reserve)");
    EXPECT_EQ(vdrive::Text(page, 1368), "753 (798 with reserve)");
    // Filling the controls from the file must not count as an edit; otherwise Cancel would ask to
    // save an untouched aircraft.
    EXPECT_EQ(vt::EditMarks.AircraftChanged, 0);
  });
}

TEST_F(AircraftPageTest, CombatCapableIsHiddenUnderMsfsAndFs9) {
  struct Case {
    int Msfs, Generation, Shown;
  };
  for (const Case& c : {Case{0, 10, 1}, Case{1, 10, 0}, Case{0, 9, 0}}) {
    // Set before the page is created, since the control is shown or hidden as the page opens.
    vt::SimulatorKind.Msfs = c.Msfs;
    vt::SimulatorKind.Generation = c.Generation;
    hostadmin::RunPage(vt::kPageAircraft, vt::AircraftPageProc,
                       [&](WindowHandle, WindowHandle page) { EXPECT_EQ(vdrive::Shown(page, 1838), c.Shown); });
  }
}

TEST_F(AircraftPageTest, RangeEstimate) {
  // The results fit this sum: climb 30000 / 2000 = 15 minutes, burning 1250 and covering 62.5;
  // descent 15 minutes, burning 375 and covering 70. The remaining 38375 at 3000 an hour lasts
  // 767.5 minutes and covers 5756.25. In total that is 797.5 minutes and 5888.75, cut to 797 and
  // 5888. Taking 45 minutes off the cruise gives 752.5 and 5551.25, cut to 752 and 5551.
  vt::RangeEstimate r = vt::EstimateRange(30000, 2000, 40000, 0, 5000, 3000, 1500, 250, 450, 280, 45);
  ASSERT_EQ(r.Valid, 1);
  EXPECT_EQ(r.Distance, 5551);
  EXPECT_EQ(r.Minutes, 752);
  EXPECT_EQ(r.DistanceWithReserve, 5888);
  EXPECT_EQ(r.MinutesWithReserve, 797);
  struct Case {
    const char* What;
    int Capacity, Minimum, Climb;
  };
  // By the same sum, 1000 is less than the climb's 1250; 1300 leaves 50 where the descent needs
  // 375; 3000 leaves 1375, which is 27.5 minutes of cruise and short of the 45 in reserve. The
  // last case has a climb flow of 0. A minimum of 0 is no such failure, as the valid example above
  // also uses it.
  const Case invalid[] = {{"no fuel after the climb", 1000, 0, 5000},
                          {"none after the descent", 1300, 0, 5000},
                          {"none for the reserve", 3000, 0, 5000},
                          {"an input of 0", 40000, 0, 0}};
  for (const Case& c : invalid) {
    EXPECT_EQ(vt::EstimateRange(30000, 2000, c.Capacity, c.Minimum, c.Climb, 3000, 1500, 250, 450, 280, 45).Valid, 0)
        << c.What;
  }
  // Recalc with the example typed in; a value out of its range shows 0.
  WithTest1([&](WindowHandle, WindowHandle page) {
    // The file has 4800 here. The extra 200 an hour over a 15-minute climb costs 50 pounds, one
    // minute of cruise, which is why the estimate drops from 753 to 752 minutes.
    vdrive::Type(page, 1027, "5000");
    vdrive::Click(page, 1087);
    EXPECT_EQ(vdrive::Text(page, 1367), "5551 (5888 with reserve)");
    EXPECT_EQ(vdrive::Text(page, 1368), "752 (797 with reserve)");
    EXPECT_EQ(vdrive::Enabled(page, 1367), 0);
    // One below the lowest climb rate of 300. Recalc shows zeros here and no message; the message
    // belongs to Apply.
    vdrive::Type(page, 1023, "299");
    vdrive::Click(page, 1087);
    EXPECT_EQ(vdrive::Text(page, 1367), "0 (0 with reserve)");
    vdrive::AnswerBox(vplat::kIdNo);  // the sheet's Cancel asks to save
  });
}

TEST_F(AircraftPageTest, ApplyChecksInOrderKeepThePage) {
  struct Case {
    // Receives the page after TEST1 is loaded, so a case changes just what it needs and the other
    // fields keep their valid values.
    std::function<void(WindowHandle)> Edit;
    const char* Message;
  };
  // Makes an edit that types one text into one control. The text is captured as a pointer, which
  // is fine for the string literals used here, as they live as long as the program.
  auto type = [](int id, const char* text) { return [=](WindowHandle p) { vdrive::Type(p, id, text); }; };
  // Most values lie just past a bound, such as 33 for a limit of 32. A case must pass the checks
  // that come before its own, or an earlier message would be shown in its place.
  const std::vector<Case> cases = {
      {type(1011, "5"), "The aircraft can only have 1 - 4 engines."},
      {type(1010, "400"), "'Max Landing Weight' must be between 500 and 1,500,000 pounds"},
      {type(1830, "60000"), "'Max Takeoff Weight' cannot be less than 'Max Landing Weight'"},
      {type(1038, "300"), "'A/C Empty Weight' must be between 500 and 1,500,000 pounds"},
      {type(1037, "30000"), "'Max Gross Weight' cannot be less than 'A/C Empty  Weight'"},
      {type(1036, "1300"), "'Max Landing Vspeed' must be between 400 and 1200 FPM."},
      {type(1014, "33"), "'Cabin Crew' must be between 0 and 32"},
      {type(1035, "5"), "'Extra Cockpit Crew' must be between 0 and 4"},
      {type(1013, "801"), "'Passenger Seats' must be between 0 and 800"},
      {[](WindowHandle p) {
         // 1103 is unchecked in TEST1; the click turns it on next to the passenger box before the
         // jumpseat number is typed.
         vdrive::Click(p, 1103);
         vdrive::Type(p, 1015, "121");
       },
       "'Jumpseats' must be between 0 and 120"},
      {type(1009, ""), "You must select an engine type for this aircraft."},
      {[](WindowHandle p) { vdrive::Click(p, 1079); },
       "An aircraft cannot be defined as a helicopter\nif it has Jet or Turboprop engines"},
      {[](WindowHandle p) { vdrive::ChooseCombo(p, 1009, 3); },
       "An aircraft cannot be defined as fixed-wing\nif it has HeliTurbine engines"},
      {type(1012, "50"), "'Minimum Takeoff Runway' must be between 100 and 12,000 feet"},
      {type(1032, "13000"), "'Minimum Landing Runway' must be between 100 and 12,000 feet"},
      {type(1016, "2000"), "'Cruise Altitude' must be between 3000 and 120,000 feet"},
      {type(1017, "251"), "'Max. Headwind' must be between 0 and 250 MPH"},
      {type(1020, "39"), "'Climb Speed' must be between 40 and 900 knots"},
      {[](WindowHandle p) {
         // A helicopter with a matching engine, as the Turboprop of TEST1 would stop at the engine
         // check. The runway of 0 passes here although fixed-wing aircraft need 100, and the lower
         // climb speed bound is 30 and not 40, so 29 is the first value to fail.
         vdrive::Click(p, 1079);
         vdrive::ChooseCombo(p, 1009, 3);
         vdrive::Type(p, 1012, "0");
         vdrive::Type(p, 1020, "29");
       },
       "'Climb Speed' must be between 30 and 900 knots"},
      {type(1021, "1801"), "'Cruise Speed' must be between 60 and 1800 knots"},
      {type(1022, "39"), "'Descent Speed' must be between 40 and 900 knots"},
      {type(1023, "7001"), "'Climb FPM' must be between 300 and 7,000 FPM"},
      {type(1025, "49"), "'Fuel Capacity' must be between 50 and 800000 pounds"},
      {type(1026, "400001"), "'Fuel Reserve' must be between 0 and 400000 pounds"},
      {type(1027, "14"), "'Fuel Flow CLB' must be between 15 and 90000 pounds per hour"},
      {type(1028, "90001"), "'Fuel Flow CRZ' must be between 15 and 90000 pounds per hour"},
      {type(1029, "10"), "'Fuel Flow DES' must be between 15 and 90000 pounds per hour"},
      {type(1034, "7.4"), "'Preload Minimum Fuel' must be between 7.5 and 45.0 percent"},
      {type(1034, "45.1"), "'Preload Minimum Fuel' must be between 7.5 and 45.0 percent"},
      {type(1030, "62000"), "'Maximum Payload' must be less than landing weight"},
      {type(1031, "0"), "'Service Altitude' must be less than cruise altitude and greater than zero"},
      {type(1031, "30000"), "'Service Altitude' must be less than cruise altitude and greater than zero"},
      // Two failures: the first in order is told.
      {[](WindowHandle p) {
         // Typed in the reverse of the check order: the altitude goes in first, yet the landing
         // weight is reported. The order of the checks decides, not the order of the edits.
         vdrive::Type(p, 1016, "2000");
         vdrive::Type(p, 1010, "400");
       },
       "'Max Landing Weight' must be between 500 and 1,500,000 pounds"},
  };
  const std::string before = ts::ReadFile(Overrides("TEST1.cfg"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    // Looks at what the previous case left, ahead of the reset; the last case is covered by
    // TearDown.
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vdrive::ResetDialogs();
    // Edits of the previous case would otherwise still be in memory when TEST1 is loaded again.
    vt::AircraftEdit = vt::AircraftEditRec{};
    vt::ResetAircraftPageState();
    WithTest1([&](WindowHandle sheet, WindowHandle page) {
      c.Edit(page);
      // Closes the error message. The veto comes from the failed check, not from this answer.
      vdrive::AnswerBox(vplat::kIdOk);
      EXPECT_EQ(vdrive::SheetOk(sheet), 0);  // vetoed: the sheet stays with the edits
      EXPECT_EQ(vdrive::IsOpen(sheet), 1);
      ASSERT_FALSE(vdrive::Boxes().empty());
      EXPECT_EQ(LastBox().Text, c.Message);
      EXPECT_EQ(LastBox().Caption, kError);
      EXPECT_EQ(vt::EditMarks.AircraftChanged, 1);
      // The mark is still set, so the closing sheet asks to save. No matters: the cases share one
      // file, and a Yes would pass this bad value on to the next case.
      vdrive::AnswerBox(vplat::kIdNo);
    });
  }
  EXPECT_EQ(ts::ReadFile(Overrides("TEST1.cfg")), before);  // nothing written
}

TEST_F(AircraftPageTest, SuggestionAndResetsLetTheSaveGoOn) {
  WithTest1([&](WindowHandle sheet, WindowHandle page) {
    // Above the 800 suggested for the medium size but within the hard limit of 1200, so it brings
    // up advice and no failure.
    vdrive::Type(page, 1036, "950");
    // Both boxes are toggled: 1102 was checked and goes off, 1103 was unchecked and goes on.
    vdrive::Click(page, 1102);  // cargo only, with 10 seats typed
    vdrive::Click(page, 1103);
    vdrive::Type(page, 1013, "10");
    vdrive::Type(page, 1014, "0");  // no cabin crew, "No Preflight PA" checked
    vdrive::Click(page, 1133);      // no first officer, "Disable FO Takeoff Call" checked
    // One OK for each of the four messages expected, the suggestion and three resets. None of them
    // stops the save, so OK returns 1.
    for (int i = 0; i < 4; ++i) vdrive::AnswerBox(vplat::kIdOk);
    EXPECT_EQ(vdrive::SheetOk(sheet), 1);
  });
  std::vector<std::pair<std::string, std::string>> seen;
  for (const auto& b : vdrive::Boxes()) seen.emplace_back(b.Text, b.Caption);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"It is recommended that for aircraft of 'medium' size, the 'Max Landing Vspeed' value should be no more than "
       "800 FPM.",
       "Aircraft Definition Suggestion"},
      {"You cannot have 'Passenger Seats' on a non-passenger configured aircraft. Resetting....", kError},
      {"Without any Cabin Crew, the Disable Preflight Announcement value cannot be set. Resetting....", kError},
      {"Without a First Officer, the Disable Takeoff Call value cannot be set. Resetting....", kError},
  };
  // Comparing whole lists checks the number of boxes and their order along with the texts and
  // captions.
  EXPECT_EQ(seen, expected);
  const std::string saved = ts::ReadFile(Overrides("TEST1.cfg"));
  // The suggested limit is not imposed, so 950 is saved as typed, while the values named in the
  // resets are saved as 0. The line end is part of each search, so "PAXSeats=0" cannot match a
  // longer number.
  for (const char* line : {"Max_Inspective_Landing_Vspeed=950\r\n", "Config=Cargo\r\n", "PAXSeats=0\r\n",
                           "Attendants=0\r\n", "Copilot=0\r\n", "Disable_FA_Preflight=0\r\n", "Disable_FO_Takeoff=0\r\n",
                           "EngineType=Turboprop\r\n", "ClimbPPH=4800\r\n", "Preload_Fuel_Pct=150\r\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line;
}

TEST_F(AircraftPageTest, NewAirplaneNeedsANameThenSaves) {
  hostadmin::RunPage(vt::kPageAircraft, vt::AircraftPageProc, [&](WindowHandle sheet, WindowHandle page) {
    // One click uses both answers in turn: Yes to the question, then the chooser for the template.
    vdrive::AnswerBox(vplat::kIdYes);  // based on an existing one
    vdrive::AnswerChooser(Overrides("TEST1.cfg").c_str());
    vdrive::Click(page, 1058);
    EXPECT_EQ(vdrive::Boxes().back().Caption, "New Aircraft");
    EXPECT_EQ(vdrive::Text(page, 1018), "(newname)");
    EXPECT_EQ(vdrive::Text(page, 1019), "Test Twin");  // the template's values
    EXPECT_EQ(vdrive::Checked(page, 1083), 1);
    vdrive::Type(page, 1019, "Second Twin");
    vdrive::AnswerBox(vplat::kIdOk);
    // The name is still the placeholder "(newname)", and Apply refuses to save under it.
    EXPECT_EQ(vdrive::SheetApply(sheet), 0);
    EXPECT_EQ(vdrive::Boxes().back().Text, "You must supply a valid aircraft name");
    EXPECT_EQ(vdrive::Boxes().back().Caption, "Write Aircraft");
    vdrive::Type(page, 1018, "TEST2");
    // The same sheet goes on after the refused Apply: with a real name, OK saves and closes.
    EXPECT_EQ(vdrive::SheetOk(sheet), 1);
  });
  // The file is named after the type typed in 1018, so TEST1.cfg, the template, keeps its own name
  // line.
  const std::string saved = ts::ReadFile(Overrides("TEST2.cfg"));
  EXPECT_NE(saved.find("Type=TEST2\r\n"), std::string::npos);
  EXPECT_NE(saved.find("Name=Second Twin\r\n"), std::string::npos);
  EXPECT_NE(ts::ReadFile(Overrides("TEST1.cfg")).find("Name=Test Twin\r\n"), std::string::npos);

  // Not based on one: the page is emptied.
  vdrive::ResetDialogs();
  hostadmin::RunPage(vt::kPageAircraft, vt::AircraftPageProc, [&](WindowHandle, WindowHandle page) {
    // With No there is no template to pick, so no chooser answer is queued.
    vdrive::AnswerBox(vplat::kIdNo);
    vdrive::Click(page, 1058);
    EXPECT_EQ(vdrive::Text(page, 1019), "");
    EXPECT_EQ(vdrive::Text(page, 1013), "0");
    EXPECT_EQ(vdrive::Checked(page, 1083), 0);  // not MSFS
  });
}

TEST_F(AircraftPageTest, DeleteNeedsAnAircraftAndAsks) {
  hostadmin::RunPage(vt::kPageAircraft, vt::AircraftPageProc, [&](WindowHandle, WindowHandle page) {
    // With no aircraft loaded the click gives a plain message to confirm, not the question that
    // comes later.
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1059);
    EXPECT_EQ(vdrive::Boxes().back().Text, "You must select an aircraft before you delete it");
    EXPECT_EQ(vdrive::Boxes().back().Caption, "Delete Aircraft");
    vdrive::AnswerChooser(Overrides("TEST1.cfg").c_str());
    vdrive::Click(page, 1073);
    // No leaves both the file and the loaded aircraft, so the next click can ask again without a
    // new selection.
    vdrive::AnswerBox(vplat::kIdNo);
    vdrive::Click(page, 1059);
    EXPECT_EQ(vdrive::Boxes().back().Text, "Are you sure you want to remove TEST1 from Valtorine?");
    EXPECT_EQ(vplat::FileExists(Overrides("TEST1.cfg").c_str()), 1);
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::Click(page, 1059);
    EXPECT_EQ(vplat::FileExists(Overrides("TEST1.cfg").c_str()), 0);
    // Deleting also unloads the aircraft: the page is back in the state it opens in.
    EXPECT_EQ(vdrive::Text(page, 1100), "(No Aircraft File Loaded)");
  });
}

TEST_F(AircraftPageTest, CancelAsksToSaveTheChanges) {
  WithTest1([&](WindowHandle sheet, WindowHandle page) {
    vdrive::Type(page, 1019, "Renamed Twin");
    // The Yes has to be queued before Cancel, which asks and saves within the one call.
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::SheetCancel(sheet);
  });
  // The question names the aircraft by its type, TEST1, and not by the edited name.
  EXPECT_EQ(vdrive::Boxes().back().Text, "Save changes to 'TEST1' Aircraft Definition?");
  EXPECT_NE(ts::ReadFile(Overrides("TEST1.cfg")).find("Name=Renamed Twin\r\n"), std::string::npos);
}

}  // namespace
