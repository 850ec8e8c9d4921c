// The extended log: the 66-byte record against bytes written by hand from its layout, the read with
// its limit and its economy-count repair, the write that drops wiped records and keeps the old file
// when it fails, the clear in both modes and the erase of one record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Operations/ExtendedLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "WorldData/AirlineConfig.h"
#include "tests/Admin/AdminFixture.h"

namespace {

using vt::ExtendedLog;
using vt::ExtendedLogRecord;

// One record and its 66 bytes, the bytes written from the layout (little-endian at each offset).
ExtendedLogRecord SampleRecord() {
  // The values sit where a wrong width, sign or byte order would show: a Pay of 65535 would come
  // back as -1 if read signed, HoursFlown at 70000 does not fit in 16 bits, and 0x01020304 has
  // four different bytes.
  ExtendedLogRecord r;
  r.Logno = 0x1234;
  r.Cargo = 2500;          // 0x09C4
  r.Distance = 862;        // 0x035E
  r.CrewCode = 401;        // 0x0191
  r.PaxF = 5;
  r.PaxJ = 13;
  r.PaxW = 0;
  r.PaxY = 82;             // 0x52
  r.Reserved16 = 0;
  r.Reserved18 = 0xFFFF;
  r.Level = 3;
  r.Pay = 65535;
  r.FlightScore = 92;      // 0x5C
  r.LevelScore = -7;       // 0xFFF9
  r.AverageScore = 88;     // 0x58
  r.HoursFlown = 70000;    // 0x00011170
  r.TotalPay = -2;         // 0xFFFFFFFE
  r.LoadFactor = 81;       // 0x51
  r.Rep = -10;             // 0xFFF6
  r.Revenue = 1234567;     // 0x0012D687
  r.CrewCost = 100;        // 0x64
  r.FuelCost = 0x01020304;
  r.OperatingCost = -100;  // 0xFFFFFF9C
  r.Profit = 0x7FFFFFFF;
  return r;
}
// The first three rows, up to the two reserved words, make 20 bytes. That is the boundary the
// clearing of calculations works from: bytes 0 to 19 are kept and bytes 20 to 65 are zeroed.
const uint8_t kSampleBytes[vt::kExtendedRecordSize] = {
    0x34, 0x12, 0xC4, 0x09, 0x5E, 0x03, 0x91, 0x01,  // Logno, Cargo, Distance, CrewCode
    0x05, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x52, 0x00,  // PaxF, PaxJ, PaxW, PaxY
    0x00, 0x00, 0xFF, 0xFF,                          // reserved 0, reserved 0xFFFF
    0x03, 0x00, 0xFF, 0xFF,                          // Level, Pay
    0x5C, 0x00, 0xF9, 0xFF, 0x58, 0x00,              // FlightScore, LevelScore, AverageScore
    0x70, 0x11, 0x01, 0x00,                          // HoursFlown
    0xFE, 0xFF, 0xFF, 0xFF,                          // TotalPay
    0x51, 0x00, 0xF6, 0xFF,                          // LoadFactor, Rep
    0x87, 0xD6, 0x12, 0x00,                          // Revenue
    0x64, 0x00, 0x00, 0x00,                          // CrewCost
    0x04, 0x03, 0x02, 0x01,                          // FuelCost
    0x9C, 0xFF, 0xFF, 0xFF,                          // OperatingCost
    0xFF, 0xFF, 0xFF, 0x7F,                          // Profit
    0x00, 0x00, 0x00, 0x00,                          // reserved
};

// WriteRecords puts a file on disk for the read tests, Hold fills the table directly for the
// write, clear and erase tests, and LognosInFile decodes what a write left on disk. The file's
// name comes from the airline and pilot chosen in SetUp, so FilePath must change with them.
class ExtendedLogTest : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetExtendedLogState();
    vt::ResetLogbookState();
    // The write is refused while this is 0, so tests that expect a file depend on it.
    vt::AirlineConfig.RoutesLoaded = 1;
    // Given in lower case while the log lines expect TST_7, so the tests also cover the change to
    // upper case.
    vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "tst");
    vt::ProfileSettings.CurrentPilot = 7;
    ASSERT_GE(vplat::FolderCreateAll((root_ + "Valtorine\\Data").c_str()), 0);
  }
  void TearDown() override {
    // The table, the logbook and the airline configuration are global and would otherwise carry
    // over into tests of other classes in the same program.
    vt::ResetExtendedLogState();
    vt::ResetLogbookState();
    vt::AirlineConfig = vt::AirlineConfigRec{};
    AdminFixture::TearDown();
  }
  std::string FilePath() { return root_ + "Valtorine\\Data\\TST_7.log"; }
  // A file of n records, record i with Logno i + 1 and PaxF/J/W/Y 1/2/3/4.
  void WriteRecords(int n) {
    std::string bytes;
    for (int i = 0; i < n; ++i) {
      ExtendedLogRecord r;
      r.Logno = static_cast<uint16_t>(i + 1);
      r.Distance = 100;
      r.PaxF = 1, r.PaxJ = 2, r.PaxW = 3, r.PaxY = 4;
      r.Profit = 1000 * (i + 1);
      uint8_t b[vt::kExtendedRecordSize];
      // Uses the encoder under test, so these files can prove counts and order but not the layout,
      // which is checked against kSampleBytes.
      vt::EncodeExtendedRecord(r, b);
      bytes.append(reinterpret_cast<const char*>(b), sizeof b);
    }
    ts::WriteFile(FilePath(), bytes);
  }
  // Records with Logno 1..n in the table, as after a read.
  void Hold(int n) {
    for (int i = 0; i < n; ++i) {
      // Starts from the full sample so that the figures are not zero beforehand and a clear can be
      // seen. RewriteFrom is not touched here.
      ExtendedLog.Record[i] = SampleRecord();
      ExtendedLog.Record[i].Logno = static_cast<uint16_t>(i + 1);
    }
    ExtendedLog.Count = n;
  }
  std::vector<int> LognosInFile() {
    const std::string bytes = ts::ReadFile(FilePath());
    EXPECT_EQ(bytes.size() % vt::kExtendedRecordSize, 0u);
    std::vector<int> out;
    // The condition tests the end of the record, so a cut tail is never decoded past the buffer,
    // even after the size check above has failed.
    for (size_t at = 0; at + vt::kExtendedRecordSize <= bytes.size(); at += vt::kExtendedRecordSize) {
      ExtendedLogRecord r;
      vt::DecodeExtendedRecord(reinterpret_cast<const uint8_t*>(bytes.data() + at), &r);
      out.push_back(r.Logno);
    }
    return out;
  }
};

TEST_F(ExtendedLogTest, RecordMatchesItsLayoutByteForByte) {
  uint8_t bytes[vt::kExtendedRecordSize];
  vt::EncodeExtendedRecord(SampleRecord(), bytes);
  // Each direction is compared with the handwritten bytes instead of with the other, because
  // matching mistakes in the encoder and decoder would cancel out in a round trip.
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + sizeof bytes),
            std::vector<uint8_t>(kSampleBytes, kSampleBytes + sizeof kSampleBytes));
  ExtendedLogRecord back;
  vt::DecodeExtendedRecord(kSampleBytes, &back);
  EXPECT_EQ(back.Rep, -10);  // goodwill below 0 reads back signed
  EXPECT_EQ(back.LevelScore, -7);
  EXPECT_EQ(back.TotalPay, -2);
  EXPECT_EQ(back.Pay, 65535);
  EXPECT_EQ(back.HoursFlown, 70000);
  EXPECT_EQ(back.FuelCost, 0x01020304);
}

TEST_F(ExtendedLogTest, ReadsAFullFileAndRefusesOneRecordMore) {
  // 4096 records fill the limit exactly, with the last at index 4095. One more makes the read
  // return an error code instead of 0.
  WriteRecords(4096);
  EXPECT_EQ(vt::LoadLogExtended(), 0);
  EXPECT_EQ(ExtendedLog.Count, 4096);
  EXPECT_EQ(ExtendedLog.RewriteFrom, 4096);
  EXPECT_EQ(ExtendedLog.Record[4095].Logno, 4096);
  EXPECT_TRUE(admintest::Logged("Binary Extended Log Read with 4096 Records"));

  WriteRecords(4097);
  EXPECT_EQ(vt::LoadLogExtended(), vt::kExtendedTooMany);
  EXPECT_TRUE(admintest::Logged("ERROR: Bin Log Extended Version Total Flights exceed 4096"));
}

TEST_F(ExtendedLogTest, MissingFileAndShortTail) {
  EXPECT_EQ(vt::LoadLogExtended(), vt::kExtendedNotOpened);
  // -1 means that no read has succeeded, which differs from an empty log with count 0: the write
  // refuses to run on -1.
  EXPECT_EQ(ExtendedLog.Count, -1);
  EXPECT_TRUE(admintest::Logged("ERROR: Load LogExtended not opened (" + FilePath() + ")"));

  WriteRecords(2);
  // 2 x 66 + 40 = 172 bytes hold two whole records. The 40 left over are ignored and the read
  // still returns 0.
  ts::WriteFile(FilePath(), ts::ReadFile(FilePath()) + std::string(40, '\x01'));  // a cut third record
  EXPECT_EQ(vt::LoadLogExtended(), 0);
  EXPECT_EQ(ExtendedLog.Count, 2);
}

TEST_F(ExtendedLogTest, EconomyCountFollowsTheLogbooksPassengers) {
  struct Case {
    int Pax, F, J, W, StoredY, ExpectedY;
  };
  // In the last case 30 - 8 - 24 is -2, which has to be raised to 0 because the field is an
  // unsigned 16-bit value and would otherwise wrap to 65534.
  const Case cases[] = {
      {0, 8, 24, 0, 17, 17},     // no passengers logged: the stored count stays
      {120, 8, 24, 0, 17, 88},   // 120 - 8 - 24 - 0
      {30, 8, 24, 0, 17, 0},     // the classes already hold more than the flight carried
  };
  for (const Case& c : cases) {
    ExtendedLogRecord r;
    r.Logno = 1;
    r.PaxF = static_cast<uint16_t>(c.F), r.PaxJ = static_cast<uint16_t>(c.J), r.PaxW = static_cast<uint16_t>(c.W);
    r.PaxY = static_cast<uint16_t>(c.StoredY);
    uint8_t b[vt::kExtendedRecordSize];
    vt::EncodeExtendedRecord(r, b);
    ts::WriteFile(FilePath(), std::string(reinterpret_cast<const char*>(b), sizeof b));
    vt::ResetLogbookState();
    // The repair takes the passenger count from the logbook entry at the same index, so the
    // logbook has to be filled before the load.
    vt::LogCount = 1;
    vt::Logbook[0].PAX = static_cast<uint16_t>(c.Pax);
    ASSERT_EQ(vt::LoadLogExtended(), 0);
    EXPECT_EQ(ExtendedLog.Record[0].PaxY, c.ExpectedY) << "PAX " << c.Pax;
  }
}

TEST_F(ExtendedLogTest, WipeCutsTheCountAndTheNextWriteClosesRanks) {
  Hold(10);
  // Mode 0 wipes from index 5 to the old end at index 9 and returns the new count. A Logno of 0
  // marks a wiped slot.
  EXPECT_EQ(vt::ClearExtendedLog(5, 0), 5);
  EXPECT_EQ(ExtendedLog.Count, 5);
  EXPECT_EQ(ExtendedLog.RewriteFrom, 5);
  EXPECT_EQ(ExtendedLog.Record[5].Logno, 0);
  EXPECT_TRUE(admintest::Logged("Clearing Extended Log of 10 records beginning at record 5. (Wiping entire records.)"));
  EXPECT_EQ(vt::WriteExtendedLog(), 0);
  EXPECT_EQ(LognosInFile(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(admintest::Logged("Write Extended Log Initiated, logrec: 66 for 5."));
  EXPECT_TRUE(admintest::Logged("TST_7 Extended Log File Closed: ferror status 0"));
  EXPECT_EQ(vt::ClearExtendedLog(5, 0), -1);  // not below the count
}

TEST_F(ExtendedLogTest, ClearingCalculationsKeepsTheIdentityPart) {
  Hold(6);
  // Mode 1 removes no record, so it returns the unchanged count of 6. Only records 3 to 5 lose
  // their figures.
  EXPECT_EQ(vt::ClearExtendedLog(3, 1), 6);
  EXPECT_TRUE(admintest::Logged("Clearing Extended Log of 6 records beginning at record 3. (Clearing calculations.)"));
  uint8_t bytes[vt::kExtendedRecordSize], sample[vt::kExtendedRecordSize];
  for (int i = 0; i < 6; ++i) {
    // Comparing encoded bytes covers the whole record at once, including the reserved words, and
    // shows exactly where the clearing begins.
    vt::EncodeExtendedRecord(ExtendedLog.Record[i], bytes);
    ExtendedLogRecord expected = SampleRecord();
    expected.Logno = static_cast<uint16_t>(i + 1);
    vt::EncodeExtendedRecord(expected, sample);
    if (i < 3) {
      EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 66), std::vector<uint8_t>(sample, sample + 66)) << i;
    } else {
      EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 20), std::vector<uint8_t>(sample, sample + 20)) << i;
      EXPECT_EQ(std::vector<uint8_t>(bytes + 20, bytes + 66), std::vector<uint8_t>(46, 0)) << i;
    }
  }
  EXPECT_EQ(ExtendedLog.Record[3].Distance, 862);  // the figures still count as present
  EXPECT_EQ(ExtendedLog.RewriteFrom, 3);
}

TEST_F(ExtendedLogTest, WipedRecordsAreNeverWritten) {
  Hold(4);
  // A wiped slot in the middle while the count stays 4: the write skips it and keeps the order of
  // the others.
  ExtendedLog.Record[1].Logno = 0;
  EXPECT_EQ(vt::WriteExtendedLog(), 0);
  EXPECT_EQ(LognosInFile(), (std::vector<int>{1, 3, 4}));
  // With nothing left to write, the call still succeeds and leaves an empty file, so the three
  // records written before do not survive.
  for (int i = 0; i < 4; ++i) ExtendedLog.Record[i].Logno = 0;
  EXPECT_EQ(vt::WriteExtendedLog(), 0);
  EXPECT_TRUE(vplat::FileExists(FilePath().c_str()));
  EXPECT_EQ(ts::ReadFile(FilePath()), "");
}

TEST_F(ExtendedLogTest, WriteIsRefusedWithoutRoutesOrARead) {
  Hold(2);
  vt::AirlineConfig.RoutesLoaded = 0;
  EXPECT_EQ(vt::WriteExtendedLog(), vt::kExtendedNotNeeded);
  EXPECT_TRUE(admintest::Logged("Write Extended Log Not Needed, EM: 0.  LEP 2."));
  vt::AirlineConfig.RoutesLoaded = 1;
  // The second condition is tested with the routes back in place, so that the refusal can only
  // come from the count. Both conditions return the same code.
  ExtendedLog.Count = -1;
  EXPECT_EQ(vt::WriteExtendedLog(), vt::kExtendedNotNeeded);
  EXPECT_FALSE(vplat::FileExists(FilePath().c_str()));
}

TEST_F(ExtendedLogTest, FailedWriteKeepsTheOldFile) {
  WriteRecords(3);
  const std::string before = ts::ReadFile(FilePath());
  // The write goes to this temporary name first. A folder holding the name makes the open fail
  // before the old file is touched.
  ASSERT_EQ(vplat::FolderCreate((FilePath() + ".tmp").c_str()), 0);  // the new file cannot be made
  // One record in the table against three in the file, so an overwrite would show up as 66 bytes
  // instead of 198.
  Hold(1);
  EXPECT_EQ(vt::WriteExtendedLog(), vt::kExtendedWriteFailed);
  EXPECT_TRUE(admintest::Logged("ERROR: Write Extended Log Open Failed (" + FilePath() + ")"));
  EXPECT_EQ(ts::ReadFile(FilePath()), before);
}

TEST_F(ExtendedLogTest, EraseClosesTheGapOrRefusesAnIndexPastTheCount) {
  Hold(4);
  vt::LogCount = 4;
  // The log line takes its flight number, airports and status from the logbook entry at the erased
  // index, so entry 1 is the one filled in.
  vt::Logbook[1].Logno = 2;
  vt::scpy(vt::Logbook[1].SRC, 5, "KDEN");
  vt::scpy(vt::Logbook[1].DST, 5, "KCOS");
  vt::Logbook[1].Status = 1;
  EXPECT_EQ(vt::EraseExtendedRecord(1), 1);
  EXPECT_TRUE(admintest::Logged("Deleting Extended Log record 1.  Flight# 2 from KDEN to KCOS - status = 1."));
  // Records 2 and 3 move down one place, turning Lognos 1, 2, 3, 4 into 1, 3, 4, and the freed
  // slot 3 gets Logno 0. RewriteFrom ends at the new count, not at the erased index.
  EXPECT_EQ(ExtendedLog.Count, 3);
  EXPECT_EQ(ExtendedLog.RewriteFrom, 3);
  EXPECT_EQ(ExtendedLog.Record[0].Logno, 1);
  EXPECT_EQ(ExtendedLog.Record[1].Logno, 3);
  EXPECT_EQ(ExtendedLog.Record[2].Logno, 4);
  EXPECT_EQ(ExtendedLog.Record[3].Logno, 0);

  // The count is now 3, so index 3 is one past the last record although LogCount is still 4. The
  // call returns 0 and changes nothing.
  EXPECT_EQ(vt::EraseExtendedRecord(3), 0);  // the newest record is not in the extended log yet
  EXPECT_TRUE(admintest::Logged("Request to delete Extended Log record 3 of 3 records cannot occur."));
  EXPECT_EQ(ExtendedLog.Count, 3);
}

}  // namespace
