/*
 * Runs the platform layer's file, folder, clock and random calls and checks their return codes and
 * results. The file tests each start from a folder made by ts::FreshDir, and where content matters
 * they read it back through ts::ReadFile. The clock and random tests set state that later vplat
 * calls depend on, so the set call has to come before the reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Random.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(Files, TextModeWritesCrlfAndReadsLf) {
  std::string dir = ts::FreshDir("text");
  std::string p = dir + "a.txt";
  vplat::File* f = vplat::FileOpen(p.c_str(), "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(vplat::FileWriteText(f, "one\ntwo\n"), 0);
  EXPECT_EQ(vplat::FileClose(f), 0);
  EXPECT_EQ(ts::ReadFile(p), "one\r\ntwo\r\n");
  f = vplat::FileOpen(p.c_str(), "r");
  ASSERT_NE(f, nullptr);
  char line[16];
  // The CR of the file's CRLF is dropped on reading, so the count is 4: three letters and the LF.
  EXPECT_EQ(vplat::FileReadLine(f, line, sizeof line), 4);
  EXPECT_STREQ(line, "one\n");
  EXPECT_EQ(vplat::FileReadLine(f, line, sizeof line), 4);
  EXPECT_EQ(vplat::FileReadLine(f, line, sizeof line), -1);
  vplat::FileClose(f);
}

TEST(Files, NamesMatchIgnoringCase) {
  std::string dir = ts::FreshDir("Case");
  ASSERT_TRUE(ts::WriteFile(dir + "Options.cfg", "x"));
  EXPECT_EQ(vplat::FileExists((dir + "options.CFG").c_str()), 1);
  // The folder was made as "Case" and is asked for as "case", so the folder part of a path ignores
  // case too.
  EXPECT_EQ(ts::ReadFile(ts::Path("case\\OPTIONS.cfg")), "x");
}

TEST(Files, RenameOverReplacesTheTarget) {
  std::string dir = ts::FreshDir("rename");
  ASSERT_TRUE(ts::WriteFile(dir + "new.tmp", "new"));
  ASSERT_TRUE(ts::WriteFile(dir + "file.cfg", "old"));
  EXPECT_EQ(vplat::FileRenameOver((dir + "new.tmp").c_str(), (dir + "file.cfg").c_str()), 0);
  EXPECT_EQ(ts::ReadFile(dir + "file.cfg"), "new");
  EXPECT_EQ(vplat::FileExists((dir + "new.tmp").c_str()), 0);
  EXPECT_EQ(vplat::FileCopy((dir + "file.cfg").c_str(), (dir + "copy.cfg").c_str(), 0), 0);
  // With 0 as the last argument an existing target is not replaced: the first copy made copy.cfg,
  // so the second returns -2.
  EXPECT_EQ(vplat::FileCopy((dir + "file.cfg").c_str(), (dir + "copy.cfg").c_str(), 0), -2);
}

// ctx must point to an int. Returning 1 lets the listing go on, as the count of 2 in the pattern
// test shows.
int CountVisit(const vplat::FolderEntry&, void* ctx) {
  ++*static_cast<int*>(ctx);
  return 1;
}

// The copy goes beside the target and is renamed over it: the old target (found by any case of
// its name) is replaced and nothing is left beside it.
TEST(Files, CopyReplacesTheTargetWhole) {
  std::string dir = ts::FreshDir("copy");
  ASSERT_TRUE(ts::WriteFile(dir + "new.cfg", "new content"));
  ASSERT_TRUE(ts::WriteFile(dir + "Kept.cfg", "old"));
  EXPECT_EQ(vplat::FileCopy((dir + "new.cfg").c_str(), (dir + "KEPT.cfg").c_str(), 1), 0);
  EXPECT_EQ(ts::ReadFile(dir + "kept.cfg"), "new content");
  int n = 0;
  // Two entries are new.cfg and one target; a third would be a second spelling of Kept.cfg or a
  // leftover copy.
  EXPECT_EQ(vplat::FolderList(dir.c_str(), "*", CountVisit, &n), 2);
  EXPECT_EQ(vplat::FileExists((dir + "KEPT.cfg.cpy").c_str()), 0);
  EXPECT_EQ(vplat::FileCopy((dir + "none.cfg").c_str(), (dir + "kept.cfg").c_str(), 1), -1);
  EXPECT_EQ(ts::ReadFile(dir + "kept.cfg"), "new content");
}


TEST(Files, ListsAFolderWithAPattern) {
  std::string dir = ts::FreshDir("list");
  ts::WriteFile(dir + "a.cfg", "");
  ts::WriteFile(dir + "B.CFG", "");
  ts::WriteFile(dir + "c.txt", "");
  int n = 0;
  EXPECT_EQ(vplat::FolderList(dir.c_str(), "*.cfg", CountVisit, &n), 2);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(vplat::FolderList((dir + "missing").c_str(), "*", CountVisit, &n), -1);
}

TEST(Clock, FixedTimeAndCalendar) {
  // The two zeros after the day are the weekday and day of year, which LocalTime works out: 31 +
  // 29 = 60. UTC is local time plus the 120 minutes, so 23:59:30 on 29 February becomes 01:59:30
  // on 1 March.
  vplat::CivilTime t{2024, 2, 29, 0, 0, 23, 59, 30, 0};
  vplat::SetFixedTime(&t, 120);
  vplat::CivilTime l, u;
  vplat::LocalTime(&l);
  vplat::UtcTime(&u);
  EXPECT_EQ(l.dayOfWeek, 4);  // a Thursday
  EXPECT_EQ(l.dayOfYear, 60);
  EXPECT_EQ(u.month, 3);
  EXPECT_EQ(u.day, 1);
  EXPECT_EQ(u.hour, 1);
  // Ends the fixed time, which would otherwise still hold for later tests in the same process.
  vplat::SetFixedTime(nullptr, 0);
}

TEST(Random, SameSequenceAsTheCRuntime) {
  vplat::SeedRand(1);
  // The first values of the Microsoft C runtime's rand() after srand(1).
  EXPECT_EQ(vplat::Rand(), 41);
  EXPECT_EQ(vplat::Rand(), 18467);
  EXPECT_EQ(vplat::Rand(), 6334);
}

}  // namespace
