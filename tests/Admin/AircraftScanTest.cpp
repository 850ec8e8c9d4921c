// The aircraft scan over a SimObjects tree of our own making (tests/fixtures/admin/scan): the
// no-scan rules, aircraft.cfg in ANSI and UTF-16LE, the product types named by ATC_MODEL, the
// variants, the panel check, an add-on folder, and the MSFS override files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Shell/AircraftDatabase.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Cabin/LoadMaps.h"
#include "WorldData/AircraftConfig.h"
#include "tests/Admin/AdminFixture.h"

namespace {

using admintest::Logged;

// Each test runs the scan, or its folder rules alone, over a copied fixture tree and then checks
// both the global table and the lines in the diagnostic log. NoScanRules is read from a text file
// and decides which folders the scan passes over. The simulator kind decides where the scan looks:
// the SimObjects folders for generation 10, the Aircraft folder for generation 9, override files
// when Msfs is set. Table, rules and load maps outlive a test, so the fixture resets them on both
// sides.
class AircraftScan : public admintest::AdminFixture {
 protected:
  // The reset comes before the copy, and the copy needs root_ from the base SetUp. Generation 10
  // is the default for these tests; those about another simulator change it before they scan.
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetAircraftState();
    vt::ResetLoadMapsState();
    ASSERT_TRUE(ts::CopyFixtureTree("admin/scan", root_));
    vt::SimulatorKind.Generation = 10;
    vt::OptionSettings.AUTOSCAN_AIRCRAFT_ON_START = 1;
  }
  void TearDown() override {
    vt::ResetAircraftState();
    vt::ResetLoadMapsState();
    AdminFixture::TearDown();
  }
  std::string Airplanes(const std::string& folder) { return root_ + "SimObjects\\Airplanes\\" + folder; }
  // Replaces the whole rules file, so none of the fixture's own rules remain.
  void WriteRules(const std::string& text) { ts::WriteFile(root_ + "Valtorine\\Config\\no_scan_folders.txt", text); }
};

std::string Regs(const vt::ScannedAircraftEntry& e) { return e.Registrations; }

TEST_F(AircraftScan, NoScanRulesAreCutCheckedAndHeldOnce) {
  vt::LoadNoScanFolders();
  EXPECT_TRUE(Logged("Checking for folders to ignore."));
  // \myjunk upper-cased; \PROGRAM FILES refused; \AB\CD cut to \AB\; the repeated \MyJunk, \OLD.BAK,
  // \x and a line without a backslash refused; a comment ends \Spare.
  ASSERT_EQ(vt::NoScanRules.Last, 2);
  // Last is the index of the last rule, not a count: three rules give 2, and a table without rules
  // has -1.
  EXPECT_STREQ(vt::NoScanRules.Rule[0], "\\MYJUNK");
  EXPECT_STREQ(vt::NoScanRules.Rule[1], "\\AB\\");
  EXPECT_STREQ(vt::NoScanRules.Rule[2], "\\SPARE");
  EXPECT_TRUE(Logged("Ignoring(1): \\MYJUNK"));
  EXPECT_TRUE(Logged("Ignoring(2): \\AB\\"));
  EXPECT_TRUE(Logged("Ignoring(3): \\SPARE"));
  EXPECT_TRUE(Logged("2 folders to ignore."));

  vt::LoadNoScanFolders();  // held for the module's life
  EXPECT_TRUE(Logged("3 ignored folders already loaded."));

  struct Case {
    const char* Path;
    int Ignored;
  };
  const Case cases[] = {
      {"C:\\Sim\\SimObjects\\Airplanes\\MyJunk 747", 1},
      {"c:\\sim\\myjunk", 1},
      {"D:\\AB\\Models", 1},
      {"D:\\ABC\\Models", 0},
      {"D:\\Spare parts", 1},
      {"D:\\Program Files\\Sim", 0},
      {"\\MYJUNK", 1},
      {"C:\\Sim\\SimObjects\\Airplanes\\Ridgeline 738", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(vt::IsNoScanFolder(c.Path), c.Ignored) << c.Path;
  // The line shows the path as the caller gave it, with the rule in upper case.
  EXPECT_TRUE(Logged("Ignoring folder: c:\\sim\\myjunk because of rule: \\MYJUNK"));
}

TEST_F(AircraftScan, RuleLinesOneByOne) {
  struct Case {
    const char* Line;
    int Accepted;
    const char* Rule;
  };
  // What stands before a cut must be long enough: the five characters ahead of the '=' in \Junk=1
  // make a rule, the four ahead of the ':' in \Old:x do not. A second backslash is kept in the
  // rule, and there four characters, \AB\, are enough.
  const Case cases[] = {
      {"\\MyJunk\n", 1, "\\MYJUNK"},
      {"\\PROGRAM FILES\n", 0, ""},
      {"\\Addons2\n", 0, ""},          // a protected word inside
      {"\\AB\\CD\n", 1, "\\AB\\"},
      {"\\ABCD\\F\n", 0, ""},         // a backslash at the sixth character
      {"\\ABC\\DE\n", 1, "\\ABC\\"},  // at the fifth: cut behind it
      {"\\Junk=1\n", 1, "\\JUNK"},
      {"\\Old:x\n", 0, ""},            // four characters before the ':'
      {"\\A.B.C\n", 0, ""},
      {";\\Junk\n", 0, ""},
      {"\\J;k\n", 0, ""},
      {"\\Waytoolongrulenamethatgoeson\n", 1, "\\WAYTOOLONGRULENAMETHATGOESON"},
  };
  for (const Case& c : cases) {
    char rule[vt::kNoScanRuleSize];
    // The length includes the line feed, which must not end up in the rule.
    int n = static_cast<int>(std::string(c.Line).size());
    EXPECT_EQ(vt::NoScanRuleOf(c.Line, n, rule), c.Accepted) << c.Line;
    // The buffer starts uninitialised, so it is read only when the line was accepted.
    if (c.Accepted) {
      EXPECT_STREQ(rule, c.Rule) << c.Line;
    }
  }
}

TEST_F(AircraftScan, RulesPastTheLimitAreDroppedWithALine) {
  std::string text;
  // One rule more than fits, \R10000 to \R11024. Counting from 10000 gives them all the same
  // length, so no rule is the beginning of another.
  for (int i = 0; i < vt::kMaxNoScanRules + 1; ++i) text += "\\R" + std::to_string(10000 + i) + "\r\n";
  WriteRules(text);
  vt::LoadNoScanFolders();
  EXPECT_EQ(vt::NoScanRules.Last, vt::kMaxNoScanRules - 1);
  // Index 1023 holds the 1024th rule, 10000 + 1023; the next one, \R11024, is the one dropped.
  EXPECT_STREQ(vt::NoScanRules.Rule[vt::kMaxNoScanRules - 1], "\\R11023");
  EXPECT_TRUE(Logged("Rule dropped, 1024 folders are ignored already: \\R11024"));
  EXPECT_TRUE(Logged("1023 folders to ignore."));
}

TEST_F(AircraftScan, MissingRulesFileIsLoggedAndReadAgainLater) {
  std::string path = root_ + "Valtorine\\Config\\no_scan_folders.txt";
  vplat::FileDelete(path.c_str());
  // A failed read leaves Last at -1, and that lets the next call try the file again. Once a rule
  // is held, further calls keep what they have, as the first test shows.
  vt::LoadNoScanFolders();
  EXPECT_TRUE(Logged(path + " not found."));
  EXPECT_EQ(vt::NoScanRules.Last, -1);
  WriteRules("; nothing but a comment\r\n");
  vt::LoadNoScanFolders();
  EXPECT_EQ(vt::NoScanRules.Last, -1);  // a file without rules leaves them unread
  WriteRules("\\Later\r\n");
  vt::LoadNoScanFolders();
  EXPECT_EQ(vt::NoScanRules.Last, 0);
}

TEST_F(AircraftScan, SimObjectsTreeGivesTheTable) {
  // Given without a closing backslash; the log line checked below shows the folder with one added.
  vt::AddSimObjectFolder((root_ + "Addons\\Extra\\SimObjects\\Airplanes").c_str());
  vt::AddSimObjectFolder("SimObjects\\Airplanes");  // the simulator's own folder, named again
  // The folder named twice must not add its aircraft twice; otherwise the count would exceed six.
  ASSERT_EQ(vt::ScanAircraft(), 6);
  EXPECT_TRUE(Logged("Aircraft folder already scanned: SimObjects\\Airplanes\\"));
  const vt::ScannedAircraftRec& t = vt::ScannedAircraft;
  ASSERT_EQ(t.Count, 6);
  EXPECT_TRUE(Logged("Scanning for all aircraft in: " + root_ + "SimObjects\\Airplanes"));
  EXPECT_TRUE(Logged("Scanning for all aircraft in: " + root_ + "SimObjects\\Rotorcraft"));
  EXPECT_TRUE(Logged("Scanning for all aircraft in: " + root_ + "Addons\\Extra\\SimObjects\\Airplanes\\"));

  struct Row {
    const char* Folder;
    const char* Type;
    const char* Variant;
    const char* Display;
    const char* Regs;
    int Gross, Empty, NoVariant, Engine;
  };
  // The rows are in scan order, the simulator's own folders before the added one. An aircraft with
  // a variant gives two rows, one with an empty variant and one whose name is appended to the
  // display name. The registrations stand in the row they belong to, here the one without a
  // variant, and NoVariant is 0 in both rows.
  const Row rows[] = {
      {"Coastal 737", "B737_800", "", "Coastal 737 800", "N77\x01", 0, 0, 1, 5},
      {"Ridgeline 738", "B738", "", "Ridgeline 738 cabin", "N123\x01N456\x01", 174200, 91300, 0, 1},
      {"Ridgeline 738", "B738", "Winglets", "Ridgeline 738 cabin Winglets", "", 174200, 91300, 0, 1},
      {"Ridgeline 738 Unicode", "B738", "", "Ridgeline 738 cabin", "N123\x01N456\x01", 174200, 91300, 0, 1},
      {"Ridgeline 738 Unicode", "B738", "Winglets", "Ridgeline 738 cabin Winglets", "", 174200, 91300, 0, 1},
      {"Addon 738", "B738", "", "Ridgeline 738 cabin", "", 174200, 91300, 1, 1},
  };
  for (int i = 0; i < 6; ++i) {
    const vt::ScannedAircraftEntry& e = t.Entry[i];
    const Row& r = rows[i];
    SCOPED_TRACE(i);
    EXPECT_STREQ(e.FolderName, r.Folder);
    EXPECT_STREQ(e.Type, r.Type);
    EXPECT_STREQ(e.Variant, r.Variant);
    EXPECT_STREQ(e.DisplayName, r.Display);
    // Compared as strings, since the registrations contain the mark byte after each item.
    EXPECT_EQ(Regs(e), r.Regs);
    EXPECT_EQ(e.MaxGrossWeight, r.Gross);
    EXPECT_EQ(e.EmptyWeight, r.Empty);
    EXPECT_EQ(e.NoVariant, r.NoVariant);
    EXPECT_EQ(e.EngineClass, r.Engine);
  }
  EXPECT_EQ(std::string(t.Entry[1].ConfigFile), Airplanes("Ridgeline 738\\aircraft.cfg"));
  EXPECT_EQ(std::string(t.Entry[5].ConfigFile), root_ + "Addons\\Extra\\SimObjects\\Airplanes\\Addon 738\\aircraft.cfg");
  // Only the titles of livery sections, a quote inside doubled.
  EXPECT_STREQ(t.Entry[1].Liveries, ",\"Ridgeline 737-800\",\"Ridgeline \"\"Sunset\"\" 737-800\"");
  // The UTF-16LE file gives the same entry as its ANSI form.
  EXPECT_STREQ(t.Entry[3].Liveries, t.Entry[1].Liveries);
  EXPECT_EQ(std::string(t.Entry[3].ConfigFile), Airplanes("Ridgeline 738 Unicode\\aircraft.cfg"));

  EXPECT_TRUE(Logged("Searching for a match to " + Airplanes("Coastal 737\\aircraft.cfg")));
  EXPECT_TRUE(Logged("ATC_MODEL read and accepted - B737_800."));
  // A model that is not accepted gives no row: ZZZ9 is the type of none of the six above.
  EXPECT_TRUE(Logged("ATC_MODEL read but not accepted - ZZZ9."));
  EXPECT_TRUE(Logged("Its type is B738. Its folder is Ridgeline 738. HN: 1."));
  EXPECT_TRUE(Logged("Using Flight Type of 2."));
  EXPECT_TRUE(Logged("Ignoring folder: " + Airplanes("myjunk 747") + " because of rule: \\MYJUNK"));
  // The rule is applied before the configuration file is looked at, so no search line may exist
  // for this folder.
  EXPECT_FALSE(admintest::Logged("Searching for a match to " + Airplanes("myjunk 747\\aircraft.cfg")));
  // Coastal 737 and Unknown Jet name no panel and have no panel folder.
  int noPanel = 0;
  // The line names no aircraft, so its occurrences are counted; Logged could only tell that there
  // is at least one.
  for (const std::string& l : admintest::LogLines()) noPanel += l == "This aircraft has no directly referenced panel.";
  EXPECT_EQ(noPanel, 2);
  EXPECT_TRUE(Logged("We can't find a panel for this this aircraft so it likely can't be flown by a human."));

  // The scan saved the table.
  EXPECT_EQ(vplat::FileExists((root_ + "Valtorine\\Aircraft\\MyAircraft.bin").c_str()), 1);
}

TEST_F(AircraftScan, QuietScanLogsTheShortLineOnlyWithALogLevel) {
  vt::OptionSettings.DONT_DISPLAY_AIRCRAFT = 1;
  vt::ScanAircraft();
  // Both absences are checked before the second scan, because the log keeps growing and a line
  // once written would stay.
  EXPECT_FALSE(admintest::Logged("Searching for a match to " + Airplanes("Coastal 737\\aircraft.cfg")));
  EXPECT_FALSE(admintest::Logged("Its Type: B737_800 - Its Folder: Coastal 737 - HN: 0."));
  // The display option stays on; the log level alone brings the short line back.
  vt::ProfileSettings.ConfigLogLevel = 1;
  vt::ScanAircraft();
  EXPECT_TRUE(Logged("Its Type: B737_800 - Its Folder: Coastal 737 - HN: 0."));
}

TEST_F(AircraftScan, Fs9ScansItsAircraftFolder) {
  // The same tree is scanned, but generation 9 looks in the Aircraft folder under the root, where
  // it finds no aircraft to list.
  vt::SimulatorKind.Generation = 9;
  EXPECT_EQ(vt::ScanAircraft(), 0);
  EXPECT_TRUE(Logged("Scanning for all aircraft in: " + root_ + "Aircraft"));
  EXPECT_FALSE(Logged("Scanning for all aircraft in: " + root_ + "SimObjects\\Airplanes"));
}

TEST_F(AircraftScan, RegistrationsAndLiveriesStopWhenFull) {
  std::string cfg = "[General]\r\natc_model=B738\r\n";
  // Each registration takes seven bytes, six characters and the mark. All 1200 would need 8400
  // bytes, more than the list holds.
  for (int i = 0; i < 1200; ++i)
    cfg += "[fltsim." + std::to_string(i) + "]\r\ntitle=Livery number " + std::to_string(i) +
           "\r\natc_id=N" + std::to_string(10000 + i) + "\r\nui_variation=V" + std::to_string(i) + "\r\n";
  // The fixture's aircraft are removed so that the one written here is the table's only entry.
  vplat::RemoveTree((root_ + "SimObjects").c_str());
  vplat::FolderCreateAll(Airplanes("Big").c_str());
  ts::WriteFile(Airplanes("Big\\aircraft.cfg"), cfg);
  ASSERT_EQ(vt::ScanAircraft(), 1);
  const vt::ScannedAircraftEntry& e = vt::ScannedAircraft.Entry[0];
  std::string regs = e.Registrations, liveries = e.Liveries;
  EXPECT_LT(regs.size(), static_cast<size_t>(vt::kScanListSize));
  // The list must stay below its size to leave room for the terminator.
  EXPECT_LT(liveries.size(), static_cast<size_t>(vt::kScanListSize));
  // Whole items only: 8191 / 7 registrations, the last one ending in its mark.
  EXPECT_EQ(regs.size(), 1170u * 7u);
  EXPECT_EQ(regs.back(), '\x01');
  // A closing quote at the end shows that the last title was not cut in the middle.
  EXPECT_EQ(liveries.back(), '"');
  EXPECT_EQ(e.NoVariant, 0);
}

TEST_F(AircraftScan, MsfsOverrideFilesNeedBothWeights) {
  vt::SimulatorKind.Msfs = 1;
  std::string folder = root_ + "Valtorine\\Aircraft\\Overrides\\";
  vplat::FolderCreateAll(folder.c_str());
  struct Case {
    const char* File;
    int Gross, Empty;
    const char* Reg;
  };
  // The limits are inclusive: 2000 gross and 1000 empty pass, while 1999 and 999 each fail on
  // their own with the other weight in order. Two of the four files therefore count.
  const Case cases[] = {
      {"A20N.cfg", 2000, 1000, ""},
      {"C172.cfg", 1999, 1500, ""},
      {"DA40.cfg", 2600, 999, ""},
      {"E190_WL.cfg", 105000, 61000, "WL"},
  };
  for (const Case& c : cases) {
    // Drops the four characters of ".cfg", so type and file name agree.
    std::string type = std::string(c.File).substr(0, std::string(c.File).size() - 4);
    std::string text = "Type=" + type + "\r\nName=" + type + " model\r\nEngineType=Jet\r\nMaxGrossWeight=" +
                       std::to_string(c.Gross) + "\r\nEmptyWeight=" + std::to_string(c.Empty) + "\r\n";
    if (c.Reg[0]) text += std::string("Reg=") + c.Reg + "\r\n";
    ts::WriteFile(folder + c.File, text);
  }
  vplat::FolderCreate((folder + "Folder.cfg").c_str());  // a folder is no override file
  ASSERT_EQ(vt::ScanAircraft(), 2);
  const vt::ScannedAircraftEntry& a = vt::ScannedAircraft.Entry[0];
  EXPECT_STREQ(a.Type, "A20N");
  EXPECT_STREQ(a.FolderName, "A20N");
  // An override entry has no aircraft.cfg behind it, so the path stays empty.
  EXPECT_STREQ(a.ConfigFile, "");
  EXPECT_STREQ(a.DisplayName, "A20N model");
  EXPECT_EQ(a.MaxGrossWeight, 2000);
  EXPECT_EQ(a.EmptyWeight, 1000);
  EXPECT_EQ(a.EngineClass, 1);
  const vt::ScannedAircraftEntry& e = vt::ScannedAircraft.Entry[1];
  EXPECT_STREQ(e.Type, "E190_WL");
  // The type keeps its suffix, while the folder name is E190 without it; the variant comes from
  // the Reg line and is also appended to the display name.
  EXPECT_STREQ(e.FolderName, "E190");
  EXPECT_STREQ(e.Variant, "WL");
  EXPECT_STREQ(e.DisplayName, "E190_WL model WL");
  EXPECT_TRUE(Logged("Override file failure - C172.cfg - Max Gross not set."));
  EXPECT_TRUE(Logged("Override file failure - DA40.cfg - Empty Weight not set."));
  EXPECT_STREQ(vt::ScannedAircraft.Entry[2].Type, "");  // what did not count is empty
}

TEST_F(AircraftScan, ClearEmptiesEveryEntryUsed) {
  vt::ScanAircraft();
  ASSERT_GT(vt::ScannedAircraft.Count, 0);
  vt::ClearAircraftTables();
  EXPECT_EQ(vt::ScannedAircraft.Count, 0);
  // Eight slots reach beyond the six entries that the tree gives even with its add-on folder, so
  // unused slots are checked too.
  for (int i = 0; i < 8; ++i) {
    EXPECT_STREQ(vt::ScannedAircraft.Entry[i].Type, "");
    EXPECT_STREQ(vt::ScannedAircraft.Entry[i].Registrations, "");
    EXPECT_EQ(vt::ScannedAircraft.Entry[i].MaxGrossWeight, 0);
  }
}

}  // namespace
