// The economics export's questions driven through the headless boxes: a log mismatch answered No
// abandons the export (the old table stays, the administrator runs on), Yes rebuilds; an unwritable
// table asks, Try Again asks again and Cancel gives up.
#include <gtest/gtest.h>

#include "Platform/Host/DialogDriver.h"
#include "tests/Admin/EconomicsFixture.h"

namespace {

class EconomicsBoxesTest : public econtest::EconomicsFixture {
 protected:
  void SetUp() override {
    EconomicsFixture::SetUp();
    vdrive::ResetDialogs();
  }
  void TearDown() override {
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    EconomicsFixture::TearDown();
  }
};

TEST_F(EconomicsBoxesTest, MismatchAnsweredNoAbandonsTheExport) {
  FixtureFlights();
  ts::WriteFile(CsvPath(), "old table\r\n");
  std::string bytes(6 * vt::kExtendedRecordSize, '\0');  // six records for a logbook of five
  ts::WriteFile(root_ + "Valtorine\\Data\\TST_7.log", bytes);
  vdrive::AnswerBox(vplat::kIdNo);
  vt::EP(vt::kEconomicsAllStored);
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Log Mismatch");
  EXPECT_EQ(vdrive::Boxes()[0].Text.find("Exit"), std::string::npos);
  EXPECT_EQ(ts::ReadFile(CsvPath()), "old table\r\n");
  EXPECT_EQ(vt::EconomicsExport.ExportBusy, 0);
  EXPECT_EQ(vt::EconomicsExport.RowsWritten, 0);
  EXPECT_TRUE(admintest::Logged("Extended Log has 6 records, Airline Log has 5 records. Export cancelled."));

  // Yes rebuilds the extended log and exports.
  vdrive::AnswerBox(vplat::kIdYes);
  vt::EP(vt::kEconomicsAllStored);
  EXPECT_TRUE(admintest::Logged("Extended Log has 6 records, Airline Log has 5 records. Rebuilding Extended Log."));
  EXPECT_EQ(ts::ReadFile(CsvPath()), ExpectedCsv());
}

TEST_F(EconomicsBoxesTest, UnwritableTableAsksAndCancelKeepsRunning) {
  FixtureFlights();
  ASSERT_EQ(vplat::FolderCreate((CsvPath() + ".tmp").c_str()), 0);
  vdrive::AnswerBox(vplat::kIdTryAgain);
  vdrive::AnswerBox(vplat::kIdCancel);
  vt::EP(vt::kEconomicsAllStored);
  ASSERT_EQ(vdrive::Boxes().size(), 2u);
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Economic File Write Fail");
  EXPECT_EQ(vdrive::Boxes()[0].Text.find("Exit"), std::string::npos);
  EXPECT_TRUE(admintest::Logged("ERROR: Profit file write fail (" + CsvPath() + ")"));
  EXPECT_TRUE(admintest::Logged("EP() cancelled: the profit file was not written."));
  EXPECT_EQ(vt::EconomicsExport.ExportBusy, 0);
  EXPECT_FALSE(vplat::FileExists(CsvPath().c_str()));
}

}  // namespace
