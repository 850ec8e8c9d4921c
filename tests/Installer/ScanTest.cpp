// The aircraft list: aircraft.cfg sections, ignore rules, the simulator's configuration file and
// add-on packages, aliased rows and the table's bounds.
#include <cstring>

#include "tests/Installer/InstallerFixture.h"

namespace {

using insttest::Crlf;
using insttest::InstallerFixture;
using insttest::Put;
using insttest::Utf16;

// A panel that gets an aircraft listed: [Window Titles] is required for that, and with no ident
// line the row counts as not installed.
const char* kPanel = "[Window Titles]\nWindow00=Main panel\n\n[Window00]\nsize_mm=1024,768\n";

class ScanTest : public InstallerFixture {
 protected:
  // Builds the rows through AircraftListLine, so one comparison covers the row count, their order
  // and the text shown to the user.
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (int i = 0; i < vinst::AircraftTable.Count; ++i) {
      char line[640];
      vinst::AircraftListLine(i, line, sizeof line);
      out.push_back(line);
    }
    return out;
  }
  // The rules are read once per run, so this has to come before the first LoadListbox. A failed
  // ASSERT here only leaves this helper; the test itself goes on.
  void Rules(const std::string& text) { ASSERT_TRUE(Put(root_ + "Valtorine\\Config\\no_scan_folders.txt", text)); }
};

TEST_F(ScanTest, SectionsSharingAnAircraftGiveOneRowWithItsNames) {
  std::string cfg;
  // The four sections differ only in title. Manufacturer, type and the empty panel reference are
  // equal, which is what folds them into one row.
  for (int i = 0; i < 4; ++i)
    cfg += "[fltsim." + std::to_string(i) + "]\ntitle=Jet " + std::to_string(i) +
           "\nui_manufacturer = \"Lockheed Martin\"\nui_type = Boeing 737-800\npanel=\n\n";
  cfg += "[General]\natc_type=BOEING\n";
  Aircraft(planes_, "Jet", Crlf(cfg), Crlf(kPanel));
  vinst::LoadListbox();
  ASSERT_EQ(vinst::AircraftTable.Count, 1);
  const vinst::AircraftEntry& e = vinst::AircraftTable.Rows[0];
  // The manufacturer loses its quotes and its inner space, while the type below keeps its space.
  EXPECT_STREQ(e.Manufacturer, "LockheedMartin");
  EXPECT_STREQ(e.Type, "Boeing 737-800");
  EXPECT_STREQ(e.PanelPath, (planes_ + "Jet\\panel\\panel.cfg").c_str());
  EXPECT_EQ(Rows(), std::vector<std::string>{"LockheedMartin Boeing 737-800 in [Jet] "});
  EXPECT_TRUE(Logged("Adding to array 1."));
  EXPECT_TRUE(Logged("Adding to array 2."));
}

TEST_F(ScanTest, PanelReferenceRowsAndUpdatedRows) {
  Aircraft(planes_, "A320", Crlf(Cfg("Airbus", "A320", "2d"))); 
  // The reference "2d" selects the folder panel.2d. A320 has no plain panel folder, so the row can
  // only come from here.
  ASSERT_TRUE(Put(planes_ + "A320\\panel.2d\\panel.cfg", Crlf(kPanel)));
  // A later folder with the same manufacturer, type and panel reference updates the first row.
  Aircraft(planes_, "B737", Crlf(Cfg("Boeing", "737")), Crlf(kPanel));
  Aircraft(planes_, "B737 Repaint", Crlf(Cfg("Boeing", "737")), Crlf(kPanel));
  // Not listed: no panel, no [Window Titles], no manufacturer.
  Aircraft(planes_, "NoPanel", Crlf(Cfg("Cessna", "172")));
  Aircraft(planes_, "NoTitles", Crlf(Cfg("Piper", "Cub")), Crlf("[Window00]\nsize_mm=640,480\n"));
  Aircraft(planes_, "NoMaker", Crlf("[fltsim.0]\nui_type=Glider\npanel=\n"), Crlf(kPanel));
  vinst::LoadListbox();
  // Six folders give two rows. A panel reference shows up in the line as "panel: 2d", and an empty
  // one adds nothing.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Airbus A320 panel: 2d in [A320] ", "Boeing 737 in [B737] "}));
  const vinst::AircraftEntry& b = vinst::AircraftTable.Rows[1];
  // The update is partial: the title is taken from the later folder, while the folder name stays
  // that of the first, so the line still reads "in [B737]".
  EXPECT_STREQ(b.Title, "B737 Repaint");
  EXPECT_STREQ(b.FolderName, "B737");
  EXPECT_TRUE(Logged("Failed to open - ignoring aircraft!"));
}

TEST_F(ScanTest, IgnoreRules) {
  // Eight lines leave two rules. Among those that add nothing are the one without a leading
  // backslash, the one with a dot, and the repeated \MYADDON with text after a semicolon.
  Rules(Crlf("\\MYADDON\n\\SIMOBJECTS\\TEST\n\\ABC\\DEF\n\\ABCDE\\F\n\\abc\n\\MYADDON;again\nno backslash\n"
             "\\WITH.DOT\n"));
  Aircraft(planes_, "MyAddon2", Crlf(Cfg("Hidden", "One")), Crlf(kPanel));
  Aircraft(planes_, "Other", Crlf(Cfg("Shown", "Two")), Crlf(kPanel));
  vinst::LoadListbox();
  ASSERT_EQ(vinst::IgnoreRules.Count, 2);
  EXPECT_STREQ(vinst::IgnoreRules.Rules[0], "\\MYADDON");
  // The closing backslash makes this rule match a whole folder name, whereas \MYADDON also matches
  // longer names that begin with it.
  EXPECT_STREQ(vinst::IgnoreRules.Rules[1], "\\ABC\\");
  EXPECT_EQ(Rows(), std::vector<std::string>{"Shown Two in [Other] "});
  EXPECT_TRUE(Logged("Ignoring(1): \\MYADDON"));
  EXPECT_TRUE(Logged("Ignoring(2): \\ABC\\"));
  EXPECT_TRUE(Logged("2 folders to ignore."));
  struct Case {
    const char* Path;
    bool Ignored;
  };
  for (const Case& c : {Case{"C:\\Sims\\ABC\\SimObjects", true}, Case{"C:\\Sims\\ABCD\\SimObjects", false},
                        Case{"Jet\\myaddon", true}, Case{"MYADDO", false}, Case{"\\Games\\MyAddonX", true}})
    EXPECT_EQ(vinst::IsIgnoredFolder(c.Path), c.Ignored) << c.Path;
  // Loaded once for the run.
  vinst::LoadListbox();
  // The second load keeps the two rules instead of reading the file again, so the count doesn't
  // grow to four.
  EXPECT_TRUE(Logged("2 ignored folders already loaded."));
}

TEST_F(ScanTest, SimulatorConfigurationFoldersInEitherEncoding) {
  // These two settings decide that the file read is fsx_se.cfg under FSX-SE, which is where the
  // loop below writes it.
  vinst::InstallerState.P3dVersion = 0;
  vinst::InstallerState.Steam = 1;
  std::string extra = world_ + "Extra\\SimObjects\\Airplanes";
  Aircraft(extra + "\\", "Twin", Crlf(Cfg("Beech", "Baron")), Crlf(kPanel));
  // A relative path is the simulator's own folder: its aircraft are listed too.
  Aircraft(root_ + "SimObjects\\Extra\\", "Single", Crlf(Cfg("Cessna", "182")), Crlf(kPanel));
  // Five lines, of which only the two SimObjectPaths entries may add a folder. "User Objects" and
  // "SimObjDir" look similar and must be passed over, the latter even though its value contains
  // \SimObjects\.
  std::string cfg = "[Main]\nUser Objects=Airplane\nSimObjectPaths.0=SimObjects\\Extra\nSimObjectPaths.1=" + extra +
                    "\nSimObjDir=x\\SimObjects\\y\n";
  for (bool wide : {false, true}) {
    // Clears what the first pass loaded, and the log is deleted next. Otherwise the second
    // encoding could pass on folders, rows or log lines left by the first.
    vinst::ResetAircraftScanState();
    vplat::FileDelete(log_.c_str());
    ASSERT_TRUE(Put(insttest::Roaming() + "\\Microsoft\\FSX-SE\\fsx_se.cfg", wide ? Utf16(Crlf(cfg)) : Crlf(cfg)));
    vinst::LoadListbox();
    ASSERT_EQ(vinst::SimObjectFolders.Count, 2) << wide;
    // The relative entry is resolved against the simulator's root and both entries gain a closing
    // backslash. The comparison ignores case.
    EXPECT_STRCASEEQ(vinst::SimObjectFolders.Paths[0], (root_ + "SimObjects\\Extra\\").c_str());
    EXPECT_STRCASEEQ(vinst::SimObjectFolders.Paths[1], (extra + "\\").c_str());
    // Rows follow the order of the configured folders: Single lies under SimObjectPaths.0 and Twin
    // under SimObjectPaths.1.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Cessna 182 in [Single] ", "Beech Baron in [Twin] "}));
    EXPECT_TRUE(Logged(wide ? "Simulator's CFG file is Unicode." : "Simulator's CFG file is not Unicode."));
    EXPECT_TRUE(Logged("Configuration Closed - 5 lines read."));
  }
}

TEST_F(ScanTest, AddOnPackagesAreFollowedOnEveryLoad) {
  std::string jet = world_ + "Addons\\Jet";
  // The second package names a folder that doesn't exist. It must add no folder and must not keep
  // the first package from being used.
  ASSERT_TRUE(Put(insttest::Roaming() + "\\Lockheed Martin\\Prepar3D v4\\add-ons.cfg",
                  Crlf("[Package.0]\nPATH=" + jet + "\nTITLE=Jet\nACTIVE=true\n[Package.1]\nPATH=" + world_ +
                       "Missing\n")));
  // The first component's relative path is joined to the package folder. The second names an
  // absolute path and adds nothing, hence the count of 1 below.
  ASSERT_TRUE(Put(jet + "\\add-on.xml",
                  Utf16(Crlf("<?xml version=\"1.0\"?>\n<SimBase.Document Type=\"AddOnXml\">\n<AddOn.Component>\n"
                             "<Category>SimObjects</Category>\n<Path>SimObjects\\Airplanes</Path>\n"
                             "</AddOn.Component>\n<AddOn.Component>\n<Category>SimObjects</Category>\n"
                             "<Path>C:\\Prepar3D v4 Add-ons\\Other</Path>\n</AddOn.Component>\n</SimBase.Document>\n"))));
  Aircraft(jet + "\\SimObjects\\Airplanes\\", "Bizjet", Crlf(Cfg("Learjet", "45")), Crlf(kPanel));
  // Packages are followed again on the second load, so the list has to be rebuilt rather than
  // appended to: the count stays 1 instead of becoming 2, and the aircraft isn't listed twice.
  for (int load = 0; load < 2; ++load) {
    vinst::LoadListbox();
    ASSERT_EQ(vinst::SimObjectFolders.Count, 1) << load;
    // Only the part taken from add-on.xml is in upper case; the package folder keeps the spelling
    // it has in add-ons.cfg. This comparison, unlike the one for the simulator's own file, does
    // mind case.
    EXPECT_EQ(std::string(vinst::SimObjectFolders.Paths[0]), jet + "\\SIMOBJECTS\\AIRPLANES\\");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Learjet 45 in [Bizjet] "}) << load;
  }
  EXPECT_TRUE(Logged("add-on.xml is Unicode."));
  EXPECT_TRUE(Logged("SimObject Path Added: " + jet + "\\SIMOBJECTS\\AIRPLANES\\"));
  // A second add-ons.cfg, under the ProgramData folder, is looked for as well. Its absence is
  // logged and the load carries on.
  EXPECT_TRUE(Logged("Looking for C:\\PROGRAMDATA\\LOCKHEED MARTIN\\PREPAR3D V4\\ADD-ONS.CFG"));
  EXPECT_TRUE(Logged("add-ons.cfg not found!"));
}

TEST_F(ScanTest, AliasedRowNamesItsTwin) {
  Aircraft(planes_, "Base", Crlf(Cfg("Beech", "Baron")), Crlf(kPanel));
  // The type differs from Base, so this stays a row of its own instead of updating the first one,
  // although both end up with the same panel.
  Aircraft(planes_, "Variant", Crlf(Cfg("Beech", "Baron 58")), Crlf("[fltsim]\nalias=Base\\panel\n"));
  vinst::LoadListbox();
  ASSERT_EQ(vinst::AircraftTable.Count, 2);
  const vinst::AircraftEntry& v = vinst::AircraftTable.Rows[1];
  EXPECT_EQ(v.Aliased, 1);
  // The twin is given as a table index: 0 is the Base row, which has the same panel path. The line
  // then starts with " - " and names the folder Base.
  EXPECT_EQ(v.AliasTwin, 0);
  EXPECT_STREQ(v.PanelPath, (planes_ + "Base\\panel\\panel.cfg").c_str());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Beech Baron in [Base] ", " - Beech Baron 58 [Aliased to Base]"}));
}

// A PANEL reference or ALIAS value names a folder below the aircraft's or the plane folder.
TEST_F(ScanTest, ReferencesThatLeaveTheirFolderAreNotListed) {
  // A complete aircraft with a panel stands outside the plane folder, so the aliases aim at
  // something that exists and the empty table comes from refusing them, not from a missing file.
  Aircraft(world_, "Outside", Crlf(Cfg("Out", "Side")), Crlf(kPanel));
  Aircraft(planes_, "Up", Crlf(Cfg("Up", "One", "..\\..\\..\\Outside")));
  Aircraft(planes_, "AliasUp", Crlf(Cfg("Alias", "Up")), Crlf("[fltsim]\nalias=..\\..\\..\\Outside\\panel\n"));
  // A full path with a drive is refused as well, even though it names the existing panel folder.
  // Only the empty table checks this case; the log lines below cover the other three.
  Aircraft(planes_, "AliasDrive", Crlf(Cfg("Alias", "Drive")), Crlf("[fltsim]\nalias=" + world_ + "Outside\\panel\n"));
  Aircraft(planes_, "AliasRooted", Crlf(Cfg("Alias", "Rooted")), Crlf("[fltsim]\nalias=\\Outside\\panel\n"));
  vinst::LoadListbox();
  EXPECT_EQ(vinst::AircraftTable.Count, 0);
  EXPECT_TRUE(LoggedStart("PANEL ..\\..\\..\\Outside names a folder outside its own"));
  EXPECT_TRUE(LoggedStart("ALIAS ..\\..\\..\\Outside\\panel names a folder outside its own"));
  EXPECT_TRUE(LoggedStart("ALIAS \\Outside\\panel names a folder outside its own"));
}

// The table holds 2048 rows, also when one aircraft.cfg has more aircraft.
TEST_F(ScanTest, TableIsNeverWrittenPastItsEnd) {
  std::string cfg;
  // The loop runs to kMaxAircraft inclusive, giving 2049 sections, one more than the table holds.
  // Each has its own type, since equal ones would be folded into one row and never fill it.
  for (int i = 0; i <= vinst::kMaxAircraft; ++i)
    cfg += "[fltsim." + std::to_string(i) + "]\nui_manufacturer=M\nui_type=T" + std::to_string(i) + "\npanel=\n";
  Aircraft(planes_, "Many", cfg, kPanel);
  // A second folder with one more aircraft, so that the limit is also tested across files and not
  // just within one aircraft.cfg.
  Aircraft(planes_, "ZLater", Cfg("Later", "One"), kPanel);
  vinst::LoadListbox();
  EXPECT_EQ(vinst::AircraftTable.Count, vinst::kMaxAircraft);
  // The last slot holds the last aircraft that fitted. T2048 is left out rather than replacing it.
  EXPECT_STREQ(vinst::AircraftTable.Rows[vinst::kMaxAircraft - 1].Type, "T2047");
  EXPECT_TRUE(LoggedStart("The aircraft list is full (2048 rows)"));
}

// The ignore rules hold 1024 and the further folders 256; more are logged and left out.
TEST_F(ScanTest, RulesAndFurtherFoldersAreNeverWrittenPastTheirEnd) {
  std::string rules, cfg = "[Main]\n";
  // Makes 1030 rules, \RULE0 to \RULE1029. The first 1024 are kept, so \RULE1023 is the last one
  // stored and \RULE1024 the first one refused.
  for (int i = 0; i < vinst::kMaxIgnoreRules + 6; ++i) rules += "\\RULE" + std::to_string(i) + "\n";
  // Makes 260 entries for 256 places. The test creates none of these folders, so entries are
  // counted without having to exist on disk.
  for (int i = 0; i < vinst::kMaxSimObjectFolders + 4; ++i)
    cfg += "SimObjectPaths." + std::to_string(i) + "=" + world_ + "More" + std::to_string(i) + "\\SimObjects\\Airplanes\n";
  Rules(rules);
  // Version 5 selects the Prepar3D.cfg under "Prepar3D v5", written on the next line.
  vinst::InstallerState.P3dVersion = 5;
  ASSERT_TRUE(Put(insttest::Roaming() + "\\Lockheed Martin\\Prepar3D v5\\Prepar3D.cfg", cfg));
  vinst::LoadListbox();
  EXPECT_EQ(vinst::IgnoreRules.Count, vinst::kMaxIgnoreRules);
  EXPECT_STREQ(vinst::IgnoreRules.Rules[vinst::kMaxIgnoreRules - 1], "\\RULE1023");
  EXPECT_TRUE(Logged("Not ignoring \\RULE1024: 1024 rules are loaded already."));
  EXPECT_EQ(vinst::SimObjectFolders.Count, vinst::kMaxSimObjectFolders);
  EXPECT_TRUE(LoggedStart("SimObject Path not added, 256 paths are listed already: "));
  // The scan goes over the 256 stored folders, not the 260 that were configured.
  EXPECT_TRUE(Logged("Checking for 256 external references."));
}

}  // namespace
