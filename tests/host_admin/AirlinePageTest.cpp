// The Airline Definitions page driven by control id over a small airline file: Apply's checks with
// their texts and captions, the fields they reset, the veto of the sheet's OK, the radios and lists,
// and the Select, Create and Delete buttons with their questions answered from the queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Operations/AirlinePage.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Platform/Host/DialogDriver.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "tests/Admin/AdminFixture.h"
#include "tests/host_admin/PageSheet.h"

namespace {

using vplat::WindowHandle;

// A valid airline: every check of Apply passes on it as it stands.
const char kAirlineFile[] =
    "NAME=Test Air\nSHORTNAME=TestAir\nDISPLAYNAME=TEST AIR\nATCNAME=Tester\nCODE=TST\n"
    "ARRIVALMAX=90\nARRIVALMIN=20\nASSIGNGATES=1\nCHARTERMAX=4\nCHARTERPCT=30\nDEFTIMELIMIT=180\n"
    "DROPHOURS=24\nGATEREADY=35\nHOMEBASE=KSFO\nHOMEBIAS=60\nHOURS_BETWEEN_MEALS=6\nLANDCEILING=400\n"
    "LANDMAXWIND=35\nLANDVISIBILITY=2400\nMAXFLIGHTS=16\nPOLICYLIGHTS_LL=1\nPOLICYPOS=30\nPREFERREDFO=Marcus\n"
    "PREFERREDFA=Nadia\nROLE=2\nMILITARY=0\nDISPATCHER=J K WALLACE\n";

// Drives the airline page on a sheet over one valid airline, TST, written to a temporary simulator
// folder before each test. A test hands its steps to OnPage, which runs them through
// hostadmin::RunPage, and then looks at what is left in the airline file, ProfileSettings and
// AirlineConfig. Answers to boxes and file choosers are queued before the click or sheet button
// that raises them, because the box is answered while that call runs. The page works on global
// records, so SetUp resets and refills them, and TearDown fails a test in which the driver noted
// something unexpected.
class AirlinePageTest : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    vt::ResetAirlinePageState();
    vt::ResetAirlineState();
    vt::ResetAirportState();
    vt::EditMarks = vt::EditMarksRec{};
    // root_ is joined to folder names with no separator between, so it has to end in a backslash.
    // A negative result counts as failure here.
    ASSERT_GE(vplat::FolderCreateAll((root_ + "Valtorine\\Airlines").c_str()), 0);
    ASSERT_GE(vplat::FolderCreateAll((root_ + "Valtorine\\Config").c_str()), 0);
    // Apply looks the home hub up in the airport database, so these airports must be in place:
    // KSFO of the airline file has to be found, and the refusal of KZZZ then means an unknown
    // airport and not an empty database.
    ASSERT_TRUE(ts::CopyFixtureTree("airports", root_ + "Valtorine\\Config\\"));
    ts::WriteFile(Airline("TST.cfg"), kAirlineFile);
    vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "TST");
    // The airline file has ASSIGNGATES=1, which Apply accepts only while the profile requires a
    // gate. With 0 here the tests that expect a successful OK would be refused.
    vt::ProfileSettings.RequireGate = 1;
    // The count and the filled slots belong together: one airline in slot 0, so a created airline
    // is expected in slot 1 with the count at 2.
    vt::ProfileSettings.AirlineCount = 1;
    vt::scpy(vt::ProfileSettings.Airlines[0], vt::kProfileNameSize, "TST");
    vt::VoiceSets = vt::VoiceSetsRec{};
    // Marcus and Nadia are the preferred crew named in the airline file, so both are found in the
    // lists. Oskar at index 1 is what the radios test picks. The post-increment fills the slot at
    // the old count and then raises the count.
    for (const char* fo : {"Marcus", "Oskar"}) vt::scpy(vt::VoiceSets.FirstOfficer[vt::VoiceSets.FirstOfficerCount++], vt::kVoiceSetListNameSize, fo);
    for (const char* fa : {"Nadia", "Petra"}) vt::scpy(vt::VoiceSets.Attendant[vt::VoiceSets.AttendantCount++], vt::kVoiceSetListNameSize, fa);
  }
  void TearDown() override {
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetAirlineState();
    vt::ResetAirportState();
    AdminFixture::TearDown();
  }
  std::string Airline(const std::string& name) { return root_ + "Valtorine\\Airlines\\" + name; }
  void OnPage(hostadmin::PageBody body) { hostadmin::RunPage(vt::kPageAirlines, vt::AirlinePageProc, body); }
  // Gives an empty string when no box has been shown, so a missing box appears as a text mismatch
  // instead of a call to back() on an empty list.
  static std::string LastBox() { return vdrive::Boxes().empty() ? "" : vdrive::Boxes().back().Text; }
  static std::string LastCaption() { return vdrive::Boxes().empty() ? "" : vdrive::Boxes().back().Caption; }
};

TEST_F(AirlinePageTest, ShowsTheCurrentAirline) {
  OnPage([&](WindowHandle, WindowHandle page) {
    EXPECT_EQ(vdrive::Text(page, 1099), "TST");
    // The short name is the airline's file name, and its field stays disabled for an existing
    // airline; Create enables it.
    EXPECT_EQ(vdrive::Enabled(page, 1099), 0);
    EXPECT_EQ(vdrive::Text(page, 1096), "Test Air");
    EXPECT_EQ(vdrive::Text(page, 1012), "KSFO");
    EXPECT_EQ(vdrive::Text(page, 1048), "30");
    EXPECT_EQ(vdrive::Checked(page, 1022), 1);  // passenger
    // The airline file has no MAINTENANCE line, so this is the default the record gets on loading.
    EXPECT_EQ(vdrive::Checked(page, 1040), 1);  // maintenance A
    EXPECT_EQ(vdrive::Checked(page, 1031), 1);
    EXPECT_EQ(vdrive::Text(page, 1008), "Marcus");
    EXPECT_EQ(vdrive::Entries(page, 1350),
              (std::vector<std::string>{"Military N/A", "Military Allowed", "Military Preferred"}));
    // No PAYLEVEL line is in the file either, so the pay of 20 and the name Qualifier are defaults
    // as well.
    EXPECT_EQ(vdrive::Text(page, 1063), "20");  // start pay of level 1
    EXPECT_EQ(vdrive::Text(page, 1050), "Qualifier");
  });
  // Filling the fields while the page opens must not count as an edit, or closing an untouched
  // page would ask to save.
  EXPECT_TRUE(vt::EditMarks.AirlineChanged == 0);
}

// Each refused value with its text; the page stays (the sheet's OK is vetoed) and nothing is written.
TEST_F(AirlinePageTest, ApplyRefusesEachCheckWithItsText) {
  // Many of the numbers sit one step outside their range, such as 5999 and 21001 around 6000 to
  // 21000. The two pay cases differ: 45 and 150 both lie within 1 to 1000, so they are refused for
  // their order against the neighbouring level.
  struct Case {
    int id;
    const char* typed;
    const char* text;
    const char* shownAfter;  // the field's text after the refusal (nullptr: as typed)
  } cases[] = {
      {1011, "5999", "'Landing Lights Altitude' must be between 6000 feet and 21000 feet.", "10000"},
      {1011, "21001", "'Landing Lights Altitude' must be between 6000 feet and 21000 feet.", "10000"},
      {1048, "9", "'Position Report Interval' must be either 0, or between 10 minutes and 70 minutes.", "30"},
      {1016, "29", "'Default Flight Length' is in minutes and can't be between 1 and 30.", nullptr},
      {1016, "961", "'Default Flight Length' is in minutes and can't be more than 960.", nullptr},
      {1063, "45", "'Pay Level 1' must be between 1 and 1000, and\nlower than Pay Level 2.", nullptr},
      {1072, "150", "'Pay Level 10' must be between 1 and 1000, and\nabove Pay Level 9.", nullptr},
      {1012, "KS", "'Home Hub ID' must be between 3 and 5 characters in length.", nullptr},
      {1012, "KZZZ", "'Home Hub ID' KZZZ not found in airport database.", nullptr},
      {1049, "169", "Scheduled Flight 'Drop Hours' must be between 1 and 168.", nullptr},
      {1033, "101", "'Load Factor' must be between -1 and 100%.", nullptr},
      {1013, "101", "'Home Hub Pct' must be between 0% and 100%.", nullptr},
      {1089, "2", "'Hours Between Meals' must be between 3 and 12.", nullptr},
      {1096, "Test, Air", "'Official Name' may not contain ':', '=' or ','.", nullptr},
      {1021, "Tester=1", "'ATC calls this name' may not contain ':', '=' or ','.", nullptr},
  };
  // Each case opens a new sheet. Since a refusal writes nothing, the next case again finds TST.cfg
  // as SetUp wrote it.
  for (const Case& c : cases) {
    vdrive::ResetDialogs();
    OnPage([&](WindowHandle sheet, WindowHandle page) {
      vdrive::Type(page, c.id, c.typed);
      vdrive::AnswerBox(vplat::kIdOk);
      // SheetOk gives 0 when the page vetoes the close, so the page still exists and its fields
      // can be read below.
      EXPECT_EQ(vdrive::SheetOk(sheet), 0) << c.typed;
      EXPECT_EQ(LastBox(), c.text) << c.typed;
      EXPECT_EQ(LastCaption(), "Airline Definition Error") << c.typed;
      // Most refusals leave the typed text to be corrected; the lights altitude goes back to 10000
      // and the report interval to 30.
      EXPECT_EQ(vdrive::Text(page, c.id), c.shownAfter ? c.shownAfter : c.typed) << c.typed;
      // The mark survives the refusal, which is why closing the sheet afterwards still asks
      // whether to save.
      EXPECT_EQ(vt::EditMarks.AirlineChanged, 1) << c.typed;
      vdrive::AnswerBox(vplat::kIdNo);  // the sheet's Cancel asks to save: no
    });
    // The comparison covers the whole text. The fixture has bare \n line ends and a DISPATCHER
    // line, while a written file has \r\n and no such line, so even a rewrite with equal values
    // would show.
    EXPECT_EQ(ts::ReadFile(Airline("TST.cfg")), kAirlineFile) << c.typed;
  }
}

TEST_F(AirlinePageTest, PayLevelAboveTheOptionsMaximumIsRefused) {
  // The upper limit, 1000 in the cases above, comes from the options. With 300 set, 301 is the
  // first value too high, and the message names the new limit.
  vt::OptionSettings.MAX_PAY_PER_LEVEL = 300;
  OnPage([&](WindowHandle sheet, WindowHandle page) {
    vdrive::Type(page, 1072, "301");
    vdrive::AnswerBox(vplat::kIdOk);
    // The Apply button is vetoed by the same check as OK and also gives 0.
    EXPECT_EQ(vdrive::SheetApply(sheet), 0);
    EXPECT_EQ(LastBox(), "'Pay Level 10' must be between 1 and 300, and\nabove Pay Level 9.");
    // The refused edit is still pending when the sheet closes after this body, so the question
    // about saving needs its answer ready.
    vdrive::AnswerBox(vplat::kIdNo);
  });
}

// Values at the edges that are taken, and what the written file then holds.
TEST_F(AirlinePageTest, EdgeValuesAreTakenAndWritten) {
  // Each expected line starts with \n and ends with \r\n, so it matches a whole line and not the
  // tail of a longer key or the start of a longer number. An interval of 0 also has to switch
  // POSREPORTS to 0. The level name is cut from 25 characters to its first 19.
  struct Case {
    int id;
    const char* typed;
    const char* line;
  } cases[] = {
      {1011, "0", "\nPOLICYLIGHTS_LL_ALTITUDE=0\r\n"},
      {1011, "6000", "\nPOLICYLIGHTS_LL_ALTITUDE=6000\r\n"},
      {1048, "0", "\nPOLICYPOS=0\r\nPOSREPORTS=0\r\n"},
      {1016, "0", "\nDEFTIMELIMIT=0\r\n"},
      {1016, "30", "\nDEFTIMELIMIT=30\r\n"},
      {1050, "Very Long Level Name Here", "\nPAYLEVEL=0,20,Very Long Level Nam\r\n"},
  };
  // TST.cfg is not put back between cases: 6000 is typed over the altitude of 0 that the case
  // before it saved.
  for (const Case& c : cases) {
    vdrive::ResetDialogs();
    OnPage([&](WindowHandle sheet, WindowHandle page) {
      vdrive::Type(page, c.id, c.typed);
      EXPECT_EQ(vdrive::SheetOk(sheet), 1) << c.typed << " " << LastBox();
    });
    std::string text = ts::ReadFile(Airline("TST.cfg"));
    EXPECT_NE(text.find(c.line), std::string::npos) << c.line;
    // The fixture's DISPATCHER line is not a key the writer puts out, so its absence proves that
    // the file was written anew.
    EXPECT_EQ(text.find("DISPATCHER"), std::string::npos);
  }
}

TEST_F(AirlinePageTest, RadiosListsAndTheLightsNote) {
  OnPage([&](WindowHandle sheet, WindowHandle page) {
    // The index in the list is the stored value: entry 2, Military Preferred, ends as MILITARY=2.
    vdrive::ChooseCombo(page, 1350, 2);  // Military Preferred
    vdrive::Click(page, 1061);           // Medical
    EXPECT_EQ(vdrive::Checked(page, 1061), 1);
    EXPECT_EQ(vdrive::Checked(page, 1022), 0);
    vdrive::Click(page, 1053);  // Marginal
    vdrive::Click(page, 1030);  // hard commitment
    vdrive::ChooseCombo(page, 1008, 1);
    vdrive::Click(page, 1031);  // lights-on cleared while lights-off stays checked: a note, no refusal
    // A note needs an answer like a refusal does, but OK then carries on and the sheet closes with
    // 1.
    vdrive::AnswerBox(vplat::kIdOk);
    EXPECT_EQ(vdrive::SheetOk(sheet), 1);
    // Exactly one box shows that the other choices raised no complaint. ASSERT stops the body
    // here, so Boxes()[0] is not read from an empty list.
    ASSERT_EQ(vdrive::Boxes().size(), 1u);
    EXPECT_EQ(vdrive::Boxes()[0].Text,
              "Setting 'Landing Lights Off Above...' has no effect\nwhen 'Landing Lights On Below...' is not enabled.");
    EXPECT_EQ(vdrive::Boxes()[0].Caption, "Airline Definition Note");
  });
  EXPECT_EQ(vt::AirlineConfig.MILITARY, 2);
  std::string text = ts::ReadFile(Airline("TST.cfg"));
  // ROLE goes from 2 in the fixture to 1 through the Medical radio, and Oskar is entry 1 of the
  // first officers. The lights-off setting is still saved as 1 despite the note; its pattern ends
  // in a tab because more text follows on that line.
  for (const char* line : {"\nMILITARY=2\r\n", "\nROLE=1\r\n", "\nSPECIALIZATION=1\r\n", "\nMAINTENANCE=C\r\n",
                           "\nSTRICTMODE=2\r\n", "\nPREFERREDFO=Oskar\r\n", "\nPOLICYLIGHTS_LL_OFF_ABOVE=1\t"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(AirlinePageTest, AssignedParkingNeedsTheProfilesParking) {
  // The loaded airline has ASSIGNGATES=1, so taking the requirement away from the profile is
  // enough to create the conflict.
  vt::ProfileSettings.RequireGate = 0;
  OnPage([&](WindowHandle sheet, WindowHandle page) {
    vdrive::Type(page, 1096, "Test Air 2");
    vdrive::AnswerBox(vplat::kIdOk);
    // The first Apply refuses and clears the setting in both the record and the check box. The
    // second one below therefore passes with no further answer queued.
    EXPECT_EQ(vdrive::SheetApply(sheet), 0);
    EXPECT_EQ(LastBox(),
              "'Assigned Parking?' can't be checked unless 'Require an FS Parking Location' is checked on the "
              "'Profile and Settings' tab.");
    EXPECT_EQ(vt::AirlineConfig.ASSIGNGATES, 0);
    EXPECT_EQ(vdrive::Checked(page, 1036), 0);
    EXPECT_EQ(vdrive::SheetApply(sheet), 1);
  });
}

TEST_F(AirlinePageTest, CreateNeedsAUsableName) {
  // The cases are a name left as it is, one that climbs out of the Airlines folder, and one with a
  // forward slash.
  for (const char* name : {"", "..\\Config\\options", "a/b"}) {
    vdrive::ResetDialogs();
    OnPage([&](WindowHandle sheet, WindowHandle page) {
      // Create first asks whether to base the airline on another. No leaves the page blank, so the
      // official name is expected empty.
      vdrive::AnswerBox(vplat::kIdNo);  // not based on another airline
      vdrive::Click(page, 1056);
      EXPECT_EQ(vdrive::Text(page, 1099), "(newname)");
      EXPECT_EQ(vdrive::Enabled(page, 1099), 1);
      EXPECT_EQ(vdrive::Text(page, 1096), "");
      // For the empty case nothing is typed and the field still holds (newname), so this case
      // shows that the placeholder itself is refused as a name.
      if (name[0]) vdrive::Type(page, 1099, name);
      vdrive::AnswerBox(vplat::kIdOk);
      EXPECT_EQ(vdrive::SheetApply(sheet), 0) << name;
      EXPECT_EQ(LastBox(), "You must supply a valid airline name.");
      EXPECT_EQ(LastCaption(), "Write Airline");
      vdrive::AnswerBox(vplat::kIdNo);
    });
  }
  // Had the second name been taken, Airlines\..\Config\options.cfg would have been written, and
  // that path leads to this file.
  EXPECT_EQ(vplat::FileExists((root_ + "Valtorine\\Config\\options.cfg").c_str()), 0);
}

TEST_F(AirlinePageTest, CreateBasedOnAnAirlineJoinsTheProfileAfterTheWrite) {
  OnPage([&](WindowHandle sheet, WindowHandle page) {
    // Yes leads on to the file chooser, so both answers must be waiting before Create is clicked.
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::AnswerChooser(Airline("TST.CFG").c_str());  // a final ".CFG" in capitals
    vdrive::Click(page, 1056);
    EXPECT_EQ(vdrive::Text(page, 1099), "(newname)");
    // The fields are copied from the base airline, but its short name is not, which keeps a save
    // from landing on TST.cfg.
    EXPECT_EQ(vdrive::Text(page, 1096), "Test Air");
    vdrive::Type(page, 1099, "NEW");
    EXPECT_EQ(vdrive::SheetOk(sheet), 1);
  });
  EXPECT_NE(ts::ReadFile(Airline("NEW.cfg")).find("\nNAME=Test Air\r\n"), std::string::npos);
  // The base airline is only read; its file stays as the fixture wrote it.
  EXPECT_EQ(ts::ReadFile(Airline("TST.cfg")), kAirlineFile);
  // The new name goes into the next free slot, and the profile is saved with it, as the log line
  // and profile.cfg confirm.
  EXPECT_EQ(vt::ProfileSettings.AirlineCount, 2);
  EXPECT_STREQ(vt::ProfileSettings.Airlines[1], "NEW");
  EXPECT_TRUE(admintest::Logged("Profile.cfg Updated"));
  EXPECT_NE(ts::ReadFile(root_ + "Valtorine\\Config\\profile.cfg").find("NEW"), std::string::npos);
}

TEST_F(AirlinePageTest, DeleteEmptiesTheProfileEntriesAndRemovesOnlyTheFile) {
  ts::WriteFile(Airline("TST_schedule.txt"), "Flight=1,KSFO,KLAX,2,700,0\n");
  // The same airline a second time in lower case: the delete has to match names without regard to
  // case and clear each matching slot, not just the first.
  vt::scpy(vt::ProfileSettings.Airlines[1], vt::kProfileNameSize, "tst");
  vt::ProfileSettings.AirlineCount = 2;
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::Click(page, 1057);
    EXPECT_EQ(vdrive::Boxes()[0].Text, "Are you sure you want to remove TST from Valtorine?");
    EXPECT_EQ(vdrive::Boxes()[0].Caption, "Delete Airline");
    // After the delete no airline is selected and the page is blank, which is what makes the
    // second click below fail.
    EXPECT_EQ(vdrive::Text(page, 1099), "");
    EXPECT_EQ(vdrive::Text(page, 1096), "");
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1057);  // nothing selected now
    EXPECT_EQ(LastBox(), "You must select an airline before you delete it");
  });
  EXPECT_EQ(vplat::FileExists(Airline("TST.cfg").c_str()), 0);
  // The schedule is a file of its own beside the definition, and deleting the airline leaves it on
  // disk.
  EXPECT_EQ(vplat::FileExists(Airline("TST_schedule.txt").c_str()), 1);
  // Matching entries are emptied where they stand, so code that walks the profile's list has to
  // cope with empty names.
  EXPECT_STREQ(vt::ProfileSettings.Airlines[0], "");
  EXPECT_STREQ(vt::ProfileSettings.Airlines[1], "");
  EXPECT_TRUE(admintest::Logged("Profile.cfg Updated"));
}

TEST_F(AirlinePageTest, SelectOnAChangedPageAsksToSave) {
  ts::WriteFile(Airline("OTH.cfg"), "NAME=Other Air\nHOMEBASE=KLAX\n");
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::Type(page, 1096, "Renamed Air");
    // The chooser's answer and the box's answer are queued by separate calls; here the click on
    // Select uses one of each.
    vdrive::AnswerChooser(Airline("OTH.cfg").c_str());
    vdrive::AnswerBox(vplat::kIdYes);
    vdrive::Click(page, 1058);
    EXPECT_EQ(vdrive::Boxes()[0].Text, "Airline TST was changed, save the changes?");
    EXPECT_EQ(vdrive::Boxes()[0].Caption, "Confirm");
    EXPECT_EQ(vdrive::Text(page, 1099), "OTH");
    EXPECT_EQ(vdrive::Text(page, 1096), "Other Air");
    // Loading another airline clears the mark, so the second Select below does not ask to save
    // again.
    EXPECT_EQ(vt::EditMarks.AirlineChanged, 0);
    ASSERT_FALSE(vdrive::Choosers().empty());
    EXPECT_EQ(vdrive::Choosers()[0].Title, "Select an Airline");
    // The chooser returns a path to a file that does not exist. The load must fail before it
    // touches the record, so Other Air remains.
    vdrive::AnswerChooser(Airline("GONE.cfg").c_str());
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1058);
    EXPECT_EQ(LastBox(), "The airline configuration (GONE) was not found");
    EXPECT_EQ(LastCaption(), "Unexpected Error");
    EXPECT_EQ(vdrive::Text(page, 1096), "Other Air");  // the record shown stays
  });
  EXPECT_EQ(vt::AirlineConfig.RouteCount, 0);
  // The answer Yes wrote TST with what the record held (the page's edits are read only by Apply).
  EXPECT_EQ(ts::ReadFile(Airline("TST.cfg")).find("DISPATCHER"), std::string::npos);
}

TEST_F(AirlinePageTest, ScheduleNeedsASelectedAirline) {
  // A zero first character makes the name an empty string, which stands for no airline selected.
  vt::ProfileSettings.CurrentAirline[0] = 0;
  OnPage([&](WindowHandle, WindowHandle page) {
    vdrive::AnswerBox(vplat::kIdOk);
    vdrive::Click(page, 1087);
    EXPECT_EQ(LastBox(), "You must select an airline first");
    EXPECT_EQ(LastCaption(), "Schedule");
  });
}

}  // namespace
