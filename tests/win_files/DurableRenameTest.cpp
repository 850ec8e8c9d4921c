// The logbook's rewrite on Windows: written beside, its backup copied beside, each renamed over its
// target once whole. scripts/wine-durable-order.sh runs this test again under wine's relay trace of
// kernel32's file calls and checks the order there: the new file is flushed to the disk
// (FlushFileBuffers on a handle of it) before MoveFileExA renames it with MOVEFILE_WRITE_THROUGH.
#include <gtest/gtest.h>

#include <string>

#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Platform/Api/Files.h"
#include "tests/support/SimRootFixture.h"
#include "tests/support/TestSupport.h"

namespace {

void Flights(int count) {
  vt::ResetLogbookState();
  for (int i = 0; i < count; ++i) {
    vt::logrec& r = vt::Logbook[i];
    r.Logno = i + 1;
    r.Seq = 1;
    r.Status = 1;
    vt::scpy(r.SRC, sizeof r.SRC, "KBOS");
    vt::scpy(r.DST, sizeof r.DST, "KJFK");
    r.MaxG = 10000;
    r.MinG = 9999;
  }
  vt::LogCount = count;
  vt::LogLoaded = 1;
  vt::TextLogFlag = 0;
}

TEST(DurableRename, TheLogbookAndItsBackupAreRenamedOverWhole) {
  ts::ResetConfigLogTokenizer();
  std::string root;
  ASSERT_TRUE(ts::MakeSimRoot("durable", {"Valtorine\\Data"}, &root));
  vt::scpy(vt::SimRoot, vt::kPathSize, root.c_str());
  vt::scpy(vt::ProfileSettings.LogRoot, sizeof vt::ProfileSettings.LogRoot, "Valtorine\\Data\\");
  vt::scpy(vt::ProfileSettings.CurrentAirline, sizeof vt::ProfileSettings.CurrentAirline, "VTA");
  vt::ProfileLoaded = 0;
  const std::string log = root + "Valtorine\\Data\\VTA.log";
  Flights(3);
  ASSERT_EQ(vt::Writelog(0), 0);  // the first write: VTA.log.tmp renamed over
  Flights(4);
  ASSERT_EQ(vt::Writelog(0), 0);  // the old file copied to the backup (".cpy" renamed over), then the new
  EXPECT_FALSE(vplat::FileExists((log + ".tmp").c_str()));
  EXPECT_FALSE(vplat::FileExists((log + "_backup.cpy").c_str()));
  vt::ResetLogbookState();
  ASSERT_EQ(vt::LoadLog(), 0);
  EXPECT_EQ(vt::LogCount, 4);
  ts::ResetConfigLogTokenizer();
}

}  // namespace
