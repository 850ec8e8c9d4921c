// The aircraft database files: MyAircraft.bin and its trailer against bytes spelled out from the
// format, the two CSV exports against hand-written goldens, the .bak copy, the read-back, and the
// damaged files that LoadAircraftDb refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Administrator/Shell/AircraftDatabase.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Foundation/DiagnosticLog.h"
#include "tests/Admin/AdminFixture.h"

namespace {

// Each test fills the global scanned table, saves it with SaveAircraftDb and checks the files byte
// for byte, or writes a file itself and checks what LoadAircraftDb makes of it. The expected
// binary is assembled from U32 and Counted rather than taken from the saver, so an error shared by
// saver and loader still shows. The table, its blocks and the options are process-wide, so the
// fixture resets the scan state before and after each test. Loading works only while
// AUTOSCAN_AIRCRAFT_ON_START is 0, which SetUp arranges.
class AircraftDatabase : public admintest::AdminFixture {
 protected:
  // The base SetUp must run first because it sets root_, which the folder path below is built
  // from. The base makes only the log folder, so the aircraft folder is made here.
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetAircraftScanState();
    vplat::FolderCreateAll((root_ + "Valtorine\\Aircraft").c_str());
    vt::OptionSettings.AUTOSCAN_AIRCRAFT_ON_START = 0;
  }
  void TearDown() override {
    vt::ResetAircraftScanState();
    AdminFixture::TearDown();
  }
  std::string File(const std::string& name) { return root_ + "Valtorine\\Aircraft\\" + name; }
  // Writes straight into the next slot of the table and raises Count, without the scan and without
  // a check against the table's limit. A text too long for its column is cut by snprintf, so the
  // values passed here must fit for the goldens to match.
  static void Add(const char* cfg, const char* folder, const char* type, const char* variant, const char* name,
                  const char* regs, int gross, int empty, int noVariant, int engine, const char* liveries) {
    vt::ScannedAircraftEntry& e = vt::ScannedAircraft.Entry[vt::ScannedAircraft.Count++];
    std::snprintf(e.ConfigFile, sizeof e.ConfigFile, "%s", cfg);
    std::snprintf(e.FolderName, sizeof e.FolderName, "%s", folder);
    std::snprintf(e.Type, sizeof e.Type, "%s", type);
    std::snprintf(e.Variant, sizeof e.Variant, "%s", variant);
    std::snprintf(e.DisplayName, sizeof e.DisplayName, "%s", name);
    std::snprintf(e.Registrations, sizeof e.Registrations, "%s", regs);
    e.MaxGrossWeight = gross;
    e.EmptyWeight = empty;
    e.NoVariant = noVariant;
    e.EngineClass = engine;
    std::snprintf(e.Liveries, sizeof e.Liveries, "%s", liveries);
  }
  // The three rows cover the awkward cases: two variants sharing one aircraft.cfg, a title with
  // doubled quotes, a display name with quotes inside, an empty registration list and one whose
  // items each end in the byte 1.
  static void ThreeEntries() {
    Add("C:\\Sim\\SimObjects\\Airplanes\\R738\\aircraft.cfg", "R738", "B738", "", "Ridgeline 738", "N123\x01N456\x01",
        174200, 91300, 0, 1, ",\"Ridgeline\",\"Ridgeline \"\"Sunset\"\"\"");
    Add("C:\\Sim\\SimObjects\\Airplanes\\R738\\aircraft.cfg", "R738", "B738", "WL", "Ridgeline 738 WL", "", 174200,
        91300, 0, 1, "");
    Add("C:\\Sim\\SimObjects\\Airplanes\\Q4\\aircraft.cfg", "Q4", "DH8D", "", "Cascade \"Q\" 400", "C-GXYZ\x01",
        64500, 39000, 1, 5, "");
  }
};

// The bytes of the format, spelled out.
std::string U32(uint32_t v) {
  // Lowest byte first, whatever the host's own order: 174200 is 0x0002A878 and becomes 78 A8 02
  // 00.
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
                     static_cast<char>((v >> 24) & 0xFF)};
}
// A 16-bit length, low byte first, then the text without a terminator: "R738" becomes 04 00 and
// four letters, an empty text just 00 00.
std::string Counted(const std::string& s) {
  return std::string{static_cast<char>(s.size() & 0xFF), static_cast<char>(s.size() >> 8)} + s;
}

TEST_F(AircraftDatabase, ThreeEntriesGiveTheGoldenFiles) {
  ThreeEntries();
  ASSERT_EQ(vt::SaveAircraftDb(), 1);
  std::string bin = U32(3);
  // An entry is six counted texts followed by four numbers. The liveries are not among them; they
  // appear in no part of the expected binary.
  bin += Counted("C:\\Sim\\SimObjects\\Airplanes\\R738\\aircraft.cfg") + Counted("R738") + Counted("B738") +
         Counted("") + Counted("Ridgeline 738") + Counted("N123\x01N456\x01") + U32(174200) + U32(91300) + U32(0) +
         U32(1);
  bin += Counted("C:\\Sim\\SimObjects\\Airplanes\\R738\\aircraft.cfg") + Counted("R738") + Counted("B738") +
         Counted("WL") + Counted("Ridgeline 738 WL") + Counted("") + U32(174200) + U32(91300) + U32(0) + U32(1);
  bin += Counted("C:\\Sim\\SimObjects\\Airplanes\\Q4\\aircraft.cfg") + Counted("Q4") + Counted("DH8D") + Counted("") +
         Counted("Cascade \"Q\" 400") + Counted("C-GXYZ\x01") + U32(64500) + U32(39000) + U32(1) + U32(5);
  // The trailer depends on the entry count: 31 for three entries here, 11 for the single entry
  // saved further down, which is ten times the count plus one.
  bin += U32(31);
  std::string written = ts::ReadFile(File("MyAircraft.bin"));
  EXPECT_EQ(written, bin);
  ASSERT_GE(written.size(), 4u);
  EXPECT_EQ(written.substr(written.size() - 4), U32(31));
  EXPECT_EQ(ts::ReadFile(File("MyAircraft.csv")), admintest::FixtureText("db\\MyAircraft.csv"));
  EXPECT_EQ(ts::ReadFile(File("MyLiveries.csv")), admintest::FixtureText("db\\MyLiveries.csv"));
  EXPECT_EQ(vplat::FileExists(File("MyAircraft.bak").c_str()), 0);  // nothing to keep the first time
  // The temporary name must not be left behind once a save has succeeded.
  EXPECT_EQ(vplat::FileExists(File("MyAircraft.bin.tmp").c_str()), 0);

  // The second save keeps the first file as the .bak copy.
  vt::ScannedAircraft.Count = 1;
  ASSERT_EQ(vt::SaveAircraftDb(), 1);
  // The copy must equal the whole first file, with three entries, although the table held only one
  // when it was made.
  EXPECT_EQ(ts::ReadFile(File("MyAircraft.bak")), bin);
  EXPECT_TRUE(admintest::Logged("Aircraft database backed up."));
  EXPECT_EQ(ts::ReadFile(File("MyAircraft.bin")).substr(ts::ReadFile(File("MyAircraft.bin")).size() - 4), U32(11));
}

TEST_F(AircraftDatabase, EmptyTableWritesNothing) {
  EXPECT_EQ(vt::SaveAircraftDb(), 0);
  EXPECT_EQ(vplat::FileExists(File("MyAircraft.bin").c_str()), 0);
  EXPECT_EQ(vplat::FileExists(File("MyAircraft.csv").c_str()), 0);
}

TEST_F(AircraftDatabase, ReadBackGivesTheTableWithoutLiveries) {
  ThreeEntries();
  ASSERT_EQ(vt::SaveAircraftDb(), 1);
  // Emptied first, so that what is checked below can only have come from the file.
  vt::ClearAircraftTables();
  ASSERT_EQ(vt::LoadAircraftDb(), 1);
  ASSERT_EQ(vt::ScannedAircraft.Count, 3);
  const vt::ScannedAircraftEntry& a = vt::ScannedAircraft.Entry[0];
  EXPECT_STREQ(a.Registrations, "N123\x01N456\x01");
  EXPECT_STREQ(a.Liveries, "");
  EXPECT_EQ(a.MaxGrossWeight, 174200);
  EXPECT_STREQ(vt::ScannedAircraft.Entry[1].Variant, "WL");
  EXPECT_STREQ(vt::ScannedAircraft.Entry[2].DisplayName, "Cascade \"Q\" 400");
  EXPECT_EQ(vt::ScannedAircraft.Entry[2].EngineClass, 5);

  vt::OptionSettings.AUTOSCAN_AIRCRAFT_ON_START = 1;  // the caller scans instead
  // The file on disk is still the good one from above, so the 0 comes from the option alone.
  EXPECT_EQ(vt::LoadAircraftDb(), 0);
  vt::OptionSettings.AUTOSCAN_AIRCRAFT_ON_START = 0;
  vplat::FileDelete(File("MyAircraft.bin").c_str());
  EXPECT_EQ(vt::LoadAircraftDb(), 0);
}

// The table holds its entries in blocks made as entries are added: more entries than one block
// read back whole; a block the system cannot give ends the load as a damaged file does, and the
// table is left empty; a clear gives every block back.
TEST_F(AircraftDatabase, EntriesBeyondOneBlockAndAFailedBlock) {
  // Two full blocks and five entries more, so three blocks are needed: indexes 0 to 2 of Block are
  // used and index 3 must stay null.
  const int n = 2 * vt::kScannedAircraftBlock + 5;
  for (int i = 0; i < n; ++i) {
    const std::string name = "A" + std::to_string(i);
    // Name and weight both carry the index, so an entry read back into the wrong slot is noticed.
    Add(("C:\\Sim\\" + name + "\\aircraft.cfg").c_str(), name.c_str(), "B738", "", name.c_str(), "", 1000 + i, 500, 1,
        1, "");
  }
  ASSERT_EQ(vt::SaveAircraftDb(), 1);
  vt::ClearAircraftTables();
  for (vt::ScannedAircraftEntry* block : vt::ScannedAircraft.Entry.Block) EXPECT_EQ(block, nullptr);
  // Through a const reference only the read-only access to Entry can be used, the one that must
  // not make a block.
  const vt::ScannedAircraftRec& table = vt::ScannedAircraft;
  EXPECT_STREQ(table.Entry[3].Type, "");  // read past the count without a block: empty, nothing made
  EXPECT_EQ(vt::ScannedAircraft.Entry.Block[0], nullptr);
  ASSERT_EQ(vt::LoadAircraftDb(), 1);
  ASSERT_EQ(vt::ScannedAircraft.Count, n);
  // The first entry, both sides of the first block boundary and the last entry.
  for (int i : {0, vt::kScannedAircraftBlock - 1, vt::kScannedAircraftBlock, n - 1}) {
    EXPECT_EQ(std::string(table.Entry[i].FolderName), "A" + std::to_string(i));
    EXPECT_EQ(table.Entry[i].MaxGrossWeight, 1000 + i);
  }
  EXPECT_EQ(vt::ScannedAircraft.Entry.Block[3], nullptr);  // only the blocks in use are held

  // The file needs three blocks, so the load fails only after two have been filled, and those
  // entries must be gone from the count as well.
  vt::ScannedAircraftBlocksAllowed = 2;
  EXPECT_EQ(vt::LoadAircraftDb(), 0);
  EXPECT_TRUE(admintest::Logged("Bad data in aircraft db."));
  EXPECT_EQ(vt::ScannedAircraft.Count, 0);
  vt::ScannedAircraftBlocksAllowed = -1;
}

TEST_F(AircraftDatabase, DamagedFilesAreRefused) {
  ThreeEntries();
  ASSERT_EQ(vt::SaveAircraftDb(), 1);
  const std::string good = ts::ReadFile(File("MyAircraft.bin"));
  // A well-formed entry with a one-letter config path and nothing else, so the cases that append
  // it fail on the count or the trailer and not on the entry itself.
  const std::string entry = Counted("x") + Counted("") + Counted("") + Counted("") + Counted("") + Counted("") +
                            U32(0) + U32(0) + U32(0) + U32(0);
  struct Case {
    const char* What;
    std::string Bytes;
  };
  // Most cases change one thing in a good file. Dropping 9 bytes takes the trailer and 5 bytes of
  // the last entry's numbers; the counted extra entry agrees with its count of 4 but not with the
  // trailer 31. The two length cases pass the size 2 to std::string, as the zero byte in
  // "\xc8\x00" would otherwise end the text: it declares 200 bytes where three follow.
  const Case cases[] = {
      {"cut short", good.substr(0, good.size() - 9)},
      {"no trailer", good.substr(0, good.size() - 4)},
      {"an extra entry", good.substr(0, good.size() - 4) + entry + U32(31)},
      {"an extra entry counted", U32(4) + good.substr(4, good.size() - 8) + entry + U32(31)},
      {"a wrong trailer", good.substr(0, good.size() - 4) + U32(30)},
      {"a count above the table", U32(8193) + good.substr(4)},
      {"a type longer than its column", U32(1) + Counted("c") + Counted("f") + Counted(std::string(64, 'T')) +
                                             Counted("") + Counted("") + Counted("") + U32(1) + U32(1) + U32(1) +
                                             U32(1) + U32(11)},
      {"a length past the end", U32(1) + std::string("\xc8\x00", 2) + "abc"},
      {"a length past every column", U32(1) + std::string("\xff\xff", 2) + "abc"},
      {"bytes behind the trailer", good + "x"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ts::WriteFile(File("MyAircraft.bin"), c.Bytes);
    // Gives the table something to lose: a refused load must empty it, not merely leave it alone.
    Add("stale", "stale", "STALE", "", "", "", 1, 1, 1, 1, "");
    vt::LogMessage(c.What);  // two lines between, as the log drops a line equal to one of the two before
    vt::LogMessage((std::string(c.What) + " (read)").c_str());
    EXPECT_EQ(vt::LoadAircraftDb(), 0);
    EXPECT_EQ(admintest::LogLines().back(), "Bad data in aircraft db.");
    EXPECT_EQ(vt::ScannedAircraft.Count, 0);
    EXPECT_STREQ(vt::ScannedAircraft.Entry[0].Type, "");
  }
  // The longest text that fits its column is taken.
  ts::WriteFile(File("MyAircraft.bin"), U32(1) + Counted("c") + Counted("f") + Counted(std::string(63, 'T')) +
                                            Counted("") + Counted("") + Counted("") + U32(1) + U32(1) + U32(1) +
                                            U32(1) + U32(11));
  // One letter fewer than the refused 64, so the column takes 63 characters and the terminator.
  EXPECT_EQ(vt::LoadAircraftDb(), 1);
  EXPECT_EQ(std::string(vt::ScannedAircraft.Entry[0].Type), std::string(63, 'T'));
}

}  // namespace
