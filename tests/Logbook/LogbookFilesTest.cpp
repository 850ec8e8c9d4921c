// The logbook files: the binary round trip and the CSV against hand-made golden files, the repairs
// of the reader, damaged files that must not be overwritten, failed writes, backups and paths.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "Monitor/LogbookWrites.h"
#include "tests/Logbook/LogbookFixture.h"

#ifdef VALTORINE_HOST
#include <unistd.h>

#include "Platform/Api/Environment.h"
#endif

namespace {

using lbt::Closed;
using lbt::LogbookTest;

// Gives the tests the fixture files on top of the fresh simulator root that LogbookTest makes for
// each test.
class LogbookFiles : public LogbookTest {
 protected:
  // The tree is copied when the named file is not in place yet; later calls read the copy already
  // there. Tests write the returned bytes to LogbookPath() and work on that, so loading and
  // rewriting never alter the golden copy.
  std::string Golden(const char* name) {
    std::string dir = ts::Path("golden\\");
    if (!vplat::FileExists((dir + name).c_str())) ts::CopyFixtureTree("logbook", dir);
    return ts::ReadFile(dir + name);
  }
};

TEST_F(LogbookFiles, BinaryRoundTripIsByteEqualToTheGoldenFile) {
  const std::string golden = Golden("golden.log");
  // A 5-byte header and three records of 276 bytes make 833 bytes. A fixture of another size stops
  // the test here, before the byte comparisons below become misleading.
  ASSERT_EQ(golden.size(), 5u + 3 * 276);
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), golden));

  ASSERT_EQ(vt::LoadLog(), 0);
  EXPECT_EQ(vt::LogLoaded, 1);
  ASSERT_EQ(vt::LogCount, 3);
  // The header values are not zero, so a loader or writer that dropped them would also fail the
  // byte comparison after the rewrite.
  EXPECT_EQ(vt::LogHeaderByte, 0x5A);
  EXPECT_EQ(vt::LogHeaderWord, 0x1234);
  const vt::logrec& local = vt::Logbook[0];
  EXPECT_EQ(local.Logno, 1201);
  EXPECT_STREQ(local.ACType, "B737-800");
  EXPECT_EQ(local.LandSpeed, -182);
  EXPECT_FLOAT_EQ(local.InWeight, 141250.5f);
  const vt::logrec& zulu = vt::Logbook[1];
  // The sign of the year carries the zulu mark: BuildLogRecord stores 2024 as -2024 when ZuluTimes
  // is set. The binary reader must hand it on unchanged.
  EXPECT_EQ(zulu.OutYear, -2024);
  // Bits 32 and 2 are set; a reader that kept only the low 32 bits would return 4.
  EXPECT_EQ(zulu.PenaltyWaivers, 0x0000000100000004ULL);
  // The binary reader keeps the sign, while the text reader and BuildLogRecord turn the fuel burn
  // into a positive number.
  EXPECT_EQ(zulu.FuelBurn, -2300);
  EXPECT_EQ(zulu.InStatB, -32768);
  EXPECT_EQ(zulu.Reserved41, 2);
  // The comma matters to the CSV test, which exports the same record: unquoted, it would split the
  // remark into two columns.
  EXPECT_STREQ(zulu.Remarks[0], "A,B");
  EXPECT_EQ(vt::Logbook[2].Status, 0);
  EXPECT_TRUE(Logged("Binary Log Read with 3 Records"));

  ASSERT_EQ(vt::WriteLogBin(0), 0);
  // Comparing to a bool makes a failure print the message rather than hundreds of binary bytes.
  EXPECT_TRUE(ts::ReadFile(LogbookPath()) == golden) << "the rewritten logbook differs from the golden file";
  EXPECT_TRUE(ts::ReadFile(BackupPath()) == golden) << "the backup holds the file as it was before the write";
  // The new logbook is built under this name beside the old one, so a leftover would mean the
  // final replacement did not happen.
  EXPECT_EQ(vplat::FileExists((LogbookPath() + ".tmp").c_str()), 0);
  EXPECT_TRUE(Logged("WriteLogBin(0) Initiated, logrec recl: 276 for 3."));
  EXPECT_TRUE(Logged("Log Written with 3 records; ferror status 0"));
}

TEST_F(LogbookFiles, CsvIsWrittenAsTheGoldenFileWithQuotedTexts) {
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), Golden("golden.log")));
  ASSERT_EQ(vt::LoadLog(), 0);
  // A record without a flight number is never exported.
  vt::Logbook[vt::LogCount] = Closed(0, 0, "KXXX");
  vt::LogCount += 1;
  // An export has to exist beforehand: its deletion is logged, and none of its text may survive in
  // the new file.
  ASSERT_TRUE(ts::WriteFile(CsvPath(), "old export\r\n"));

  ASSERT_EQ(vt::WriteLogText(), 0);
  EXPECT_EQ(ts::ReadFile(CsvPath()), Golden("golden.csv"));
  EXPECT_TRUE(Logged("WriteLogText deleted: " + CsvPath()));
}

TEST_F(LogbookFiles, TextLogFlagMakesEveryWriteTheCsvForm) {
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), Golden("golden.log")));
  ASSERT_EQ(vt::LoadLog(), 0);
  vt::TextLogFlag = 1;
  ASSERT_EQ(vt::Writelog(1), 0);
  EXPECT_EQ(ts::ReadFile(CsvPath()), Golden("golden.csv"));
  // Writelog(1) would otherwise create the backup folder and put an END copy there. In the CSV
  // form neither kind of backup is made.
  EXPECT_EQ(vplat::FileExists(BackupPath().c_str()), 0);
  EXPECT_EQ(vplat::FolderExists(backupFolder_.c_str()), 0);
}

TEST_F(LogbookFiles, ReaderRepairsRecordsAndSkipsBadFlightNumbers) {
  // Nine records go in and two are skipped, so the expected indexes shift: the record pushed last,
  // flight 6, lands in slot 6 and not 8.
  std::vector<vt::logrec> in;
  vt::logrec a = Closed(1, 0, "KJFK");  // G loads out of range
  a.MaxG = 5000;
  a.MinG = 0;
  in.push_back(a);
  vt::logrec b = Closed(2, 0, "KJFK");  // never stored: stored now, missing arrival marked
  b.Stored = 0;
  b.Arrival = 0;
  in.push_back(b);
  vt::logrec c = Closed(3, 0, "KJFK");  // zulu year, IN year missing, block minutes lost over midnight
  c.OutYear = -2015;
  c.InYear = 0;
  c.Minutes = -1;
  // OUT at 23:50 is minute 1430 and IN at 00:20 is minute 20. The difference of -1410 plus the
  // 1440 minutes of a day gives the expected 30.
  c.OutHour = 23;
  c.LogOutMin = 50;
  c.InHour = 0;
  c.Min = 20;
  in.push_back(c);
  vt::logrec d = Closed(4, 0, "KJFK");  // IN day far after the OUT day of the same year
  d.OutDay = 100;
  d.InDay = 105;
  d.Minutes = 50;
  in.push_back(d);
  vt::logrec e = Closed(5, 0, "KJFK");  // open: times are left alone
  // The year and minutes have the same faults as in record 3, but a flight that is still open has
  // no arrival times yet, so they must not be filled in.
  e.Status = 0;
  e.InYear = 0;
  e.Minutes = -1;
  in.push_back(e);
  in.push_back(Closed(0, 0, "KZER"));        // loaded, never written back
  in.push_back(Closed(1000000, 0, "KBIG"));  // skipped
  in.push_back(Closed(-3, 0, "KNEG"));       // skipped
  vt::logrec f = Closed(6, 0, "KJFK");
  // Counterpart of record 2: also never stored, but with an arrival value, which must be kept and
  // not replaced by -1.
  f.Stored = 0;
  f.Arrival = 7;
  in.push_back(f);
  std::string file = lbt::BinaryFile(in.data(), static_cast<int>(in.size()));
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), file));

  ASSERT_EQ(vt::LoadLog(), 0);
  ASSERT_EQ(vt::LogCount, 7);
  const vt::logrec* L = vt::Logbook;
  // Both loads fall back to the values that Closed() gives an ordinary record, 10000 and 9999.
  EXPECT_EQ(L[0].MaxG, 10000);
  EXPECT_EQ(L[0].MinG, 9999);
  EXPECT_EQ(L[1].Stored, 1);
  EXPECT_EQ(L[1].Arrival, -1);
  // The missing IN year is taken from the OUT year without its zulu sign: -2015 gives 2015.
  EXPECT_EQ(L[2].InYear, 2015);
  EXPECT_EQ(L[2].Minutes, 30);
  EXPECT_EQ(L[3].InDay, 100);
  EXPECT_EQ(L[4].InYear, 0);
  EXPECT_EQ(L[4].Minutes, -1);
  EXPECT_EQ(L[5].Logno, 0);
  EXPECT_EQ(L[6].Logno, 6);
  EXPECT_EQ(L[6].Arrival, 7);
  // Repairs: InYear and Minutes of record 3, InDay of record 4. (Record 3's InDay 0 is not after
  // its OUT day.)
  EXPECT_TRUE(Logged("!!! !!! !!! 3 Time records to be corrected."));

  ASSERT_EQ(vt::WriteLogBin(0), 0);
  EXPECT_EQ(ts::ReadFile(LogbookPath()).size(), 5u + 6 * 276) << "the record without a flight number stays out";
}

TEST_F(LogbookFiles, HeaderOnlyFileIsAnEmptyLogbook) {
  // The length is given because the literal contains zero bytes. Without it the string would end
  // after two characters and become the damaged case "ends_after_version".
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), std::string("A\x07\x00\x00\x00", 5)));
  EXPECT_EQ(vt::LoadLog(), 0);
  EXPECT_EQ(vt::LogCount, 0);
  EXPECT_EQ(vt::LogWriteBlocked, 0);
}

TEST_F(LogbookFiles, MissingFileStartsANewLogbook) {
  // A missing file has its own result code but does not count as damage, so the writes further
  // down are not blocked.
  EXPECT_EQ(vt::LoadLog(), vt::kLogNoFile);
  EXPECT_EQ(vt::LogLoaded, 0);
  EXPECT_EQ(vt::LogLoadDamaged(vt::kLogNoFile), 0);
  EXPECT_TRUE(Logged("ERROR: Log not opened (" + LogbookPath() + ")"));
  vt::CurrentRecord.Rec = Closed(10, 0, "KJFK");
  // The result is the slot taken, so 0 means the first record of the logbook and not just success.
  ASSERT_EQ(vt::BuildLogRecord(1), 0);
  ASSERT_EQ(vt::WriteLogBin(0), 0);
  EXPECT_EQ(ts::ReadFile(LogbookPath()).size(), 5u + 276);
}

// One damaged file and the LoadLog result it must give. The name becomes part of the test name, so
// it may hold only letters, digits and underscores; the bytes are a std::string because they can
// contain zeros or be empty.
struct DamagedCase {
  const char* name;
  std::string bytes;
  int result;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of DamagedCase. Without
// it a failing case would be shown as a dump of the object's bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// The full suite name of a parameterised test contains a slash, which SetUp turns into an
// underscore before it names the test's folder.
class DamagedLogbook : public LogbookTest, public ::testing::WithParamInterface<DamagedCase> {};

// Whatever is wrong with the file, it and its backup stay as they are until the pilot is told.
TEST_P(DamagedLogbook, IsNeitherOverwrittenNorBackedUpOver) {
  const DamagedCase& c = GetParam();
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), c.bytes));
  // The texts are not valid files on purpose: they are only markers that show whether anything
  // touched the backup or the export.
  ASSERT_TRUE(ts::WriteFile(BackupPath(), "previous good copy"));
  ASSERT_TRUE(ts::WriteFile(CsvPath(), "previous export"));

  EXPECT_EQ(vt::LoadLog(), c.result);
  EXPECT_EQ(vt::LogLoadDamaged(c.result), 1);
  EXPECT_STRNE(vt::LogLoadMessage(c.result), "");
  EXPECT_EQ(vt::LogWriteBlocked, 1);

  // The start-up sequence builds and writes records as usual; nothing reaches the files.
  vt::CurrentRecord.Rec = Closed(10, 0, "KJFK");
  // Building still works in memory while the block is on; only the writers refuse.
  vt::BuildLogRecord(0);
  // -3 means the write was refused because of the block, as opposed to -2 for a write that was
  // tried and failed.
  EXPECT_EQ(vt::Writelog(0), -3);
  EXPECT_EQ(vt::WriteLogText(), -3);
  EXPECT_EQ(ts::ReadFile(LogbookPath()), c.bytes);
  EXPECT_EQ(ts::ReadFile(BackupPath()), "previous good copy");
  EXPECT_EQ(ts::ReadFile(CsvPath()), "previous export");
  EXPECT_NE(vt::LogStatus.word & 8, 0);

  // Once the pilot has been told: the file as found is kept aside, the good backup stays.
  vt::AllowLogWrites();
  // An ordinary write first copies the logbook on disk over the backup. Here that would replace
  // the last good copy with the damaged bytes, so the first write after the block puts them under
  // another name.
  EXPECT_EQ(vt::WriteLogBin(0), 0);
  EXPECT_EQ(ts::ReadFile(LogbookPath() + "_damaged"), c.bytes);
  EXPECT_EQ(ts::ReadFile(BackupPath()), "previous good copy");
  // From then on the backups follow the logbook again.
  const std::string written = ts::ReadFile(LogbookPath());
  // The backup takes the file as it was before this write, which is why its content was read
  // beforehand.
  EXPECT_EQ(vt::WriteLogBin(0), 0);
  EXPECT_EQ(ts::ReadFile(BackupPath()), written);
}

// Flights are numbered from 1, because the writer leaves out number 0 and the reader skips
// negative ones; the record count in the file is therefore the count asked for.
std::string Records(int count) {
  std::vector<vt::logrec> r;
  for (int i = 0; i < count; ++i) r.push_back(Closed(i + 1, 0, "KJFK"));
  return lbt::BinaryFile(r.data(), count);
}

// The first character picks the reader: 'A' for binary, ';' for text, and anything else, or no
// character at all, is unknown. Each case breaks one thing: "other_version" swaps only the 5
// header bytes and keeps a whole record behind them. The cut files are 832 and 933 bytes long,
// against 833 for three whole records. The last argument builds the test names from the case
// names.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLogbook,
    ::testing::Values(DamagedCase{"empty_file", std::string(), vt::kLogUnknownFirstChar},
                      DamagedCase{"unknown_first_character", "B\x07", vt::kLogUnknownFirstChar},
                      DamagedCase{"ends_after_A", "A", vt::kLogBinNoVersion},
                      DamagedCase{"ends_after_version", "A\x07", vt::kLogBinEmpty},
                      DamagedCase{"cut_header", std::string("A\x07\x00\x00", 4), vt::kLogBinEmpty},
                      DamagedCase{"other_version", std::string("A\x06\x00\x00\x00", 5) + Records(1).substr(5),
                                  vt::kLogVersionMismatch},
                      DamagedCase{"more_than_4096_records", Records(4097), vt::kLogTooManyRecords},
                      // A file cut inside a record is not a smaller logbook: 5 + 3 x 276 - 1 bytes,
                      // and one ending 100 bytes into its fourth record.
                      DamagedCase{"cut_one_byte_short", Records(3).substr(0, 5 + 3 * 276 - 1),
                                  vt::kLogBinPartialRecord},
                      DamagedCase{"cut_mid_record", Records(4).substr(0, 5 + 3 * 276 + 100),
                                  vt::kLogBinPartialRecord},
                      DamagedCase{"one_byte_after_the_records", Records(2) + "x", vt::kLogBinPartialRecord},
                      DamagedCase{"text_without_version", ";\nVTA,1,0\n", -4},
                      DamagedCase{"text_other_version", ";VERSION,6\n", vt::kLogVersionMismatch}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(LogbookFiles, TooManyRecordsKeepsTheFirst4096Loaded) {
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), Records(4097)));
  // The load reports an error although 4096 records are usable. This result also blocks writing,
  // since a rewrite would lose the record that did not fit.
  EXPECT_EQ(vt::LoadLog(), vt::kLogTooManyRecords);
  EXPECT_EQ(vt::LogCount, 4096);
  EXPECT_EQ(vt::Logbook[4095].Logno, 4096);
  EXPECT_TRUE(Logged("ERROR: Bin Log Version Total Flights exceed 4096"));
}

// A write that cannot be done leaves the old logbook whole and is reported.
TEST_F(LogbookFiles, WriteIntoAnUnwritablePlaceIsReportedAndKeepsTheOldFile) {
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), Golden("golden.log")));
  ASSERT_EQ(vt::LoadLog(), 0);
  const std::string before = ts::ReadFile(LogbookPath());
  // The new file cannot be created beside the old one (a folder stands in its place).
  ASSERT_EQ(vplat::FolderCreate((LogbookPath() + ".tmp").c_str()), 0);
  // The CSV goes through its own temporary file, so it needs its own obstacle.
  ASSERT_EQ(vplat::FolderCreate((CsvPath() + ".tmp").c_str()), 0);
  ASSERT_TRUE(ts::WriteFile(CsvPath(), "old export"));

  EXPECT_EQ(vt::WriteLogBin(0), -2);
  EXPECT_EQ(ts::ReadFile(LogbookPath()), before);
  EXPECT_EQ(vt::LogStatus.word & 8, 8);
  EXPECT_EQ(vt::LogStatus.count, 1);
  EXPECT_TRUE(Logged("ERROR: WriteLogBin Open Failed (" + LogbookPath() + ")"));
  // A second failure keeps the bit and does not count again.
  EXPECT_EQ(vt::WriteLogText(), -2);
  EXPECT_EQ(ts::ReadFile(CsvPath()), "old export");
  EXPECT_EQ(vt::LogStatus.count, 1);
  EXPECT_TRUE(Logged("ERROR: Text Log Write Fail (" + CsvPath() + ")"));
}

TEST_F(LogbookFiles, WriteIntoAMissingFolderIsReported) {
  // Nothing creates this folder: the writers report a missing data folder, whereas Writelog(1)
  // creates a missing backup folder itself.
  LBT_SET(vt::ProfileSettings.LogRoot, "Valtorine\\Gone\\");
  EXPECT_EQ(vt::WriteLogBin(0), -2);
  EXPECT_EQ(vt::WriteLogText(), -2);
  EXPECT_EQ(vt::LogStatus.word & 8, 8);
}

#ifdef VALTORINE_HOST
// A full disk: the new file opens but its writes or its close fail (host only: /dev/full).
TEST_F(LogbookFiles, WriteOntoAFullDiskIsReportedAndKeepsTheOldFile) {
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), Golden("golden.log")));
  ASSERT_EQ(vt::LoadLog(), 0);
  const std::string before = ts::ReadFile(LogbookPath());
  // Opening /dev/full succeeds and writing to it fails for lack of space. With buffered output the
  // error may not show until the flush or close, so the writer has to check those too before it
  // replaces the old file.
  for (const std::string& p : {LogbookPath() + ".tmp", CsvPath() + ".tmp"}) {
    char host[1024];
    // The link is made by a system call, which needs the host's form of the simulator path.
    ASSERT_EQ(vplat::MapPath(p.c_str(), host, sizeof host), 1);
    ASSERT_EQ(::symlink("/dev/full", host), 0);
  }
  EXPECT_EQ(vt::WriteLogBin(0), -2);
  EXPECT_EQ(ts::ReadFile(LogbookPath()), before);
  // The backup is made before the new file is complete, so it exists even though the write failed.
  EXPECT_EQ(ts::ReadFile(BackupPath()), before);
  EXPECT_EQ(vt::WriteLogText(), -2);
  // There was no export before, and a failed one must not leave a partial file under the final
  // name.
  EXPECT_EQ(vplat::FileExists(CsvPath().c_str()), 0);
  EXPECT_EQ(vt::LogStatus.word & 8, 8);
  EXPECT_TRUE(Logged("ERROR: WriteLogBin Write Failed (" + LogbookPath() + ")"));
}
#endif

TEST_F(LogbookFiles, EndAndStartCopiesGoToTheBackupFolderOnly) {
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), Golden("golden.log")));
  ASSERT_TRUE(ts::WriteFile(BackupPath(), "older copy"));
  ASSERT_EQ(vt::LoadLog(), 0);
  // The flight number of the current leg, not of a loaded record, goes into the names of the
  // copies.
  vt::CurrentRecord.Rec.Logno = 1201;

  // The argument selects the copy: 1 gives END and 2 gives START. The backup folder does not exist
  // yet, because SetUp creates only the data folder.
  ASSERT_EQ(vt::Writelog(1), 0);
  EXPECT_TRUE(Logged("Creating backup folder: " + backupFolder_));
  EXPECT_EQ(ts::ReadFile(backupFolder_ + "VTA_Flt_1201_END.log"), Golden("golden.log"));
  ASSERT_EQ(vt::Writelog(2), 0);
  EXPECT_EQ(ts::ReadFile(backupFolder_ + "VTA_Flt_1201_START.log"), Golden("golden.log"));
  EXPECT_EQ(ts::ReadFile(LogbookPath()), Golden("golden.log"));
  // The copy beside the logbook belongs to WriteLogBin(0); these two calls must leave it alone.
  EXPECT_EQ(ts::ReadFile(BackupPath()), "older copy");
}

TEST_F(LogbookFiles, AbsoluteDataFoldersAreTakenAsTheyStand) {
  struct Case {
    const char* logRoot;
    const char* backup;
    std::string logbook;
    std::string backupFolder;
  };
  // Two leading backslashes, or a drive followed by a backslash, make a path absolute. "D:Logs\\"
  // has a drive but no backslash after it, so it counts as relative and is put under the simulator
  // root. A backup folder given without a closing backslash gets one, as in the first and last
  // rows.
  const Case cases[] = {
      {"\\\\server\\share\\Data\\", "\\\\server\\share\\Backup", "\\\\server\\share\\Data\\VTA.log",
       "\\\\server\\share\\Backup\\"},
      {"D:\\Logs\\", "E:\\Safe\\", "D:\\Logs\\VTA.log", "E:\\Safe\\"},
      {"Valtorine\\Data\\", "Valtorine\\Backup\\", sim_ + "Valtorine\\Data\\VTA.log", backupFolder_},
      {"D:Logs\\", "Backup", sim_ + "D:Logs\\VTA.log", sim_ + "Backup\\"},
  };
  for (const Case& c : cases) {
    LBT_SET(vt::ProfileSettings.LogRoot, c.logRoot);
    LBT_SET(vt::ProfileSettings.Backup, c.backup);
    char path[300];
    // The file name comes from the current airline, set as "vta" in SetUp and expected in
    // capitals.
    ASSERT_EQ(vt::LogbookFilePath(path, sizeof path, ".log"), 1);
    EXPECT_EQ(std::string(path), c.logbook) << c.logRoot;
    ASSERT_EQ(vt::LogBackupFolder(path, sizeof path), 1);
    EXPECT_EQ(std::string(path), c.backupFolder) << c.backup;
  }
}

TEST_F(LogbookFiles, LogbookInAnAbsoluteDataFolderIsWrittenThere) {
  std::string elsewhere = ts::FreshDir("elsewhere");
  LBT_SET(vt::ProfileSettings.LogRoot, elsewhere.c_str());
  vt::CurrentRecord.Rec = Closed(5, 0, "KJFK");
  vt::BuildLogRecord(1);
  ASSERT_EQ(vt::WriteLogBin(0), 0);
  EXPECT_EQ(ts::ReadFile(elsewhere + "VTA.log").size(), 5u + 276);
  // An absolute folder replaces the usual place, so no second logbook may appear under the
  // simulator root.
  EXPECT_EQ(vplat::FileExists(LogbookPath().c_str()), 0);
}

TEST_F(LogbookFiles, TextLogbookIsReadForTheAirline) {
  // The text form uses the same .log name as the binary one; LoadLog tells them apart by content.
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), Golden("textlog.log")));
  ASSERT_EQ(vt::LoadLog(), 0);
  EXPECT_EQ(vt::LogLoaded, 1);
  ASSERT_EQ(vt::LogCount, 2);
  const vt::logrec& a = vt::Logbook[0];
  EXPECT_EQ(a.Logno, 1201);
  EXPECT_EQ(a.Status, 1);
  EXPECT_STREQ(a.ACID, "N123VT");
  EXPECT_STREQ(a.ALT, "KEWR");
  EXPECT_EQ(a.OutYear, -2024);  // as written
  EXPECT_EQ(a.Minutes, 87);
  EXPECT_STREQ(a.Code, "--");
  EXPECT_EQ(a.MaxG, 13450);
  EXPECT_EQ(a.LandSpeed, -182);
  EXPECT_EQ(a.Comment, 64);
  EXPECT_EQ(a.FuelBurn, 9120);  // absolute
  EXPECT_EQ(a.Arrival, 2);
  EXPECT_EQ(a.Service, 3);
  EXPECT_STREQ(a.Remarks[0], "NONE");
  EXPECT_STREQ(a.Remarks[1], "");  // the remarks end at the first empty field
  EXPECT_STREQ(a.Remarks[2], "");
  const vt::logrec& b = vt::Logbook[1];  // lower-case code; ':' and '=' inside texts; short line
  EXPECT_EQ(b.Logno, 77);
  EXPECT_EQ(b.Seq, 3);
  EXPECT_STREQ(b.ACType, "C208:B");
  EXPECT_STREQ(b.ACID, "N208=X");
  EXPECT_STREQ(b.DST, "KPVD");
  EXPECT_EQ(b.ETE, 35);
  // Fields that the short line does not reach stay zero.
  EXPECT_EQ(b.OutYear, 0);
}

TEST_F(LogbookFiles, TextLogbookHeaderFaults) {
  struct Case {
    const char* file;
    int result;
    const char* status;
  };
  // The keyword is matched without regard to case or surrounding blanks, so the fourth row loads.
  // A missing keyword gives -4, a misspelt one -5. Version 8 is refused here just as version 6 is
  // among the damaged files, so a newer file is no more accepted than an older one.
  const Case cases[] = {
      {";", -4, "Text Log No Ver"},
      {";,7\n", -4, "Text Log No Ver"},
      {";VERSON,7\n", -5, ""},
      {"; version , 7\n", 0, ""},
      {";VERSION,8\n", -6, ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ts::WriteFile(LogbookPath(), c.file));
    // State is not reset between rows: the empty status expected in the third row, right after a
    // row that sets one, shows that each load clears the old text.
    EXPECT_EQ(vt::LoadLog(), c.result) << c.file;
    EXPECT_STREQ(vt::LogLoadStatus, c.status) << c.file;
  }
  // The text reader on its own meets the two empty first lines.
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), ""));
  // LoadLog would reject an empty file by its missing first character, so this branch is reached
  // only by calling the text reader directly.
  EXPECT_EQ(vt::LoadLogTxt(), -2);
  EXPECT_STREQ(vt::LogLoadStatus, "Text Log NV2");
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), "\r\nVERSION,7\r\n"));
  EXPECT_EQ(vt::LoadLogTxt(), -3);
  EXPECT_STREQ(vt::LogLoadStatus, "Text Log NV3");
}

TEST_F(LogbookFiles, TextLogbookOverTheLimitIsRefused) {
  std::string file = ";VERSION,7\n";
  for (int i = 1; i <= 4097; ++i) file += "VTA," + std::to_string(i) + ",0,1\n";
  ASSERT_TRUE(ts::WriteFile(LogbookPath(), file));
  // The text reader has its own code for the limit, but the outcome matches the binary one: the
  // first 4096 records stay loaded and writing is blocked.
  EXPECT_EQ(vt::LoadLog(), vt::kLogTxtTooManyRecords);
  EXPECT_EQ(vt::LogCount, 4096);
  EXPECT_EQ(vt::LogWriteBlocked, 1);
}

}  // namespace
