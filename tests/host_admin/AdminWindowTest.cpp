// The administrator window opened by its menu event: the write test of its folders, the airline
// list, the sheet's pages in their order; and the Profile and Settings page driven by control id:
// the simulator choice, Apply's checks (a failed one keeps the sheet open on OK), the stored
// conversions, Cancel's questions and the page's buttons.
#include <gtest/gtest.h>

#include <strings.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Administrator/Shell/AddOnMenu.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/AdminWindow.h"
#include "Administrator/Shell/AircraftDatabase.h"
#include "Administrator/Shell/SettingsPage.h"
#include "Platform/Host/DialogDriver.h"
#include "Platform/Host/ProcessDriver.h"
#include "SimHost/SimConnectServer.h"
#include "tests/Admin/AdminFixture.h"

namespace {

using vplat::WindowHandle;

// Counted from 0. The page that Msfs adds (1832) lands at index 5, right after this one, so the
// index holds in both page orders.
constexpr int kSettingsIndex = 4;  // the fifth page

// Works on a private copy of the admin/sim tree and on the global state in vt. Dialogs run through
// vdrive: an answer is queued first, then comes the action that shows the box, because the box is
// dealt with inside that action. Paths are appended straight to root_, so root_ has to end in a
// separator.
class AdminWindow : public admintest::AdminFixture {
 protected:
  // The order matters: the base fixture comes first because root_ is used right after it, and the
  // tree has to be in place before LoadCfg reads the configuration.
  void SetUp() override {
    AdminFixture::SetUp();
    simhost::ResetSimConnectServer();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    vdrive::ResetPrograms();
    ASSERT_TRUE(ts::CopyFixtureTree("admin/sim", root_));
    for (const char* f : {"Valtorine\\Data\\Logs", "Valtorine\\Airlines", "Valtorine\\Aircraft", "Valtorine\\bin"})
      vplat::FolderCreateAll((root_ + f).c_str());
    // Saved before the change so that TearDown can put it back; otherwise the process would stay
    // in this test's folder.
    vplat::GetCurrentFolder(before_, sizeof before_);
    ASSERT_EQ(vplat::SetCurrentFolder(root_.c_str()), 0);
    // The configuration of the root (profile.cfg made from its base.cfg).
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root_.c_str());
    // Cleared for the duration of LoadCfg and set by hand afterwards, so the tests run with the
    // flag at 1.
    vt::ProfileLoaded = 0;
    ASSERT_GE(vt::LoadCfg(), 0);
    vt::ProfileLoaded = 1;
  }
  void TearDown() override {
    vplat::SetCurrentFolder(before_);
    // The streamed front() is evaluated only when the expectation fails, so it is not reached on
    // an empty list.
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    AdminFixture::TearDown();
  }
  // Menu event 11; the handler runs on the sheet once it shows.
  void Open(std::function<void(WindowHandle)> onSheet) {
    // With an empty function no handler is registered, and a sheet that shows up anyway is
    // reported by the check in TearDown.
    if (onSheet) vdrive::OnSheet(std::move(onSheet));
    vplat::ScRecvEvent e{};
    e.EventId = vt::kMenuAdministrator;
    // Returns after the sheet has closed and its handler has run. Tests rely on this: their
    // lambdas capture locals by reference, and the results are read right after Open.
    vt::OnRecvEvent(&e);
  }
  // Opens the window and runs the handler on the Settings page.
  void OnSettings(std::function<void(WindowHandle sheet, WindowHandle page)> handler) {
    // The handler is copied into the lambda, which Open hands on to the driver. The lambda must
    // return void, because a failing ASSERT_ inside it is a plain return: it leaves the lambda and
    // not the test.
    Open([handler](WindowHandle sheet) {
      ASSERT_EQ(vdrive::SheetSelect(sheet, kSettingsIndex), 1);
      WindowHandle page = vdrive::SheetPage(sheet, kSettingsIndex);
      ASSERT_NE(page, nullptr);
      ASSERT_EQ(vdrive::TemplateOf(page), vt::kPageSettings);
      handler(sheet, page);
      // A successful OK has already closed the sheet, so there is nothing left to cancel. After
      // Apply or a failed OK the sheet is still up.
      if (!vdrive::IsOpen(sheet)) return;
      // Cancel asks one question per mark, so an answer is queued just for the marks still set. No
      // leaves the files as the handler left them, which lets a handler end with unsaved edits.
      if (vt::SettingsPage.ProfileChanged) vdrive::AnswerBox(vplat::kIdNo);
      if (vt::SettingsPage.SettingsChanged) vdrive::AnswerBox(vplat::kIdNo);
      vdrive::SheetCancel(sheet);
    });
  }
  // Read from disk at each call, so a snapshot taken before an action can be compared with the
  // file after it.
  std::string Options() { return ts::ReadFile(root_ + "Valtorine\\Config\\Options.cfg"); }
  std::string Profile() { return ts::ReadFile(root_ + "Valtorine\\Config\\profile.cfg"); }
  char before_[300] = "";
};

// Template ids in tab order, so a single comparison checks both which pages exist and where they
// stand.
std::vector<int> Templates(WindowHandle sheet) {
  std::vector<int> t;
  for (int i = 0; i < vdrive::SheetPageCount(sheet); ++i) t.push_back(vdrive::SheetPageTemplate(sheet, i));
  return t;
}

TEST_F(AdminWindow, PagesInTheirOrderWithAndWithoutMsfs) {
  std::vector<int> seen;
  std::string caption;
  Open([&](WindowHandle sheet) {
    seen = Templates(sheet);
    caption = vdrive::Caption(sheet);
    // The window's menu event again while it is up opens nothing more.
    vplat::ScRecvEvent e{};
    e.EventId = vt::kMenuAdministrator;
    vt::OnRecvEvent(&e);
    vdrive::SheetCancel(sheet);
  });
  EXPECT_EQ(seen, (std::vector<int>{1200, 1210, 162, 136, 107, 130, 131, 155}));
  // rfind with position 0 can match only at the very start, so this is a prefix test; what follows
  // the dash is left open.
  EXPECT_EQ(caption.rfind("Valtorine 1.8.3 Administrator - ", 0), 0u);
  EXPECT_EQ(vt::AdminWindow.Window, nullptr);  // torn down with the sheet
  EXPECT_EQ(vt::AddOnMenu.DialogMode, 0);

  // Set between the two openings: the page list is made anew for each window, so the second one
  // gains 1832 between 107 and 130.
  vt::SimulatorKind.Msfs = 1;
  Open([&](WindowHandle sheet) {
    seen = Templates(sheet);
    vdrive::SheetCancel(sheet);
  });
  EXPECT_EQ(seen, (std::vector<int>{1200, 1210, 162, 136, 107, 1832, 130, 131, 155}));
}

TEST_F(AdminWindow, TheWindowOpensOnTheAchievementsPageOfTheProfilesPilot) {
  // No airline file and no logbook yet: the pilot of the profile, the built-in welcome letter.
  std::string title, first;
  Open([&](WindowHandle sheet) {
    EXPECT_EQ(vdrive::SheetCurrentPage(sheet), 0);
    WindowHandle page = vdrive::SheetPage(sheet, 0);
    ASSERT_NE(page, nullptr);
    title = vdrive::Text(page, 1105);
    const std::vector<std::string> letter = vdrive::Entries(page, 1204);
    // Guards the index. With no entries, first stays empty and the comparison after the sheet
    // reports it, where reading letter[0] would be undefined.
    if (!letter.empty()) first = letter[0];
    vdrive::SheetCancel(sheet);
  });
  EXPECT_EQ(title, "Ann Fairweather flying for RDG");  // the code while no airline file names it
  EXPECT_EQ(first, "Welcome, Ann Fairweather, to your new career with RDG!");
}

// As root the folder is writable whatever its mode: a folder in the test file's place stops it.
TEST_F(AdminWindow, UnwritableAirlinesFolderShowsItsTextAndNoSheet) {
  vplat::FolderCreateAll((root_ + "Valtorine\\Airlines\\test.cfg").c_str());
  // The file inside keeps the folder from being removed as an empty one.
  ts::WriteFile(root_ + "Valtorine\\Airlines\\test.cfg\\keep.txt", "x");
  // Queued before Open, because the box is shown and answered during that call.
  vdrive::AnswerBox(vplat::kIdOk);
  Open(nullptr);  // a sheet would be unexpected
  // An ASSERT and not an EXPECT, since the next lines index the first box.
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Permissions Error");
  EXPECT_EQ(vdrive::Boxes()[0].Text, "I could not create a file in the Valtorine\\Airlines folder.");
  EXPECT_TRUE(admintest::Logged("I could not create a file in the Valtorine\\Airlines folder."));
  EXPECT_EQ(vt::AdminWindow.Window, nullptr);
}

// The three negative codes with a text name both the operation and the folder, and the Data folder
// is given with its full root. A positive result and the unlisted -5 give an empty text. The
// buffer is not cleared between cases, so result 1 coming after -34 also shows that
// PermissionsText empties it.
TEST_F(AdminWindow, PermissionTextsNameTheirFolder) {
  char text[400];
  struct Case {
    int result;
    std::string text;
  } cases[] = {{-2, "I could not rename a file in the Valtorine\\Config folder."},
               {-13, "I could not read a file in the " + root_ + "Valtorine\\Data\\ folder."},
               {-34, "I could not delete a file in the Valtorine\\Aircraft folder."},
               {1, ""},
               {-5, ""}};
  std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root_.c_str());
  for (const Case& c : cases) {
    vt::PermissionsText(c.result, text, sizeof text);
    EXPECT_EQ(std::string(text), c.text) << c.result;
  }
}

// Four files give two airlines: AAL and aal are one short name in two spellings, NOS.cfg has no
// SHORTNAME line and is left out, and BWA.cfg shows that the key itself may be in lower case.
TEST_F(AdminWindow, AirlineFilesWithAShortNameListedOnceWhateverTheCase) {
  ts::WriteFile(root_ + "Valtorine\\Airlines\\AAL.cfg", "NAME=Alpha\r\nSHORTNAME=AAL\r\n");
  ts::WriteFile(root_ + "Valtorine\\Airlines\\aal.cfg", "SHORTNAME=aal\r\n");
  ts::WriteFile(root_ + "Valtorine\\Airlines\\NOS.cfg", "NAME=No short name\r\n");
  ts::WriteFile(root_ + "Valtorine\\Airlines\\BWA.cfg", "shortname=BWA\r\n");
  std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root_.c_str());
  vt::ListAirlines();
  // Has to stop the test on a wrong count, because two names are read next.
  ASSERT_EQ(vt::AirlineList.Count, 2);
  std::vector<std::string> names = {vt::AirlineList.Names[0], vt::AirlineList.Names[1]};
  // The order in which a folder lists its files is not fixed, so the names are sorted. Ignoring
  // case matters here: in plain byte order "aal" would come after "BWA" and the checks below would
  // look at the wrong entries.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  });
  // Either spelling may be the one kept, depending on which file was met first.
  EXPECT_EQ(strcasecmp(names[0].c_str(), "AAL"), 0);
  EXPECT_EQ(names[1], "BWA");
  EXPECT_EQ(vt::AirlineList.Rebuilt, 1);
}

// ---- the Profile and Settings page ---------------------------------------------------------------

TEST_F(AdminWindow, PercentagesAreTenthsCutInSinglePrecision) {
  // 100.05 times ten is about 1000.50003, which is cut to 1000 where rounding would give 1001.
  // 100.1 is about 100.0999985 in single precision; its product with ten rounds to 1001 in single
  // precision, while the same product held in double would be about 1000.99998 and be cut to 1000.
  // Text that is no number gives 0.
  struct Case {
    const char* text;
    int32_t tenths;
  } cases[] = {{"100.05", 1000}, {"100.1", 1001}, {"-0.5", -5}, {"abc", 0}, {"0.3", 3}, {"12.5", 125}};
  for (const Case& c : cases) EXPECT_EQ(vt::PercentTenths(c.text), c.tenths) << c.text;
}

TEST_F(AdminWindow, SimulatorChoiceSetsItsCodeAtOnce) {
  OnSettings([](WindowHandle sheet, WindowHandle page) {
    std::vector<std::string> entries = vdrive::Entries(page, 1034);
    ASSERT_EQ(entries, (std::vector<std::string>{"FS9", "FSX", "FSX Steam", "P3D2", "P3D3", "P3D4", "P3D5",
                                                 "MSFS 2020"}));
    EXPECT_EQ(vdrive::Text(page, 1034), "FSX");  // SUPPORTS 10
    // The index counts from 0 in the list above: 2 is "FSX Steam" with code 11, 1 is "FSX" with
    // code 10. The codes are read without any Apply in between.
    vdrive::ChooseCombo(page, 1034, 2);
    EXPECT_EQ(vt::ProfileSettings.Supports, 11);
    vdrive::ChooseCombo(page, 1034, 1);
    EXPECT_EQ(vt::ProfileSettings.Supports, 10);
    EXPECT_EQ(vt::SimulatorKind.Steam, 0);
    // The choice is back at its first value, yet the sheet stays marked: a mark records that
    // something was touched, not that it differs.
    EXPECT_EQ(vdrive::SheetChanged(sheet), 1);
  });
}

TEST_F(AdminWindow, InitialStatesAndTooltips) {
  OnSettings([](WindowHandle, WindowHandle page) {
    // Controls open for editing at the start; the second loop lists those that start disabled. The
    // id is streamed so a failure tells which control it was.
    for (int id : {1034, 1060, 1356, 1032, 1030, 1031, 1033, 1365, 1087, 1097, 1818, 1083})
      EXPECT_EQ(vdrive::Enabled(page, id), 1) << id;
    for (int id : {1008, 1009, 1006, 1088, 1014, 1077, 1026, 1377, 1015, 1019, 1020, 1330})
      EXPECT_EQ(vdrive::Enabled(page, id), 0) << id;
    EXPECT_EQ(vdrive::Checked(page, 1083), 1);
    EXPECT_EQ(vdrive::Text(page, 1008), "RDG");
    EXPECT_EQ(vdrive::Text(page, 1009), "1 Ann Fairweather");
    EXPECT_EQ(vdrive::TooltipText(page, 1026), "Minutes of reserve aircraft fuel for your flights. Valid values are 30 to 75.");
    EXPECT_EQ(vdrive::TooltipText(page, 1034), "Do not change this unless the indicated simulator is clearly incorrect!!");
  });
}

TEST_F(AdminWindow, SpeedToGoOutAloneEnablesApplyAndIsStored) {
  OnSettings([&](WindowHandle sheet, WindowHandle page) {
    EXPECT_EQ(vdrive::SheetChanged(sheet), 0);
    vdrive::Type(page, 1033, "7");
    EXPECT_EQ(vdrive::SheetChanged(sheet), 1);
    // OK closes the sheet, so OnSettings returns early and queues no answers.
    EXPECT_EQ(vdrive::SheetOk(sheet), 1);
  });
  // Checked in memory and in the file, since either could be updated without the other.
  EXPECT_EQ(vt::OptionSettings.VELOCITY_TO_GO_OUT, 7);
  EXPECT_NE(Options().find("VELOCITY_TO_GO_OUT=7"), std::string::npos);
}

// Each failing number shows its message with the field's two bounds; nothing is written.
TEST_F(AdminWindow, NumbersOutOfRangeFailWithTheirBounds) {
  // The values sit on a bound or one step outside it: 1800 passes, while 29 and 1801 fail on
  // either side. The passing case goes first so that the end of the test can show its value was
  // not replaced.
  struct Case {
    int id;
    const char* value;
    const char* message;  // "" passes
  } cases[] = {
      {1031, "1800", ""},
      {1031, "29", "Simulator Autosave Interim must be between 30 and 1800 seconds."},
      {1031, "1801", "Simulator Autosave Interim must be between 30 and 1800 seconds."},
      {1032, "24", "'Cabin Service Base Minutes' must be between 25 and 60 minutes."},
      {1030, "16", "Simulator Autosave File Count must be between 0 and 15."},
      {1033, "0", "Velocity To Go OUT must be between 1 and 10 kts."},
  };
  for (const Case& c : cases) {
    // Empties the box list, so that the count of one below belongs to this case alone.
    vdrive::ResetDialogs();
    std::string before = Options();
    OnSettings([&](WindowHandle sheet, WindowHandle page) {
      vdrive::Type(page, c.id, c.value);
      if (c.message[0]) vdrive::AnswerBox(vplat::kIdOk);
      EXPECT_EQ(vdrive::SheetApply(sheet), c.message[0] ? 0 : 1) << c.id << " " << c.value;
      if (c.message[0]) {
        ASSERT_EQ(vdrive::Boxes().size(), 1u);
        EXPECT_EQ(vdrive::Boxes()[0].Text, c.message);
        EXPECT_EQ(vdrive::Boxes()[0].Caption, "Input Error");
        EXPECT_EQ(vt::SettingsPage.SettingsChanged, 1);  // the mark stays
      }
    });
    // The passing case is left out because its Apply does write the file.
    if (c.message[0]) {
      EXPECT_EQ(Options(), before) << c.id;
    }
  }
  // Still the value of the first case: 29 and 1801 were typed later and did not reach memory.
  EXPECT_EQ(vt::OptionSettings.SIM_AUTOSAVE_SECONDS, 1800);
}

// A value can change by being shown and stored again. AUTOLOAD 2 shows unchecked and is stored as
// 0; HONOR 1 shows checked and is stored as 2; turbulence 0 shows unchecked and becomes 1, while 3
// shows checked and becomes 2. DISABLE_NOSERV is shown inverted and keeps its 1.
TEST_F(AdminWindow, StoredConversionsOfTheCheckBoxes) {
  vt::OptionSettings.AUTOLOAD_PLN_FROM_SIM = 2;
  vt::OptionSettings.HONOR_OTHER_GROUND_SERVICES = 1;
  vt::OptionSettings.SERVICE_MAX_TURBULENCE = 0;
  vt::OptionSettings.DISABLE_NOSERV = 1;
  OnSettings([&](WindowHandle sheet, WindowHandle page) {
    EXPECT_EQ(vdrive::Checked(page, 1354), 0);  // 2 shows unchecked
    EXPECT_EQ(vdrive::Checked(page, 1355), 1);
    EXPECT_EQ(vdrive::Checked(page, 1378), 0);
    EXPECT_EQ(vdrive::Checked(page, 1375), 0);  // the penalty is off while DISABLE_NOSERV is 1
    // The one edit made here. The four boxes under test are not clicked, so their new values come
    // from Apply's conversion.
    vdrive::Click(page, 1356);
    EXPECT_EQ(vdrive::SheetApply(sheet), 1);
  });
  EXPECT_EQ(vt::OptionSettings.AUTOLOAD_PLN_FROM_SIM, 0);
  EXPECT_EQ(vt::OptionSettings.HONOR_OTHER_GROUND_SERVICES, 2);
  EXPECT_EQ(vt::OptionSettings.SERVICE_MAX_TURBULENCE, 1);
  EXPECT_EQ(vt::OptionSettings.DISABLE_NOSERV, 1);
  // Set between the windows, because the page takes its states from memory when it opens.
  vt::OptionSettings.SERVICE_MAX_TURBULENCE = 3;
  OnSettings([&](WindowHandle sheet, WindowHandle page) {
    EXPECT_EQ(vdrive::Checked(page, 1378), 1);
    vdrive::Click(page, 1356);
    EXPECT_EQ(vdrive::SheetApply(sheet), 1);
  });
  EXPECT_EQ(vt::OptionSettings.SERVICE_MAX_TURBULENCE, 2);
}

// A loaded value out of its range in a disabled field fails every Apply: OK keeps the sheet and
// the edits; Cancel closes it and its question writes what memory holds.
TEST_F(AdminWindow, FailedCheckKeepsTheSheetOnOkAndCancelStillCloses) {
  vt::OptionSettings.RESERVE_FUEL_IN_MINUTES = 80;
  OnSettings([&](WindowHandle sheet, WindowHandle page) {
    vdrive::Type(page, 1033, "4");
    vdrive::AnswerBox(vplat::kIdOk);
    EXPECT_EQ(vdrive::SheetOk(sheet), 0);
    EXPECT_TRUE(vdrive::IsOpen(sheet));
    // Boxes pile up over the test, so the newest one is at the back.
    EXPECT_EQ(vdrive::Boxes().back().Text, "Fixed Wing Aircraft Reserve Fuel must be between 30 and 75 minutes.");
    EXPECT_EQ(vdrive::Text(page, 1033), "4");  // the edit is still there
    vdrive::AnswerBox(vplat::kIdOk);
    EXPECT_EQ(vdrive::SheetOk(sheet), 0);  // and again
    vdrive::AnswerBox(vplat::kIdYes);  // "Save changes to Settings?"
    vdrive::SheetCancel(sheet);
    EXPECT_FALSE(vdrive::IsOpen(sheet));
    EXPECT_EQ(vdrive::Boxes().back().Text, "Save changes to Settings?");
  });
  EXPECT_EQ(vt::SettingsPage.SettingsChanged, 0);
  // Both values are in the file: the typed 4, and the 80 that made OK fail. Saving through
  // Cancel's question does not stop at the range check.
  EXPECT_NE(Options().find("VELOCITY_TO_GO_OUT=4"), std::string::npos);
  EXPECT_NE(Options().find("RESERVE_FUEL_IN_MINUTES=80"), std::string::npos);
}

TEST_F(AdminWindow, AutosaveWhenInNeedsAFileCount) {
  // A file count of 0 lies within the field's own range of 0 to 15; it is this option that makes
  // it fail. The loop runs 0 first, then 1, which passes.
  vt::OptionSettings.SIM_AUTOSAVE_WHEN_IN = 1;
  for (const char* files : {"0", "1"}) {
    vdrive::ResetDialogs();
    OnSettings([&](WindowHandle sheet, WindowHandle page) {
      vdrive::Type(page, 1030, files);
      if (files[0] == '0') vdrive::AnswerBox(vplat::kIdOk);
      EXPECT_EQ(vdrive::SheetApply(sheet), files[0] == '0' ? 0 : 1);
      if (files[0] == '0') {
        EXPECT_EQ(vdrive::Boxes().back().Text, "Simulator Autosave Files must be greater than 0 to enable Autosave IN.");
      }
    });
  }
  EXPECT_EQ(vt::OptionSettings.SIM_AUTOSAVE_WHEN_IN, 1);
  EXPECT_EQ(vt::OptionSettings.SIM_AUTOSAVE_FILES, 1);
}

TEST_F(AdminWindow, LoadedPercentOutOfRangeAndTheFontQuestion) {
  // Held in tenths: 1001 shows as 100.1, one step above the limit of 100.0.
  vt::ProfileSettings.FailurePct = 1001;
  OnSettings([&](WindowHandle sheet, WindowHandle page) {
    EXPECT_EQ(vdrive::Text(page, 1088), "100.1");
    vdrive::Click(page, 1061);  // KG: the profile is marked
    vdrive::AnswerBox(vplat::kIdOk);
    EXPECT_EQ(vdrive::SheetApply(sheet), 0);
    EXPECT_EQ(vdrive::Boxes().back().Text, "Mechanical Failure Percent must be between 0.0 and 100.0");
    vdrive::AnswerBox(vplat::kIdNo);  // Cancel: not saved
    vdrive::SheetCancel(sheet);
  });
  // The KG click was dropped by answering No, so the weight unit is still 0.
  EXPECT_EQ(vt::ProfileSettings.Weight, 0);

  // 2.5 percent passes the check, so Apply gets as far as the font question.
  vt::ProfileSettings.FailurePct = 25;
  std::snprintf(vt::ProfileSettings.Font, sizeof vt::ProfileSettings.Font, "Arial");
  std::string profile = Profile(), options = Options();
  OnSettings([&](WindowHandle sheet, WindowHandle page) {
    vdrive::Click(page, 1060);
    vdrive::Type(page, 1033, "3");
    vdrive::AnswerBox(vplat::kIdNo);  // "Which font?"
    // No to the font question ends Apply as a failed check would: both marks stay and nothing is
    // written.
    EXPECT_EQ(vdrive::SheetApply(sheet), 0);
    EXPECT_EQ(vdrive::Boxes().back().Caption, "Which font?");
    EXPECT_EQ(vt::SettingsPage.ProfileChanged, 1);
    EXPECT_EQ(vt::SettingsPage.SettingsChanged, 1);
    // Two answers, one for the profile and one for the settings, as both marks are set.
    vdrive::AnswerBox(vplat::kIdNo);
    vdrive::AnswerBox(vplat::kIdNo);
    vdrive::SheetCancel(sheet);
  });
  EXPECT_EQ(Profile(), profile);
  EXPECT_EQ(Options(), options);
}

TEST_F(AdminWindow, ButtonsStartTheInstallerRescanAndRebuild) {
  ts::WriteFile(root_ + "Valtorine\\bin\\Installer.exe", "MZ");
  // A SimObjects tree of five aircraft entries (tests/fixtures/admin/scan).
  ASSERT_TRUE(ts::CopyFixtureTree("admin/scan", root_));
  // Starts at a value the test does not expect, so a handler that was not run fails the comparison
  // with 0.
  int autoscanDuringRescan = -1;
  OnSettings([&](WindowHandle, WindowHandle page) {
    // The opening scanned (automatic scanning is on) and saved the table.
    EXPECT_TRUE(admintest::Logged("Aircraft Loaded: 4"));
    EXPECT_EQ(vplat::FileExists((root_ + "Valtorine\\Aircraft\\MyAircraft.bin").c_str()), 1);
    vplat::FileDelete((root_ + "SimObjects\\Airplanes\\Coastal 737\\aircraft.cfg").c_str());
    vdrive::Click(page, 1087);
    // Queued for the message that ends the rescan. The installer button before it shows no box.
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1365);
    autoscanDuringRescan = vt::LoadAircraftDb();  // the start-up setting is back: the database is not read
    vdrive::Click(page, 1083);
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1097);
  });
  const auto& started = vdrive::StartedPrograms();
  // Exactly one start, that of the installer; the failed rebuild adds none.
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].Path, std::string(vt::SimRoot) + "Valtorine\\bin\\Installer.exe");
  EXPECT_EQ(started[0].Args, (std::vector<std::string>{"two"}));
  EXPECT_EQ(started[0].Folder, std::string(vt::SimRoot) + "Valtorine\\bin");
  EXPECT_EQ(autoscanDuringRescan, 0);
  EXPECT_EQ(vt::OptionSettings.AUTOSCAN_AIRCRAFT_ON_START, 1);
  // The boxes are counted back from the end, and with fewer than two the unsigned subtraction
  // would wrap.
  ASSERT_GE(vdrive::Boxes().size(), 2u);
  EXPECT_EQ(vdrive::Boxes()[vdrive::Boxes().size() - 2].Text, "4 aircraft found after rescan.");
  EXPECT_EQ(vdrive::Boxes()[vdrive::Boxes().size() - 2].Caption, "Aircraft Rescanned");
  EXPECT_TRUE(admintest::Logged("4 aircraft found after rescan."));
  // 1083 unchecked: no builder; the rebuild stops at the missing AirportIndexer.
  EXPECT_EQ(vdrive::Boxes().back().Caption, "Rebuild Airports Failed");
  EXPECT_EQ(vdrive::Boxes().back().Text.rfind("Could not find the AirportIndexer.exe file here: ", 0), 0u);
}

}  // namespace
