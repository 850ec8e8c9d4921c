// Manifest files: names, the lines written, reading back, and the cabin service text.
#include <cstdlib>

#include "tests/Payload/PayloadWorld.h"

namespace paytest {
namespace {

// Fixture for manifest files: it fixes the flight as 123, sequence 2, and keeps the expected
// folder in manifests_, so that tests can spell out full names without asking ManifestFilePath.
class ManifestFiles : public PayloadWorld {
 protected:
  void SetUp() override {
    PayloadWorld::SetUp();
    vt::CurrentFlight.FlightNo = 123;
    vt::CurrentFlight.Seq = 2;
    manifests_ = root_ + "Valtorine\\Data\\Manifests\\";
  }
  // Kind is left at its default here; the file has no column for it, so LoadManifest must work it
  // out again.
  void Line(int leg, int count, const char* category, const char* description, int weight, int special) {
    vt::ManifestLeg& l = vt::ManifestTable.Leg[leg];
    vt::ManifestLine& line = l.Line[l.LineCount++];
    line = vt::ManifestLine{};
    line.Count = count;
    vt::scpy(line.Category, vt::kManifestCategorySize, category);
    vt::scpy(line.Description, vt::kManifestDescriptionSize, description);
    line.Weight = weight;
    line.Special = special;
  }
  std::string manifests_;
};

TEST_F(ManifestFiles, NamesCarryAirlineFlightSequenceAndDestination) {
  char path[vt::kPathSize];
  ASSERT_EQ(vt::ManifestFilePath(path, vt::kPathSize, "EGLL"), 1);
  EXPECT_EQ(std::string(path), manifests_ + "ABC_manifest_123_2_EGLL.txt");
  vt::CurrentFlight.Seq = 0;
  ASSERT_EQ(vt::ManifestFilePath(path, vt::kPathSize, "EGLL"), 1);
  EXPECT_EQ(std::string(path), manifests_ + "ABC_manifest_123_EGLL.txt");
  // A data folder given absolutely is taken as it is.
  vt::scpy(vt::ProfileSettings.LogRoot, vt::kPathSize, "D:\\Flying\\");
  ASSERT_EQ(vt::ManifestFilePath(path, vt::kPathSize, "EGLL"), 1);
  // Only Manifests is added to an absolute LogRoot; root_ and the Valtorine folder no longer
  // appear.
  EXPECT_STREQ(path, "D:\\Flying\\Manifests\\ABC_manifest_123_EGLL.txt");
  // A destination that would name another folder is refused.
  EXPECT_EQ(vt::ManifestFilePath(path, vt::kPathSize, "..\\..\\X"), 0);
  EXPECT_EQ(vt::WriteManifest("..\\..\\X", 0), -1);
}

TEST_F(ManifestFiles, AFileThatCannotBeCreatedLogsTheSystemError) {
  // A folder in the way of the file being written: the manifest cannot be created.
  ASSERT_EQ(vplat::FolderCreateAll((manifests_ + "ABC_manifest_123_2_EGLL.txt.tmp").c_str()), 0);
  Line(0, 3, "PAX", "Passengers", 510, 0);
  // The folder stands on the .tmp name the manifest is first written under, so no file can be
  // opened there.
  EXPECT_EQ(vt::WriteManifest("EGLL", 0), -1);
  // The number at the end depends on the system, so only the text before it is compared.
  const std::string start = "WriteManifest " + manifests_ + "ABC_manifest_123_2_EGLL.txt not written because of error ";
  bool found = false;
  for (const std::string& m : Messages())
    if (m.rfind(start, 0) == 0) {
      found = true;
      // atoi answers 0 when no digits follow, so one check covers a missing number and an error of
      // 0.
      EXPECT_GT(std::atoi(m.c_str() + start.size()), 0) << m;  // the system error number
    }
  EXPECT_TRUE(found);
}

TEST_F(ManifestFiles, RoundTripWithTheWrittenLines) {
  Line(0, 3, "PAX", "Passengers", 510, 0);
  Line(0, 1, "Bag", "Baggage", 60, 0);
  Line(0, 2, "Crates", "Crates, mixed", 400, 1);  // the comma must not split the field
  Line(0, 0, "Unit", "Empty line", 100, 0);      // count 0: not written
  Line(0, 2, "Unit", "Weightless", 0, 0);        // weight 0: not written
  Line(0, 1, "VIP", "Guest", 170, 0);
  Line(0, 1, "Unit", "Fixed Weight", 340, 0);
  ASSERT_EQ(vt::WriteManifest("EGLL", 0), 1);
  EXPECT_TRUE(Logged("WMND-2"));
  EXPECT_TRUE(Logged("Manifest data written."));
  // Columns are count, category, description, weight and special. The comma in the crates
  // description becomes a space, which gives two spaces in a row.
  const std::string golden =
      "3,PAX,Passengers,510,0\r\n"
      "1,Bag,Baggage,60,0\r\n"
      "2,Crates,Crates  mixed,400,1\r\n"
      "1,VIP,Guest,170,0\r\n"
      "1,Unit,Fixed Weight,340,0\r\n";
  EXPECT_EQ(ts::ReadFile(manifests_ + "ABC_manifest_123_2_EGLL.txt"), golden);

  // Reading into leg 1 keeps the original lines on leg 0 from passing for data read back.
  ASSERT_EQ(vt::LoadManifest("EGLL", 1), 1);
  const vt::ManifestLeg& l = vt::ManifestTable.Leg[1];
  ASSERT_EQ(l.LineCount, 5);
  EXPECT_EQ(l.Line[0].Count, 3);
  EXPECT_STREQ(l.Line[0].Category, "PAX");
  // PAX and VIP lines come back as passengers, the Fixed Weight line as fixed and the crates as
  // other.
  EXPECT_EQ(l.Line[0].Kind, vt::kLinePassengers);
  EXPECT_STREQ(l.Line[2].Description, "Crates  mixed");
  EXPECT_EQ(l.Line[2].Weight, 400);
  EXPECT_EQ(l.Line[2].Special, 1);
  EXPECT_EQ(l.Line[2].Kind, vt::kLineOther);
  EXPECT_EQ(l.Line[3].Kind, vt::kLinePassengers);
  EXPECT_EQ(l.Line[4].Kind, vt::kLineFixed);
  EXPECT_TRUE(Logged("Manifest line 2: 2 Crates  mixed, 400 lbs; 1."));
  EXPECT_EQ(vt::CMW(1), 510 + 60 + 400 + 170 + 340);

  // Written again: the old file is replaced.
  ASSERT_EQ(vt::WriteManifest("EGLL", 1), 1);
  EXPECT_TRUE(Logged("WriteManifest deleted " + manifests_ + "ABC_manifest_123_2_EGLL.txt"));
  // The double space and all five lines survive a second trip, so writing what was read changes no
  // byte.
  EXPECT_EQ(ts::ReadFile(manifests_ + "ABC_manifest_123_2_EGLL.txt"), golden);
}

TEST_F(ManifestFiles, HandEditedFilesAndTheLineLimit) {
  std::string text = "; edited by hand\r\n\r\n2,Crates,Spare Parts,300,0\r\n";
  // One line of parts and 70 of mail make 71; the table keeps the first 64 and the load still
  // answers 1.
  for (int i = 0; i < 70; ++i) text += "1,Bag,Mail,20,0\r\n";
  ASSERT_TRUE(ts::WriteFile(manifests_ + "ABC_manifest_123_2_KDEN.txt", text));
  ASSERT_EQ(vt::LoadManifest("KDEN", 0), 1);
  EXPECT_EQ(vt::ManifestTable.Leg[0].LineCount, 64);
  EXPECT_STREQ(vt::ManifestTable.Leg[0].Line[0].Description, "Spare Parts");
  // A missing file leaves the leg as it was.
  EXPECT_EQ(vt::LoadManifest("KXXX", 0), -1);
  EXPECT_EQ(vt::ManifestTable.Leg[0].LineCount, 64);
  // A leg outside 0..5 is leg 0.
  EXPECT_EQ(vt::LoadManifest("KDEN", 9), 1);
  EXPECT_EQ(vt::ManifestTable.Leg[0].LineCount, 64);
}

TEST_F(ManifestFiles, CabinServiceText) {
  struct Case {
    int planned, started, service, level, disableCount, mode;
    const char* expected;
  };
  // The first two rows differ only in minutes: level 2 gives a snack at 30 and a meal at 60. Rows
  // two and three differ only in level, 2 for a meal and 1 for a snack. Mode 2 reports a
  // suspension with its reason, and disableCount drops the 7/40 figures.
  const Case cases[] = {
      {30, 1, 0, 2, 0, 1, "Snack Service: 7/40 PAX"},  // short flight: a snack
      {60, 1, 0, 2, 0, 1, "Meal Service: 7/40 PAX"},
      {60, 1, 0, 1, 0, 1, "Snack Service: 7/40 PAX"},
      {30, 0, 2, 0, 0, 1, "Drink Service: 7/40 PAX"},
      {60, 1, 0, 2, 1, 1, "Meal Service Underway"},
      {60, 1, 0, 2, 0, 2, "Meal: Suspend-Turbulence 7/40 PAX"},
      {60, 1, 0, 2, 1, 2, "Meal: Suspend-Turbulence"},
  };
  for (const Case& c : cases) {
    vt::PlannedFlight.BlockMinutes = c.planned;
    vt::CabinServiceState.Started = c.started;
    vt::CabinServiceState.Served = 7;
    vt::CabinServiceState.Aboard = 40;
    vt::CabinServiceState.Level = c.level;
    vt::scpy(vt::CabinServiceState.Reason, sizeof vt::CabinServiceState.Reason, "Turbulence");
    vt::CurrentFlight.Service = c.service;
    vt::OptionSettings.DISABLE_PAX_SERVICE_COUNT = c.disableCount;
    char text[vt::kCabinServiceTextSize] = "unchanged";
    vt::CabinServiceText(text, c.mode);
    EXPECT_STREQ(text, c.expected);
  }
  char text[vt::kCabinServiceTextSize] = "unchanged";
  // Mode 3 writes no text at all, so the buffer must stay as the caller left it.
  vt::CabinServiceText(text, 3);
  EXPECT_STREQ(text, "unchanged");
}

}  // namespace
}  // namespace paytest
